// Every control of the settings screen as start-up leaves it (the shipped settings, sounds and
// backgrounds read into it), one line each, compared with the kept inventory
// tests/fixtures/settings_screen_inventory.txt: the frames of each slot on the Sounds, Background
// and Defaults tabs with everything in them, and the screen's own controls. A line holds the
// control's path of names, its class, its place and size in twips, whether it is hidden or
// disabled, its font, its colours and style, and what it shows (text, check, entries, picture).
// Controls are listed in their stacking order under their parent.
//
// After a deliberate change of the screen, write the inventory anew and look at the difference:
//   VANTOREL_INVENTORY_OUT=/tmp/inventory.txt build/tests/test_settings_ui
//   --gtest_filter='SettingsInventory*' diff tests/fixtures/settings_screen_inventory.txt /tmp/inventory.txt
//   cp /tmp/inventory.txt tests/fixtures/settings_screen_inventory.txt
#include "settings_ui/settings_fixture.h"
#include "support/display_scale.h"
#include "support/golden_files.h"

#include "platform/ui/app_look.h"
#include "platform/ui/controls.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

namespace {

QString quoted(QString text) {
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"))
        .replace(QLatin1Char('"'), QStringLiteral("\\\""))
        .replace(QLatin1Char('\r'), QStringLiteral("\\r"))
        .replace(QLatin1Char('\n'), QStringLiteral("\\n"));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

// The name of a control under its parent: its object name, or its class and its place among the
// unnamed siblings ("QLabel#3").
QString nameOf(const QWidget& w, int unnamedIndex) {
    if (!w.objectName().isEmpty()) return w.objectName();
    return QString::fromLatin1(w.metaObject()->className()) + QLatin1Char('#') +
           QString::number(unnamedIndex);
}

QString describe(const QWidget& w) {
    QStringList f;
    f << QString::fromLatin1(w.metaObject()->className());
    f << QStringLiteral("%1,%2 %3x%4").arg(w.x()).arg(w.y()).arg(w.width()).arg(w.height());
    if (w.isHidden()) f << QStringLiteral("hidden");
    if (!w.isEnabled()) f << QStringLiteral("disabled");
    const QFont font = w.font();
    f << QStringLiteral("font=%1/%2%3")
             .arg(font.family() == platform::ui::sansFamily() ? QStringLiteral("sans") : font.family())
             .arg(font.pixelSize() > 0 ? QString::number(font.pixelSize()) + QStringLiteral("px")
                                       : QString::number(font.pointSizeF()) + QStringLiteral("pt"))
             .arg(font.bold() ? QStringLiteral("/bold") : QString());
    if (w.testAttribute(Qt::WA_SetPalette)) {
        f << QStringLiteral("fg=") + w.palette().color(QPalette::WindowText).name();
        if (w.autoFillBackground()) f << QStringLiteral("bg=") + w.palette().color(QPalette::Window).name();
    }
    if (!w.styleSheet().isEmpty()) {
        // Pictures a style names lie in a temporary folder of the run: only their names count.
        static const QRegularExpression folder(QStringLiteral(R"(url\([^)]*/)"));
        f << QStringLiteral("sheet=") +
                 quoted(QString(w.styleSheet()).replace(folder, QStringLiteral("url(")));
    }
    if (auto* s = qobject_cast<const platform::ui::Shape*>(&w))
        f << QStringLiteral("fill=") + s->fillColor().name();
    if (const QVariant tag = w.property("Tag"); tag.isValid())
        f << QStringLiteral("tag=") + quoted(tag.toString());
    if (!w.toolTip().isEmpty()) f << QStringLiteral("tip=") + quoted(w.toolTip());
    if (auto* l = qobject_cast<const QLabel*>(&w)) {
        if (!l->text().isEmpty()) f << QStringLiteral("text=") + quoted(l->text());
        if (!l->pixmap().isNull())
            f << QStringLiteral("picture=%1x%2").arg(l->pixmap().width()).arg(l->pixmap().height());
        f << QStringLiteral("align=0x") + QString::number(int(l->alignment()), 16);
    } else if (auto* g = qobject_cast<const QGroupBox*>(&w)) {
        f << QStringLiteral("title=") + quoted(g->title());
    } else if (auto* b = qobject_cast<const QAbstractButton*>(&w)) {
        f << QStringLiteral("text=") + quoted(b->text());
        if (b->isCheckable()) f << QString::fromLatin1(b->isChecked() ? "checked" : "unchecked");
    } else if (auto* e = qobject_cast<const QLineEdit*>(&w)) {
        f << QStringLiteral("text=") + quoted(e->text());
        if (e->maxLength() != 32767) f << QStringLiteral("max=") + QString::number(e->maxLength());
    } else if (auto* c = qobject_cast<const QComboBox*>(&w)) {
        QStringList items;
        for (int i = 0; i < c->count(); ++i)
            items << c->itemText(i);
        f << QStringLiteral("items=") + quoted(items.join(QLatin1Char('|')));
        f << QStringLiteral("current=%1").arg(c->currentIndex());
        if (c->isEditable()) f << QStringLiteral("editable text=") + quoted(c->currentText());
        f << QStringLiteral("visible=%1").arg(c->maxVisibleItems());
    }
    return f.join(QLatin1Char(' '));
}

// The controls under a widget, depth first in stacking order. The inside of Qt's own compound
// controls (a combo box's list, a line edit's buttons) is not the screen's and is left out.
void walk(const QWidget& parent, const QString& path, QStringList& out) {
    if (qobject_cast<const QComboBox*>(&parent) || qobject_cast<const QLineEdit*>(&parent)) return;
    int unnamed = 0;
    for (QObject* o : parent.children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (!w || w->isWindow()) continue;
        const QString name = path + QLatin1Char('/') + nameOf(*w, w->objectName().isEmpty() ? unnamed++ : 0);
        out << name + QLatin1Char(' ') + describe(*w);
        walk(*w, name, out);
    }
}

// The settings screen built at a factor of 15, where a pixel is a twip, so every twip shows.
class SettingsInventory : public SettingsScreenTest {
  protected:
    ScopedDisplayScale twipsArePixels{15.0};
};

} // namespace

TEST_F(SettingsInventory, EveryControlOfEverySlotIsWhereItWasAndShowsWhatItShowed) {
    QStringList lines;
    lines << screen->objectName() + QLatin1Char(' ') + describe(*screen);
    walk(*screen, screen->objectName(), lines);
    QByteArray written;
    for (const QString& l : lines)
        written += l.toUtf8() + '\n';

    if (const QString out = qEnvironmentVariable("VANTOREL_INVENTORY_OUT"); !out.isEmpty()) {
        QFile f(out);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << out.toStdString();
        f.write(written);
        GTEST_SKIP() << "inventory written to " << out.toStdString();
    }
    QFile kept(golden::Fixture_Path(QStringLiteral("settings_screen_inventory.txt")));
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly)) << kept.fileName().toStdString();
    EXPECT_EQ(golden::First_Difference(kept.readAll(), written), "")
        << "the settings screen differs from tests/fixtures/settings_screen_inventory.txt; after a "
           "deliberate change (a new game's frames, say) write it anew with\n  VANTOREL_INVENTORY_OUT="
        << kept.fileName().toStdString() << " " << QCoreApplication::applicationFilePath().toStdString()
        << " --gtest_filter='SettingsInventory.*'\nand look at the difference (git diff)";
}

// A panel whose style sheet gives it a background is painted the same, pixel for pixel, when its
// background is painted in bands as when Qt paints it whole: see-through colours, rounded corners
// (also wide ones, which reach far along the sides of the bands well inside the panel), borders,
// dashed ones and a gradient (which change along the panel's height), a panel that fills its
// palette colour beneath, over a window whose gradient shows through; and a panel painted again
// after its style sheet, its width or its enabled state changed shows its new look, not the one it
// had when its bands were first worked out.
#include "platform/ui/app_look.h"

#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLinearGradient>
#include <QPalette>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

struct Panel_Case {
    const char* name;
    const char* sheet;
    bool fillsPalette; // autoFillBackground with a palette colour
    bool label;        // a label (its frame drawn by the style sheet too) rather than a frame
};

// The window with its panel, polished, and the panel banded or not.
std::unique_ptr<QWidget> Window_With(const Panel_Case& c, bool banded) {
    auto window = std::make_unique<QWidget>();
    window->resize(420, 630);
    QLinearGradient g(0, 0, 420, 630);
    g.setColorAt(0, QColor(18, 52, 58));
    g.setColorAt(1, QColor(230, 180, 40));
    QPalette windowPalette = window->palette();
    windowPalette.setBrush(QPalette::Window, g);
    window->setPalette(windowPalette);
    QWidget* panel = c.label ? static_cast<QWidget*>(new QLabel(QStringLiteral("Darts"), window.get()))
                             : static_cast<QWidget*>(new QFrame(window.get()));
    panel->setObjectName(QStringLiteral("panel"));
    panel->setGeometry(13, 7, 331, 597);
    panel->setStyleSheet(QString::fromLatin1(c.sheet));
    // A small panel beside it, too short to be banded.
    auto* small = new QFrame(window.get());
    small->setObjectName(QStringLiteral("panel"));
    small->setGeometry(350, 20, 60, 60);
    small->setStyleSheet(QString::fromLatin1(c.sheet));
    window->ensurePolished();
    // As the colour theme colours a panel, once it has its style sheet's look.
    if (c.fillsPalette) {
        panel->setAutoFillBackground(true);
        QPalette p = panel->palette();
        p.setColor(QPalette::Window, QColor(40, 90, 160));
        panel->setPalette(p);
    }
    if (banded) {
        platform::ui::paintLargeBackgroundsInBands(*window);
        EXPECT_TRUE(panel->testAttribute(Qt::WA_NoSystemBackground)) << c.name;
        EXPECT_FALSE(small->testAttribute(Qt::WA_NoSystemBackground)) << c.name;
    }
    return window;
}

} // namespace

TEST(PanelBackground, PaintedInBandsLooksAsQtPaintsItWhole) {
    const Panel_Case cases[] = {
        {"see-through, rounded, bordered",
         "#panel { background: rgba(245,245,245,235); border: 2px solid #202020; border-radius: 10px; }",
         false, false},
        {"see-through, rounded, no border", "#panel { background: rgba(0,0,0,110); border-radius: 12px; }",
         false, false},
        {"over its palette colour",
         "#panel { background: rgba(12,28,20,215); border: 3px solid #c0a060; border-radius: 16px; }", true,
         false},
        {"a label",
         "color: #101010; background: rgba(255,255,255,225); border: 2px solid #202020; border-radius: 8px;",
         false, true},
        {"wide rounded corners",
         "#panel { background: rgba(200,40,30,160); border: 7px solid rgba(20,20,20,200); "
         "border-radius: 56px; }",
         false, false},
        {"a gradient",
         "#panel { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ff0000, stop:1 #0000ff); "
         "border: 2px solid #202020; border-radius: 10px; }",
         false, false},
        {"a dashed border", "#panel { background: rgba(245,245,245,235); border: 3px dashed #202020; }",
         false, false},
    };
    for (const Panel_Case& c : cases) {
        const auto whole = Window_With(c, false);
        const auto banded = Window_With(c, true);
        const QImage expected = whole->grab().toImage();
        const QImage got = banded->grab().toImage();
        ASSERT_EQ(got.size(), expected.size()) << c.name;
        EXPECT_TRUE(got == expected) << c.name;
    }
}

TEST(PanelBackground, PaintedAgainAfterItsLookChangedShowsTheNewLook) {
    const char* before = "#panel { background: rgba(245,245,245,235); border: 2px solid #202020; border-radius: 10px; }";
    const char* after = "#panel { background: rgba(30,120,60,200); border: 4px solid #c0a060; border-radius: 14px; }";
    const char* disabled = "#panel { background: rgba(245,245,245,235); border: 2px solid #202020; border-radius: 10px; }"
                           " #panel:disabled { background: rgba(90,90,90,180); }";
    struct Change {
        const char* name;
        const char* first;   // the sheet the bands are first painted with
        const char* second;  // the sheet they are painted with again
        int width;           // the panel's width then
        bool enabled;        // the panel enabled then
    } changes[] = {
        {"its style sheet", before, after, 331, true},
        {"its width", before, before, 287, true},
        {"its state", disabled, disabled, 331, false},
    };
    for (const Change& c : changes) {
        const Panel_Case first{c.name, c.first, false, false};
        const auto banded = Window_With(first, true);
        (void)banded->grab(); // its bands worked out for the first look
        for (QWidget* panel : banded->findChildren<QWidget*>(QStringLiteral("panel")))
            panel->setStyleSheet(QString::fromLatin1(c.second));
        QWidget* panel = banded->findChild<QWidget*>(QStringLiteral("panel"));
        ASSERT_NE(panel, nullptr);
        panel->resize(c.width, panel->height());
        panel->setEnabled(c.enabled);

        const Panel_Case second{c.name, c.second, false, false};
        const auto whole = Window_With(second, false);
        QWidget* wholePanel = whole->findChild<QWidget*>(QStringLiteral("panel"));
        wholePanel->resize(c.width, wholePanel->height());
        wholePanel->setEnabled(c.enabled);
        const QImage expected = whole->grab().toImage();
        const QImage got = banded->grab().toImage();
        ASSERT_EQ(got.size(), expected.size()) << c.name;
        EXPECT_TRUE(got == expected) << c.name;
    }
}

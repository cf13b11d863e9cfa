// Theme colours on a control whose own style sheet is a bare list of declarations.
#include "platform/ui/twips.h"
#include "shell/ui/themes.h"
#include "support/display_scale.h"
#include "support/program_folder_fixture.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace {
// Held in a function-local static because the message handler below is a plain function that
// cannot capture a list of its own; the list outlives a test, so its user clears it first.
QStringList& warnings() {
    static QStringList w;
    return w;
}
// Messages of warning level and above are kept; debug and info text is dropped, since nothing is
// passed on to the previous handler.
void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtDebugMsg && type != QtInfoMsg) warnings() << text;
}
} // namespace

// Qt does not fail on a style sheet it cannot parse but logs a warning, so the test checks the
// message log as well as the resulting colour.
TEST(ThemeStyleRule, BareDeclarationsOfTheDesignStayParseableAndTheThemeWins) {
    // The own sheets cover a declaration with and without its closing semicolon, an empty sheet
    // and a full rule with a selector.
    struct Case {
        const char* name;
        const char* own;
    } const cases[] = {
        {"lblKB(1)", "color: #202020;"},
        {"lblNum(2)", "color: #202020; font-weight: bold"},
        {"lblPlayersName", ""},
        {"lblKB(2)", "QLabel { color: #202020; }"},
    };
    // A QLabel is a QFrame, so this type selector also matches the labels inside the panel.
    QFrame panel;
    panel.setStyleSheet(QStringLiteral("QFrame { background: #123456; }"));
    panel.show();
    warnings().clear();
    const QtMessageHandler previous = qInstallMessageHandler(&collect);
    for (const Case& c : cases) {
        auto* label = new QLabel(QStringLiteral("1"), &panel);
        label->setObjectName(QString::fromLatin1(c.name));
        label->setStyleSheet(QString::fromLatin1(c.own));
        label->show();
        Menus::Set_Text_Color(label, QColor(0xFF, 0xFF, 0x00));
        Menus::Set_Text_Color(label, QColor(0xFF, 0x00, 0xFF)); // a second theme replaces the first
        // Polishing resolves the style sheet into the palette, which is read just below.
        label->ensurePolished();
        QCoreApplication::processEvents();
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0xFF)) << c.name;
        EXPECT_EQ(Menus::Text_Color(label), QColor(0xFF, 0x00, 0xFF)) << c.name;
    }
    // The expectations in the loop are non-fatal, so this restore is reached even when one fails.
    qInstallMessageHandler(previous);
    EXPECT_TRUE(warnings().isEmpty()) << warnings().join(QLatin1Char('\n')).toStdString();
}

// On a themed panel an option's mark is round and of one size, chosen or not, at every display factor.
TEST(ThemeStyleRule, OptionMarksStayRoundAndOfOneSizeAtEveryFactor) {
    const QColor back(0x1F, 0x2A, 0x44);
    for (const double factor : {720 / 1080.0, 768 / 1080.0, 1.0, 1440 / 1080.0, 2.0}) {
        SCOPED_TRACE(factor);
        ScopedDisplayScale scale(factor);
        QFrame panel;
        panel.setStyleSheet(QStringLiteral("QFrame { background: #1F2A44; }"));
        // Indexed by the bool: 0 holds the size not chosen, 1 the size chosen.
        QSize sizes[2];
        for (const bool chosen : {false, true}) {
            SCOPED_TRACE(chosen ? "chosen" : "not chosen");
            auto* option = new QRadioButton(QStringLiteral("Single"), &panel);
            option->setObjectName(chosen ? QStringLiteral("optDOut") : QStringLiteral("optSOut"));
            option->setChecked(chosen);
            Menus::Set_Back_Color(option, back);
            Menus::Set_Text_Color(option, Qt::white);
            option->adjustSize();
            option->show();
            QStyleOptionButton look;
            look.initFrom(option);
            // initFrom copies the general widget state but not whether the button is checked, so
            // that is added by hand.
            look.state |= chosen ? QStyle::State_On : QStyle::State_Off;
            const QRect mark = option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
            sizes[chosen] = mark.size();
            const QImage picture = option->grab().toImage();
            // A round mark leaves the corners of its square to the panel.
            const QColor corner = picture.pixelColor(mark.topLeft());
            // The summed channel difference leaves room for smoothed edges: against the panel's
            // (31, 42, 68), white would give 624 and the ring's blue 225.
            EXPECT_LT(std::abs(corner.red() - back.red()) + std::abs(corner.green() - back.green()) +
                          std::abs(corner.blue() - back.blue()),
                      60)
                << corner.name().toStdString() << " in the corner of the " << mark.width() << "-pixel mark";
            // A white face, in a thick blue ring when chosen.
            EXPECT_EQ(picture.pixelColor(mark.center()), QColor(Qt::white));
            // Comparing the match with chosen tests both ways: the blue must be there when chosen
            // and absent when not.
            const QColor ring = picture.pixelColor(mark.left() + platform::ui::dp(2), mark.center().y());
            EXPECT_EQ(ring == QColor(0x2F, 0x6F, 0xD0), chosen) << ring.name().toStdString();
        }
        EXPECT_EQ(sizes[0], sizes[1]);
    }
}

// The program fits the display it is shown on: one factor, the smaller of width / 1920 and height /
// 1080, for every window; the start screen fills the screen centred, a game screen takes exactly its
// place, and the header, the menus and the popups lie on the screen with it.
#include "shell_fixture.h"

#include "platform/ui/display_fit.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu.h"
#include "shell/ui/popups.h"
#include "support/display_scale.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <memory>

using platform::ui::ModalScript;

TEST(DisplayFactor, IsTheSmallerOfWidthOver1920AndHeightOver1080) {
    struct Case {
        const char* display;
        QSize area;
        double factor;
    };
    const Case cases[] = {
        {"1920x1080", {1920, 1080}, 1.0},
        {"1280x720", {1280, 720}, 720 / 1080.0},
        {"1366x768 (height decides)", {1366, 768}, 768 / 1080.0},
        {"2560x1440", {2560, 1440}, 1440 / 1080.0},
        {"3840x2160", {3840, 2160}, 2.0},
        {"1920x1200 (width decides)", {1920, 1200}, 1.0},
        {"2560x1080 wide", {2560, 1080}, 1.0},
        {"1920x1040, a panel beneath", {1920, 1040}, 1040 / 1080.0},
        {"no area", {0, 0}, 1.0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(platform::ui::displayFactorFor(c.area), c.factor) << c.display;
}

namespace {

class FittedTest : public ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        Register(QStringLiteral("'01"), QStringLiteral("frm01"), QStringLiteral("'01"), 0);
    }
    // Fits the display (the test platform's screen of 800 x 600) and starts the program there.
    void Start_Fitted() {
        scale = std::make_unique<ScopedDisplayScale>(1.0);
        platform::ui::fitToDisplay();
        ASSERT_NE(Start_Program(), nullptr);
        start->tmrSlide->stop();
    }
    void TearDown() override {
        ShellTest::TearDown();
        scale.reset();
    }
    frmHeader& header() { return *Menus::Header(); }
    Named_Test_Screen* Open_01() {
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        auto& games = static_cast<frmMenuGames&>(Menus::Menu_Window(Menus::Menu_Kind::Games));
        games.lblGameSelect_Click(games.Game_Item(QStringLiteral("'01")));
        return made.empty() ? nullptr : made.back().data();
    }
    static QRect area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    // Every visible named clickable control of a window has its middle on the screen.
    static void Expect_Controls_On_Screen(QWidget* window) {
        for (auto* l : window->findChildren<platform::ui::ClickLabel*>()) {
            if (l->objectName().isEmpty() || !l->isVisibleTo(window)) continue;
            EXPECT_TRUE(area().contains(l->mapToGlobal(l->rect().center())))
                << l->objectName().toStdString() << " of " << window->objectName().toStdString();
        }
    }

    std::unique_ptr<ScopedDisplayScale> scale;
};

} // namespace

TEST_F(FittedTest, AGameScreenTakesExactlyTheStartScreensPlace) {
    ASSERT_NE(Start_Program(), nullptr);
    start->tmrSlide->stop();
    Named_Test_Screen* game = Open_01();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->frameGeometry(), start->frameGeometry());
}

TEST_F(FittedTest, OnASmallScreenTheStartScreenFillsItCentredAndEverythingLiesOnIt) {
    Start_Fitted();
    const double factor = std::min(area().width() / 1920.0, area().height() / 1080.0);
    ASSERT_DOUBLE_EQ(platform::displayScale(), factor);

    // The start screen: 28770 x 16170 twips at the factor, filling the screen across or down with
    // its proportions kept, centred.
    const QRect s = start->frameGeometry();
    EXPECT_EQ(s.size(), QSize(int(std::lround(1918 * factor)), int(std::lround(1078 * factor))));
    EXPECT_TRUE(area().contains(s));
    EXPECT_TRUE(area().width() - s.width() <= 2 || area().height() - s.height() <= 2);
    EXPECT_LE(std::abs((s.left() - area().left()) - (area().right() - s.right())), 1);
    EXPECT_LE(std::abs((s.top() - area().top()) - (area().bottom() - s.bottom())), 1);
    // The header runs along its top; Games to Exit lie on the screen.
    EXPECT_EQ(header().mapToGlobal(QPoint(0, 0)).y(), s.top());
    EXPECT_EQ(header().height(), platform::ui::px(frmHeader::kHeight));
    Expect_Controls_On_Screen(start);

    // A menu opens on the screen, just under the header.
    header().lblMenu_Click(Menus::Menu_Kind::Help);
    QWidget& help = Menus::Menu_Window(Menus::Menu_Kind::Help);
    ASSERT_TRUE(help.isVisible());
    EXPECT_TRUE(area().contains(help.frameGeometry()));
    EXPECT_EQ(help.y(), s.top() + platform::ui::px(720));
    header().lblMenu_Click(Menus::Menu_Kind::Help);

    // A game screen in the start screen's place, its turn buttons and the header's on the screen.
    Named_Test_Screen* game = Open_01();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(QRect(game->mapToGlobal(QPoint(0, 0)), game->size()), s);
    for (Turn_Button* b : {game->cmdNext, game->cmdErase})
        EXPECT_TRUE(area().contains(b->mapToGlobal(b->rect().center()))) << b->caption().toStdString();
    Expect_Controls_On_Screen(game);

    // A popup, centred on the screen at the same factor.
    QRect popup;
    ModalScript script{[&popup](QWidget& w) {
        popup = w.frameGeometry();
        static_cast<frmMessage&>(w).lblOK_Click();
    }};
    Menus::Message_Popup(QStringLiteral("Fitted"), QStringLiteral("Popup"), Message_Kind::OK, QStringLiteral("Blue"), 14);
    EXPECT_EQ(popup.size(),
              QSize(platform::ui::px(frmMessage::kDesignWidth), platform::ui::px(frmMessage::kDesignHeight)));
    EXPECT_TRUE(area().contains(popup));
    EXPECT_LE(std::abs(popup.center().x() - area().center().x()), 1);
    EXPECT_LE(std::abs(popup.center().y() - area().center().y()), 1);
}

// The computer-level popup: its place beside a settings panel, the level it shows, "Change" (and
// the administrator's lock on it), and how the shell reaches both screens.
#include "computer_ui/computer_fixture.h"
#include "store/state_computer.h"
#include "store/state_locks.h"

#include "shell/ui/game_screen.h"
#include "computer/ui/computer_screens.h"
#include "computer/ui/frm_cpu.h"
#include "computer/ui/frm_cpu_popup.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/screens.h"
#include "support/display_scale.h"

#include <QComboBox>
#include <QScreen>

#include <functional>

using platform::ui::ModalScript;

namespace {

// A game screen with two player boxes at (left, top), its settings panel at the given place
// (twips); the computer popup shows as in the program.
struct Game_With_Computer_Box {
    GameScreen screen;

    Game_With_Computer_Box(int left, int top, int panelLeft, int panelTop, int panelHeight)
        : screen(info()) {
        CPU_Player::Install_Computer_Screens();
        screen.Move(left, top);
        platform::ui::placeTwips(screen.fraSettings, panelLeft, panelTop, 6000, panelHeight);
        for (int box = 1; box <= 2; ++box)
            screen.cboPlayer[size_t(box)]->addItem(QStringLiteral("Computer"));
    }
    ~Game_With_Computer_Box() {
        frmCPU_PopUp::Hide_Popup();
        Menus::Clear_Screen_Registry();
    }
    static Game_Screen_Info info() {
        Game_Screen_Info i;
        i.Form_Name = QStringLiteral("frmTestGame");
        i.Player_Boxes = 2;
        return i;
    }
    // The user picks "Computer" in a player box; the popup the program then shows.
    frmCPU_PopUp* pick(int box = 2) {
        screen.cboPlayer[size_t(box)]->setCurrentIndex(0);
        emit screen.cboPlayer[size_t(box)]->activated(0);
        return frmCPU_PopUp::Instance();
    }
};

} // namespace

TEST_F(ComputerScreenTest, PopupSitsLeftOfTheSettingsPanel) {
    // Right edge on the panel's left edge; top at the screen's Top + panel Top + 350 + half the
    // panel's height - 1440. Places on whole pixels, so that twips read back exactly; a place off the
    // screen is then kept on it.
    struct Case {
        const char* name;
        int screenLeft, screenTop, panelLeft, panelTop, panelHeight;
        int left, top;
    };
    const Case cases[] = {
        {"screen at the origin", 0, 0, 9000, 1500, 9000, 6300, 4910},
        {"screen moved", 1500, 750, 9000, 1500, 9000, 7800, 5660},
        {"short panel high up", 0, 0, 3000, 300, 1200, 300, -190},
        {"odd panel height rounds down", 0, 0, 6000, 0, 1215, 3300, -483},
    };
    for (const Case& c : cases) {
        Game_With_Computer_Box s(c.screenLeft, c.screenTop, c.panelLeft, c.panelTop, c.panelHeight);
        frmCPU_PopUp* p = s.pick();
        ASSERT_NE(p, nullptr) << c.name;
        EXPECT_TRUE(p->isVisible()) << c.name;
        EXPECT_EQ(QPoint(p->Left(), p->Top()),
                  frmCPU_PopUp::Keep_On_Screen(QPoint(c.left, c.top), p->screen()->availableGeometry()))
            << c.name;
        EXPECT_EQ(p->Width(), 2700) << c.name;
        EXPECT_EQ(p->Height(), 2685) << c.name;
    }

    // The same popup serves every later showing.
    Game_With_Computer_Box s(1500, 750, 9000, 1500, 9000);
    frmCPU_PopUp* p = s.pick();
    frmCPU_PopUp::Hide_Popup();
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(s.pick(), p);
}

TEST_F(ComputerScreenTest, PopupStaysWhollyOnTheScreen) {
    // A 1920 x 1040 desktop area (pixels) below a 40-pixel panel; the popup is 180 x 179 pixels.
    const QRect area(0, 40, 1920, 1040);
    struct Case {
        const char* name;
        QPoint wanted;   // twips
        QPoint expected; // twips
    };
    const Case cases[] = {
        {"inside: kept to the twip", {7805, 5663}, {7805, 5663}},
        {"window at the left edge", {-2700 + 1500, 6000}, {0, 6000}},
        {"far left and above the area", {-9000, -300}, {0, 600}},
        {"past the right edge", {28500, 3000}, {(1920 - 180) * 15, 3000}},
        {"past the bottom", {3000, 16000}, {3000, (1080 - 179) * 15}},
    };
    for (const Case& c : cases) EXPECT_EQ(frmCPU_PopUp::Keep_On_Screen(c.wanted, area), c.expected) << c.name;

    // Shown beside a screen at the left edge of the desktop: the whole popup is on the screen, and
    // it leaves the panel (with its player boxes) free: there is no room left of the panel, so it
    // stands beside the panel's right edge.
    Game_With_Computer_Box s(0, 0, 1500, 1500, 9000);
    s.screen.show();
    frmCPU_PopUp* p = s.pick();
    ASSERT_NE(p, nullptr);
    const QRect available = p->screen()->availableGeometry();
    const QRect panel(s.screen.fraSettings->mapToGlobal(QPoint(0, 0)), s.screen.fraSettings->size());
    EXPECT_TRUE(available.contains(p->frameGeometry())) << "popup at " << p->x() << "," << p->y();
    EXPECT_FALSE(p->frameGeometry().intersects(panel)) << "popup at " << p->x() << "," << p->y();
    EXPECT_EQ(p->x(), panel.right() + 1);
}

TEST_F(ComputerScreenTest, PopupLeavesTheSettingsPanelFree) {
    // The same desktop area; a panel 6000 twips (400 pixels) wide, its top at 3000 twips.
    const QRect area(0, 40, 1920, 1040);
    struct Case {
        const char* name;
        QPoint wanted;   // twips
        QRect panel;     // pixels
        QPoint expected; // twips
    };
    const Case cases[] = {
        {"room left of the panel: the place as wanted", {1500, 3000}, {280, 200, 400, 600}, {1500, 3000}},
        {"panel at the screen's left edge: beside its right edge",
         {-2100, 3000},
         {40, 200, 400, 600},
         {440 * 15, 3000}},
        {"panel a little in: beside its right edge", {-300, 3000}, {160, 200, 400, 600}, {560 * 15, 3000}},
        {"no panel: only kept on the screen", {-2100, 3000}, {}, {0, 3000}},
        {"no room right of the panel either: kept on the screen",
         {-2100, 3000},
         {40, 200, 1800, 600},
         {0, 3000}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmCPU_PopUp::Place_Clear_Of(c.wanted, c.panel, area), c.expected) << c.name;
}

TEST_F(ComputerScreenTest, PopupShowsTheLevelInForce) {
    struct Case {
        const char* name;
        int level;
        const char* shown;
    };
    const Case cases[] = {{"a level", 5, "Level 5"}, {"level 10", 10, "Level 10"}, {"custom", 0, "Custom"}};
    Game_With_Computer_Box s(0, 0, 9000, 1500, 9000);
    for (const Case& c : cases) {
        G_Cpu.CPU_Level = c.level;
        // Shown for a first and then a second "Computer" box: the same level both times.
        for (int box = 1; box <= 2; ++box) {
            frmCPU_PopUp* p = s.pick(box);
            ASSERT_NE(p, nullptr) << c.name;
            EXPECT_EQ(p->lblLevel->text(), QString::fromLatin1(c.shown)) << c.name << " box " << box;
        }
        frmCPU_PopUp::Hide_Popup();
    }
}

TEST_F(ComputerScreenTest, ChangeOpensTheSetupScreenAndThePopupShowsTheNewLevel) {
    setComputer(5, 3000, 3000, 3000, 3000, 5, 3000, 3000, 3000, 3000);
    Game_With_Computer_Box s(0, 0, 9000, 1500, 9000);
    frmCPU_PopUp* p = s.pick();
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->lblLevel->text(), QStringLiteral("Level 5"));

    bool popupHiddenDuringSetup = false;
    ModalScript script;
    script.then<frmCPU>([&](frmCPU& w) {
        popupHiddenDuringSetup = !p->isVisible();
        w.imgPlus_MouseDown();
        w.imgPlus_MouseDown();
        w.lblSave_Click();
    });
    p->lblChange_Click();
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_TRUE(popupHiddenDuringSetup);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(G_Cpu.CPU_Level, 7);

    EXPECT_EQ(s.pick(), p);
    EXPECT_EQ(p->lblLevel->text(), QStringLiteral("Level 7"));
}

TEST_F(ComputerScreenTest, LockedComputerSetupCannotBeOpened) {
    G_Locks.Lock_Computer_Setup = true;
    G_Cpu.CPU_Level = 5;
    Game_With_Computer_Box s(0, 0, 9000, 1500, 9000);
    frmCPU_PopUp* p = s.pick();
    ASSERT_NE(p, nullptr);

    {
        ModalScript noWindow;  // any modal window shown here fails the test
        p->lblChange_Click();
        EXPECT_TRUE(p->isVisible()) << "the popup stays, showing the level";
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Computer")));
        EXPECT_FALSE(frmCPU::Show());
        EXPECT_TRUE(noWindow.shown().isEmpty());
    }
    EXPECT_EQ(G_Cpu.CPU_Level, 5);

    // Unlocked again, the same "Change" opens the setup screen.
    G_Locks.Lock_Computer_Setup = false;
    ModalScript script;
    script.then<frmCPU>([](frmCPU& w) { w.lblClose_Click(); });
    p->lblChange_Click();
    EXPECT_EQ(script.shown(), QStringList{QStringLiteral("frmCPU")});
}

TEST_F(ComputerScreenTest, ShellReachesTheSetupScreenAndThePopup) {
    CPU_Player::Install_Computer_Screens();
    ASSERT_TRUE(Menus::Has_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("Computer")));
    ASSERT_TRUE(Menus::Windows().Show_CPU_Popup);
    ASSERT_TRUE(Menus::Windows().Hide_CPU_Popup);
    {
        ModalScript script;
        script.then<frmCPU>([](frmCPU& w) { w.lblClose_Click(); });
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::Setup, QStringLiteral("  Computer")));
        EXPECT_EQ(script.shown(), QStringList{QStringLiteral("frmCPU")});
    }

    // A game screen whose player box becomes "Computer" shows the popup; the shell hides it.
    Game_With_Computer_Box s(1500, 1500, 9000, 1500, 9000);
    G_Cpu.CPU_Level = 3;
    frmCPU_PopUp* p = s.pick();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    EXPECT_EQ(p->lblLevel->text(), QStringLiteral("Level 3"));
    // The popup is only clicked: it never takes the keys from the player box.
    EXPECT_TRUE(p->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(p->testAttribute(Qt::WA_ShowWithoutActivating));
    Menus::Windows().Hide_CPU_Popup();
    EXPECT_FALSE(p->isVisible());
}

TEST_F(ComputerScreenTest, PopupHidesWithItsSettingsPanel) {
    // What hides the panel: the header's Settings label and an opening menu hide the panel itself;
    // the screen may go as a whole. A second screen's panel leaves the popup alone.
    struct Case {
        const char* name;
        std::function<void(GameScreen& shownFor, GameScreen& other)> hide;
        bool hides;
    };
    const Case cases[] = {
        {"its panel hides", [](GameScreen& g, GameScreen&) { g.fraSettings->hide(); }, true},
        {"its screen hides", [](GameScreen& g, GameScreen&) { g.hide(); }, true},
        {"another screen's panel hides", [](GameScreen&, GameScreen& o) { o.fraSettings->hide(); }, false},
    };
    Game_With_Computer_Box first(1500, 1500, 9000, 1500, 9000);
    Game_With_Computer_Box second(1500, 1500, 9000, 1500, 9000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (GameScreen* g : {&first.screen, &second.screen}) {
            g->show();
            g->fraSettings->show();
        }
        // Shown first beside the other screen, then beside this one.
        ASSERT_NE(first.pick(), nullptr);
        frmCPU_PopUp* p = second.pick();
        ASSERT_NE(p, nullptr);
        ASSERT_TRUE(p->isVisible());
        c.hide(second.screen, first.screen);
        EXPECT_EQ(p->isVisible(), !c.hides);
    }
}

TEST_F(ComputerScreenTest, PopupFromAPlayerBoxLeavesThePanelFree) {
    // A game screen at the screen's left edge, drawn at a display factor that fits it on the test
    // display: its panel (600 twips from the screen's left edge) leaves no room on its left, so the
    // popup stands right of the panel, over none of the player boxes.
    ScopedDisplayScale scale(0.4);
    CPU_Player::Install_Computer_Screens();
    Game_Screen_Info info;
    info.Form_Name = QStringLiteral("frmTestGame");
    info.Player_Boxes = 4;
    GameScreen screen(info);
    screen.Move(0, 0);
    screen.show();
    screen.fraSettings->show();
    screen.cboPlayer[3]->addItem(QStringLiteral("Computer"));
    screen.cboPlayer[3]->setCurrentIndex(0);
    emit screen.cboPlayer[3]->activated(0);
    frmCPU_PopUp* p = frmCPU_PopUp::Instance();
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(p->isVisible());
    const QRect panel(screen.fraSettings->mapToGlobal(QPoint(0, 0)), screen.fraSettings->size());
    EXPECT_FALSE(p->frameGeometry().intersects(panel)) << "popup at " << p->x() << "," << p->y();
    EXPECT_EQ(p->x(), panel.right() + 1);
    EXPECT_TRUE(p->screen()->availableGeometry().contains(p->frameGeometry()));
    frmCPU_PopUp::Hide_Popup();
    Menus::Clear_Screen_Registry();
}

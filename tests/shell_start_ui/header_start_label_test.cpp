// START shares the header's place with the round caption of the game on screen.
#include "shell_fixture.h"

#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu_games.h"
#include "store/globals.h"

namespace {

class StartLabelTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Register(QStringLiteral("Cricket"), QStringLiteral("frmCricket"), QStringLiteral("Cricket"), 3);
        ASSERT_NE(Start_Program(), nullptr);
        start->tmrSlide->stop();
    }
    static frmHeader& header() { return *Menus::Header(); }
    // The control a click in the middle of START reaches.
    static QWidget* underStart() {
        frmHeader& h = header();
        return h.fraHeader->childAt(h.lblStart->geometry().center());
    }
};

} // namespace

TEST_F(StartLabelTest, StartTakesClicksOverTheRoundCaptionOfAFinishedGame) {
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    auto& games = static_cast<frmMenuGames&>(Menus::Menu_Window(Menus::Menu_Kind::Games));
    games.lblGameSelect_Click(games.Game_Item(QStringLiteral("Cricket")));
    ASSERT_FALSE(made.empty());
    Named_Test_Screen* game = made.back().data();
    game->cboPlayer[1]->setEditText(QStringLiteral("Ann"));
    game->cboPlayer[2]->setEditText(QStringLiteral("Bob"));
    header().lblStart_Click();
    ASSERT_TRUE(header().lblStart->isHidden());
    // The game shows its round in the header, then ends; the user opens the settings panel again.
    header().lblRound->setText(QStringLiteral("Round: 4"));
    header().lblRound->show();
    G.Game_In_Progress = false;
    header().lblSettings_Click();
    ASSERT_TRUE(header().lblStart->isVisible());
    EXPECT_EQ(underStart(), header().lblStart);
    // Shown by the shell's own toggle, START is on top too.
    header().lblStart->hide();
    header().lblRound->raise();
    header().lblStart->show();
    EXPECT_EQ(underStart(), header().lblStart);
}

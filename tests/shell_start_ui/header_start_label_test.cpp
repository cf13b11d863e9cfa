// START shares the header's place with the round caption of the game on screen.
#include "shell_start_ui/start_label_fixture.h"
#include "store/state_game.h"

#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu_games.h"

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
    G_Game.Game_In_Progress = false;
    header().lblSettings_Click();
    ASSERT_TRUE(header().lblStart->isVisible());
    EXPECT_EQ(underStart(), header().lblStart);
    // Shown by the shell's own toggle, START is on top too.
    header().lblStart->hide();
    header().lblRound->raise();
    header().lblStart->show();
    EXPECT_EQ(underStart(), header().lblStart);
}

TEST_F(StartLabelTest, TheRoundCaptionHoldsThreeDigitsAndStepsAsideForStart) {
    frmHeader& h = header();
    const QRect start = h.lblStart->geometry(), keyboard = h.lblKB->geometry(),
                name = h.lblHeaderName->geometry();
    h.lblRound->setText(QStringLiteral("Round: 999"));
    h.lblRound->show();
    EXPECT_LE(h.lblRound->sizeHint().width(), h.lblRound->width()) << "no digit is cut off";
    EXPECT_EQ(h.lblRound->x(), start.x()) << "the caption keeps its place";
    EXPECT_LT(h.lblRound->geometry().right(), name.left()) << "it stays clear of the game name";
    EXPECT_EQ(h.lblStart->geometry(), start);
    EXPECT_EQ(h.lblKB->geometry(), keyboard);
    EXPECT_EQ(h.lblHeaderName->geometry(), name);

    // Wider than START, the caption hides while START shows and comes back when START goes.
    h.lblStart->show();
    EXPECT_TRUE(h.lblRound->isHidden());
    EXPECT_EQ(underStart(), h.lblStart);
    h.lblStart->hide();
    EXPECT_TRUE(h.lblRound->isVisible());
    EXPECT_EQ(h.lblRound->text(), QStringLiteral("Round: 999"));
}

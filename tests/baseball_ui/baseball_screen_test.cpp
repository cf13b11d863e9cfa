#include "baseball_ui/baseball_fixture.h"
#include "games/baseball/baseball_shared_state.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_saves.h"

#include "computer/cpu_throw.h"
#include "games/baseball/ui/baseball_digit.h"
#include "games/baseball/ui/frm_baseball_winner.h"
#include "platform/random_source.h"
#include "platform/ui/controls.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/menus_navigation.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/saves.h"
#include "support/desktop_press_ui.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRadioButton>

using platform::ui::px;
using platform::ui::twips;

namespace {

class BaseballGameTest : public BaseballScreenTest {
  protected:
    void SetUp() override {
        BaseballScreenTest::SetUp();
        for (const char* n : {"Anna", "Bob", "Cleo"})
            givePlayer(QString::fromLatin1(n));
    }
};

} // namespace

// START offers a profile for each typed name that has none; the screen closed during an offer is
// gone when the offer returns, and START stops there: no further offer, no game.
TEST_F(BaseballScreenTest, StartStopsWhenAProfileOfferClosesTheScreen) {
    struct Case {
        const char* name;
        QStringList names;
        QString closesAt;
        QStringList asked;
    };
    const Case cases[] = {
        {"the first of two offers", {"Zed", "Yan"}, "Zed", {"Zed"}},
        {"the second of two offers", {"Zed", "Yan", "Xia"}, "Yan", {"Zed", "Yan"}},
    };
    for (const Case& c : cases) {
        QPointer<frmBaseBall> alive(&openScreen(c.names));
        QStringList asked;
        store::Players_Ask_Hook() = [&](const store::Popup_Request& r) {
            const QString name = r.body.section(QLatin1Char(' '), 0, 0);
            asked << name;
            if (name == c.closesAt && alive) {
                G_Game.Game_In_Progress = false;
                alive->Unload();
                settle();
            }
            return Popup_Answer::No;
        };
        start();
        EXPECT_TRUE(alive.isNull()) << c.name;
        EXPECT_EQ(asked, c.asked) << c.name;
        File_IO::Reset_Declined_Profiles();
    }
}

// A whole game between two people: runs typed on the keys (a later digit replaces an earlier
// one), an inning picked on the pad, innings without runs, the sounds and achievements of the
// commits, and the end after nine innings with the end-of-game window, statistics and record.
TEST_F(BaseballGameTest, GamePlayedToItsEnd) {
    frmBaseBall& s = openScreen({"Anna", "Bob"});
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.lblPlayer[1]->text(), "Anna");
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_TRUE(s.lblPlayer[3]->isHidden());
    EXPECT_EQ(s.lblInning[0]->text(), "1");
    EXPECT_EQ(s.lblInning[8]->text(), "9");
    EXPECT_EQ(s.shpCPBox->x(), px(frmBaseBall::Cell_Left(1) - 30));
    EXPECT_EQ(s.shpCPBox->y(), px(frmBaseBall::Cell_Top(1) - 30));
    sounds.events.clear();

    key(Qt::Key_5);
    EXPECT_EQ(cell(1, 1), "5");
    key(Qt::Key_3, Qt::KeypadModifier); // the numeric pad's digit replaces it
    EXPECT_EQ(cell(1, 1), "3");
    EXPECT_EQ(G_Game.Current_Player, 1) << "a digit commits nothing";
    key(Qt::Key_Return);
    EXPECT_EQ(total(1), "3");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(s.lblPlayerNow->text(), "Bob");
    key(Qt::Key_Enter); // no digit: 0 runs
    EXPECT_EQ(cell(2, 1), "0");
    EXPECT_EQ(total(2), "0");
    EXPECT_EQ(s.game().state().Round_Number, 2);

    // Inning 2: Anna picks 6 on the pad, which commits at once.
    s.lblNumP_Click(2, 2); // another player's row: nothing
    s.lblNumP_Click(1, 3); // a column not yet reached: nothing
    EXPECT_TRUE(s.fraScore->isHidden());
    s.lblNumP_Click(1, 2);
    ASSERT_TRUE(s.fraScore->isVisible());
    EXPECT_EQ(s.lblScoreInning->text(), "Score");
    EXPECT_EQ(s.HoldPlayerData, "12");
    EXPECT_FALSE(s.KeyPreview);
    EXPECT_NEAR(s.fraScore->y() + s.fraScore->height(), s.shpCPBox->y(), 1) << "the pad stands on the frame";
    s.lblInput_Click(6);
    EXPECT_TRUE(s.fraScore->isHidden());
    EXPECT_TRUE(s.KeyPreview);
    EXPECT_EQ(cell(1, 2), "6");
    EXPECT_EQ(total(1), "9");
    EXPECT_EQ(G_Game.Current_Player, 2);
    inning(0);
    // Inning 3: nine runs, and Bob's third inning in a row without a run.
    inning(9);
    inning(0);
    EXPECT_EQ(sounds.events, (QStringList{"0Runs", "6Runs", "0Runs", "9Runs", "0Runs"}));
    EXPECT_EQ(awards, (QStringList{"Anna:23", "Bob:36"}));
    inning(1);
    inning(0); // a fourth scoreless inning awards nothing more
    EXPECT_EQ(awards.size(), 2);

    Baseball_Answerer answers;
    answers.onGameOver = [](frmGameOver&) {
        EXPECT_EQ(Endgame::Table().Count, 2);
        EXPECT_EQ(Endgame::Table().Winner, 1);
        EXPECT_EQ(Endgame::Table().Stat_Caption, "RPI");
        EXPECT_EQ(Endgame::Table().Names[2], "Bob");
        EXPECT_DOUBLE_EQ(Endgame::Table().Average[1], 3.78) << "34 runs in 9 innings";
        EXPECT_EQ(Endgame::Table().Wins[1], 1);
        EXPECT_EQ(Endgame::Table().Losses[2], 1);
        EXPECT_FALSE(G_Game.Game_In_Progress);
    };
    for (int i = 5; i <= 9; ++i) {
        inning(3);
        inning(2);
    }
    EXPECT_EQ(answers.entries("GameOver").size(), 1u);
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.game().state().Round_Number, 9);
    EXPECT_EQ(total(1), "34");
    EXPECT_EQ(cell(2, 9), "2");
    EXPECT_FALSE(s.KeyPreview) << "the finished game takes no keys until the next START";
    EXPECT_EQ(stat("Anna", "Wins"), "1");
    EXPECT_EQ(stat("Anna", "TotalA"), "34");
    EXPECT_EQ(stat("Anna", "TotalB"), "9");
    EXPECT_EQ(stat("Bob", "Loses"), "1");
    bool record = false;
    for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
        record = record || line.startsWith(QStringLiteral("Baseball Most Runs|34|Anna|"));
    EXPECT_TRUE(record) << readFile(QStringLiteral("Data/Records.txt")).join('\n').toStdString();
    EXPECT_TRUE(unlocked("Anna", 7)) << "more than 26 runs in nine innings";
    EXPECT_FALSE(unlocked("Anna", 8));

    // A new START with the same names keeps the series; the board is cleared.
    start();
    EXPECT_EQ(s.game().state().Baseball_Wins[1], 1);
    EXPECT_EQ(total(1), "");
    EXPECT_EQ(cell(1, 1), "");
}

TEST_F(BaseballGameTest, SeventhInningStretchHalvesAScorelessSeventh) {
    frmBaseBall& s = openScreen({"Anna", "Bob"});
    s.chk7thInning->setChecked(true);
    start();
    EXPECT_EQ(s.lblInning[6]->styleSheet().contains("background: white"), true) << "the rule's mark";
    EXPECT_EQ(twips(s.lblInning[6]->width()), 600);
    for (int r : {3, 2, 2, 2, 2, 2})
        innings({r, 1});
    EXPECT_EQ(total(1), "13");
    sounds.events.clear();
    innings({0, 1});
    EXPECT_EQ(total(1), "7") << "13 halved, rounded up";
    EXPECT_EQ(total(2), "7") << "runs in the seventh: nothing halved";
    EXPECT_EQ(sounds.events, QStringList{"0in7th"});
    innings({2, 0});
    EXPECT_EQ(total(1), "9") << "the halving holds in the later innings";
}

// Nine innings level for two of three players: "Extra Innings!", the third player out, page 2;
// still level after 18 and after the bull inning: the tie-break window picks the winner.
TEST_F(BaseballGameTest, ExtraInningsAndTheTieBreak) {
    frmBaseBall& s = openScreen({"Anna", "Bob", "Cleo"});
    start();
    Baseball_Answerer answers;
    answers.winnerPick = 2;
    for (int i = 1; i <= 8; ++i)
        innings({3, 3, 1});
    innings({6, 6});
    inning(4);
    EXPECT_EQ(answers.entries("Message|Tie|Extra Innings!").size(), 1u);
    EXPECT_EQ(awards, (QStringList{"Anna:7", "Bob:7"}));
    EXPECT_EQ(s.lblInning[0]->text(), "10");
    EXPECT_FALSE(s.lblInning[6]->styleSheet().contains("background: white"));
    EXPECT_EQ(s.game().state().Player_Status[3], "Out");
    EXPECT_EQ(s.game().state().Baseball_Innings_Played[3], 9);
    EXPECT_EQ(cell(1, 1), "") << "the new page starts empty";
    EXPECT_EQ(total(1), "30") << "totals keep their display";
    EXPECT_TRUE(G_Baseball.Baseball_Extra_Innings);
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_EQ(s.game().state().Round_Number, 10);

    // Cleo is skipped; level after 18 innings, then the bull inning on page 3.
    for (int i = 10; i <= 18; ++i)
        innings({2, 2});
    EXPECT_EQ(s.lblInning[2]->text(), "B");
    EXPECT_TRUE(s.lblInning[3]->text().isEmpty());
    for (int i = 19; i <= 21; ++i)
        innings({1, 1});
    EXPECT_EQ(answers.entries("Winner|"), QStringList{"Winner|Anna,Bob"});
    EXPECT_EQ(answers.entries("GameOver").size(), 1u);
    EXPECT_EQ(Endgame::Table().Winner, 2);
    EXPECT_EQ(s.game().state().Round_Number, 22);
    EXPECT_EQ(stat("Bob", "TotalB"), "21");
    EXPECT_EQ(stat("Cleo", "TotalB"), "9");
    EXPECT_TRUE(unlocked("Bob", 9)) << "won in extra innings";
    EXPECT_FALSE(G_Game.Game_In_Progress);
    // Closing the screen after a game decided in extra innings still asks.
    answers.yesNoAnswer = 7;
    key(Qt::Key_Escape);
    EXPECT_EQ(answers.entries("Message|Exit Baseball").size(), 1u);
    EXPECT_FALSE(s.isUnloaded());
}

// The program's end closes a screen whose game was decided in extra innings without asking (the
// question that closing it asks until the next START).
TEST_F(BaseballGameTest, TheProgramsEndClosesAGameDecidedInExtraInningsWithoutAsking) {
    openScreen({"Anna", "Bob"});
    start();
    Baseball_Answerer answers;
    for (int i = 1; i <= 9; ++i)
        innings({1, 1});
    innings({0, 2});
    ASSERT_EQ(answers.entries("GameOver").size(), 1u);
    ASSERT_TRUE(G_Baseball.Baseball_Extra_Innings);
    Menus::Program_End kept = Menus::Set_Program_End([] {});
    Menus::Shutdown(); // a quit question would be answered No and keep the screen
    Menus::Set_Program_End(std::move(kept));
    Menus::Reset_Program_Ended();
    EXPECT_TRUE(answers.entries("Message|Exit Baseball").isEmpty());
    EXPECT_TRUE(!screen || screen->isUnloaded());
}

TEST_F(BaseballGameTest, ExtraInningEndsAsSoonAsOnePlayerLeads) {
    frmBaseBall& s = openScreen({"Anna", "Bob"});
    start();
    Baseball_Answerer answers;
    for (int i = 1; i <= 9; ++i)
        innings({1, 1});
    EXPECT_EQ(s.lblInning[0]->text(), "10");
    innings({0, 0}); // still level: on to inning 11
    EXPECT_TRUE(G_Game.Game_In_Progress);
    innings({0, 2});
    EXPECT_EQ(answers.entries("GameOver").size(), 1u);
    EXPECT_EQ(Endgame::Table().Winner, 2);
    EXPECT_EQ(s.game().state().Round_Number, 11);
    EXPECT_EQ(total(2), "11");
}

TEST_F(BaseballGameTest, TieBreakWindowNeedsAPickAndCannotBeClosed) {
    QPointer<frmBaseballWinner> window(new frmBaseballWinner());
    frmBaseballWinner& w = *window;
    w.optPlayer[1]->setText("Anna");
    w.optPlayer[3]->setEnabled(false);
    w.show();
    G_Baseball.Baseball_Winner = 0;
    w.lblOK_Click();
    EXPECT_FALSE(w.isUnloaded()) << "OK does nothing before a pick";
    w.close();
    EXPECT_FALSE(w.isUnloaded()) << "the user's close is refused";
    w.optPlayer_Click(3);
    w.lblOK_Click();
    EXPECT_FALSE(w.isUnloaded()) << "a player out of the game cannot be picked";
    w.optPlayer_Click(1);
    w.lblOK_Click();
    EXPECT_EQ(G_Baseball.Baseball_Winner, 1);
    EXPECT_TRUE(w.isUnloaded());
    settle();
    EXPECT_TRUE(window.isNull());
}

// The computer throws its three darts, types its runs and commits; a computer in every box plays
// on without the user.
TEST_F(BaseballGameTest, ComputerCommitsItsOwnInnings) {
    frmBaseBall& s = openScreen({"Computer", "Anna"});
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2; // a computer that never misses its aim
    start();
    // Treble 1 with the first dart, single 1 with the others.
    EXPECT_EQ(cell(1, 1), "5");
    EXPECT_EQ(total(1), "5");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    inning(2);
    // Inning 2, then Anna; the 7 is aimed at its single with every dart.
    EXPECT_EQ(cell(1, 2), "5");
    EXPECT_EQ(G_Game.Current_Player, 2);
    for (int i = 2; i <= 6; ++i)
        inning(0);
    EXPECT_EQ(cell(1, 7), "3");
}

TEST_F(BaseballGameTest, FourComputersPlayTheGameThemselves) {
    openScreen({"Computer", "Computer", "Computer", "Computer"});
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2;
    Baseball_Answerer answers;
    answers.winnerPick = 1;
    start();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(answers.entries("GameOver").size(), 1u);
    EXPECT_TRUE(awards.isEmpty());
}

// Corrections: the red pad on a played inning, the inning editor, and what they refuse.
TEST_F(BaseballGameTest, CorrectingAnEarlierInning) {
    frmBaseBall& s = openScreen({"Anna", "Bob"});
    start();
    s.lblScoreP_MouseDown(1, 1, 2); // column 1 of a page: nothing yet
    EXPECT_TRUE(s.fraScore->isHidden());
    key(Qt::Key_E, Qt::ControlModifier);
    EXPECT_TRUE(s.fraEdit->isHidden()) << "nothing to edit in the first column";
    innings({4, 1, 2, 1});
    // A committed cell shows its digit in front: a click there lands on the digit, not the cell.
    const QRect c11 = s.lblNumP[1][1]->geometry();
    EXPECT_EQ(s.childAt(c11.center()), static_cast<QWidget*>(s.lblScoreP[1][1]));
    EXPECT_EQ(s.childAt(s.lblNumP[1][3]->geometry().center()), static_cast<QWidget*>(s.lblNumP[1][3]))
        << "the current cell";
    s.lblScoreP_MouseDown(2, 1, 2); // not Bob's turn
    EXPECT_TRUE(s.fraScore->isHidden());
    s.lblScoreP_MouseDown(1, 1, 2);
    ASSERT_TRUE(s.fraScore->isVisible());
    EXPECT_EQ(s.lblScoreInning->text(), "Edit Score");
    EXPECT_TRUE(s.KeyPreview);
    s.lblInput_MouseMove(5);
    EXPECT_EQ(s.shpInput[5]->fillColor(), QColor(0x80, 0xFF, 0x80));
    s.fraScore_MouseMove();
    EXPECT_EQ(s.shpInput[5]->fillColor(), QColor(0x8F, 0xAB, 0x50));
    s.lblInput_Click(2);
    EXPECT_EQ(cell(1, 1), "2");
    EXPECT_EQ(total(1), "6") << "the total follows at the next commit";
    EXPECT_EQ(G_Game.Current_Player, 1);

    // The inning editor offers the columns played.
    key(Qt::Key_E, Qt::ControlModifier);
    ASSERT_TRUE(s.fraEdit->isVisible());
    EXPECT_EQ(s.cboInning->count(), 2);
    EXPECT_EQ(s.cboInning->currentText(), "2");
    EXPECT_EQ(s.cboNewValue->currentText(), "4");
    EXPECT_EQ(s.lblEditPlayer->text(), "Anna");
    s.cboInning->setEditText("x");
    s.lblChange_Click();
    EXPECT_TRUE(s.fraEdit->isHidden());
    EXPECT_EQ(cell(1, 2), "2");
    key(Qt::Key_E, Qt::ControlModifier);
    s.cboNewValue->setEditText("7");
    s.lblChange_Click();
    EXPECT_EQ(cell(1, 2), "7");
    key(Qt::Key_E, Qt::ControlModifier);
    key(Qt::Key_Escape);
    EXPECT_TRUE(s.fraEdit->isHidden());
    EXPECT_FALSE(s.isUnloaded());
    inning(1);
    EXPECT_EQ(total(1), "10");
}

// A left click on the thrower's current cell as the desktop delivers it, with the current cell's
// frame drawn over that cell: the pad opens in "Score" mode, and a digit picked commits the inning.
TEST_F(BaseballGameTest, AClickOnTheCurrentCellOpensThePadOnTheDesktop) {
    frmBaseBall& s = openScreen({"Anna", "Bob"});
    start();
    inning(2);
    inning(1);
    ASSERT_TRUE(s.shpCPBox->geometry().contains(s.lblNumP[1][2]->geometry().center()));
    desktop_press::Click_Centre(s, *s.lblNumP[1][2]);
    ASSERT_TRUE(s.fraScore->isVisible());
    EXPECT_EQ(s.lblScoreInning->text(), "Score");
    s.lblInput_Click(6);
    EXPECT_EQ(cell(1, 2), "6");
    EXPECT_EQ(G_Game.Current_Player, 2);
}

TEST_F(BaseballGameTest, KeysAndClicksDoNothingWhileTheSettingsPanelShows) {
    frmBaseBall& s = openScreen({"Anna", "Bob"});
    start();
    s.fraSettings->show();
    key(Qt::Key_5);
    key(Qt::Key_Return);
    s.lblNumP_Click(1, 1);
    EXPECT_EQ(cell(1, 1), "");
    EXPECT_TRUE(s.fraScore->isHidden());
    EXPECT_EQ(G_Game.Current_Player, 1);
    s.fraSettings->hide();
}

TEST_F(BaseballGameTest, EmptyBoxesPlayAsNumberedPlayers) {
    struct Case {
        const char* name;
        QStringList boxes;
        int players;
        QString row2;
    } const cases[] = {
        {"all empty", {}, 2, "Player 2"},
        {"only box 3", {"", "", "Cleo"}, 3, "Player 2"},
        {"a blank counts as filled", {"Anna", "", "", " "}, 4, "Player 2"},
    };
    for (const Case& c : cases) {
        frmBaseBall& s = openScreen(c.boxes);
        start();
        EXPECT_EQ(G_Game.Number_Of_Players, c.players) << c.name;
        EXPECT_EQ(s.lblPlayer[2]->text(), c.row2) << c.name;
        EXPECT_EQ(s.game().Shows_Out(c.players), false) << c.name;
        G_Game.Game_In_Progress = false;
        s.Unload();
        settle();
    }
}

// Save in the middle of page 2 and resume on a fresh screen: the same board, page and thrower.
TEST_F(BaseballGameTest, SaveAndResumeRoundTrip) {
    QDir().mkpath(path(QStringLiteral("Saves")));
    frmBaseBall& s = openScreen({"Anna", "Bob", "Cleo"});
    s.chk7thInning->setChecked(true);
    start();
    Baseball_Answerer answers;
    for (int i = 1; i <= 9; ++i)
        innings({2, 2, 1});
    innings({3, 3});
    inning(4);
    ASSERT_EQ(G_Game.Current_Player, 2);
    ASSERT_EQ(s.game().state().Round_Number, 11);
    const BaseballState before = s.game().state();
    s.Save_Game_Baseball();
    const QString file = File_IO::Save_File_Name(QStringLiteral("Baseball"), clock->now());
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("Saves/")) + file)) << file.toStdString();

    G_Game.Game_In_Progress = false;
    G_Baseball.Baseball_Extra_Innings = false;
    s.Unload();
    settle();
    frmBaseBall& r = openScreen({});
    r.chk7thInning->setChecked(false);
    G_Saves.Loading_Save = true;
    G_Saves.Selected_Save = file;
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    const BaseballState& after = r.game().state();
    EXPECT_EQ(after.Current_Player, 2);
    EXPECT_EQ(after.Baseball_Inning, 2);
    EXPECT_EQ(after.Round_Number, 11);
    EXPECT_EQ(after.Player_Status, before.Player_Status);
    EXPECT_EQ(after.Baseball_Hold_Total, before.Baseball_Hold_Total);
    EXPECT_TRUE(r.chk7thInning->isChecked());
    EXPECT_EQ(r.lblInning[0]->text(), "10");
    EXPECT_FALSE(r.lblInning[6]->styleSheet().contains("background: white")) << "no mark on page 2";
    EXPECT_EQ(r.cboPlayer[3]->currentText(), "Cleo");
    EXPECT_EQ(r.lblPlayerNow->text(), "Bob");
    EXPECT_EQ(cell(1, 2), "4");
    EXPECT_EQ(total(1), "25");
    EXPECT_EQ(r.shpCPBox->x(), px(frmBaseBall::Cell_Left(2) - 30));
    EXPECT_EQ(r.shpCPBox->y(), px(frmBaseBall::Cell_Top(2) - 30));
    // Bob levels with Anna and the game goes on; Anna then leads alone.
    inning(4);
    EXPECT_TRUE(G_Game.Game_In_Progress);
    innings({1, 0});
    EXPECT_EQ(answers.entries("GameOver").size(), 1u);
    EXPECT_EQ(Endgame::Table().Winner, 1);
}

// A computer dart on the scoreboard: its runs against the inning's target (the inning label) go into
// the current player's run cell; other darts and other players' cells are left alone.
TEST_F(BaseballGameTest, AComputerDartAddsItsRunsToTheThrowersCell) {
    frmBaseBall& s = openScreen({"Anna", "Bob"});
    start();
    ASSERT_EQ(G_Baseball.Baseball_Inning, 1);
    ASSERT_EQ(G_Game.Current_Player, 1);
    ASSERT_EQ(s.lblInning[0]->text().trimmed(), "1");
    struct Case {
        const char* name;
        int aim_x, aim_y; // the dart lands 1 twip above
        int player;
        const char* runs; // player 1's cell in inning 1 afterwards
    };
    const Case cases[] = {
        {"treble of the inning's number", 8100, 4290, 1, "3"},
        {"single of the inning's number", 8400, 3360, 1, "4"},
        {"double of the inning's number", 8685, 2460, 1, "6"},
        {"another number scores nothing", 7170, 4140, 1, "6"},
        {"a miss scores nothing", 0, 0, 1, "6"},
        {"bull in a numbered inning", 7170, 7200, 1, "6"},
        {"another player's dart is not the thrower's", 8100, 4290, 2, "6"},
        {"a player above 4 is written nowhere", 8100, 4290, 5, "6"},
    };
    for (const Case& c : cases) {
        G_Game.Current_Player = c.player;
        platform::ScopedRandomSequence sequence({0.0, 0.0});
        CPU_Player::CPU_Turn(CPU_Player::Turn_Context{&s}, c.aim_x, c.aim_y, 1000, 1);
        EXPECT_EQ(s.Run_Cell_Tag(1, 1), QString::fromLatin1(c.runs)) << c.name;
        EXPECT_TRUE(s.Run_Cell_Tag(2, 1).isEmpty() || s.Run_Cell_Tag(2, 1) == "0") << c.name;
    }
    G_Game.Current_Player = 1;
}

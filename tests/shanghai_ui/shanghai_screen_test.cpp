#include "shanghai_ui/shanghai_fixture.h"
#include "store/state_colours.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_saves.h"

#include "games/shanghai/shanghai_settings.h"
#include "platform/random_source.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/menus_navigation.h"
#include "store/settings_file.h"
#include "support/test_stage_ui.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/themes.h"
#include "store/saves.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRadioButton>

namespace {

class ShanghaiGameTest : public ShanghaiScreenTest {
  protected:
    void SetUp() override {
        ShanghaiScreenTest::SetUp();
        addPlayers({"Anna", "Bob", "Cleo"});
    }
    void key(int k, QWidget* target = nullptr) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(target ? target : static_cast<QWidget*>(screen->picDecoy), &e);
    }
    void press(QWidget* w, Qt::MouseButton b, QEvent::Type type = QEvent::MouseButtonPress) {
        QMouseEvent e(type, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), b,
                      type == QEvent::MouseButtonPress ? Qt::MouseButtons(b) : Qt::MouseButtons(Qt::NoButton),
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    bool leader(int i) const { return screen->lblLeader[std::size_t(i)]->isVisible(); }
};

} // namespace

// A whole game of two rounds through the board: darts scored at End Turn, a dart taken back with
// the right button, the history of a player, the leader crowns, and the end-of-game window with
// statistics and records afterwards.
TEST_F(ShanghaiGameTest, GamePlayedToItsEndThroughTheBoard) {
    Shanghai_Answerer answers;
    frmShanghai& s = openScreen();
    start({"Anna", "Bob"}, 1, 2, true);
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_TRUE(s.fraSettings->isHidden());
    EXPECT_EQ(s.lblShootingTaget->text(), "1");
    EXPECT_EQ(s.lblPlayer[1]->text(), "Anna");
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_TRUE(s.lblShooting->isVisible());
    EXPECT_TRUE(leader(1) && leader(2)) << "every player carries the crown at the start";
    EXPECT_TRUE(s.lblPlayer[3]->isHidden());

    // Round 1, target 1: Anna hits a single and a treble (4 marks with doubles and trebles counting).
    throwDart("S1");
    throwDart("T20");
    EXPECT_EQ(dartValues(), "S1,T20,");
    screen->imgDartBoard_MouseDown(2, 0, 100, 100); // the right button takes the last dart back
    screen->imgDartBoard_Click();
    EXPECT_EQ(dartValues(), "S1,,");
    EXPECT_EQ(G_Game.Dart_Number, 2);
    EXPECT_TRUE(s.imgBarrel[2]->isHidden());
    throwDart("T1");
    throwDart("Miss");
    throwDart("S1"); // a fourth dart is refused by the board
    EXPECT_EQ(dartValues(), "S1,T1,Miss");
    s.cmdNext->click();
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "4");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(s.lblPlayerNow->text(), "Bob");
    EXPECT_EQ(dartValues(), ",,");
    EXPECT_TRUE(leader(1));
    EXPECT_FALSE(leader(2));
    EXPECT_EQ(s.game().state().Turn_History[1], "1) 1,3,0 = 4\r\n");

    // Holding the mouse on Anna's name shows her history; on Bob's (no turns yet) nothing.
    press(s.lblPlayer[2], Qt::LeftButton);
    EXPECT_TRUE(s.picHistory->isHidden());
    press(s.lblPlayer[1], Qt::LeftButton);
    ASSERT_TRUE(s.picHistory->isVisible());
    EXPECT_EQ(s.lblHistory->text(), "1) 1,3,0 = 4");
    EXPECT_EQ(s.lblHistoryPlayer->text(), "Anna");
    press(s.lblPlayer[1], Qt::LeftButton, QEvent::MouseButtonRelease);
    EXPECT_TRUE(s.picHistory->isHidden());

    // Bob: nothing on the 1; Enter ends the turn. Round 2 begins.
    throwDart("S20");
    key(Qt::Key_Return);
    EXPECT_EQ(s.game().state().Round_Number, 2);
    EXPECT_EQ(s.lblShootingTaget->text(), "2");
    EXPECT_EQ(s.game().state().Shanghai_Darts[2], 3);

    // Round 2: Anna 2 (a double), Bob three trebles of 2 (18) and takes the lead at the last turn.
    turn({"D2", "Miss", "Miss"});
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "8");
    answers.onGameOver = [&](frmGameOver& w) {
        EXPECT_EQ(w.lblGraphPlayer[1]->text(), "Anna");
        EXPECT_EQ(Endgame::Table().Winner, 2);
        EXPECT_EQ(Endgame::Table().Stat_Caption, "MPR");
        EXPECT_EQ(Endgame::Table().Count, 2);
        EXPECT_NEAR(Endgame::Table().Average[2], 1.5, 1e-6); // 3 hits in 2 turns
        EXPECT_FALSE(G_Game.Game_In_Progress);
    };
    turn({"T2", "T2", "T2"});
    EXPECT_EQ(answers.entries("GameOver").size(), 1);
    EXPECT_EQ(s.lblPlayerScore[2]->text(), "18");
    EXPECT_TRUE(leader(2));
    EXPECT_FALSE(leader(1));
    EXPECT_EQ(s.game().state().Round_Number, 2) << "the round stays at the last one";
    EXPECT_FALSE(s.cmdNext->Enabled());
    EXPECT_FALSE(s.cmdErase->Enabled());
    EXPECT_TRUE(s.lblShooting->isHidden());
    EXPECT_EQ(s.game().state().Shanghai_Wins[2], 1);
    EXPECT_EQ(s.game().state().Shanghai_Losses[1], 1);

    EXPECT_EQ(stat("Bob", "Wins"), "1");
    EXPECT_EQ(stat("Bob", "TotalA"), "3");
    EXPECT_EQ(stat("Bob", "TotalB"), "2");
    EXPECT_EQ(stat("Anna", "Loses"), "1");
    EXPECT_EQ(stat("Anna", "TotalA"), "3");
    bool highScore = false;
    for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
        highScore = highScore || (line.startsWith(QStringLiteral("Shanghai High Score|")) &&
                                  line.contains(QStringLiteral("|Bob|")));
    EXPECT_TRUE(highScore) << "the winner's score is checked against the records";
    // After the game the board takes no dart and End Turn does nothing.
    throwDart("S2");
    EXPECT_EQ(dartValues(), "T2,T2,T2");
}

// One single, one double and one treble of the round's number win at once, even behind on points;
// the banner and the gold plate show and achievement 20 follows the end-of-game window.
TEST_F(ShanghaiGameTest, ShanghaiWinsAtOnce) {
    Shanghai_Answerer answers;
    frmShanghai& s = openScreen();
    start({"Anna", "Bob"}, 5, 20);
    turn({"S5", "S5", "S5"}); // Anna 15
    answers.onGameOver = [&](frmGameOver&) {
        EXPECT_EQ(Endgame::Table().Winner, 2);
        EXPECT_TRUE(awarded.empty() || awarded.back().second != 20) << "20 comes after the window";
    };
    turn({"D5", "T5", "S5"}); // Bob: a Shanghai at 30 marks' worth... scored 15 without the multiplier
    EXPECT_EQ(answers.entries("GameOver").size(), 1);
    EXPECT_EQ(s.lblPlayerScore[2]->text(), "15");
    EXPECT_TRUE(s.imgShanghai->isVisible());
    EXPECT_TRUE(s.imgGold->isVisible());
    EXPECT_EQ(s.imgGold->geometry(), s.lblPlayerScore[2]->geometry());
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.game().state().Shanghai_Wins[2], 1);
    EXPECT_EQ(s.game().state().Shanghai_Losses[1], 1);
    ASSERT_FALSE(awarded.empty());
    EXPECT_EQ(awarded.back(), std::make_pair(QStringLiteral("Bob"), 20));

    // A rematch with the same players keeps the running tallies and hides the win pictures.
    start({"Anna", "Bob"}, 5, 20);
    EXPECT_TRUE(s.imgShanghai->isHidden());
    EXPECT_TRUE(s.imgGold->isHidden());
    EXPECT_EQ(s.game().state().Shanghai_Wins[2], 1);
    // Another player at position 2 starts its tallies again.
    G_Game.Game_In_Progress = false;
    start({"Anna", "Cleo"}, 5, 20);
    EXPECT_EQ(s.game().state().Shanghai_Wins[2], 0);
}

// The computer throws its three darts as soon as its turn begins, Undo stays disabled, Backspace
// still takes back its last dart, and the user ends its turn.
TEST_F(ShanghaiGameTest, ComputerThrowsItsTurnAtOnce) {
    Shanghai_Answerer answers;
    platform::ScopedRandomSequence random({0.0f});
    G_Cpu.CPU_Level = 10;
    G_Cpu.D_Zone = G_Cpu.S_Zone = G_Cpu.T_Zone = G_Cpu.B_Zone = 2; // a zone this small hits what it aims at
    frmShanghai& s = openScreen();
    start({"Computer", "Anna"}, 7, 20, true);
    EXPECT_EQ(dartValues(), "D7,T7,S7");
    EXPECT_EQ(G_Game.Dart_Number, 4);
    EXPECT_FALSE(s.cmdErase->Enabled());
    EXPECT_TRUE(s.cmdNext->Enabled());
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgCPU.toImage());
    key(Qt::Key_Backspace);
    EXPECT_EQ(dartValues(), "D7,T7,");
    throwDart("S7");
    s.cmdNext->click();
    // The computer's Shanghai ends the game: no record check for it, no achievements.
    EXPECT_EQ(answers.entries("GameOver").size(), 1);
    EXPECT_EQ(Endgame::Table().Winner, 1);
    EXPECT_TRUE(awarded.empty());
}

// Right-clicking the current player's score opens the correction box; another score, another
// button or the settings panel do not. A corrected score moves the crowns at once.
TEST_F(ShanghaiGameTest, ScoreCorrectionMovesTheLeaderMarks) {
    Shanghai_Answerer answers;
    frmShanghai& s = openScreen();
    start({"Anna", "Bob"}, 10, 20);
    turn({"S10", "S10", "Miss"}); // Anna 20
    EXPECT_TRUE(leader(1));
    EXPECT_FALSE(leader(2));

    press(s.lblPlayerScore[1], Qt::RightButton); // not Bob's turn
    EXPECT_TRUE(s.picNewScore->isHidden());
    press(s.lblPlayerScore[2], Qt::LeftButton);
    EXPECT_TRUE(s.picNewScore->isHidden());
    press(s.lblPlayerScore[2], Qt::RightButton);
    ASSERT_TRUE(s.picNewScore->isVisible());
    EXPECT_EQ(s.txtNewScore->text(), "0");
    EXPECT_FALSE(s.KeyPreview);

    struct Case {
        QString typed, kept;
    };
    const Case cases[] = {{"12a", "12"}, {"4x5", "45"}, {"45.7", "45.7"}, {"12345", "1234"}};
    for (const Case& c : cases) {
        s.txtNewScore->clear();
        for (QChar ch : c.typed) {
            QKeyEvent e(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(s.txtNewScore, &e);
        }
        EXPECT_EQ(s.txtNewScore->text(), c.kept) << c.typed.toStdString();
    }
    s.txtNewScore->setText(QStringLiteral("20"));
    key(Qt::Key_Return, s.txtNewScore);
    EXPECT_TRUE(s.picNewScore->isHidden());
    EXPECT_TRUE(s.KeyPreview);
    EXPECT_EQ(s.lblPlayerScore[2]->text(), "20");
    EXPECT_TRUE(leader(1) && leader(2)) << "equal scores share the crown";

    press(s.lblPlayerScore[2], Qt::RightButton);
    s.txtNewScore->setText(QStringLiteral("45.7"));
    s.picNewScore->ok->click();
    EXPECT_EQ(s.lblPlayerScore[2]->text(), "45");
    EXPECT_FALSE(leader(1));
    EXPECT_TRUE(leader(2));
    EXPECT_EQ(s.game().state().Leader_Score, 45);

    // Esc closes the box without a change; an empty text closes it too.
    press(s.lblPlayerScore[2], Qt::RightButton);
    s.txtNewScore->setText(QStringLiteral("7"));
    key(Qt::Key_Escape, s.txtNewScore);
    EXPECT_TRUE(s.picNewScore->isHidden());
    EXPECT_EQ(s.lblPlayerScore[2]->text(), "45");
    EXPECT_TRUE(s.isVisible()) << "Esc in the box does not close the screen";
}

// A mandatory treble round missed halves the score (rounded up) with the miss value "½".
TEST_F(ShanghaiGameTest, MissedMandatoryRoundHalvesTheScore) {
    Shanghai_Answerer answers;
    frmShanghai& s = openScreen();
    s.chkTripleRound->setChecked(true);
    s.cboTriple->setCurrentIndex(s.cboTriple->findText(QStringLiteral("2")));
    s.optTripleMiss[1]->setChecked(true);
    start({"Anna", "Bob"}, 3, 20, true);
    turn({"T3", "D3", "Miss"}); // 15
    turn({});
    EXPECT_EQ(s.lblShootingTaget->text(), "4");
    const QImage marker = s.lblShooting->pixmap().toImage();
    EXPECT_EQ(marker.pixelColor(marker.width() / 2, marker.height() / 2), QColor(255, 0, 0)) << "a red arrow";
    turn({"S4", "Miss", "Miss"});
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "8");
    EXPECT_EQ(s.game().state().Turn_History[1], "1) 3,2,0 = 15\r\n2) 1,0,0 = 4\r\n");
}

// Save and resume: the file holds the options and the players' values; a fresh screen resumed from
// it shows the same game with the same player to throw, from the first dart.
TEST_F(ShanghaiGameTest, SaveAndResumeRoundTrip) {
    Shanghai_Answerer answers;
    frmShanghai& s = openScreen();
    s.chkTripleRound->setChecked(true);
    s.cboTriple->setCurrentIndex(s.cboTriple->findText(QStringLiteral("5")));
    s.optTripleMiss[1]->setChecked(true);
    start({"Anna", "Bob", "Cleo"}, 7, 12, true);
    turn({"T7", "Miss", "Miss"});
    turn({"S7", "S7", "Miss"});
    turn({});
    turn({"D8", "Miss", "Miss"});
    throwDart("S8"); // a dart of the unfinished turn is not kept
    s.Save_Game_Shanghai();
    const QStringList saves = QDir(path("Saves")).entryList({"Shanghai *.save"});
    ASSERT_EQ(saves, QStringList{"Shanghai 03-14-26 07-45 PM.save"});
    const QStringList lines = readFile(QStringLiteral("Saves/") + saves[0]);
    EXPECT_EQ(lines.size(), 13 + 12);
    EXPECT_EQ(lines.value(0), "Description: Anna vs Bob");
    EXPECT_TRUE(lines.contains("Madantory: 1"));
    EXPECT_TRUE(lines.contains("Miss: False"));
    EXPECT_TRUE(lines.contains("Current Number: 8"));
    EXPECT_TRUE(lines.contains("Round: 2"));
    EXPECT_TRUE(lines.contains("Current Player: 2"));
    EXPECT_TRUE(lines.contains("Player 1 Score: 37"));
    EXPECT_TRUE(lines.contains("Player 1 Throws: 6"));
    EXPECT_TRUE(lines.contains("Player 2 Marks: 2"));

    G_Game.Game_In_Progress = false;
    frmShanghai& r = openScreen();
    r.cboPlayer[5]->setEditText(QStringLiteral("Dora")); // a box after the saved players is emptied
    G_Saves.Loading_Save = true;
    G_Saves.Selected_Save = saves[0];
    r.lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_EQ(G_Game.Number_Of_Players, 3);
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(r.game().state().Round_Number, 2);
    EXPECT_EQ(r.lblShootingTaget->text(), "8");
    EXPECT_EQ(r.lblPlayerNow->text(), "Bob");
    EXPECT_EQ(r.lblPlayerScore[1]->text(), "37");
    EXPECT_EQ(r.lblPlayerScore[2]->text(), "14");
    EXPECT_EQ(r.cboPlayer[5]->currentText(), "");
    EXPECT_EQ(r.cboStartRounds->currentText(), "7");
    EXPECT_EQ(r.cboStopRounds->currentText(), "12");
    EXPECT_TRUE(r.chkTripleRound->isChecked());
    EXPECT_TRUE(r.optTripleMiss[1]->isChecked());
    EXPECT_EQ(dartValues(), ",,");
    EXPECT_EQ(G_Game.Dart_Number, 1);
    EXPECT_EQ(r.game().state().Shanghai_Darts[1], 6);
}

// The settings panel has its own sheet and the theme's colour before its player boxes are made in
// it, and the screen's loading colours it again with the same: a box is styled as it is made and
// not again (each new sheet on the panel restyles every box and its list).
TEST_F(ShanghaiScreenTest, OpeningTheScreenStylesNoPlayerBoxAgain) {
    // Over the program's stage: the panel is coloured as the screen is made; its loading's
    // colouring follows.
    Test_Stage stage;
    // The saved defaults and the background the screen's loading shows, read as at start-up.
    File_IO::Load_Settings();
    Test_Stage::Load_Shipped_Backgrounds();
    struct Style_Counter : QObject {
        int changes = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::StyleChange && o->objectName() == QLatin1String("cboPlayer(1)"))
                ++changes;
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    frmShanghai& s = openScreen();
    Menus::Set_Form_Colors();
    QCoreApplication::processEvents();
    qApp->removeEventFilter(&counter);
    EXPECT_EQ(counter.changes, 0);
    // The panel has the theme's colour as before.
    EXPECT_TRUE(s.fraSettings->styleSheet().contains(
        QStringLiteral("background-color: %1;").arg(Menus::Theme_Color(G_Colours.Color_Background).name())))
        << s.fraSettings->styleSheet().toStdString();
}

// A saved game that vanished is reported, and nothing starts.
// The shell fills the settings panel by the controls' names and colours it by them; the stop list
// follows the start number.
TEST_F(ShanghaiGameTest, SettingsPanelTakesDefaultsAndRebuildsTheStopList) {
    Shanghai_Answerer answers;
    frmShanghai& s = openScreen();
    Shanghai_Defaults().Start = QStringLiteral("5");
    Shanghai_Defaults().Stop = QStringLiteral("12");
    Shanghai_Defaults().Random = 1;
    Shanghai_Defaults().Multiplier = 1;
    Shanghai_Defaults().Triple = 1;
    Shanghai_Defaults().Triple_Round = 3;
    Shanghai_Defaults().Miss = 1;
    Menus::Get_Defaults(s);
    Menus::Set_Form_Colors();
    EXPECT_TRUE(answers.log.isEmpty()) << answers.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(s.cboStartRounds->currentText(), "5");
    EXPECT_EQ(s.cboStopRounds->currentText(), "12");
    EXPECT_EQ(s.cboStopRounds->itemText(0), "6");
    EXPECT_TRUE(s.chkRandom->isChecked() && s.chkMultiplier->isChecked() && s.chkTripleRound->isChecked());
    EXPECT_EQ(s.cboTriple->currentText(), "3");
    EXPECT_TRUE(s.optTripleMiss[1]->isChecked());

    struct Case {
        QString start, stopBefore, stopAfter, firstEntry;
    };
    const Case cases[] = {{"19", "12", "20", "20"}, {"5", "12", "12", "6"}, {"11", "12", "12", "12"}};
    for (const Case& c : cases) {
        s.cboStartRounds->setCurrentIndex(s.cboStartRounds->findText(QStringLiteral("1")));
        s.cboStopRounds->setCurrentIndex(s.cboStopRounds->findText(c.stopBefore));
        s.cboStartRounds->setCurrentIndex(s.cboStartRounds->findText(c.start));
        EXPECT_EQ(s.cboStopRounds->currentText(), c.stopAfter) << c.start.toStdString();
        EXPECT_EQ(s.cboStopRounds->itemText(0), c.firstEntry) << c.start.toStdString();
    }

    // Every box empty: two players under the reserved names; only box 3 filled: three players.
    s.chkRandom->setChecked(false);
    start({}, 1, 20);
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
    EXPECT_EQ(s.lblPlayer[2]->text(), "Player 2");
    G_Game.Game_In_Progress = false;
    start({"", "", "Anna"}, 1, 20);
    EXPECT_EQ(G_Game.Number_Of_Players, 3);
    EXPECT_EQ(s.lblPlayer[1]->text(), "Player 1");
    EXPECT_EQ(s.lblPlayer[3]->text(), "Anna");
    EXPECT_TRUE(s.lblPlayer[4]->isHidden());
    // The paper scroll grows with the players; with twelve its roll stands at 15320.
    G_Game.Game_In_Progress = false;
    start({"", "", "", "", "", "", "", "", "", "", "", "Anna"}, 1, 20);
    EXPECT_EQ(G_Game.Number_Of_Players, 12);
    EXPECT_TRUE(s.lblPlayer[12]->isVisible());
    EXPECT_NEAR(platform::ui::twips(s.imgScrollBottom->y()), 15320, 15);

    // The same name twice stops START with the warning.
    G_Game.Game_In_Progress = false;
    start({"Anna", "anna"}, 1, 20);
    EXPECT_EQ(answers.entries("Message|Same Player Twice").size(), 1);
}

// Achievements of a turn go to the player on turn in the order of the turn's rules (three trebles,
// three scoreless turns, three doubles); a reserved name earns none.
TEST_F(ShanghaiGameTest, TurnAchievementsGoToThePlayerOnTurn) {
    Shanghai_Answerer answers;
    openScreen();
    start({"Anna", ""}, 1, 20);
    turn({"T20", "T20", "T20"}); // no hit on the 1: a scoreless turn, three identical trebles
    turn({});
    turn({"T20", "T20", "T20"});
    turn({});
    turn({"D5", "D6", "DB"}); // the third scoreless turn in a row, three doubles
    turn({});
    turn({"S4", "Miss", "Miss"});
    turn({});
    const std::vector<std::pair<QString, int>> expected{{"Anna", 23}, {"Anna", 36}, {"Anna", 26}};
    EXPECT_EQ(awarded, expected);
    EXPECT_EQ(screen->lblPlayer[2]->text(), "Player 2");
    EXPECT_EQ(screen->lblPlayerScore[1]->text(), "4");
}

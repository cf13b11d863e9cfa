// The '01 screen driven as a user drives it: START, darts through the board's click path, End Turn,
// Undo, the score correction, the computer's turn, legs, the end-of-game screen, and what lands in
// the statistics and records files.
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"
#include "x01_ui/x01_screen_fixture.h"

#include "shell/ui/board_controls.h"
#include "games/x01/x01_files.h"
#include "games/x01/x01_save.h"
#include "games/x01/x01_settings.h"
#include "players/ui/frm_load_game.h"
#include "shell/game_over_table.h"
#include "shell/ui/screen_defaults.h"
#include "store/players.h"
#include "store/records_file.h"
#include "store/saves.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTextDocument>
#include <QTimer>

#include "platform/random_source.h"
#include "platform/ui/twips.h"
#include "support/display_scale.h"

namespace {

// Returns the style sheet of a player's score row. The tests search it for QColor(255, 0,
// 0).name(), the marking a bust leaves on the row, so a change in how the screen writes that
// colour would break them without any change in the rules.
QString rowStyle(frm01& s, int player, int row) { return s.lblPOut[std::size_t(player)][std::size_t(row)]->styleSheet(); }
bool rowStruck(frm01& s, int player, int row) {
    return s.lblPOut[std::size_t(player)][std::size_t(row)]->font().strikeOut();
}

// Writes a two-player '01 save in which Ann (player 1) is to throw on `score`.
QString writeSave(int score, bool doubleOut, int gameType = 1, const std::string& second = "Bob") {
    // Slot 0 of names, scores, points and throws is a filler, because players count from 1 and use
    // their number as the index. Passing "Computer" as `second` gives player 2 to the computer.
    X01SaveData d;
    d.description = "test";
    d.options.Start_Value = 501;
    d.options.Dart_In = QStringLiteral("S");
    d.options.Dart_Out = QString::fromLatin1(doubleOut ? "D" : "S");
    d.round = 4;
    d.currentPlayer = 1;
    d.numberPlayers = 2;
    d.names = {"", "Ann", second, "Player 3", "Player 4"};
    d.scores = {0, score, 301, 501, 501};
    // Points have to agree with the scores, since the average is points over darts. With `score`
    // 40, Ann has 501 - 40 = 461 points in the 9 darts set below, and Bob's 200 points match his
    // 301.
    d.points = {0, double(501 - score), 200, 0, 0};
    d.throws = {0, 9, 9, 0, 0};
    d.options.Game_Type = gameType;
    const QString name = File_IO::Save_File_Name(QStringLiteral("01"), QDateTime(QDate(2026, 3, 15), QTime(22, 42)));
    File_IO::Write_Save_File(*File_IO::Saved_Game_Path(name), QStringLiteral("test"), X01_Save_Game_Lines(d));
    return name;
}

} // namespace

// A best-of-three-legs match of 501 double out between two named players, to the end-of-game
// screen: turn scoring, checkout hints, a bust, a finish on a double, the next leg opened by the
// other player, and the statistics and records the legs leave behind.
TEST_F(X01ScreenTest, TwoLegMatchToTheEndOfGameScreen) {
    addPlayers({"Ann", "Bob"});
    Modal_Answerer answers;
    // Game type 2 is played in legs, and with 3 legs the second leg won decides the match. Ann
    // therefore needs two legs, and the first one must leave Game_In_Progress set.
    start({"Ann", "Bob"}, 501, false, true, 2, 3);
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(screen->lblPlayer[1]->text(), "Ann");
    EXPECT_EQ(screen->lblPlayer[2]->text(), "Bob");
    EXPECT_EQ(screen->lblPOut[1][0]->text(), "501");
    EXPECT_EQ(screen->lblInOut->text(), "S | D");
    EXPECT_EQ(screen->lblLegsSets->text(), " Legs: 3 ");
    EXPECT_EQ(screen->lblPlayerLegs->text(), "0 Legs 0");
    EXPECT_EQ(hint(), ",,") << "no hint above 170";

    // Leg 1, Ann throws first.
    for (const char* m : {"T20", "T20", "T20"}) throwDart(QString::fromLatin1(m));
    EXPECT_EQ(dartValues(), "T20,T20,T20");
    screen->cmdNext_Click();
    EXPECT_EQ(score(1), 321);
    EXPECT_TRUE(rowStruck(*screen, 1, 0));
    EXPECT_EQ(screen->lblPOut[1][1]->text(), "321");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(dartValues(), ",,");
    EXPECT_EQ(sounds.played.last(), "Fanfare.wav") << "120 points";
    // The label holds points per dart, not per turn: 180 points in 3 darts give 60.0.
    EXPECT_EQ(screen->lblMarksAve[1]->text(), "60.0");

    turn({"S1", "S1", "S1"});
    EXPECT_EQ(score(2), 498);
    EXPECT_EQ(screen->game().state().Round_Number, 2);
    turn({"T20", "T20", "T20"});
    turn({"S1", "S1", "S1"});
    // Two turns of 180 bring 501 down to 141. The hint then spends it exactly: 60 + 45 + 36 for
    // T20, T15, D18, ending on a double as the out rule demands.
    ASSERT_EQ(score(1), 141);
    EXPECT_EQ(hint(), "T20,T15,D18") << "checkout hint at the start of the turn";
    EXPECT_TRUE(screen->lblOut->isVisible());
    throwDart("T20");
    // Hitting the planned dart blanks its label and leaves the other two in place, so the position
    // in the hint keeps matching the number of the dart.
    EXPECT_EQ(hint(), ",T15,D18") << "the plan follows the player";
    throwDart("T15");
    throwDart("D18");
    // The leg is decided here, not when D18 lands. End Turn scores the darts, shows the popups,
    // writes the files and sets up the next leg before it returns, so the checks below can follow
    // directly.
    screen->cmdNext_Click();

    // Ann won the leg in nine darts: the message, the new records, and leg 2 opened by Bob.
    EXPECT_EQ(answers.log.value(0), "Message|Leg Over|Ann wins the Leg.");
    EXPECT_EQ(answers.log.value(1), "NewRecord");
    EXPECT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(G_Game.Current_Player, 2) << "the other player opens leg 2";
    EXPECT_EQ(score(1), 501);
    EXPECT_EQ(screen->lblPlayerLegs->text(), "1 Legs 0");
    const QStringList annLeg1 = stats01("Ann");
    // TotalA collects points and TotalB darts: 501 in 9 for Ann. Bob's two turns of three S1 give
    // him 6 points in 6 darts, and a lost leg counts under Loses.
    EXPECT_TRUE(annLeg1.contains("Games=1") && annLeg1.contains("Wins=1") && annLeg1.contains("TotalA=501") &&
                annLeg1.contains("TotalB=9") && annLeg1.contains("BestB=9"))
        << annLeg1.join(' ').toStdString();
    const QStringList bobLeg1 = stats01("Bob");
    EXPECT_TRUE(bobLeg1.contains("Loses=1") && bobLeg1.contains("TotalA=6") && bobLeg1.contains("TotalB=6"))
        << bobLeg1.join(' ').toStdString();
    // Pairs of player and award number, in the order they were given. Ann threw three T20 in two
    // turns of this leg, yet award 23 appears once.
    const std::vector<std::pair<QString, int>> leg1Awards{{"Ann", 23}, {"Ann", 4}};
    EXPECT_EQ(awarded, leg1Awards) << "Nice Grouping once, then Perfect Game";
    EXPECT_TRUE(recordLine("'01 Best Out in 501").startsWith("'01 Best Out in 501|9|Ann|"));

    // Leg 2: a scoreless turn, a bust, and a finish on a double after a deviation from the plan.
    sounds.played.clear();
    // Bob opens this leg, so his turn comes first in each round from here on. The sound log was
    // emptied just before, which makes entry 0 the sound of this turn.
    turn({"Miss", "Miss", "Miss"});
    EXPECT_EQ(sounds.played.value(0), "Zero.wav");
    EXPECT_EQ(score(2), 501);
    turn({"T20", "T20", "T20"});
    turn({"S1", "S1", "S1"});
    turn({"T20", "T20", "T20"});
    turn({"S1", "S1", "S1"});
    ASSERT_EQ(score(1), 141);
    wavs->clear();
    // 180 points on a rest of 141 overshoot. The turn is void, the score stays at 141 and the
    // throw passes to Bob.
    turn({"T20", "T20", "T20"});
    EXPECT_EQ(score(1), 141) << "bust keeps the score";
    // Row 0 holds 501, row 1 holds 321 and row 2 holds 141. The red goes on row 2, the row Ann was
    // throwing from, because a bust adds no new row.
    EXPECT_TRUE(rowStyle(*screen, 1, 2).contains(QColor(255, 0, 0).name())) << rowStyle(*screen, 1, 2).toStdString();
    EXPECT_TRUE(wavs->playedWavs().filter("Bust.wav").size() == 1);
    EXPECT_EQ(G_Game.Current_Player, 2);
    turn({"S1", "S1", "S1"});
    throwDart("T20");
    throwDart("T19");
    // T20 keeps to the plan but T19 replaces T15, so 141 - 60 - 57 = 24 is left and the search
    // gives D12 for the last dart. The labels of the darts already thrown stay empty.
    EXPECT_EQ(hint(), ",,D12") << "after a deviation the plan is searched again";
    throwDart("D12");
    screen->cmdNext_Click();

    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(answers.entries("Message").value(1), "Message|Game Over|Ann wins the Game.");
    EXPECT_EQ(answers.log.last(), "GameOver");
    EXPECT_EQ(Endgame::Table().Count, 2);
    EXPECT_EQ(Endgame::Table().Names[1], "Ann");
    EXPECT_EQ(Endgame::Table().Wins[1], 2);
    EXPECT_EQ(Endgame::Table().Losses[2], 2);
    EXPECT_DOUBLE_EQ(Endgame::Table().Average[1], 47.71) << "1002 points in 21 darts over the match";
    // The 21 darts are 9 from leg 1 and 12 from leg 2, where the three darts of the bust count
    // although they brought no points. Two legs of 501 make 1002 points, and 1002 / 21 = 47.714 is
    // rounded to two decimals.
    EXPECT_EQ(Endgame::Table().Stat_Caption, "PPD");
    const QStringList ann = stats01("Ann");
    EXPECT_TRUE(ann.contains("Games=2") && ann.contains("Wins=2") && ann.contains("TotalA=1002") &&
                ann.contains("TotalB=21") && ann.contains("BestB=9"))
        << ann.join(' ').toStdString();
    const QStringList bob = stats01("Bob");
    EXPECT_TRUE(bob.contains("Games=2") && bob.contains("Loses=2")) << bob.join(' ').toStdString();
    EXPECT_FALSE(screen->cmdNext->Enabled());
    // After the match no dart lands.
    throwDart("T20");
    // The labels still hold the winning turn, because the end of the match does not clear them. An
    // accepted dart would have changed this text.
    EXPECT_EQ(dartValues(), "T20,T19,D12");
}

// The out rules on the last darts of a leg, each case from a restored game with Ann to throw.
TEST_F(X01ScreenTest, OutRulesDecideBustStandOrFinish) {
    addPlayers({"Ann", "Bob"});
    enum Outcome { Stands, Bust, Finish };
    struct Case {
        const char* name;
        int score;
        bool doubleOut;
        QStringList darts;
        Outcome outcome;
        int rest;
    };
    // `rest` is the score after End Turn, so a bust repeats the starting score. With double out a
    // rest of 1 is a bust, as the lowest double takes 2, while single out may stand on 1. DB
    // counts as a double. A finish holds even when misses follow it in the same turn.
    const Case cases[] = {
        {"double out: D20 on 40 finishes", 40, true, {"D20"}, Finish, 0},
        {"double out: S20 S20 on 40 busts", 40, true, {"S20", "S20"}, Bust, 40},
        {"double out: D19 S2 on 40 busts", 40, true, {"D19", "S2"}, Bust, 40},
        {"double out: D20 then misses finishes", 40, true, {"D20", "Miss", "Miss"}, Finish, 0},
        {"double out: S1 on 3 leaves 2", 3, true, {"S1"}, Stands, 2},
        {"double out: S2 on 3 busts (rest 1)", 3, true, {"S2"}, Bust, 3},
        {"single out: S3 on 3 finishes", 3, false, {"S3"}, Finish, 0},
        {"single out: S2 on 3 leaves 1", 3, false, {"S2"}, Stands, 1},
        {"single out: S5 on 3 busts", 3, false, {"S5"}, Bust, 3},
        {"double out: DB on 50 finishes", 50, true, {"DB"}, Finish, 0},
    };
    for (const Case& c : cases) {
        // A new answerer for each case starts with an empty log, so the GameOver count further
        // down belongs to this case alone.
        Modal_Answerer answers;
        openScreen();
        G_Saves.Selected_Save = writeSave(c.score, c.doubleOut);
        // With this flag set, START restores the game named in Selected_Save in place of beginning
        // one from the settings panel. Both values must be in place before the click.
        G_Saves.Loading_Save = true;
        screen->lblStart_Click();
        ASSERT_TRUE(G_Game.Game_In_Progress) << c.name;
        ASSERT_EQ(score(1), c.score) << c.name;
        EXPECT_EQ(screen->lblPOut[1][0]->text(), QString::number(c.score)) << c.name;
        turn(c.darts);
        EXPECT_EQ(score(1), c.rest) << c.name;
        // Player_Row gives the row the player stands on after the turn. After a bust that is still
        // the row the turn began from, and after a scoring turn it is the new one, which must not
        // be red.
        const bool red = rowStyle(*screen, 1, screen->game().state().Player_Row[1]).contains(QColor(255, 0, 0).name());
        EXPECT_EQ(red, c.outcome == Bust) << c.name;
        EXPECT_EQ(G_Game.Game_In_Progress, c.outcome != Finish) << c.name;
        EXPECT_EQ(answers.entries("GameOver").size(), c.outcome == Finish ? 1 : 0) << c.name;
    }
}

// The score correction takes only a score the game can have; anything else gets the yellow popup
// and changes nothing.
TEST_F(X01ScreenTest, ScoreCorrectionAcceptsOnlyPossibleScores) {
    addPlayers({"Ann", "Bob"});
    Modal_Answerer answers;
    start({"Ann", "Bob"});
    turn({"T20", "T20", "T20"});
    // Bob's turn is ended after a single dart, since End Turn does not require three. That brings
    // the throw back to Ann, whose current row is now row 1 with 321.
    turn({"S1"});
    ASSERT_EQ(G_Game.Current_Player, 1);

    // Only the thrower's current row, never row 0 nor another column.
    screen->Score_Row_MouseDown(1, 0, 2);
    EXPECT_FALSE(screen->picNewScore->isVisible());
    screen->Score_Row_MouseDown(2, 1, 2);
    EXPECT_FALSE(screen->picNewScore->isVisible());
    screen->Score_Row_MouseDown(1, 1, 1);
    EXPECT_FALSE(screen->picNewScore->isVisible()) << "left button";
    // The last argument is the mouse button, 2 being the right one. Player, row and button all fit
    // here, so the box opens, filled with the score it is about to replace.
    screen->Score_Row_MouseDown(1, 1, 2);
    ASSERT_TRUE(screen->picNewScore->isVisible());
    EXPECT_EQ(screen->txtNewScore->text(), "321");

    screen->txtNewScore->setText("12a");
    EXPECT_EQ(screen->txtNewScore->text(), "12") << "non-numeric typing is refused";

    struct Bad {
        const char* text;
    };
    // The limits come from the running game: 502 is one above the start value of 501, and 1 is one
    // below the lowest score accepted. After a refusal the box stays open, so the next value can
    // be entered without another click on the row.
    for (const Bad& b : {Bad{"600"}, Bad{"1"}, Bad{"0"}, Bad{"-40"}, Bad{"502"}}) {
        answers.log.clear();
        screen->txtNewScore->setText(QString::fromLatin1(b.text));
        screen->Score_Edit_Enter();
        EXPECT_EQ(answers.log.value(0), "Message|Invalid Score|The score must be a whole number from 2 to 501.") << b.text;
        EXPECT_EQ(score(1), 321) << b.text;
        EXPECT_TRUE(screen->picNewScore->isVisible()) << b.text;
    }
    answers.log.clear();
    // The fraction is cut off, not rounded: 100.7 becomes 100, where rounding would give 101. The
    // hint for 100 needs two darts, T20 and D20, and leaves the third label empty.
    screen->txtNewScore->setText("100.7");
    screen->Score_Edit_Enter();
    EXPECT_TRUE(answers.log.isEmpty());
    EXPECT_EQ(score(1), 100);
    EXPECT_EQ(screen->lblPOut[1][1]->text(), "100");
    EXPECT_FALSE(screen->picNewScore->isVisible());
    EXPECT_EQ(hint(), "T20,D20,") << "the hint follows the corrected score";
    // KeyPreview is off while the box is open, so that the box gets its own keys. Closing it must
    // switch the preview on again, or Enter and Backspace would no longer drive the turn.
    EXPECT_TRUE(screen->KeyPreview);
}

// Undo takes darts back from the last one; a dart the board refused is never scored.
TEST_F(X01ScreenTest, UndoAndRefusedDarts) {
    addPlayers({"Ann", "Bob"});
    Modal_Answerer answers;
    start({"Ann", "Bob"});
    throwDart("T20");
    throwDart("S5");
    throwDart("D3");
    screen->cmdErase_Click();
    EXPECT_EQ(dartValues(), "T20,S5,");
    // Two of these three calls take back S5 and T20. The third finds no dart left and must change
    // nothing, leaving Dart_Number, the number of the next dart, at 1 and not below it.
    screen->cmdErase_Click();
    screen->cmdErase_Click();
    screen->cmdErase_Click();
    EXPECT_EQ(dartValues(), ",,");
    EXPECT_EQ(G_Game.Dart_Number, 1);
    throwDart("S20");
    EXPECT_EQ(dartValues(), "S20,,");
    screen->cmdErase_Click();

    // While a sound is waited for the board takes no dart; the computer's value writer cannot put
    // one on the screen either.
    G_Sounds.Sound_Playing = true;
    throwDart("T20");
    G_Sounds.Sound_Playing = false;
    // Ann is to throw, so a value written through the computer's path must be dropped. The empty
    // labels below prove both refusals at once.
    screen->Set_Dart_Value(1, "T20");
    EXPECT_EQ(dartValues(), ",,");
    sounds.played.clear();
    // Ending a turn without any dart is allowed. It scores nothing, plays the sound of a zero turn
    // and passes the throw on, which also shows that neither refused T20 was counted.
    screen->cmdNext_Click();
    EXPECT_EQ(score(1), 501);
    EXPECT_EQ(sounds.played.value(0), "Zero.wav");
    EXPECT_EQ(G_Game.Current_Player, 2);
}

// End Turn never runs inside another End Turn (Enter during a waited points sound) nor between the
// computer's darts.
TEST_F(X01ScreenTest, EndTurnNeverNests) {
    addPlayers({"Ann"});
    Modal_Answerer answers;
    start({"Ann", "Bob"});
    int nested = 0;
    // Runs while End Turn waits for the points sound and asks for another End Turn in three ways:
    // the Enter key, the button's handler and End_Turn_If_Enabled. If one got through, Bob's empty
    // turn would be ended as well, giving player 1 and round 2 in the checks below.
    sounds.duringWait = [&] {
        ++nested;
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(screen->picDecoy, &enter);
        screen->cmdNext_Click();
        screen->End_Turn_If_Enabled();
    };
    turn({"T20", "T20", "T20"});
    // The callback holds references to locals of this test and would run again at the next waited
    // sound, so it is removed before the game goes on.
    sounds.duringWait = nullptr;
    // Shows that a sound really was waited for. With a count of 0 the checks that follow would
    // pass without having tested anything.
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(screen->game().state().Round_Number, 1);
    EXPECT_EQ(screen->game().state().Player_Darts[2], 0) << "Bob's turn was not ended inside Ann's";

    // The computer: End Turn asked for between its darts is ignored.
    openScreen();
    start({"Ann", "Computer"});
    turn({"S1", "S1", "S1"});
    ASSERT_EQ(G_Game.Current_Player, 2);
    EXPECT_FALSE(screen->cmdErase->Enabled());
    // The computer threw its darts inside Ann's End Turn. The handler is called directly and works
    // although the button is disabled, so three calls empty the turn and Computers_Turn can be run
    // again under the test's control.
    for (int k = 0; k < 3; ++k) screen->cmdErase_Click(); // Backspace still takes darts back
    ASSERT_EQ(G_Game.Dart_Number, 1);
    int asked = 0;
    // A timer of zero fires as soon as events are processed. The test itself processes none before
    // Computers_Turn, so the request arrives during the computer's pauses, and `asked` confirms
    // that it did.
    QTimer::singleShot(0, screen, [&] {
        ++asked;
        screen->cmdNext_Click();
    });
    screen->Computers_Turn();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(G_Game.Current_Player, 2) << "the computer's turn was not ended between its darts";
    EXPECT_FALSE(screen->lblDartValue[3]->text().isEmpty());
    // All three darts are thrown, so the next one would be number 4. From this point End Turn is
    // accepted again, as the click below shows.
    EXPECT_EQ(G_Game.Dart_Number, 4);
    screen->cmdNext_Click();
    EXPECT_EQ(G_Game.Current_Player, 1);
}

// A game saved mid-leg, quit, resumed from the saved-game list and finished ends exactly as the same
// game played without a break: scores, darts, end-of-game table, statistics, records, achievements.
TEST_F(X01ScreenTest, SavedAndResumedGameEndsLikeAnUninterruptedOne) {
    addPlayers({"Ann", "Bob"});
    Register_X01_Screen();
    G_Colours.Color_Background = 0x404040;
    G_Colours.Color_Text = 0xFFFFFF;
    G_Colours.Color_Disabled = 0x808080;
    // Turns alternate, starting with Ann. She goes 501, 321, 236, 56 and Bob goes 501, 380, 358,
    // 178, which are the scores the resumed game must show.
    const std::vector<QStringList> before{{"T20", "T20", "T20"}, {"T19", "T19", "S7"}, {"T20", "S20", "S5"},
                                          {"S20", "S1", "S1"},   {"T20", "T20", "T20"}, {"T20", "T20", "T20"}};
    // Ann's T20 on a rest of 56 is a bust after one dart. Bob scores 3, then S16 and D20 take the
    // 56 exactly, and the miss behind them comes after the finish.
    const std::vector<QStringList> after{{"T20"}, {"S1", "S1", "S1"}, {"S16", "D20", "Miss"}};

    struct Outcome {
        QStringList ann, bob;
        double annAverage = 0, bobAverage = 0;
        int annDarts = 0;
        QString bestOut;
        std::vector<std::pair<QString, int>> awarded;
        QStringList log;
    };
    // Plays the last turns and collects the results in the same way for both runs, so that a
    // difference can come only from saving and resuming. It reads the current `screen`, which is
    // another object in the second run.
    auto finish = [&](Modal_Answerer& answers) {
        for (const QStringList& t : after) turn(t);
        Outcome o;
        o.ann = stats01("Ann");
        o.bob = stats01("Bob");
        o.annAverage = Endgame::Table().Average[1];
        o.bobAverage = Endgame::Table().Average[2];
        o.annDarts = screen->game().state().Player_Darts[1];
        // Keeps the record's title, dart count and name and drops the fields after them, which are
        // left out of the comparison.
        o.bestOut = recordLine("'01 Best Out in 501").section('|', 0, 2);
        o.awarded = awarded;
        // Just the end of the game is compared, because the resumed run also logs the question
        // asked when the screen is closed.
        o.log = answers.entries("Message|Game Over") + answers.entries("GameOver");
        return o;
    };
    // Puts the statistics, achievements and records back to their starting state between the runs.
    // Otherwise the second run would add to the first one's totals, and its 14 darts would be no
    // improvement on the record already set.
    auto freshFiles = [&] {
        for (const QString& n : {QStringLiteral("Ann"), QStringLiteral("Bob")}) {
            QFile::remove(path("Players/" + n + ".stats"));
            QFile::remove(path("Players/" + n + ".Achievements"));
            ASSERT_TRUE(File_IO::Create_STATS_File(n));
            QFile::copy(path("Players/BlankAchievements.txt"), path("Players/" + n + ".Achievements"));
        }
        QFile::remove(path("Data/Records.txt"));
        // QFile::copy does not overwrite an existing file, so the old one has to be removed first.
        // The records are then loaded again, because the file was replaced without the program's
        // record code taking part.
        QFile::copy(path("Data/Records.bak"), path("Data/Records.txt"));
        File_IO::Load_Records();
        awarded.clear();
    };

    Outcome straight;
    {
        Modal_Answerer answers;
        start({"Ann", "Bob"});
        for (const QStringList& t : before) turn(t);
        straight = finish(answers);
    }
    ASSERT_FALSE(G_Game.Game_In_Progress);
    // Three full turns make 9 darts, the bust counts as 3 although a single dart was thrown, and
    // the finish adds 2: 14 in all.
    EXPECT_EQ(straight.annDarts, 14) << "the dart after the finishing double does not count";

    freshFiles();
    Outcome resumed;
    {
        Modal_Answerer answers;
        openScreen();
        start({"Ann", "Bob"});
        for (const QStringList& t : before) turn(t);
        throwDart("S5"); // a dart of the unfinished turn is not kept
        screen->Save_Game_01();
        const QStringList saves = QDir(path("Saves")).entryList({"01 *.save"});
        ASSERT_EQ(saves.size(), 1);
        screen->Unload();
        EXPECT_EQ(answers.entries("Message|Exit '01").size(), 1) << "a running game asks before closing";
        // Deletions requested with deleteLater wait for the event loop, which is not running here.
        // Sending them by hand destroys the closed form, and only then does the QPointer become
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(screen.isNull());
        ASSERT_EQ(G_Game.Current_Form, nullptr);

        QPointer<frmLoadGame> list(new frmLoadGame());
        list->show();
        list->ensureActivated();
        // The list selects the one save there is when it is activated, so Open needs no click on a
        // row first.
        ASSERT_EQ(G_Saves.Selected_Save, saves[0]);
        list->lblOpen_Click();
        // Opening the save creates a new '01 screen. The fixture's pointer must be moved to it,
        // since turn(), score() and hint() act on whatever `screen` refers to.
        screen = qobject_cast<frm01*>(G_Game.Current_Form);
        ASSERT_FALSE(screen.isNull());
        EXPECT_EQ(score(1), 56);
        EXPECT_EQ(score(2), 178);
        EXPECT_EQ(G_Game.Current_Player, 1);
        EXPECT_EQ(screen->game().state().Round_Number, 4);
        EXPECT_EQ(dartValues(), ",,");
        EXPECT_EQ(hint(), "16,D20,") << "the hint of the restored score";
        resumed = finish(answers);
        EXPECT_TRUE(QDir(path("Saves")).entryList({"*.save"}).isEmpty()) << "the opened save ends with the game";
    }
    EXPECT_EQ(resumed.ann, straight.ann);
    EXPECT_EQ(resumed.bob, straight.bob);
    EXPECT_EQ(resumed.annAverage, straight.annAverage);
    EXPECT_EQ(resumed.bobAverage, straight.bobAverage);
    EXPECT_EQ(resumed.annDarts, straight.annDarts);
    EXPECT_EQ(resumed.bestOut, straight.bestOut);
    EXPECT_EQ(resumed.bestOut, "'01 Best Out in 501|14|Ann");
    EXPECT_EQ(resumed.awarded, straight.awarded);
    EXPECT_EQ(resumed.log, straight.log);
}

// A leg that ends inside End Turn and hands the next leg to the computer: the computer throws its
// three darts once, through the board, and its turn is scored by the next End Turn.
TEST_F(X01ScreenTest, ComputerOpensTheNextLegOnce) {
    addPlayers({"Ann"});
    Modal_Answerer answers;
    // The raw pointer is kept to read the number of draws, while setRandomSource takes ownership
    // of the object. `rnd` must not be used once the source has been replaced at the end of the
    // test.
    auto* rnd = new platform::FixedRandomSource({0.0f});
    platform::setRandomSource(std::unique_ptr<platform::RandomSource>(rnd));
    openScreen();
    // Game type 2 makes Ann's D20 on 40 end a leg and not the game. The next leg then starts
    // inside her End Turn, with the computer to throw.
    G_Saves.Selected_Save = writeSave(40, true, 2, "Computer");
    G_Saves.Loading_Save = true;
    screen->lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    ASSERT_EQ(G_Game.Current_Player, 1);
    turn({"D20"});
    EXPECT_EQ(answers.entries("Message").value(0), "Message|Leg Over|Ann wins the Leg.");
    EXPECT_EQ(G_Game.Current_Player, 2) << "the computer opens leg 2";
    EXPECT_EQ(dartValues(), "T20,T20,T20") << "a perfect throw lands where it aims";
    // Each dart draws two numbers, so one turn takes 6. A turn thrown twice would show 12 here
    // even if the labels looked the same.
    EXPECT_EQ(rnd->drawn(), 6) << "three darts, thrown once";
    EXPECT_FALSE(screen->cmdErase->Enabled());
    EXPECT_TRUE(screen->cmdNext->Enabled());
    screen->cmdNext_Click();
    EXPECT_EQ(score(2), 321);
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_EQ(rnd->drawn(), 6);
    EXPECT_TRUE(screen->cmdErase->Enabled());
    for (const auto& [player, number] : awarded) EXPECT_NE(player, "Computer") << number;
    platform::setRandomSource(nullptr);
}

// START takes the names of the boxes in throwing order and writes back what the game uses.
TEST_F(X01ScreenTest, StartTakesTheNamesOfTheBoxes) {
    addPlayers({"Ann", "Bob", "Cy"});
    struct Case {
        const char* name;
        QStringList boxes;
        int gameType;
        QStringList players; // names of the columns
        QStringList after;   // the four boxes afterwards
        bool twoPlayersOnly;
    };
    // An empty box becomes a player named after its position when a later box holds a name, as in
    // "Player 1" before Ann. Empty boxes behind the last name add no player, except that a game
    // has at least two. Legs allow exactly two, so the third name is dropped, its box is cleared
    // and a popup says so.
    const Case cases[] = {
        {"empty box before a name", {"", "Ann"}, 1, {"Player 1", "Ann"}, {"Player 1", "Ann", "", ""}, false},
        {"every box empty", {}, 1, {"Player 1", "Player 2"}, {"Player 1", "Player 2", "", ""}, false},
        {"only box 4", {"", "", "", "Ann"}, 1, {"Player 1", "Player 2", "Player 3", "Ann"},
         {"Player 1", "Player 2", "Player 3", "Ann"}, false},
        {"three names with legs", {"Ann", "Bob", "Cy"}, 2, {"Ann", "Bob"}, {"Ann", "Bob", "", ""}, true},
    };
    for (const Case& c : cases) {
        Modal_Answerer answers;
        openScreen();
        start(c.boxes, 501, false, true, c.gameType);
        ASSERT_TRUE(G_Game.Game_In_Progress) << c.name;
        EXPECT_EQ(G_Game.Number_Of_Players, c.players.size()) << c.name;
        for (int i = 1; i <= c.players.size(); ++i) {
            EXPECT_EQ(screen->lblPlayer[std::size_t(i)]->text(), c.players[i - 1]) << c.name;
            EXPECT_TRUE(screen->lblPOut[std::size_t(i)][0]->isVisible()) << c.name;
        }
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(screen->cboPlayer[std::size_t(i)]->currentText(), c.after[i - 1]) << c.name << " box " << i;
        EXPECT_EQ(answers.entries("Message|2 Players Only").size(), c.twoPlayersOnly ? 1 : 0) << c.name;
    }
}

// The saved defaults reach the panel through the shell's defaults step, and a game type the panel
// lacks ends it in the error popup of Get_Defaults.
TEST_F(X01ScreenTest, SavedDefaultsReachThePanel) {
    Modal_Answerer answers;
    openScreen();
    X01_Defaults().Start_Value = 701;
    X01_Defaults().Dart_In = QStringLiteral("D");
    X01_Defaults().Dart_Out = QStringLiteral("S");
    X01_Defaults().Game_Type = 3;
    X01_Defaults().Legs = 5;
    X01_Defaults().Sets = 7;
    // A name left over from an earlier game. Get_Defaults has to clear it, which is checked at the
    // end of this first part together with the player count going back to 2.
    G_Game.Game_Player_Names[2] = QStringLiteral("Bob");
    Menus::Get_Defaults(*screen);
    EXPECT_TRUE(answers.log.isEmpty()) << answers.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(screen->cbo01->currentText(), "701");
    EXPECT_TRUE(screen->optDIn->isChecked());
    EXPECT_TRUE(screen->optSOut->isChecked());
    EXPECT_TRUE(screen->optGameType[3]->isChecked());
    EXPECT_EQ(screen->cboLegs->currentText(), "5");
    EXPECT_EQ(screen->cboSets->currentText(), "7");
    EXPECT_TRUE(G_Game.Game_Player_Names[2].isEmpty());
    EXPECT_EQ(G_Game.Number_Of_Players, 2);

    X01_Defaults().Game_Type = 5; // the panel has types 1 to 3
    // The missing game type does not reach the caller as a failure: Get_Defaults reports it in a
    // popup naming the routine and returns, so the test carries on after the call.
    Menus::Get_Defaults(*screen);
    ASSERT_EQ(answers.entries(QStringLiteral("Message|")).size(), 1)
        << answers.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(answers.log.front().contains(QStringLiteral("Get_Defaults in Menus")))
        << answers.log.front().toStdString();
}

// What decides the scoring is fixed when the game starts: changing the panel during the game does
// not change the rules of the running game.
TEST_F(X01ScreenTest, OptionsAreFixedAtStart) {
    addPlayers({"Ann", "Bob"});
    Modal_Answerer answers;
    openScreen();
    G_Saves.Selected_Save = writeSave(40, true);
    G_Saves.Loading_Save = true;
    screen->lblStart_Click();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    screen->fraSettings->show();
    screen->optSOut->setChecked(true);
    screen->cbo01->setCurrentIndex(screen->cbo01->findText("301"));
    screen->fraSettings->hide();
    EXPECT_EQ(hint(), "D20,,") << "still a double-out hint";
    // 20 + 20 takes the 40 to zero on a single. Under the single-out option now ticked on the
    // panel this would finish the game, so a bust proves that the rule stored at the start is
    // used.
    turn({"S20", "S20"});
    EXPECT_EQ(score(1), 40) << "a single to zero still busts";
    EXPECT_TRUE(G_Game.Game_In_Progress);
    // (501 - 40) / 12 = 38.42, where the 12 darts are the 9 saved ones and 3 for the bust. Had the
    // panel's new 301 been used, the result would be 261 / 12 = 21.75.
    EXPECT_EQ(screen->lblMarksAve[1]->text(), "38.42") << "461 points in 12 darts, from the game's own start value";
}

// The keys of the screen: Enter ends the turn, Backspace takes a dart back, Page Up and Page Down
// show and hide the out chart.
TEST_F(X01ScreenTest, KeysDriveTheTurnAndTheOutChart) {
    addPlayers({"Ann", "Bob"});
    Modal_Answerer answers;
    start({"Ann", "Bob"});
    auto key = [this](int k) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(screen->picDecoy, &e);
    };
    throwDart("S20");
    throwDart("S19");
    key(Qt::Key_Backspace);
    EXPECT_EQ(dartValues(), "S20,,");
    key(Qt::Key_Return);
    EXPECT_EQ(score(1), 481);
    EXPECT_EQ(G_Game.Current_Player, 2);
    key(Qt::Key_PageUp);
    EXPECT_TRUE(screen->picOutChart->isVisible());
    // Positions given in twips land on whole pixels at 15 twips each: 1237 / 15 is 82 in integer
    // division, and 82 * 15 = 1230. The expression keeps the design value visible and applies the
    // same rounding.
    EXPECT_EQ(platform::ui::twips(screen->picOutChart->x()), 1237 / 15 * 15);
    EXPECT_TRUE(screen->lblOutChartBody->text().contains("T20")) << "the chart lists the checkouts";
    key(Qt::Key_PageDown);
    EXPECT_FALSE(screen->picOutChart->isVisible());
    // While the score edit box has the keys, Enter belongs to it.
    turn({"S1"});
    screen->Score_Row_MouseDown(1, 1, 2);
    ASSERT_TRUE(screen->picNewScore->isVisible());
    EXPECT_FALSE(screen->KeyPreview);
    screen->txtNewScore->setText("400");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(screen->txtNewScore, &enter);
    EXPECT_EQ(score(1), 400);
    EXPECT_EQ(G_Game.Current_Player, 1) << "Enter in the box ended no turn";
    EXPECT_TRUE(screen->KeyPreview);
}

// The caption is HTML, so its raw text cannot be compared directly. A QTextDocument with the
// label's font lays it out, and the plain text shows that there is one space and no line break
// between the words. The height check allows 4 pixels more than the label has.
TEST_F(X01ScreenTest, RoundCaptionReadsAsTwoWordsOnOneLine) {
    addPlayers({"Ann", "Bob"});
    Modal_Answerer answers;
    start({"Ann", "Bob"});
    turn({"S1"});
    turn({"S1"});
    QTextDocument shown;
    shown.setDefaultFont(screen->lblRoundNow->font());
    // The document's default margin would be added to its size and spoil the comparison with the
    // label.
    shown.setDocumentMargin(0);
    shown.setHtml(screen->lblRoundNow->text());
    EXPECT_EQ(shown.toPlainText(), "Round 2");
    EXPECT_LE(shown.size().height(), screen->lblRoundNow->height() + 4) << "the caption fits its label";
}

// From round 100 on the number takes a smaller size: every digit shows in the caption's label.
TEST_F(X01ScreenTest, RoundCaptionFitsItsLabelWithEveryDigit) {
    addPlayers({"Ann", "Bob"});
    Modal_Answerer answers;
    openScreen();
    for (int round : {9, 99, 100, 1000}) {
        SCOPED_TRACE(round);
        X01SaveData d;
        d.options.Start_Value = 501;
        d.round = round;
        d.currentPlayer = 1;
        d.numberPlayers = 2;
        d.names = {"", "Ann", "Bob", "Player 3", "Player 4"};
        d.scores = {0, 301, 301, 501, 501};
        // The round modulo 60 serves as the minutes of the file name: 09, 39, 40 and 40. Rounds
        // 100 and 1000 share a name, so the last file replaces the one before it, which has been
        // loaded by then.
        const QString name =
            QStringLiteral("01 03-15-26 10-%1 PM.save").arg(round % 60, 2, 10, QLatin1Char('0'));
        File_IO::Write_Save_File(path(QStringLiteral("Saves/") + name), QStringLiteral("A game"),
                                 X01_Save_Game_Lines(d));
        G_Saves.Selected_Save = name;
        G_Saves.Loading_Save = true;
        // The same screen is used for all rounds, so from the second pass on START restores a save
        // over a game that is still running. The assertion below makes sure the new round was
        // really taken over.
        screen->lblStart_Click();
        ASSERT_EQ(screen->game().state().Round_Number, round);
        QTextDocument shown;
        shown.setDefaultFont(screen->lblRoundNow->font());
        shown.setDocumentMargin(0);
        shown.setHtml(screen->lblRoundNow->text());
        EXPECT_EQ(shown.toPlainText(), QStringLiteral("Round %1").arg(round));
        EXPECT_LE(shown.idealWidth(), screen->lblRoundNow->width());
        EXPECT_LE(shown.size().height(), screen->lblRoundNow->height() + 4);
    }
}

// The match label under the play area keeps clear of the three checkout darts at every display size.
TEST_F(X01ScreenTest, MatchLabelKeepsClearOfTheCheckoutHint) {
    addPlayers({"Ann", "Bob"});
    for (const double factor : {720 / 1080.0, 768 / 1080.0, 1.0, 1440 / 1080.0, 2.0}) {
        SCOPED_TRACE(factor);
        // The scale must be set before openScreen, because the screen takes its sizes while it is
        // being built. It lasts to the end of this pass, so each factor gets a screen of its own.
        ScopedDisplayScale scale(factor);
        openScreen();
        start({"Ann", "Bob"}, 101, false, true, 3, 3);
        // 101 - 1 - 1 = 99, a score that cannot be finished with two darts when the last must be a
        // double. The hint therefore fills all three labels, the widest case for the match label
        // to avoid. Bob's misses bring the throw back to Ann.
        turn({"S1", "S1", "Miss"});
        turn({"Miss", "Miss", "Miss"});
        ASSERT_EQ(score(1), 99);
        ASSERT_FALSE(hint().contains(QStringLiteral(",,"))) << hint().toStdString() << ": three darts to go";
        const QRect label = screen->lblLegsSets->geometry();
        ASSERT_TRUE(screen->lblLegsSets->isVisible());
        EXPECT_TRUE(screen->rect().contains(label));
        const int gap = platform::ui::dp(8);
        // The label's rectangle is widened by the gap on all sides, so a widget closer than 8
        // scaled units counts as touching. geometry() is relative to the parent, so the comparison
        // holds as long as these widgets and the match label share one parent.
        for (QWidget* w : {static_cast<QWidget*>(screen->lblOut), static_cast<QWidget*>(screen->lblGetData[1]),
                           static_cast<QWidget*>(screen->lblGetData[2]),
                           static_cast<QWidget*>(screen->lblGetData[3])})
            EXPECT_FALSE(label.adjusted(-gap, -gap, gap, gap).intersects(w->geometry()))
                << screen->lblLegsSets->text().toStdString() << " at " << label.x() << "," << label.y() << " "
                << label.width() << "x" << label.height() << " beside " << w->geometry().x() << ","
                << w->geometry().y() << " " << w->geometry().width() << "x" << w->geometry().height();
    }
}

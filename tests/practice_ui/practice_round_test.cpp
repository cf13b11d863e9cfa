// Rounds of the Practice screen: START, darts thrown through the board, hits and misses, Next
// Numbers counting the tries, Undo, Clear Board, the keys and closing.
#include "practice_ui/practice_fixture.h"
#include "store/state_game.h"

#include "competitions/ui/practice_figures.h"
#include "competitions/ui/practice_hit_chart.h"

#include <QLabel>
#include <QRadioButton>

TEST_F(PracticeScreenTest, BeforeStartNothingCanBeThrown) {
    frmPractice& s = openScreen();
    EXPECT_TRUE(s.fraSettings->isVisible());
    EXPECT_EQ(targets(), (QStringList{"?", "?", "?"}));
    EXPECT_EQ(figureColours(), (QStringList{"grey", "grey", "grey"}));
    EXPECT_TRUE(shownMarkers().isEmpty());
    EXPECT_FALSE(s.cmdNext->Enabled());
    EXPECT_FALSE(s.cmdUndo->Enabled());
    EXPECT_FALSE(s.cmdClear->Enabled());
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 0"));
    EXPECT_EQ(s.lblCTT->text(), QStringLiteral("Current Target Thrown: 0"));
    // The shell's part: the saved default type (4, Random) and the header over the screen.
    EXPECT_TRUE(s.optTargetType[4]->isChecked());
    EXPECT_TRUE(Test_Stage::headerOver(&s));

    s.fraSettings->hide();
    throwDart(QStringLiteral("20"));
    EXPECT_EQ(dartValues(), (QStringList{"", "", ""}));
    EXPECT_FALSE(s.imgBarrel[1]->isVisible());
}

TEST_F(PracticeScreenTest, RoundOfHitsAndMissesIsCountedByNextNumbers) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "D20", "B"}));
    start();
    EXPECT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(targets(), (QStringList{"20", "D20", "B"}));
    EXPECT_EQ(figureColours(), (QStringList{"white", "white", "white"}));
    EXPECT_EQ(shownMarkers(), (QStringList{"1", "3"})); // 20 and D20 share a place

    // Exact marks only: a double is no hit on a single, nor the bull's eye on the outer bull.
    throwDarts({"D20", "D20", "DB"});
    EXPECT_EQ(dartValues(), (QStringList{"D20", "D20", "DB"}));
    EXPECT_EQ(figureColours(), (QStringList{"red", "green", "red"}));
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_TRUE(s.imgBarrel[k]->isVisible()) << k;
        EXPECT_TRUE(s.imgFlight[k]->isVisible()) << k;
    }
    // The hits show only once their tries are counted.
    EXPECT_EQ(s.picChart->cellText(0, 1), QString());

    // A fourth click in the round throws nothing.
    throwDart(QStringLiteral("T5"));
    EXPECT_EQ(dartValues(), (QStringList{"D20", "D20", "DB"}));
    EXPECT_EQ(G_Game.Dart_Number, 4);

    nextRound({"T19", "5", "DB"});
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 3"));
    EXPECT_EQ(s.lblCTT->text(), QStringLiteral("Current Target Thrown: 3"));
    EXPECT_EQ(s.picChart->cellText(0, 0), QStringLiteral("0"));   // "20": 0 of 1
    EXPECT_EQ(s.picChart->cellText(0, 1), QStringLiteral("100")); // "D20": 1 of 1
    EXPECT_EQ(s.picChart->cellText(20, 0), QStringLiteral("0"));  // "B": 0 of 1
    EXPECT_EQ(s.picChart->cellText(20, 1), QString());            // "DB" was thrown, never a target
    EXPECT_EQ(targets(), (QStringList{"T19", "5", "DB"}));
    EXPECT_EQ(dartValues(), (QStringList{"", "", ""}));
    EXPECT_EQ(figureColours(), (QStringList{"white", "white", "white"}));
    EXPECT_EQ(G_Game.Dart_Number, 1);
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_FALSE(s.imgBarrel[k]->isVisible()) << k;
        EXPECT_FALSE(s.imgShaft[k]->isVisible()) << k;
    }
    EXPECT_FALSE(s.picMark->isVisible());
}

TEST_F(PracticeScreenTest, OnlyThrownDartsCountAsTries) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"7", "8", "9"}));
    start();
    // No dart: the captions stay, new targets are still drawn.
    nextRound({"17", "18", "19"});
    EXPECT_EQ(targets(), (QStringList{"17", "18", "19"}));
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 0"));
    EXPECT_EQ(s.picChart->cellText(13, 0), QString()); // "7" had no try

    // One dart: one try, at that dart's target only.
    throwDart(QStringLiteral("17"));
    nextRound({"1", "2", "3"});
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 1"));
    EXPECT_EQ(s.session().Tries(3, 0), 1); // "17"
    EXPECT_EQ(s.session().Tries(2, 0), 0); // "18"
    EXPECT_EQ(s.picChart->cellText(3, 0), QStringLiteral("100"));
    EXPECT_EQ(s.picChart->cellText(2, 0), QString());
}

TEST_F(PracticeScreenTest, UndoTakesBackDartsOfTheRunningRoundOnly) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "19", "18"}));
    start();
    throwDarts({"20", "19"});
    EXPECT_EQ(s.session().Hits(1, 0), 1);

    // The Undo button takes back the last dart: its hit is taken off and its figure turns white.
    s.cmdUndo->click();
    EXPECT_EQ(dartValues(), (QStringList{"20", "", ""}));
    EXPECT_EQ(figureColours(), (QStringList{"green", "white", "white"}));
    EXPECT_EQ(s.session().Hits(1, 0), 0);
    EXPECT_FALSE(s.imgBarrel[2]->isVisible());
    EXPECT_EQ(G_Game.Dart_Number, 2);

    // The right button on the board undoes as well; the next dart is dart 1 again.
    rightClickBoard();
    EXPECT_EQ(dartValues(), (QStringList{"", "", ""}));
    EXPECT_EQ(s.session().Hits(0, 0), 0);
    throwDart(QStringLiteral("Miss"));
    EXPECT_EQ(dartValues(), (QStringList{"Miss", "", ""}));
    EXPECT_EQ(figureColours(), (QStringList{"red", "white", "white"}));

    // Backspace is no undo here, and a counted round stays counted.
    key(Qt::Key_Backspace);
    EXPECT_EQ(dartValues(), (QStringList{"Miss", "", ""}));
    nextRound({"1", "2", "3"});
    s.cmdUndo->click();
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 1"));
    EXPECT_EQ(s.session().Tries(0, 0), 1);
    EXPECT_EQ(G_Game.Dart_Number, 1);
}

TEST_F(PracticeScreenTest, StartAgainCountsLikeNextNumbersAndClearBoardKeepsTheTotals) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "20", "20"}));
    start();
    throwDarts({"20", "20", "5"});
    // START again: the round is counted and new targets drawn; no count is cleared.
    rolls(rollsFor({"6", "6", "6"}));
    start();
    EXPECT_EQ(s.session().Tries(0, 0), 3);
    EXPECT_EQ(s.picChart->cellText(0, 0), QStringLiteral("66.7"));
    EXPECT_EQ(targets(), (QStringList{"6", "6", "6"}));
    throwDart(QStringLiteral("6"));

    rolls(rollsFor({"D1", "D2", "D3"}));
    s.cmdClear->click();
    EXPECT_EQ(targets(), (QStringList{"D1", "D2", "D3"}));
    for (int row = 0; row < 21; ++row)
        for (int ring = 0; ring < 3; ++ring)
            EXPECT_EQ(s.picChart->cellText(row, ring), QString()) << row << "/" << ring;
    EXPECT_EQ(s.session().Tries(14, 0), 0); // the dart at "6" of the cleared round counts nowhere
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 3"));
    EXPECT_EQ(s.lblCTT->text(), QStringLiteral("Current Target Thrown: 3"));
    EXPECT_EQ(dartValues(), (QStringList{"", "", ""}));
    EXPECT_FALSE(s.imgBarrel[1]->isVisible());
    EXPECT_TRUE(G_Game.Game_In_Progress);
}

TEST_F(PracticeScreenTest, ClearBoardWithThePanelOpenLeavesTheTargetsEmptyAndTheChartClear) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "19", "18"}));
    start();
    throwDarts({"20", "19", "18"});
    nextRound({"20", "19", "18"});
    ASSERT_EQ(s.picChart->cellText(0, 0), QStringLiteral("100"));

    s.fraSettings->show();
    s.cmdClear->click();
    EXPECT_EQ(targets(), (QStringList{"", "", ""}));
    EXPECT_EQ(s.picChart->cellText(0, 0), QString());
    // Every marker waits at the outer bull until the next draw.
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.lblTargetDot[k]->Left(), 20900) << k;
        EXPECT_EQ(s.lblTargetDot[k]->Top(), 7510) << k;
    }
    s.fraSettings->hide();
    nextRound({"1", "2", "3"});
    EXPECT_EQ(targets(), (QStringList{"1", "2", "3"}));
}

TEST_F(PracticeScreenTest, SettingsPanelOpenStopsNextUndoAndTheBoard) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "19", "18"}));
    start();
    throwDart(QStringLiteral("20"));
    s.fraSettings->show();
    rolls(rollsFor({"1", "2", "3"}));
    s.cmdNext->click();
    s.cmdUndo->click();
    throwDart(QStringLiteral("19"));
    EXPECT_EQ(targets(), (QStringList{"20", "19", "18"}));
    EXPECT_EQ(dartValues(), (QStringList{"20", "", ""}));
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 0"));
}

TEST_F(PracticeScreenTest, MiddleButtonRunsNextNumbersAndSwallowsItsClick) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "19", "18"}));
    start();
    throwDart(QStringLiteral("20"));
    rolls(rollsFor({"1", "2", "3"}));
    const auto [x, y] = boardPoint(QStringLiteral("5"));
    s.imgDartBoard_MouseDown(4, 0, x, y);
    s.imgDartBoard_MouseUp(4, 0, x, y);
    s.imgDartBoard_Click();
    EXPECT_EQ(targets(), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(dartValues(), (QStringList{"", "", ""}));
    EXPECT_EQ(s.lblTDT->text(), QStringLiteral("Total Darts Thrown: 1"));
}

TEST_F(PracticeScreenTest, DartPicturesOnTheBoardThrowAtThePointUnderThePointer) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "20", "20"}));
    start();
    throwDart(QStringLiteral("20"));
    // A press on the first dart's flight and a release there throw dart 2 where the pointer is.
    Dart_Picture& flight = *s.imgFlight[1];
    const float X = 300, Y = 200;
    s.Dart_Picture_MouseMove(flight, 0, 0, X, Y);
    s.Dart_Picture_MouseDown(flight, 1, 0, X, Y);
    s.Dart_Picture_MouseUp(flight, 1, 0, X, Y);
    EXPECT_EQ(dartValues()[1], s.lblMark->text().trimmed());
    EXPECT_FALSE(dartValues()[1].isEmpty());
    EXPECT_EQ(s.Dot[2]->Left(), s.Dot[1]->Left() + 1010 + int(X));
    EXPECT_EQ(s.Dot[2]->Top(), s.Dot[1]->Top() + 1010 + int(Y));
    // The right button over a dart picture takes the last dart back.
    s.Dart_Picture_MouseUp(flight, 2, 0, X, Y);
    EXPECT_EQ(dartValues(), (QStringList{"20", "", ""}));
}

TEST_F(PracticeScreenTest, KeysEscClosesWithoutAQuestionAndF1OpensHelp) {
    frmPractice& s = openScreen();
    rolls(rollsFor({"20", "19", "18"}));
    start();
    throwDart(QStringLiteral("20"));
    key(Qt::Key_Return);
    EXPECT_EQ(targets(), (QStringList{"20", "19", "18"})); // Enter ends no round
    key(Qt::Key_F1);
    EXPECT_TRUE(shell.calls.contains(QStringLiteral("help")));
    const int stops = Song_Stops(*sound);
    key(Qt::Key_Space);
    EXPECT_EQ(Song_Stops(*sound), stops) << "Space stops no song on the practice screen";

    key(Qt::Key_Escape); // a question would fail the test through the modal hook
    EXPECT_TRUE(s.isUnloaded());
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_TRUE(stage.returned());
}

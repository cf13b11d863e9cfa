/*
 * Plays Pint Battle through its real screen and checks what the player sees against the state of
 * the rules and the files written at the end. Tests open a screen, press START, and then throw
 * darts, end turns or set the fill level by hand. Unless a test sets others, the chalk numbers are
 * 20, 1 and 18, so the dart names in the tests follow from them. Windows that block the screen are
 * answered by a ModalScript, which must be filled before the step that opens them.
 */
#include "pint_battle_ui/pint_fixture.h"

#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/globals.h"
#include "store/players_hooks.h"
#include "store/saves.h"
#include "support/board_numbers_ui.h"
#include "support/display_scale.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>

using namespace platform::ui;

namespace {

// Adds the two players that most of the tests name, so that the statistics of a finished game have
// profiles to go to.
class PintGameTest : public PintScreenTest {
  protected:
    void SetUp() override {
        PintScreenTest::SetUp();
        givePlayer(QStringLiteral("Anna"));
        givePlayer(QStringLiteral("Bob"));
    }
    // Compares only the start of a line, so a test need not know the fields after the player's
    // name.
    bool recordHeld(const QString& prefix) const {
        for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
            if (line.startsWith(prefix)) return true;
        return false;
    }
};

} // namespace

// A round's target marker stands beside its own number on the board and covers no part of it
// (nor the pixels right round it), at every display size.
TEST_F(PintGameTest, NoTargetMarkerCoversABoardNumber) {
    // The sizes are fractions of a 1920-wide display. The screen is opened inside the scope of
    // each scale so that it is laid out at that size, and it is unloaded before the next one is
    // set.
    for (double scale : {1280.0 / 1920, 1366.0 / 1920, 1.0, 2.0}) {
        ScopedDisplayScale display(scale);
        frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
        const std::array<QRect, 21> numbers = board_numbers::Number_Boxes(*s.imgDartBoard, s);
        // Two scaled pixels could round down to nothing on a small display, so the margin is at
        // least one.
        const int margin = std::max(1, platform::ui::dp(2));
        for (int n = 1; n <= 20; ++n) {
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(n).arg(scale).toStdString());
            ASSERT_FALSE(numbers[size_t(n)].isEmpty()) << "the board shows the number";
            // Setting the text and calling the change handler moves marker 1 without a running
            // game, so all 20 positions can be tried on one screen.
            s.lblMarkNum[1]->Text = QString::number(n);
            s.lblMarkNum_Change(1);
            EXPECT_EQ(board_numbers::Nearest_Number(numbers, QRectF(s.lblTarget[1]->geometry()).center()), n);
            EXPECT_FALSE(board_numbers::Covers(
                s, *s.lblTarget[1], numbers[size_t(n)].adjusted(-margin, -margin, margin, margin)));
        }
        s.Unload();
        settle();
    }
}

// A whole game between two people, every dart through the board: a nine-mark turn, misses and
// unthrown darts taking the penalty, a dart taken back, and player 1 filling the glass out of
// player 2's reach; then the end-of-game window, statistics, the record and the achievements.
TEST_F(PintGameTest, GamePlayedToItsEndThroughTheBoard) {
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    // Before START the numbers are unknown and End Turn is off, because there is no turn to end.
    EXPECT_EQ(s.lblMarkNum[1]->Text, "?");
    EXPECT_FALSE(s.cmdNext->Enabled());
    start();
    ASSERT_TRUE(G.Game_In_Progress);
    EXPECT_TRUE(s.fraSettings->isHidden());
    EXPECT_EQ(s.lblPlayer[1]->text(), "Anna");
    EXPECT_EQ(s.lblPlayer[2]->text(), "Bob");
    EXPECT_EQ(s.game().state().MarkCount, 21);
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(s.lblTarget[size_t(k)]->isVisible()) << k;
    EXPECT_EQ(s.lblMarkNum[1]->Text, "20");
    EXPECT_EQ(s.lblMarkNum[2]->Text, "1");
    EXPECT_EQ(board_numbers::Nearest_Number(board_numbers::Number_Boxes(*s.imgDartBoard, s),
                                            QRectF(s.lblTarget[1]->geometry()).center()),
              20);
    // imgBeer covers the empty part of the glass, so its full height of 10400 twips means no
    // marks.
    EXPECT_EQ(s.imgBeer[1]->Height(), 10400);

    // Anna: three trebles on the chalked numbers pour nine marks.
    throwDarts({"T20", "T1", "T18"});
    EXPECT_TRUE(s.imgScore[3]->isVisible());
    // The width of the score picture grows with the hit: 1080 twips for a single, so 3 * 1080 =
    // 3240 for a treble.
    EXPECT_EQ(s.imgScore[3]->Width(), 3240);
    EXPECT_EQ(s.imgScore[3]->Left(), 18360);
    EXPECT_TRUE(s.lblMod[1]->isHidden());
    throwDart(QStringLiteral("S20")); // a fourth dart is refused by the board
    endTurn();
    // Nine marks and no more show that the fourth dart, also a 20, was not scored in place of
    // another.
    EXPECT_EQ(s.game().state().Pint_Marks_Scored[1], 9);
    // 10400 - 9 * 6980 / 21 is about 7408.6, which rounds to 7409 twips.
    EXPECT_EQ(s.imgBeer[1]->Height(), expectedGlass(9));
    EXPECT_TRUE(
        (sound->played() + sound->playedWavs()).join(QLatin1Char(' ')).contains(QStringLiteral("Fanfare")))
        << "the \"9 Marks\" sound";
    EXPECT_EQ(awards, QStringList{"Anna:17"});
    EXPECT_EQ(G.Current_Player, 2);
    EXPECT_TRUE(s.imgScore[1]->isHidden()) << "a new turn wipes the strokes";

    // Bob: a wrong number, the bull, one dart left unthrown: nothing to lose from an empty glass.
    throwDarts({"S5", "DB"});
    EXPECT_TRUE(s.lblMod[1]->isVisible());
    EXPECT_TRUE(s.lblMod[2]->isVisible());
    endTurn();
    EXPECT_EQ(s.game().state().Pint_Marks_Scored[2], 0);
    // Only two darts were thrown, but the turn counts three. The round number goes up here because
    // both players have now had their turn.
    EXPECT_EQ(s.game().state().Pint_Throws[2], 3);
    EXPECT_EQ(s.game().state().Round_Number, 2);

    // Anna: a stray dart is taken back with the right button and thrown again.
    throwDarts({"T20", "S5"});
    EXPECT_EQ(G.Dart_Number, 3);
    rightClickBoard();
    EXPECT_EQ(G.Dart_Number, 2);
    EXPECT_TRUE(s.lblMod[2]->isHidden());
    EXPECT_TRUE(s.imgBarrel[2]->isHidden());
    throwDarts({"D1", "S18"});
    endTurn();
    // 9 marks from the first turn plus 3 for T20, 2 for D1 and 1 for S18. The stray S5 was taken
    // back, so it costs no penalty.
    EXPECT_EQ(s.game().state().Pint_Marks_Scored[1], 15);

    key(Qt::Key_Return); // Bob: Enter ends a turn without darts
    EXPECT_EQ(G.Current_Player, 1);

    // Anna fills the glass with her second dart while Bob is out of reach: she wins at once.
    bool windowShown = false;
    // Both windows open while endTurn is still running, so their answers have to be waiting before
    // the last darts are thrown. Without them the test would stand at the first window.
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& w) {
        windowShown = true;
        EXPECT_EQ(w.lblGraphPlayer[1]->text(), "Anna");
        EXPECT_EQ(w.lblPlayerWins[1]->text(), "1");
        EXPECT_EQ(w.lblPlayerLoses[2]->text(), "1");
        EXPECT_EQ(w.lblAve->text(), "MPD");
        EXPECT_EQ(w.lblPlayerAve[1]->text(), "2.63"); // 21 marks in 8 darts
        w.lblClose_Click();
    });
    script.then<frmNewRecord>([](frmNewRecord& r) { emit r.lblClose->clicked(); });
    throwDarts({"T20", "T1"});
    endTurn();
    settle();
    EXPECT_TRUE(windowShown);
    // Nothing left in the script proves that the record window came after the game-over window and
    // was closed too.
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_FALSE(G.Game_In_Progress);
    EXPECT_EQ(Endgame::Table().Winner, 1);
    EXPECT_EQ(s.imgBeer[1]->Height(), 3420);
    EXPECT_FALSE(s.cmdNext->Enabled());
    EXPECT_FALSE(s.cmdErase->Enabled());
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(s.lblTarget[size_t(k)]->isHidden());

    // TotalA holds marks and TotalB darts. Anna threw 3 + 3 + 2 = 8 darts, which is also her best
    // game. Bob has 6 from two turns, although he threw only two darts himself.
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Wins")), "1");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("TotalA")), "21");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("TotalB")), "8");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "8");
    EXPECT_EQ(stat(QStringLiteral("Bob"), QStringLiteral("Loses")), "1");
    EXPECT_EQ(stat(QStringLiteral("Bob"), QStringLiteral("TotalB")), "6");
    EXPECT_TRUE(recordHeld(QStringLiteral("Pint Battle Best MPD|2.63|Anna|")));

    // The same names at the next START keep counting wins and losses.
    start();
    EXPECT_TRUE(G.Game_In_Progress);
    // The count of wins is kept from one game to the next, while the glass starts empty again.
    EXPECT_EQ(s.game().state().Pint_Wins[1], 1);
    EXPECT_EQ(s.imgBeer[1]->Height(), 10400);
}

// Player 1 fills within reach: player 2 gets one last turn and ties by filling too.
TEST_F(PintGameTest, LastChanceEndsInATieWithoutWinnerOrRecord) {
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    // With a penalty of 0 the turns without darts cost nothing, so the marks set by hand stay as
    // they are: Bob still has 15 when Anna fills her glass.
    s.optMiss[0]->setChecked(true);
    start();
    endTurn();    // Anna: nothing
    setMarks(15); // Bob, by hand
    EXPECT_EQ(s.game().state().Pint_Marks_Scored[2], 15);
    endTurn();
    setMarks(20);
    // Bob's 15 marks are within 9 of the full 21, so Anna's full glass brings the message and not
    // the end of the game.
    ModalScript script;
    script.then<frmMessage>([](frmMessage& m) {
        EXPECT_EQ(m.lblMessageBody->text(), "This is your last chance to tie.");
        m.lblOK_Click();
    });
    throwDarts({"S20", "S20"}); // dart 1 fills; dart 2 is not scored
    endTurn();
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_TRUE(s.game().state().LastChance);
    // Three unthrown darts from her first turn and the one dart that filled the glass.
    EXPECT_EQ(s.game().state().Pint_Throws[1], 4);
    EXPECT_EQ(G.Current_Player, 2);

    // 18 + 3 for the treble fills the glass of 21 with the first dart.
    setMarks(18);
    ModalScript end;
    end.then<frmGameOver>([](frmGameOver& w) {
        // With no winner the check mark is moved above the window's top edge instead of standing
        // beside a name.
        EXPECT_LT(w.imgCheckMark->y(), 0) << "no winner is marked";
        w.lblClose_Click();
    });
    throwDart(QStringLiteral("T20"));
    endTurn();
    settle();
    EXPECT_EQ(end.remaining(), 0);
    EXPECT_FALSE(G.Game_In_Progress);
    EXPECT_EQ(Endgame::Table().Winner, -1);
    EXPECT_EQ(G.New_Record_Count, 0);
    EXPECT_EQ(awards, QStringList{"Bob:16"});
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Wins")), "0");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Loses")), "0");
    // A tie counts as a game played, even though it is neither a win nor a loss.
    EXPECT_EQ(stat(QStringLiteral("Bob"), QStringLiteral("Games")), "1");
}

TEST_F(PintGameTest, FillLevelAdjusterOpensForTheThrowerOnly) {
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    // Button 2 is the right one. Without a running game there is no thrower whose glass could be
    // set.
    s.imgPintGlass_MouseDown(2);
    EXPECT_FALSE(s.Adjuster_Open()) << "no game runs";
    start();
    throwDarts({"T20", "T1"});
    endTurn(); // 6 marks, one penalty: 5
    ASSERT_EQ(s.game().state().Pint_Marks_Scored[1], 5);
    endTurn(); // Bob, nothing
    // The rows run in order on one screen, and each starts from what the row before left. A row
    // that expects the adjuster closed follows one that opened it, so the press has to close it.
    struct Case {
        const char* name;
        std::function<void()> press;
        bool open;
    } const cases[] = {
        {"right press on own half", [&] { s.imgBeer_MouseDown(1, 2); }, true},
        {"right press on other half", [&] { s.imgBeer_MouseDown(2, 2); }, false},
        {"right press on the glass", [&] { s.imgPintGlass_MouseDown(2); }, true},
        {"left press on own half", [&] { s.imgBeer_MouseDown(1, 1); }, false},
        {"right press on glass again", [&] { s.imgPintGlass_MouseDown(2); }, true},
        {"left press on the glass", [&] { s.imgPintGlass_MouseDown(1); }, false},
    };
    for (const Case& c : cases) {
        c.press();
        EXPECT_EQ(s.Adjuster_Open(), c.open) << c.name;
        EXPECT_EQ(s.Slider1->isVisible(), c.open) << c.name;
        EXPECT_EQ(s.lblArrow[1]->isVisible(), c.open) << c.name;
        // Anna is to throw in each row, so the arrow on player 2's side must stay hidden even when
        // that half is pressed.
        EXPECT_FALSE(s.lblArrow[2]->isVisible()) << c.name;
    }
    // OK without moving the slider changes nothing.
    s.imgPintGlass_MouseDown(2);
    EXPECT_EQ(s.Slider1->maximum(), 21);
    // The slider opens at the present level, counted down from full: 21 - 5 = 16. If it opened
    // anywhere else, OK without a move would change the marks.
    EXPECT_EQ(s.Slider1->value(), 16);
    s.lblOK_Click();
    EXPECT_EQ(s.game().state().Pint_Marks_Scored[1], 5);
    // Moving it redraws the glass at once; Esc cancels, puts the glass back and keeps the screen.
    s.imgPintGlass_MouseDown(2);
    // Slider 0 is a full glass, shown at 3420 twips. This is only a preview: the marks in the game
    // change with OK, which is why Esc can put the picture back.
    s.Slider1->setValue(0);
    EXPECT_EQ(s.imgBeer[1]->Height(), 3420);
    key(Qt::Key_Escape);
    EXPECT_FALSE(s.Adjuster_Open());
    EXPECT_FALSE(s.isUnloaded());
    EXPECT_EQ(s.imgBeer[1]->Height(), expectedGlass(5));
    EXPECT_EQ(s.game().state().Pint_Marks_Scored[1], 5);
    // Set to full by hand: the glass-full test runs after the first dart of End Turn.
    setMarks(21);
    // The dart has to hit its chalk number. A miss would take its penalty first, and the glass
    // would no longer be full when it is tested.
    throwDart(QStringLiteral("S20"));
    ModalScript end;
    end.then<frmGameOver>([](frmGameOver& w) { w.lblClose_Click(); });
    end.then<frmNewRecord>([](frmNewRecord& r) { emit r.lblClose->clicked(); });
    endTurn();
    EXPECT_FALSE(G.Game_In_Progress);
    EXPECT_EQ(s.game().state().Pint_Throws[1], 4) << "three darts, then the one that filled";
}

TEST_F(PintGameTest, ComputerThrowsAtTheChalkedNumbersAndTheUserEndsItsTurn) {
    frmPintBattle& s = openScreen(QStringLiteral("Computer"), QStringLiteral("Anna"));
    G.T_Zone = G.S_Zone = G.D_Zone = G.B_Zone = 2; // a computer that never misses its aim
    start();
    // The board's picture changes while the computer is to throw and changes back when the turn
    // passes to Anna.
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgCPU.toImage());
    EXPECT_FALSE(s.cmdErase->Enabled()) << "no Undo during the computer's turn";
    EXPECT_TRUE(s.cmdNext->Enabled());
    // The computer's three darts have already landed when START returns, so the next dart would be
    // number 4. The turn still waits for the user to end it.
    EXPECT_EQ(G.Dart_Number, 4);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_TRUE(s.imgScore[size_t(k)]->isVisible()) << "dart " << k;
        EXPECT_EQ(s.imgScore[size_t(k)]->Width(), 1080) << "a single of the chalked number";
    }
    // The user cannot add a dart to the computer's turn: the count stays at 4, and the three
    // singles still make 3 marks.
    throwDart(QStringLiteral("T19"));
    EXPECT_EQ(G.Dart_Number, 4);
    endTurn();
    EXPECT_EQ(s.game().state().Pint_Marks_Scored[1], 3);
    EXPECT_EQ(G.Current_Player, 2);
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgRegular.toImage());
    EXPECT_TRUE(s.cmdErase->Enabled());
}

TEST_F(PintGameTest, DuplicateNumbersTakeTurnsOnTheirMarker) {
    struct Case {
        const char* name;
        std::vector<int> numbers;
        QString type;
        std::vector<std::array<bool, 3>> ticks; // visible markers 1..3 after each tick
    } const cases[] = {
        {"all",
         {7, 7, 7},
         "All",
         {{true, false, false}, {false, true, false}, {false, false, true}, {true, false, false}}},
        {"left", {20, 20, 3}, "Left", {{true, false, true}, {false, true, true}, {true, false, true}}},
        {"outer", {5, 12, 5}, "Outer", {{true, true, false}, {false, true, true}, {true, true, false}}},
        {"right", {4, 9, 9}, "Right", {{true, true, false}, {true, false, true}, {true, true, false}}},
    };
    openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    for (const Case& c : cases) {
        // The numbers are set before START because that is when the first turn draws them.
        chalkNumbers(c.numbers);
        // From the second row on, a game is still running. It is marked as over and the screen is
        // replaced, so that each row goes through START with its own numbers.
        if (G.Game_In_Progress) {
            G.Game_In_Progress = false;
            screen->Unload();
            settle();
            openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
        }
        start();
        EXPECT_EQ(screen->DuplicateType, c.type) << c.name;
        EXPECT_TRUE(screen->tmrNumbers->isActive()) << c.name;
        // Marker 3 may be hidden at this point, but it must already stand at its number, since the
        // ticks only switch markers on and off.
        EXPECT_EQ(board_numbers::Nearest_Number(board_numbers::Number_Boxes(*screen->imgDartBoard, *screen),
                                                QRectF(screen->lblTarget[3]->geometry()).center()),
                  c.numbers[2])
            << c.name << ": marker 3 stands beside its number";
        for (size_t t = 0; t < c.ticks.size(); ++t) {
            // The handler is called directly, so the cycle is stepped without waiting for the real
            // timer.
            screen->tmrNumbers_Timer();
            for (int k = 1; k <= 3; ++k)
                EXPECT_EQ(screen->lblTarget[size_t(k)]->isVisible(), c.ticks[t][size_t(k - 1)])
                    << c.name << " tick " << t + 1 << " marker " << k;
        }
    }
    // A turn without duplicates stops the cycle and shows all three markers.
    chalkNumbers({1, 2, 3});
    // Ending the turn draws 1, 2 and 3. A timer still running here would go on hiding markers that
    // no longer share a place.
    screen->cmdNext_Click();
    EXPECT_FALSE(screen->tmrNumbers->isActive());
    for (int k = 1; k <= 3; ++k)
        EXPECT_TRUE(screen->lblTarget[size_t(k)]->isVisible()) << k;
}

TEST_F(PintGameTest, MarkersPassTheMouseOnToTheBoard) {
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    start();
    Pint_Picture* m = s.lblTarget[1]; // over the 20
    // Pointer over the marker names the segment under it (the number ring: no score); release
    // throws there.
    s.lblTarget_MouseMove(1, 0, 240, 240);
    EXPECT_EQ(s.lblMark->text().trimmed(), "Miss");
    s.lblTarget_MouseDown(1, 1, 240, 240);
    // The marker's Left is added to the position and 75 twips are taken off to get the board's own
    // x. The dart's barrel, placed on the screen, gets the 75 back.
    EXPECT_EQ(G.Click_X, m->Left() + 240 - 75);
    s.lblTarget_MouseUp(1, 1, 240, 240);
    // The press alone only notes the position. The dart lands on release, so the next one is
    // number 2.
    EXPECT_EQ(G.Dart_Number, 2);
    EXPECT_TRUE(s.lblMod[1]->isVisible());
    EXPECT_EQ(s.imgBarrel[1]->Left(), G.Click_X + 75);
    s.lblTarget_MouseUp(1, 2, 0, 0); // right button: Undo
    EXPECT_EQ(G.Dart_Number, 1);
    s.lblTarget_MouseUp(1, 4, 0, 0); // middle button: End Turn
    EXPECT_EQ(G.Current_Player, 2);
}

TEST_F(PintGameTest, CustomGlassSizeIsCheckedAtStart) {
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    s.optCount[4]->setChecked(true);
    // The check runs whenever the text changes, so the letter is gone before START is pressed.
    s.txtMarks->setText(QStringLiteral("12a"));
    EXPECT_EQ(s.txtMarks->text(), "12") << "a text that is no number loses its last character";
    // 8 is a number, so the box keeps it while typing, as it could be the start of 80. The range
    // from 9 to 999 is tested only at START.
    s.txtMarks->setText(QStringLiteral("8"));
    ModalScript script;
    script.then<frmMessage>([](frmMessage& m) {
        EXPECT_EQ(m.lblMessageBody->text(), "Marks Value needs to be between 9 - 999");
        m.lblOK_Click();
    });
    // A refused START leaves the settings on show so that the size can be corrected and START
    // pressed again.
    start();
    EXPECT_FALSE(G.Game_In_Progress);
    EXPECT_TRUE(s.fraSettings->isVisible());
    s.txtMarks->setText(QStringLiteral("9"));
    start();
    ASSERT_TRUE(G.Game_In_Progress);
    EXPECT_EQ(s.game().state().MarkCount, 9);
    // The adjuster's range follows the glass size. With the old maximum it would offer marks that
    // the glass cannot hold.
    EXPECT_EQ(s.Slider1->maximum(), 9);
}

// A name too wide for its half gets a smaller font until it fits, and it stays centred on the same
// point. The checks allow a few twips because label sizes are whole pixels.
TEST_F(PintGameTest, LongNamesShrinkAndEmptyBoxesArePlayerOneAndTwo) {
    frmPintBattle& s = openScreen(QStringLiteral("WWWWWWWWWWW"), QString());
    start();
    QLabel* name = s.lblPlayer[1];
    EXPECT_LT(name->font().pointSizeF(), 28);
    EXPECT_LE(twips(name->width()), 2600 + 60);
    EXPECT_NEAR(twips(name->x() + name->width() / 2), 17120, 20);
    EXPECT_EQ(s.lblPlayer[2]->text(), "Player 2");
    EXPECT_NEAR(twips(s.lblPlayer[2]->x() + s.lblPlayer[2]->width() / 2), 19980, 20);
}

// Saved during player 2's last chance and resumed on a fresh screen: marks, darts, round, thrower,
// names and options come back, and the last chance is set again.
TEST_F(PintGameTest, SaveAndResumeRoundTrip) {
    QDir().mkpath(path(QStringLiteral("Saves")));
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    s.optMiss[2]->setChecked(true);
    // Option 2 is the glass of 30 marks, so player 2 is within reach from 21 marks on.
    s.optCount[2]->setChecked(true);
    start();
    // The treble gives 3 and the two unthrown darts take 2 each: 3, then 1, then 0, as the glass
    // cannot go below empty.
    throwDart(QStringLiteral("T20"));
    endTurn(); // 3 - 2 - 2 = 0 marks
    setMarks(27);
    endTurn(); // Bob: 27 - 6 = 21, within reach of a 30-mark glass
    // One more mark fills Anna's glass of 30. Bob can still reach it with 21 + 9, so the message
    // about the last chance appears.
    setMarks(29);
    ModalScript script;
    script.then<frmMessage>([](frmMessage& m) { m.lblOK_Click(); });
    throwDart(QStringLiteral("S20"));
    endTurn();
    ASSERT_TRUE(s.game().state().LastChance);
    // This is a copy and not a reference, because the screen that owns the game is closed before
    // the comparison.
    const PintState before = s.game().state();

    EXPECT_EQ(saveGame(), "Game Save Description: Anna vs Bob");
    // The file name carries the time of the save, which the fixture's clock fixes at 7 March 2026,
    // 21:41.
    const QString file = QStringLiteral("PintBattle 03-07-26 09-41 PM.save");
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("Saves/")) + file));
    const QStringList lines = readFile(QStringLiteral("Saves/") + file);
    // The custom text is saved even when another glass size is chosen. There is no line for the
    // last chance, so it has to be found again from the marks.
    EXPECT_EQ(lines.mid(1), (QStringList{"Pint Miss: 2", "Pint Marks: 2", "Pint Custom: 999", "Round: 2",
                                         "Current Player: 2", "Number Players: 2", "Player 1 Name: Anna",
                                         "Player 2 Name: Bob", "Player 1 Marks: 30", "Player 2 Marks: 21",
                                         "Player 1 Throws: 4", "Player 2 Throws: 3"}));

    closeGame();
    // The player boxes are left empty so that the names checked below can only come from the file.
    frmPintBattle& r = openScreen(QString(), QString());
    resumeSaved(file);
    ASSERT_TRUE(G.Game_In_Progress);
    EXPECT_FALSE(G.Loading_Save);
    const PintState& after = r.game().state();
    EXPECT_EQ(after.Pint_Marks_Scored, before.Pint_Marks_Scored);
    EXPECT_EQ(after.Pint_Throws, before.Pint_Throws);
    EXPECT_EQ(after.Round_Number, 2);
    EXPECT_EQ(after.Current_Player, 2);
    // Player 1's 30 marks fill the glass and player 2 is to throw, which is enough to set the last
    // chance again.
    EXPECT_TRUE(after.LastChance);
    EXPECT_EQ(after.MarkCount, 30);
    EXPECT_TRUE(r.optMiss[2]->isChecked());
    EXPECT_TRUE(r.optCount[2]->isChecked());
    EXPECT_EQ(r.cboPlayer[1]->currentText(), "Anna");
    EXPECT_EQ(r.imgBeer[1]->Height(), 3420);
    // 21 of 30 marks leave 10400 - 21 * 6980 / 30 = 5514 twips empty.
    EXPECT_EQ(r.imgBeer[2]->Height(), expectedGlass(21));
    EXPECT_EQ(r.Slider1->maximum(), 30);
}

TEST_F(PintGameTest, BeatingTheComputerAtLevel7) {
    frmPintBattle& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Computer"));
    G.CPU_Level = 7;
    start();
    key(Qt::Key_Backspace); // nothing to take back at the first dart
    EXPECT_EQ(G.Dart_Number, 1);
    // A full glass and one hit end the game on the first dart. The computer has no marks and
    // cannot catch up in one turn, so there is no last chance.
    setMarks(21);
    ModalScript script;
    script.then<frmGameOver>([](frmGameOver& w) {
        EXPECT_FALSE(w.imgGameOverCheck[2]->isEnabled()) << "the computer keeps no statistics";
        w.lblClose_Click();
    });
    script.then<frmNewRecord>([](frmNewRecord& r) { emit r.lblClose->clicked(); });
    throwDart(QStringLiteral("S20"));
    endTurn();
    EXPECT_FALSE(G.Game_In_Progress);
    EXPECT_EQ(Endgame::Table().Winner, 1);
    // Both awards go to the human winner, in the order in which the rules hand them on.
    EXPECT_EQ(awards, (QStringList{"Anna:34", "Anna:33"}));
    EXPECT_TRUE(
        readFile(QStringLiteral("Players/Anna.stats")).contains(QStringLiteral("Overall|CPU|CPU Level|7|")));
    // One dart was counted, so the best game is 1, although the marks themselves were set by hand.
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "1");
    EXPECT_FALSE(s.cmdErase->Enabled());
}

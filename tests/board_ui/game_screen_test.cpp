// A game screen receives darts from real clicks on its board and from the computer's road alike,
// and follows the family's keys, START steps and quit question.
#include "board/dartboard.h"
#include "board/players_darts.h"
#include "shell/ui/dartboard_input.h"
#include "board_ui/game_screen_fixture.h"
#include "platform/program_folder.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_message.h"
#include "store/players.h"
#include "store/state_game.h"
#include "store/state_sounds.h"
#include "support/program_folder_fixture.h"
#include <QLineEdit>

#include <QComboBox>
#include <QKeyEvent>
#include <QPointer>

#include <memory>

using platform::ui::ModalScript;
using Landed = TestGameScreen::Landed;

namespace {

// Answers the next message popup with a button, keeping its title and body.
struct PopupAnswer {
    QString title, body;
    void operator()(QWidget& w, bool yes) {
        // The cast is unchecked, so the popup must be a frmMessage. The texts are taken before a
        // button is pressed, while the popup is still open. With yes false the No button is used
        // when it shows and OK otherwise, so a message without a question is answered too.
        auto& m = static_cast<frmMessage&>(w);
        title = m.lblMessageTitle->text();
        body = m.lblMessageBody->text();
        if (yes)
            m.lblYes_Click();
        else if (m.No.isVisible())
            m.lblNo_Click();
        else
            m.lblOK_Click();
    }
};

} // namespace

// The opening has already run in SetUp, which set a player count of 5 and kept the sounds played
// before clearing the recorder; so the 2 players and the start sound seen here are the work of the
// opening itself.
TEST_F(GameScreenTest, LoadsInTheFamilyOrder) {
    // The shell's part: the picture of background slot 3, the game's start sound (not waited for:
    // a WAV), the saved defaults (two players) and the header over the screen.
    const QImage shown = screen->grab().toImage();
    EXPECT_EQ(QColor(shown.pixel(shown.width() - 4, shown.height() - 4)), stagePicture);
    EXPECT_EQ(openingSounds, QStringList{path("Sounds/Cricket Start.wav")});
    EXPECT_EQ(G_Game.Number_Of_Players, 2);
    EXPECT_TRUE(Test_Stage::headerOver(screen));
    EXPECT_TRUE(screen->KeyPreview);
    EXPECT_TRUE(screen->fraSettings->isVisible()) << "between games the settings panel shows";
}

TEST_F(GameScreenTest, UserClicksThrowTheSegmentUnderThePointer) {
    start();
    struct Case {
        const char* name;
        float x, y; // board twips
        const char* mark;
        std::uint32_t back;
        bool boxShown;
    };
    // Distances from the pointer centre at 7200, 7200 pick the marks: 3000 up is within the
    // treble's 2668 to 3290, 600 right is past the bull's 365 but within 895, 4995 right is within
    // the double's 4735 to 5347, and 6000 right is beyond it.
    const Case cases[] = {
        {"treble 20", 7200, 4200, "T20", Dartboard::Treble_Back, true},
        {"outer bull", 7800, 7200, "SB", Dartboard::Single_Back, true},
        {"double 6", 12195, 7200, "D6", Dartboard::Double_Back, true},
        {"bull", 7200, 7200, "DB", Dartboard::Double_Back, true},
        {"inner single 3", 7200, 8700, "S3", Dartboard::Single_Back, true},
        {"miss", 13200, 7200, "Miss", 0, false},
    };
    for (const Case& c : cases) {
        // Puts each throw back on dart 1, so the same label and pictures are checked and a table
        // of more than three rows does not fill the turn.
        G_Game.Dart_Number = 1;
        screen->landed.clear();
        throwAt(c.x, c.y);
        ASSERT_EQ(screen->landed.size(), 1u) << c.name;
        EXPECT_EQ(screen->landed[0], (Landed{1, c.mark})) << c.name;
        EXPECT_EQ(screen->lblDartValue[1]->text(), QString(c.mark)) << c.name;
        EXPECT_EQ(screen->lblMark->text(), " " + QString(c.mark) + " ") << c.name;
        EXPECT_EQ(screen->picMark->isVisible(), c.boxShown) << c.name;
        if (c.boxShown) {
            EXPECT_EQ(screen->picMark->BackColor(), c.back) << c.name;
        }
        // The box sits 500 twips right of and 400 below the pointer.
        EXPECT_EQ(screen->picMark->Left(), 14040 + int(c.x) + 500) << c.name;
        EXPECT_EQ(screen->picMark->Top(), 960 + int(c.y) + 400) << c.name;
        // The dart's point is 75 twips above and left of the pointer; the barrel begins at it.
        EXPECT_EQ(screen->Dot[1]->Left(), 14040 + int(c.x) - 75) << c.name;
        EXPECT_EQ(screen->imgBarrel[1]->Left(), 14040 + int(c.x)) << c.name;
        EXPECT_EQ(screen->imgShaft[1]->Top(), 960 + int(c.y) + 670) << c.name;
        EXPECT_EQ(screen->imgFlight[1]->Left(), 14040 + int(c.x) + 1010) << c.name;
        EXPECT_TRUE(screen->imgBarrel[1]->isVisible() && screen->imgShaft[1]->isVisible() &&
                    screen->imgFlight[1]->isVisible())
            << c.name;
        EXPECT_FALSE(screen->Dot[1]->isVisible()) << c.name;
    }
}

TEST_F(GameScreenTest, ThreeDartsATurnThenNoMore) {
    start();
    throwAt(7200, 4200);
    throwAt(7500, 4500);
    throwAt(6000, 6000);
    ASSERT_EQ(screen->landed.size(), 3u);
    EXPECT_EQ(screen->landed[1].dart, 2);
    EXPECT_EQ(screen->landed[2].dart, 3);
    // 4 is the counter of a full turn: it runs one ahead of the darts thrown, and a click at 4 is
    // refused.
    EXPECT_EQ(G_Game.Dart_Number, 4);
    EXPECT_EQ(dartSounds().size(), 3);
    throwAt(7200, 7200);
    EXPECT_EQ(screen->landed.size(), 3u) << "a fourth click in a turn does nothing";
    EXPECT_EQ(dartSounds().size(), 3) << "and plays no sound";
    EXPECT_EQ(G_Game.Dart_Number, 4);
}

// A row spoils at most one condition and sends the same click. Muting is the odd one: the dart is
// thrown and counted, and only the sound is left out.
TEST_F(GameScreenTest, RefusedClicksThrowNothingAndPlayNoSound) {
    start();
    struct Case {
        const char* name;
        void (*setup)(TestGameScreen&);
        bool accepted;
    };
    const Case cases[] = {
        {"fourth dart", [](TestGameScreen&) { G_Game.Dart_Number = 4; }, false},
        {"settings panel open", [](TestGameScreen& s) { s.fraSettings->show(); }, false},
        {"no game running", [](TestGameScreen&) { G_Game.Game_In_Progress = false; }, false},
        {"waiting for a sound", [](TestGameScreen&) { G_Sounds.Sound_Playing = true; }, false},
        {"sounds muted still throws", [](TestGameScreen&) { G_Sounds.Mute_Sounds = true; }, true},
        {"a normal click", [](TestGameScreen&) {}, true},
    };
    for (const Case& c : cases) {
        // The setups change globals and a panel that outlast their row, so everything they touch
        // is put back first.
        G_Game.Dart_Number = 1;
        G_Game.Game_In_Progress = true;
        G_Sounds.Sound_Playing = false;
        G_Sounds.Mute_Sounds = false;
        screen->fraSettings->hide();
        screen->Load_Thrown_Darts(1);
        screen->landed.clear();
        sound->clear();
        // The pointer names the segment first, while the game is open to it.
        sendMouse(screen->imgDartBoard, QEvent::MouseMove, boardPixel(7200, 4200));
        const int dartBefore = G_Game.Dart_Number;
        c.setup(*screen);
        // Read after the setup, which may have moved the counter: the fourth-dart row expects 4 to
        // stay 4, while an accepted click expects 1 to become 2.
        const int dartSet = G_Game.Dart_Number;
        // Press and release are sent without throwAt, whose own move would come after the setup.
        sendMouse(screen->imgDartBoard, QEvent::MouseButtonPress, boardPixel(7200, 4200));
        sendMouse(screen->imgDartBoard, QEvent::MouseButtonRelease, boardPixel(7200, 4200));
        EXPECT_EQ(screen->landed.size(), c.accepted ? 1u : 0u) << c.name;
        EXPECT_EQ(screen->imgBarrel[1]->isVisible(), c.accepted && dartBefore == 1) << c.name;
        EXPECT_EQ(G_Game.Dart_Number, c.accepted ? dartSet + 1 : dartSet) << c.name;
        const bool sounded = c.accepted && !G_Sounds.Mute_Sounds;
        EXPECT_EQ(dartSounds(), sounded ? QStringList{path("Sounds/Dart.wav")} : QStringList{}) << c.name;
    }
}

TEST_F(GameScreenTest, ComputerDartsTakeTheRoadOfAHumanDart) {
    // These points are measured from the throw centre at 7170: 3050 up is in the throw treble of
    // 2922 to 3177, 300 right is between 180 and 471, and 6000 down is past 5076, hence T20, SB
    // and Miss.
    screen->computerThrows = {{7170, 7200 - 3050}, {7170 + 300, 7200}, {7170, 7200 + 6000}};
    // With the computer as player 1, START runs its whole turn before it returns, so all three
    // darts can be checked at once.
    start({"Computer", "Ann"});
    EXPECT_EQ(screen->computerTurns, 1);
    ASSERT_EQ(screen->landed.size(), 3u);
    EXPECT_EQ(screen->landed[0], (Landed{1, "T20"}));
    EXPECT_EQ(screen->landed[1], (Landed{2, "SB"}));
    EXPECT_EQ(screen->landed[2], (Landed{3, "Miss"}));
    EXPECT_EQ(dartSounds().size(), 3);
    EXPECT_EQ(screen->imgDartBoard->picture().cacheKey(), screen->imgCPU.cacheKey())
        << "the computer's board shows";
    // Board_Left and Board_Top were current without any pointer move, so the dart lies where it landed.
    EXPECT_EQ(screen->imgBarrel[1]->Left(), 14040 + 7170);
    EXPECT_EQ(screen->imgBarrel[1]->Top(), 960 + 7200 - 3050);
    // After the computer's miss lblMark reads "Miss": the first move keeps the box hidden even over a
    // segment, the next one shows it.
    EXPECT_EQ(screen->lblMark->text(), "Miss");
    sendMouse(screen->imgDartBoard, QEvent::MouseMove, boardPixel(7200, 4200));
    EXPECT_FALSE(screen->picMark->isVisible());
    sendMouse(screen->imgDartBoard, QEvent::MouseMove, boardPixel(7215, 4200));
    EXPECT_TRUE(screen->picMark->isVisible());
}

TEST_F(GameScreenTest, ComputerAndUserDartsOnTheSameTurnAgree) {
    // The same point thrown both ways lands at the same place and with the mark of its own geometry.
    start();
    throwAt(7200, 4200);
    G_Game.Dart_Number = 2;
    // Calls the handlers directly instead of sending events: the press stores the point and the
    // click throws there. The label gets the mark without the spaces a hover puts round it, and
    // the dart still lands as T20.
    screen->imgDartBoard_MouseDown(1, 0, 7200, 4200);
    screen->lblMark->setText("T20");
    screen->imgDartBoard_Click();
    ASSERT_EQ(screen->landed.size(), 2u);
    EXPECT_EQ(screen->landed[1], (Landed{2, "T20"}));
    EXPECT_EQ(screen->Dot[1]->Left(), screen->Dot[2]->Left());
    EXPECT_EQ(screen->Dot[1]->Top(), screen->Dot[2]->Top());
}

TEST_F(GameScreenTest, RightClickUndoesAndMiddleClickEndsTheTurn) {
    start();
    throwAt(7200, 4200);
    // Right button with Undo enabled takes the dart back.
    throwAt(7200, 7200, Qt::RightButton);
    // landed counts landings and is not shortened by an undo; the dart taken back shows in the
    // counter, the empty label and the hidden barrel.
    EXPECT_EQ(screen->landed.size(), 1u);
    EXPECT_EQ(G_Game.Dart_Number, 1);
    EXPECT_TRUE(screen->lblDartValue[1]->text().isEmpty());
    EXPECT_FALSE(screen->imgBarrel[1]->isVisible());
    // With Undo disabled it does nothing.
    throwAt(7200, 4200);
    screen->cmdErase->setEnabledState(false);
    throwAt(7200, 7200, Qt::RightButton);
    EXPECT_EQ(G_Game.Dart_Number, 2);
    EXPECT_EQ(screen->lblDartValue[1]->text(), "T20");
    // Middle button with End Turn disabled: nothing, and no dart.
    screen->cmdNext->setEnabledState(false);
    throwAt(7200, 7200, Qt::MiddleButton);
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_EQ(screen->landed.size(), 2u);
    // The press is remembered even though End Turn is disabled, and the click that follows it
    // throws nothing.
    EXPECT_TRUE(screen->Middle_Down);
    // Enabled: the turn passes and no dart is thrown.
    screen->cmdNext->setEnabledState(true);
    // Passing the turn also puts the counter back to 1, while landed stays at the two earlier
    // throws.
    throwAt(7200, 7200, Qt::MiddleButton);
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(G_Game.Dart_Number, 1);
    EXPECT_EQ(screen->landed.size(), 2u);
}

TEST_F(GameScreenTest, ClickOnALyingDartThrowsAtTheBoardBeneath) {
    start();
    throwAt(7200, 4200);
    // The flight sits 1010 twips right of the tapped point, so its left is 14040 + 7200 + 1010 =
    // 22250; 20 pixels into it is board x 22250 + 300 - 14040 = 8510.
    Dart_Picture* flight = screen->imgFlight[1];
    const QPointF local(20, 20); // 300 twips into the picture
    sendMouse(flight, QEvent::MouseMove, local);
    // The hover names the board point under the pointer, not the picture's corner.
    const float bx = float(flight->Left() + 300 - 14040), by = float(flight->Top() + 300 - 960);
    int number = 0;
    const QString ring = Dartboard::Get_Segment(bx, by, Dartboard::Pointer_Geometry, number);
    const QString mark = Dartboard::Mark_Text(ring, number, "S");
    // Pins the computed mark to a fixed value, so that the landing below is not compared only with
    // the same look-up.
    EXPECT_EQ(mark, "S18");
    sendMouse(flight, QEvent::MouseButtonPress, local);
    sendMouse(flight, QEvent::MouseButtonRelease, local);
    ASSERT_EQ(screen->landed.size(), 2u);
    EXPECT_EQ(screen->landed[1], (Landed{2, mark}));
    EXPECT_EQ(screen->Dot[2]->Left(), 14040 + int(bx) - 75);
    EXPECT_EQ(screen->Dot[2]->Top(), 960 + int(by) - 75);
    // Right and middle buttons on a lying dart undo and end the turn.
    sendMouse(flight, QEvent::MouseButtonPress, local, Qt::RightButton);
    sendMouse(flight, QEvent::MouseButtonRelease, local, Qt::RightButton);
    EXPECT_EQ(G_Game.Dart_Number, 2);
    sendMouse(flight, QEvent::MouseButtonPress, local, Qt::MiddleButton);
    sendMouse(flight, QEvent::MouseButtonRelease, local, Qt::MiddleButton);
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(screen->landed.size(), 2u);
}

TEST_F(GameScreenTest, DoubleClickThrowsASecondDartAtTheStoredPoint) {
    start();
    const QPointF at = boardPixel(7200, 4200);
    sendMouse(screen->imgDartBoard, QEvent::MouseMove, at);
    sendMouse(screen->imgDartBoard, QEvent::MouseButtonPress, at);
    sendMouse(screen->imgDartBoard, QEvent::MouseButtonRelease, at);
    // Qt delivers the second press of a double click as MouseButtonDblClick instead of
    // MouseButtonPress. The release after it must still throw, at the point stored before, since
    // no move comes between.
    sendMouse(screen->imgDartBoard, QEvent::MouseButtonDblClick, at);
    sendMouse(screen->imgDartBoard, QEvent::MouseButtonRelease, at);
    ASSERT_EQ(screen->landed.size(), 2u);
    EXPECT_EQ(screen->landed[1], (Landed{2, "T20"}));
    EXPECT_EQ(G_Game.Dart_Number, 3);
    EXPECT_EQ(screen->Dot[2]->Left(), screen->Dot[1]->Left());
}

TEST_F(GameScreenTest, DartsStackSoTheLowerOneLiesBeneath) {
    start();
    // Qt keeps sibling widgets in this list from the bottom to the top, and raising or lowering
    // one moves it there, so an index serves as a height. The reference follows the live list, so
    // each lookup sees the current order.
    const QObjectList& order = screen->children();
    auto z = [&](QWidget* w) { return order.indexOf(w); };
    // Checks that one dart's pictures lie barrel, flight, shaft from the bottom up, and returns
    // the lowest and highest index. Comparing one dart's highest with another's lowest then shows
    // that the pictures of the two are not interleaved.
    auto dartRange = [&](int k) {
        const std::size_t i = std::size_t(k);
        EXPECT_LT(z(screen->imgBarrel[i]), z(screen->imgFlight[i])) << "dart " << k;
        EXPECT_LT(z(screen->imgFlight[i]), z(screen->imgShaft[i])) << "dart " << k;
        return std::pair{z(screen->imgBarrel[i]), z(screen->imgShaft[i])};
    };
    throwAt(7200, 4200);
    throwAt(7500, 4500); // right of and below the first: beneath it
    EXPECT_LT(dartRange(2).second, dartRange(1).first);
    throwAt(6900, 3900); // above and left of both: on top
    EXPECT_LT(dartRange(1).second, dartRange(3).first);
    EXPECT_LT(z(screen->imgShaft[3]), z(screen->picMark)) << "the hover box stays on top";
}

TEST_F(GameScreenTest, HoverBoxHidesWhileAButtonIsHeldAndWhenTouched) {
    start();
    Board_Image* board = screen->imgDartBoard;
    // Each windowMouse call states the buttons held after the event, then the button that changed:
    // the press has Left for both, the release has NoButton and Left.
    windowMouse(board, QEvent::MouseMove, boardPixel(7200, 4200), Qt::NoButton);
    ASSERT_TRUE(screen->picMark->isVisible());
    // The left button goes down (and throws at its release): while it is held the box hides.
    windowMouse(board, QEvent::MouseButtonPress, boardPixel(7200, 4200), Qt::LeftButton, Qt::LeftButton);
    ASSERT_TRUE(screen->Pointer_Buttons_Down());
    windowMouse(board, QEvent::MouseMove, boardPixel(7215, 4200), Qt::LeftButton);
    EXPECT_FALSE(screen->picMark->isVisible());
    windowMouse(board, QEvent::MouseButtonRelease, boardPixel(7215, 4200), Qt::NoButton, Qt::LeftButton);
    ASSERT_FALSE(screen->Pointer_Buttons_Down());
    EXPECT_EQ(screen->landed, (std::vector<Landed>{{1, "T20"}}));
    windowMouse(board, QEvent::MouseMove, boardPixel(7230, 4200), Qt::NoButton);
    ASSERT_TRUE(screen->picMark->isVisible());
    sendMouse(screen->picMark, QEvent::MouseMove, QPointF(3, 3));
    EXPECT_FALSE(screen->picMark->isVisible());
    // No game, or the settings panel open: the pointer changes nothing.
    G_Game.Game_In_Progress = false;
    // This point is the bull, so an accepted move would change the label to DB.
    sendMouse(screen->imgDartBoard, QEvent::MouseMove, boardPixel(7200, 7200));
    EXPECT_EQ(screen->lblMark->text(), " T20 ");
}

TEST_F(GameScreenTest, HoverBoxHidesUnderAPopup) {
    // The screen as a window of its own, and laid over a stage (the popup then blocks the stage).
    struct Case {
        const char* name;
        bool onStage;
    };
    const Case cases[] = {{"screen window", false}, {"screen on a stage", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the laid screen, so that it is destroyed after it: a parent deletes its
        // children, and the other order would delete that screen twice.
        std::unique_ptr<QWidget> stage;
        std::unique_ptr<GameScreen> laid;
        GameScreen* s = screen;
        if (c.onStage) {
            stage = std::make_unique<QWidget>();
            stage->resize(1920, 1080);
            laid = std::make_unique<GameScreen>(Test_Screen_Info(), stage.get());
            stage->show();
            laid->show();
            laid->fraSettings->hide();
            s = laid.get();
        }
        G_Game.Game_In_Progress = true;
        // start() works on the fixture's screen, so the laid screen gets only the running flag set
        // above.
        if (!c.onStage) start();
        s->imgDartBoard_MouseMove(0, 0, 7200, 4200);
        ASSERT_TRUE(s->picMark->isVisible());

        bool hiddenUnder = false, hiddenAfterMove = false;
        platform::ui::ModalScript script;
        // Runs inside Show_Modal while the popup is open, so the results are kept in flags and
        // checked afterwards; closing the popup is what lets Show_Modal return.
        script.then([&](QWidget& popup) {
            hiddenUnder = !s->picMark->isVisible();
            // A move that reaches the board while the popup is open leaves the box hidden.
            s->imgDartBoard_MouseMove(0, 0, 7215, 4200);
            hiddenAfterMove = !s->picMark->isVisible();
            popup.close();
        });
        QWidget popup;
        platform::ui::Show_Modal(&popup);
        EXPECT_TRUE(hiddenUnder);
        EXPECT_TRUE(hiddenAfterMove);
        // With the popup gone the pointer brings it back.
        s->imgDartBoard_MouseMove(0, 0, 7230, 4200);
        EXPECT_TRUE(s->picMark->isVisible());
        G_Game.Game_In_Progress = false;
    }
}

TEST_F(GameScreenTest, KeysOfTheFamily) {
    start();
    throwAt(7200, 4200);
    key(Qt::Key_Backspace);
    EXPECT_EQ(G_Game.Dart_Number, 1) << "Backspace undoes";
    throwAt(7200, 4200);
    G_Sounds.Sound_Playing = true;
    key(Qt::Key_Return);
    EXPECT_EQ(G_Game.Current_Player, 1) << "Enter waits while a sound plays";
    G_Sounds.Sound_Playing = false;
    key(Qt::Key_Return);
    EXPECT_EQ(G_Game.Current_Player, 2) << "Enter ends the turn";
    EXPECT_EQ(G_Game.Dart_Number, 1);
    key(Qt::Key_F1);
    // The first Space comes while no song may play and must not count, so two presses leave one
    // stop.
    key(Qt::Key_Space);
    G_Sounds.Play_Victory_Song = true;
    key(Qt::Key_Space);
    EXPECT_EQ(shell.calls.filter("help").size(), 1);
    EXPECT_EQ(Song_Stops(*sound), 1) << "Space stops the song only while one may play";
}

TEST_F(GameScreenTest, EscAsksBeforeQuittingARunningGame) {
    start();
    PopupAnswer answer;
    {
        // The script lives only in this block, so the second Esc below gets an answer of its own.
        ModalScript script{[&](QWidget& w) { answer(w, false); }};
        key(Qt::Key_Escape);
    }
    EXPECT_EQ(answer.title, "Exit Test");
    EXPECT_EQ(answer.body, "Do you wish to Quit this game and exit?");
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isUnloaded()) << "No keeps the screen and the game";
    EXPECT_TRUE(G_Game.Game_In_Progress);
    {
        ModalScript script{[&](QWidget& w) { answer(w, true); }};
        key(Qt::Key_Escape);
    }
    // Unloading may already have deleted the screen, which turns the QPointer null, or have left
    // that for later; both count as closed.
    EXPECT_TRUE(!screen || screen->isUnloaded());
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_TRUE(stage.returned());
}

TEST_F(GameScreenTest, ClosingWithoutAGameAsksNothing) {
    ModalScript script; // any popup would be a failure
    // No start() has run, so Esc closes the screen at once and the question about a running game
    // is skipped.
    key(Qt::Key_Escape);
    EXPECT_TRUE(!screen || screen->isUnloaded());
    EXPECT_TRUE(stage.returned());
}

// A handler written as steps: the chain stops after a step that answers false or whose wait closed
// the screen (the screen unloads and the pending deletion runs, as in a popup's event loop); no later
// step runs and the runner reads nothing of the freed screen (the sanitizers' build checks that).
TEST_F(GameScreenTest, StepsStopAfterTheStepThatClosedTheScreen) {
    struct Case {
        int closes;  // the step (1..3) whose wait closes the screen, 0 none
        int refuses; // the step (1..3) that answers false, 0 none
        std::vector<int> ran;
        bool done;
    };
    // Closing in step 2 stops step 3 though step 2 answers true, and closing in the last step
    // still makes the result false because the screen is gone. Refusing in step 2 stops the chain
    // but keeps the screen.
    const std::vector<Case> cases = {
        {0, 0, {1, 2, 3}, true},  {1, 0, {1}, false},    {2, 0, {1, 2}, false},
        {3, 0, {1, 2, 3}, false}, {0, 2, {1, 2}, false},
    };
    for (const Case& c : cases) {
        // A closing row deletes the screen, so the next row builds a new one and makes it current.
        if (!screen) {
            screen = new TestGameScreen;
            G_Game.Current_Form = screen;
            screen->show();
        }
        std::vector<int> ran;
        auto step = [&](int n) {
            ran.push_back(n);
            if (n == c.closes) {
                // Unload leaves the deletion pending; sending the DeferredDelete events here frees
                // the screen while Run_Steps is still on the stack. What the step reads after
                // that, n and c, belongs to the test and not to the screen.
                screen->Unload();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            }
            return n != c.refuses;
        };
        // The third step returns nothing, which the runner takes too: such a step cannot refuse,
        // and only closing the screen makes the result false there.
        const bool done =
            screen->Run_Steps({[&] { return step(1); }, [&] { return step(2); }, [&] { step(3); }});
        EXPECT_EQ(ran, c.ran) << "closing step " << c.closes;
        EXPECT_EQ(done, c.done) << "closing step " << c.closes;
        EXPECT_EQ(screen.isNull(), c.closes != 0) << "closing step " << c.closes;
    }
}

TEST_F(GameScreenTest, ScreenNoLongerCurrentDoesNotReturnToStart) {
    G_Game.Current_Form = nullptr; // another game was chosen and made current first
    screen->Unload();
    // Going back to the start belongs to the screen that is current; with Current_Form cleared
    // first, unloading leaves the stage alone.
    EXPECT_FALSE(stage.returned());
}

TEST_F(GameScreenTest, AFailingDartEndsTheThrowBeforeTheCounterAndSound) {
    start();
    // The counter and the sound come after the landing, so a landing that fails leaves the dart
    // number at 1 and the recorder empty, while the pictures placed earlier stay.
    screen->failLanding = true;
    PopupAnswer answer;
    {
        ModalScript script{[&](QWidget& w) { answer(w, false); }};
        throwAt(7200, 4200);
    }
    EXPECT_EQ(answer.title, "Error");
    EXPECT_TRUE(answer.body.contains("Click_Dartboard in Dartboard")) << answer.body.toStdString();
    EXPECT_TRUE(answer.body.contains("Type mismatch"));
    EXPECT_EQ(G_Game.Dart_Number, 1);
    EXPECT_TRUE(dartSounds().isEmpty());
    EXPECT_TRUE(screen->imgBarrel[1]->isVisible()) << "what the throw did before the failure stays";
}

TEST_F(GameScreenTest, FocusSinkPassesEscAndSpaceWhileKeyPreviewIsOff) {
    start();
    throwAt(7200, 4200);
    // With the preview off, the focus sink passes on Esc and Space but not the other two keys
    // tried here, so the thrown dart must survive Backspace and the turn must survive Enter.
    screen->KeyPreview = false;
    G_Sounds.Play_Victory_Song = true;
    key(Qt::Key_Backspace);
    key(Qt::Key_Return);
    EXPECT_EQ(G_Game.Dart_Number, 2) << "Backspace and Enter do nothing there";
    EXPECT_EQ(G_Game.Current_Player, 1);
    key(Qt::Key_Space);
    EXPECT_EQ(Song_Stops(*sound), 1);
    PopupAnswer answer;
    {
        ModalScript script{[&](QWidget& w) { answer(w, false); }};
        key(Qt::Key_Escape);
    }
    EXPECT_EQ(answer.title, "Exit Test");
}

TEST_F(GameScreenTest, MarkerBesideABoardNumber) {
    QLabel marker(screen);
    marker.move(5, 6);
    for (int n : {0, 21}) {
        Dartboard::Show_Shooting(marker, n);
        EXPECT_EQ(marker.pos(), QPoint(5, 6)) << n;
    }
    Dartboard::Show_Shooting(marker, 20);
    EXPECT_EQ(marker.pos(), QPoint(platform::ui::px(7360 + 13900), platform::ui::px(2640 - 200)));
}

TEST_F(GameScreenTest, ChoosingTheComputerOpensTheLevelPopupBesideThePanel) {
    QComboBox* box = screen->cboPlayer[2];
    for (const char* name : {"Ann", "Computer"})
        if (box->findText(name) < 0) box->addItem(name);
    box->setCurrentIndex(box->findText("Ann"));
    // setCurrentIndex does not emit activated, which Qt keeps for a user's choice, so the test
    // emits it itself.
    emit box->activated(box->currentIndex());
    EXPECT_TRUE(shell.calls.filter("cpu popup").isEmpty());
    box->setCurrentIndex(box->findText("Computer"));
    emit box->activated(box->currentIndex());
    const int left = screen->Left() + 600 - 2700;
    const int top = screen->Top() + 1500 + 350 + 9000 / 2 - 1440;
    EXPECT_EQ(shell.calls.filter("cpu popup"),
              QStringList{QStringLiteral("cpu popup %1,%2").arg(left).arg(top)});
}

TEST_F(GameScreenTest, SetPlayerDartsShowsTheThrowersDartsOrAvatar) {
    // Ann gets an info file with pictures of her own before the game starts, so the flight shown
    // later can be compared with the one it names.
    File_IO::Create_INFO_File("Ann", platform::programPath("Darts/Barrels/Torpedo/2.gif"),
                              platform::programPath("Darts/Shafts/Striped/1.gif"),
                              platform::programPath("Darts/Flights/Pattern/6.gif"));
    start({"Ann", "Bob"});
    throwAt(7200, 4200);
    screen->lblPlayer[1]->setText("Ann");
    screen->lblPlayer[2]->setText("Bob");
    Dartboard::Set_Player_Darts(*screen, true);
    const QImage flight(platform::programPath("Darts/Flights/Pattern/6.gif"));
    EXPECT_FALSE(screen->imgBarrel[1]->isVisible()) << "reset hides the thrown darts";
    // Both sides are brought to ARGB32, because comparing two QImages takes their formats into
    // account and a pixmap may hand back another format than the file's.
    EXPECT_EQ(screen->imgFlight[1]->picture().toImage().convertToFormat(QImage::Format_ARGB32),
              flight.convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(screen->imgFlightPlayer->isVisible());
    EXPECT_FALSE(screen->picAvatar->isVisible());
    EXPECT_EQ(screen->imgFlightPlayer->pixmap().toImage().convertToFormat(QImage::Format_ARGB32),
              flight.convertToFormat(QImage::Format_ARGB32));
    // A thrower who shows an avatar.
    Board_Pictures::frmPlayersDarts().seat(1).Avatar_Tag = "1";
    // With a tag on the seat, this call swaps the thrower's dart pictures for the avatar; the two
    // are not shown together.
    screen->Set_Dart_Image(1);
    EXPECT_TRUE(screen->picAvatar->isVisible());
    EXPECT_FALSE(screen->imgBarrelPlayer->isVisible());
}

TEST_F(GameScreenTest, EscInAPlayerBoxActsOnTheScreenWhilePreviewIsOff) {
    screen->KeyPreview = false;
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the line edit inside the combo box, not to the focus sink, and must still
    // reach the screen. No game is running, so the screen closes without a question.
    QApplication::sendEvent(screen->cboPlayer[1]->lineEdit(), &esc);
    EXPECT_TRUE(!screen || screen->isUnloaded());
}

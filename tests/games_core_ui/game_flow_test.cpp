// The flow the base runs for every game screen, over a small screen whose hooks log what they are
// asked: START's steps in their order, End Turn busy as the game's flow says and stopped where a
// hook ends it, Undo and the computer's turn through the game's hooks, a saved game's restore and
// the end of a game reported under the game's own name.
#include "games_core_ui/open_screen_fixture.h"
#include "games/core/ui/computer_game_screen.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "store/state_game.h"
#include "store/state_saves.h"

#include <QComboBox>
#include <QStringList>

#include <array>
#include <string>
#include <utility>

#include <gtest/gtest.h>

namespace {

// Each hook appends a line to log and answers from a public field, so a test sets the answers,
// runs one of the base's steps and compares the whole log. The using lines make the base's members
// callable from the tests.
class FlowScreen : public ComputerGameScreen {
  public:
    // Flow_Reads is called once, yet the tests change running later and expect the flow to follow.
    // The base therefore has to see the fields themselves and not the values they had here.
    FlowScreen() : ComputerGameScreen(Test_Screen_Info()) { Flow_Reads(running, player, &round); }
    using ComputerGameScreen::flow;
    using ComputerGameScreen::Restore_From_Save;
    using ComputerGameScreen::Restore_Reads;
    using ComputerGameScreen::turnBusy_;

    bool running = true;
    int player = 1;
    int round = 4;
    QStringList log;
    // What the hooks answer.
    bool allowed = true, shown = true, goesOn = true, nextGoesOn = true, failsToFreeze = false;
    // What Undo_Rules_Dart answers: 0 means no dart was taken back, so Dart_Taken_Back isn't
    // called; 2 leads to the emptying of lblDartValue[2].
    int undone = 0;

    bool New_Game_Allowed() override {
        log << "allowed?";
        return allowed;
    }
    void Before_Start() override { log << "before"; }
    void Start_New_Game() override { log << "new game"; }
    bool Show_Started() override {
        log << "shown";
        return shown;
    }
    void Begin_Play() override { log << "play"; }

    void Begin_Computer_Turn() override { log << "computer begins"; }
    // True asks for another dart. Dart 1 gives true and dart 2 false, so a third is never asked
    // for. Undo's state is logged at the moment of the throw, as it may differ once the turn is
    // over.
    bool Aim_Computer_Dart(const CPU_Player::Turn_Context&, int dart) override {
        log << QStringLiteral("dart %1, undo %2").arg(dart).arg(cmdErase->Enabled() ? "on" : "off");
        return dart < 2;
    }
    void Computer_Turn_Thrown() override { log << "computer done"; }

    int Undo_Rules_Dart() override {
        log << "undo";
        return undone;
    }
    void Dart_Taken_Back() override { log << "taken back"; }

    bool Turn_Result() override {
        log << Busy("result");
        return goesOn;
    }
    bool Show_Next_Thrower() override {
        log << Busy("next");
        return nextGoesOn;
    }
    void Hand_Next_Turn_On() override { log << Busy("hand on"); }

    // Stands in for reading a save: it fills the two fields that a test hands to Restore_Reads.
    // Players count from 1, so slot 0 of names stays empty.
    void Restore_Rules() override {
        log << "rules";
        names = {"", "Ann", "Bob"};
        players = 2;
    }
    void Show_Saved_Options() override { log << "options"; }
    void Show_Saved_Extras() override { log << "extras"; }
    std::array<std::string, 13> names{};
    int players = 0;

    // The line is logged before the throw, so a failing freeze still shows in the log, along with
    // whether the game counted as in progress when the hook ran.
    void Freeze_Game() override {
        log << QStringLiteral("freeze, in progress %1").arg(G_Game.Game_In_Progress);
        if (failsToFreeze) throw AppError(5, QStringLiteral("Freeze"), QStringLiteral("Invalid call"));
    }
    Game_Over_Report End_Report() override {
        log << "report";
        return {};
    }
    void Game_Over_Window() override { log << "window"; }
    void After_Game_Over() override { log << "after"; }

  private:
    // Reads turnBusy_ while the hook is running, which a check after the click couldn't do. The
    // flag prints as 1 or 0, as in "result, busy 1".
    QString Busy(const char* step) const { return QStringLiteral("%1, busy %2").arg(step).arg(turnBusy_); }
};

// Loading_Save lives in a global, so a value left true would outlast this fixture's screen and
// reach the next test.
class GameFlowTest : public Open_Screen_Test<FlowScreen> {
  protected:
    void TearDown() override {
        Open_Screen_Test::TearDown();
        G_Saves.Loading_Save = false;
    }
};

TEST_F(GameFlowTest, StartRunsTheGamesStepsInOrderAndStopsWhereOneSaysSo) {
    struct Case {
        const char* what;
        bool allowed, shown;
        QStringList log;
    };
    const Case cases[] = {
        {"a new game", true, true, {"allowed?", "before", "new game", "shown", "play"}},
        {"the game refuses the new game", false, true, {"allowed?"}},
        {"the screen closed while it showed", true, false, {"allowed?", "before", "new game", "shown"}},
    };
    for (const Case& c : cases) {
        screen.log.clear();
        screen.allowed = c.allowed;
        screen.shown = c.shown;
        // The fixture put the settings panel away, so it is shown again to let each case click
        // START from the same state.
        screen.fraSettings->show();
        screen.lblStart_Click();
        EXPECT_EQ(screen.log, c.log) << c.what;
    }
}

TEST_F(GameFlowTest, EndTurnIsBusyAsTheFlowSaysAndStopsWhereAHookEndsIt) {
    struct Case {
        const char* what;
        bool busyToTheEnd, goesOn, nextGoesOn;
        QStringList log;
    };
    // The first hook runs busy in every case; busyToTheEnd decides only whether the later ones do.
    // A false from a hook cuts the log after its own line: with goesOn false neither "next" nor
    // "hand on" appears.
    const Case cases[] = {
        {"busy for its result", false, true, true, {"result, busy 1", "next, busy 0", "hand on, busy 0"}},
        {"busy to the end", true, true, true, {"result, busy 1", "next, busy 1", "hand on, busy 1"}},
        {"the result ends End Turn", false, false, true, {"result, busy 1"}},
        {"the game ends with the next thrower", true, true, false, {"result, busy 1", "next, busy 1"}},
    };
    for (const Case& c : cases) {
        screen.log.clear();
        screen.flow.busy_to_the_end = c.busyToTheEnd;
        screen.goesOn = c.goesOn;
        screen.nextGoesOn = c.nextGoesOn;
        screen.cmdNext_Click();
        EXPECT_EQ(screen.log, c.log) << c.what;
        // The flag has to be cleared on the early exits too, or a turn stopped by a hook would
        // leave the screen busy.
        EXPECT_FALSE(screen.turnBusy_) << c.what;
    }
    // The last case left goesOn true, so a turn that started would log at least "result". An empty
    // log shows that the refusal comes before the first hook.
    screen.log.clear();
    screen.running = false;
    screen.cmdNext_Click();
    EXPECT_TRUE(screen.log.isEmpty()) << "the game's own state has ended: End Turn is refused";
}

// A screen whose turns end on a card or a pad keeps the shared screen's End Turn and Undo: the turn
// goes to the next player without the game's hooks.
TEST_F(GameFlowTest, AScreenWithoutBoardTurnsKeepsTheSharedEndTurnAndUndo) {
    screen.flow.board_turns = false;
    G_Game.Number_Of_Players = 2;
    G_Game.Current_Player = 1;
    // Player 1 of 2 ends the turn and player 2 is up, while neither this click nor Undo reaches a
    // hook that logs.
    screen.cmdNext_Click();
    screen.cmdErase_Click();
    EXPECT_TRUE(screen.log.isEmpty()) << screen.log.join(", ").toStdString();
    EXPECT_EQ(G_Game.Current_Player, 2);
}

TEST_F(GameFlowTest, UndoAndTheComputersTurnGoThroughTheGamesHooks) {
    for (const int undone : {0, 2}) {
        screen.log.clear();
        screen.undone = undone;
        // Dart number and label are set again on each pass, so both start alike: with 0 the "T20"
        // stays, with 2 it is emptied.
        G_Game.Dart_Number = 3;
        screen.lblDartValue[2]->setText(QStringLiteral("T20"));
        screen.cmdErase_Click();
        const QStringList steps = undone ? QStringList{"undo", "taken back"} : QStringList{"undo"};
        EXPECT_EQ(screen.log, steps) << undone;
        EXPECT_EQ(screen.lblDartValue[2]->text().isEmpty(), undone == 2);
    }
    screen.log.clear();
    // Undo is switched on first, so that "undo off" in the log can come only from the computer's
    // turn and not from an earlier state.
    screen.cmdErase->setEnabledState(true);
    screen.Computers_Turn();
    EXPECT_EQ(screen.log,
              (QStringList{"computer begins", "dart 1, undo off", "dart 2, undo off", "computer done"}))
        << "the aim's false after dart 2 ends the turn";
    screen.log.clear();
    screen.running = false;
    screen.Computers_Turn();
    EXPECT_TRUE(screen.log.isEmpty()) << "no turn for the computer once the game's own state has ended";
}

// The restore reads the rules first, then the options, the boxes of the restored players (those
// beyond them emptied) and the game's extras; a screen that named nothing to restore restores
// nothing.
TEST_F(GameFlowTest, ASavedGameIsRestoredInTheBaseWithTheGamesExtrasOnTop) {
    // This screen never calls Restore_Reads, so its restore answers false and runs no hook. The
    // fixture loads only its own screen, hence the separate Load.
    FlowScreen unnamed;
    unnamed.Load();
    EXPECT_FALSE(unnamed.Restore_From_Save());
    EXPECT_TRUE(unnamed.log.isEmpty());

    // At this point names is still empty and players is 0. Restore_Rules fills them during the
    // restore, so the base must read them after that hook; values taken here would leave the boxes
    // without Ann and Bob.
    screen.Restore_Reads(screen.names, screen.players);
    // All four boxes start with typed text, so the test can tell a box that was emptied from one
    // that was never touched: 1 and 2 must be overwritten, 3 and 4 cleared.
    for (int i = 1; i <= 4; ++i)
        screen.cboPlayer[std::size_t(i)]->setEditText(QStringLiteral("typed %1").arg(i));
    EXPECT_TRUE(screen.Restore_From_Save());
    EXPECT_EQ(screen.log, (QStringList{"rules", "options", "extras"}));
    const QStringList boxes{screen.cboPlayer[1]->currentText(), screen.cboPlayer[2]->currentText(),
                            screen.cboPlayer[3]->currentText(), screen.cboPlayer[4]->currentText()};
    EXPECT_EQ(boxes, (QStringList{"Ann", "Bob", "", ""}));
}

TEST_F(GameFlowTest, TheEndOfAGameRunsTheGamesStepsAndIsReportedUnderItsName) {
    // With stop_play_at_end false, Freeze_Game still sees the game in progress and End Turn ends
    // up locked. With it true, the game is already marked as over when the hook runs, and End Turn
    // stays enabled. Either way the game is no longer in progress afterwards.
    for (const bool stopOnly : {false, true}) {
        screen.log.clear();
        G_Game.Game_In_Progress = true;
        screen.flow.stop_play_at_end = stopOnly;
        // The first pass locks End Turn, so it is enabled again for the second.
        screen.cmdNext->setEnabledState(true);
        screen.Game_Over();
        const QStringList steps{QStringLiteral("freeze, in progress %1").arg(!stopOnly), "report", "window",
                                "after"};
        EXPECT_EQ(screen.log, steps) << stopOnly;
        EXPECT_FALSE(G_Game.Game_In_Progress);
        EXPECT_EQ(screen.cmdNext->Enabled(), stopOnly) << "only Freeze_Play locks End Turn";
    }
    screen.log.clear();
    G_Game.Game_In_Progress = true;
    screen.flow.stop_play_at_end = false;
    screen.failsToFreeze = true;
    screen.flow.game_end_name = QStringLiteral("Game_Over_Shanghai");
    QString body;
    {
        // The script must be in place before Game_Over, because the message is answered while that
        // call is still running. The body is copied out there, before OK closes the window.
        platform::ui::ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            body = m.lblMessageBody->text();
            m.lblOK_Click();
        });
        screen.Game_Over();
    }
    // The error thrown in Freeze_Game doesn't leave Game_Over: it arrives as a message that
    // carries game_end_name and the screen's name.
    EXPECT_TRUE(body.contains("Game_Over_Shanghai in frmTestGame")) << body.toStdString();
    EXPECT_EQ(screen.log, QStringList{"freeze, in progress 1"}) << "nothing runs after the failed step";
}

} // namespace

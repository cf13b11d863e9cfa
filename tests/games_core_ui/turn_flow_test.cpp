// End Turn's guard and error trap and the computer's three darts, shared by the game screens: a
// refused End Turn runs nothing, a running one holds the turn busy, a failed one is reported (and,
// where the game asks, gives End Turn back before the report); the computer's darts lock Undo and
// stop when the game ends.
#include "games_core_ui/open_screen_fixture.h"
#include "games/core/ui/computer_game_screen.h"
#include "platform/ui/modal.h"
#include "shell/game_over_table.h"
#include "shell/ui/frm_message.h"
#include "store/state_game.h"
#include "store/state_records.h"

#include <QApplication>
#include <QPointer>
#include <QStringList>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Opens the base's turn steps to the tests and logs the calls the base makes back into a game.
// Set_Dart_Value and Computers_Turn only log, so no value is written and no computer throws by
// itself; Dart_Landed logs and then lets the base go on.
class TurnFlowScreen : public ComputerGameScreen {
  public:
    explicit TurnFlowScreen(Game_Screen_Info info = Test_Screen_Info())
        : ComputerGameScreen(std::move(info)) {}
    using ComputerGameScreen::End_Turn_Failure;
    using ComputerGameScreen::Hand_Turn_On;
    using ComputerGameScreen::Run_End_Turn;
    using ComputerGameScreen::Run_Game_End;
    using ComputerGameScreen::Throw_Computer_Darts;
    using ComputerGameScreen::turnBusy_;
    QStringList log; // darts landed and dart values set, in order
    // The log entry comes before the base call, so anything the base triggers from there is listed
    // after the landing.
    void Dart_Landed(int& dart, QString& mark) override {
        log << QStringLiteral("landed %1").arg(mark);
        ComputerGameScreen::Dart_Landed(dart, mark);
    }
    void Set_Dart_Value(int dart, const QString& mark) override {
        log << QStringLiteral("value %1 %2").arg(dart).arg(mark);
    }
    void Computers_Turn() override {
        // The state of Undo is read at the moment of the call, which shows whether the lock was
        // already in place when the computer's turn began.
        log << QStringLiteral("computer, undo %1").arg(cmdErase->Enabled() ? "on" : "off");
    }
};

// A screen of the given kind: with or without a board, setting the dart value or not.
Game_Screen_Info Info_With(bool board, bool setsValue) {
    Game_Screen_Info info = Test_Screen_Info();
    info.Has_Board = board;
    info.Computer_Sets_Dart_Value = setsValue;
    return info;
}

using TurnFlowTest = Open_Screen_Test<TurnFlowScreen>;

TEST_F(TurnFlowTest, EndTurnIsRefusedOrRunsWithTheTurnBusy) {
    using Failure = TurnFlowScreen::End_Turn_Failure;
    // The first case is a game in which End Turn may run; each other case changes one condition of
    // it, so a refusal can have only that one cause.
    struct Case {
        const char* what;
        bool busy, gameOn, settings, running, runs;
    };
    const Case cases[] = {
        {"a running game", false, true, false, true, true},
        {"the turn is busy", true, true, false, true, false},
        {"no game in progress", false, false, false, true, false},
        {"the settings panel is open", false, true, true, true, false},
        {"the game's own state has ended", false, true, false, false, false},
    };
    for (const Case& c : cases) {
        // The fixture's screen serves all cases, so every condition is set afresh here and none is
        // left over from the case before.
        screen.turnBusy_ = c.busy;
        G_Game.Game_In_Progress = c.gameOn;
        screen.fraSettings->setVisible(c.settings);
        bool ran = false, busyInside = false;
        // The first argument is the game's own word on whether it still runs. It is checked
        // besides G_Game.Game_In_Progress, and either one being false refuses the turn.
        screen.Run_End_Turn(c.running, Failure::Reported, [&] {
            ran = true;
            busyInside = screen.turnBusy_;
        });
        EXPECT_EQ(ran, c.runs) << c.what;
        if (c.runs) {
            EXPECT_TRUE(busyInside) << "End Turn holds the turn busy";
        }
        // Compared with the starting value and not with false: a refused End Turn must leave the
        // flag set, since it belongs to the turn already running.
        EXPECT_EQ(screen.turnBusy_, c.busy) << c.what << ": the busy flag is put back";
    }
}

TEST_F(TurnFlowTest, AFailedEndTurnIsReportedAndMayGiveEndTurnBack) {
    using Failure = TurnFlowScreen::End_Turn_Failure;
    for (const Failure failure : {Failure::Reported, Failure::Gives_End_Turn_Back}) {
        const bool givesBack = failure == Failure::Gives_End_Turn_Back;
        // Switched on again in each pass, because the pass with Reported leaves it off.
        screen.cmdNext->setEnabledState(true);
        QString title, body;
        bool enabledAtReport = false;
        {
            // The answer to the message has to be queued before End Turn runs, since the report is
            // a modal window and the call does not return until it is closed. The inner block ends
            // the script before the results are checked.
            platform::ui::ModalScript script;
            script.then<frmMessage>([&](frmMessage& m) {
                title = m.lblMessageTitle->text();
                body = m.lblMessageBody->text();
                // Read while the message is open: after the call it could no longer be told
                // whether End Turn came back before or after the report.
                enabledAtReport = screen.cmdNext->Enabled();
                m.lblOK_Click();
            });
            screen.Run_End_Turn(true, failure, [&] {
                // The turn switches End Turn off and then fails, as a real turn can halfway
                // through. The throw skips whatever would have switched it on again, so only the
                // failure handling can do that.
                screen.cmdNext->setEnabledState(false);
                throw AppError(13, QStringLiteral("End_Turn"), QStringLiteral("Type mismatch"));
            });
        }
        EXPECT_EQ(title, "Error");
        // The report names the handler and the screen it failed in. This overload is given no
        // handler name, so it reports under End Turn's own, cmdNext_Click.
        EXPECT_TRUE(body.contains("cmdNext_Click in frmTestGame")) << body.toStdString();
        EXPECT_TRUE(body.contains("Type mismatch")) << body.toStdString();
        EXPECT_EQ(enabledAtReport, givesBack) << "End Turn comes back before the report, where asked";
        EXPECT_EQ(screen.cmdNext->Enabled(), givesBack);
        EXPECT_FALSE(screen.turnBusy_);
    }
}

// A turn that ends on a key, a picker or a pad holds the screen's own busy flag while it runs and
// puts it back after, also when it fails, which is reported under the handler the screen names.
TEST_F(TurnFlowTest, ATurnEndedOffEndTurnHoldsItsFlagAndIsReportedUnderItsHandler) {
    for (const bool fails : {false, true}) {
        bool busy = false, busyInside = false;
        QString body;
        {
            platform::ui::ModalScript script;
            // Only the failing pass queues an answer. In the other pass no message is due, and the
            // body stays empty.
            if (fails)
                script.then<frmMessage>([&](frmMessage& m) {
                    body = m.lblMessageBody->text();
                    m.lblOK_Click();
                });
            // This overload takes the handler's name and a flag by reference, and holds that flag
            // instead of turnBusy_. A game can thus guard its own kind of entry apart from End
            // Turn.
            screen.Run_End_Turn(QStringLiteral("lblInput_Click"), busy, [&] {
                busyInside = busy;
                if (fails) throw AppError(9, QStringLiteral("Pick"), QStringLiteral("Subscript out of range"));
            });
        }
        EXPECT_TRUE(busyInside) << fails;
        EXPECT_FALSE(busy) << fails << ": the flag is put back";
        EXPECT_FALSE(screen.turnBusy_) << "End Turn's own flag is not the one held";
        if (fails) {
            EXPECT_TRUE(body.contains("lblInput_Click in frmTestGame")) << body.toStdString();
            EXPECT_TRUE(body.contains("Subscript out of range")) << body.toStdString();
        } else {
            EXPECT_TRUE(body.isEmpty());
        }
    }
}

TEST_F(TurnFlowTest, ComputerDartsLockUndoAndStopWithTheGame) {
    // Undo starts enabled, so finding it disabled during the darts shows that the throwing locked
    // it.
    screen.cmdErase->setEnabledState(true);
    std::vector<int> darts;
    // Both start true and are combined with && at each dart, so a single dart thrown without the
    // lock or the busy flag leaves them false for good.
    bool undoLocked = true, busy = true;
    // The callback throws one dart and answers whether to go on. The darts count from 1, and the
    // context passed along points back to this screen.
    EXPECT_TRUE(screen.Throw_Computer_Darts([&](const CPU_Player::Turn_Context& context, int d) {
        EXPECT_EQ(context.screen, &screen);
        darts.push_back(d);
        undoLocked = undoLocked && !screen.cmdErase->Enabled();
        busy = busy && screen.turnBusy_;
        return true;
    }));
    EXPECT_EQ(darts, (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(undoLocked);
    EXPECT_TRUE(busy);
    EXPECT_FALSE(screen.turnBusy_);

    darts.clear();
    // Stopping early is not the end of the game: the callback's false skips dart 3, but the call
    // still returns true because the game is running.
    EXPECT_TRUE(screen.Throw_Computer_Darts([&](const CPU_Player::Turn_Context&, int d) {
        darts.push_back(d);
        return d < 2; // the game has no target after dart 2
    }));
    EXPECT_EQ(darts, (std::vector<int>{1, 2}));

    darts.clear();
    EXPECT_FALSE(screen.Throw_Computer_Darts([&](const CPU_Player::Turn_Context&, int d) {
        darts.push_back(d);
        // The callback still answers true here, so it is the game flag, looked at after each dart,
        // that prevents dart 2. The false result tells the caller not to carry on with the turn.
        if (d == 1) G_Game.Game_In_Progress = false; // the game ends
        return true;
    })) << "a turn cut short by the end of the game says so";
    EXPECT_EQ(darts, (std::vector<int>{1}));
}

TEST_F(TurnFlowTest, TheTurnGoesOnToAPersonOrTheComputer) {
    for (const bool computer : {false, true}) {
        screen.log.clear();
        // Undo, End Turn and the mark all start in the opposite state to the one expected, so each
        // check below proves that Hand_Turn_On changed something.
        screen.cmdErase->setEnabledState(computer);
        screen.cmdNext->setEnabledState(false);
        screen.picMark->show();
        EXPECT_TRUE(screen.Hand_Turn_On(computer));
        // The computer plays inside Hand_Turn_On, before it returns, and with Undo already off.
        // For a person nothing is logged.
        EXPECT_EQ(screen.log, computer ? QStringList{"computer, undo off"} : QStringList{});
        EXPECT_EQ(screen.cmdErase->Enabled(), !computer);
        EXPECT_TRUE(screen.cmdNext->Enabled()) << "End Turn comes back while the game runs";
        EXPECT_FALSE(screen.picMark->isVisible());
    }
}

// The end of a game runs the game's steps in the shared order; the report fills the end-of-game
// table (no new record yet) before the window shows, and when the window's wait closed the screen
// nothing runs after it.
TEST_F(TurnFlowTest, TheEndOfAGameRunsInItsOrderAndStopsWithTheScreen) {
    for (const bool closes : {false, true}) {
        // On the heap because the window step may destroy it, and held by a QPointer, which turns
        // null by itself when that happens.
        QPointer<TurnFlowScreen> ending(new TurnFlowScreen);
        ending->Load();
        // Any number but 0 will do; it lets the 0 logged by the window step show that the count
        // was reset before the window.
        G_Records.New_Record_Count = 3;
        QStringList steps;
        // The four callbacks are the game's share: freeze, report, window, hand over. The base
        // fills the end-of-game table from the report between the second and the third, so the
        // window can read it.
        ending->Run_Game_End(QStringLiteral("Game_Over"),
                             {[&] { steps << "freeze"; },
                              [&] {
                                  steps << "report";
                                  Game_Over_Report report;
                                  // Row 0 is a blank, as slots count from 1. The last value of a
                                  // row decides whether that player's statistics are on: Bob's
                                  // false reads as "off" in the table.
                                  report.rows = {{}, {"Ann", 1, 0, 20.5, true}, {"Bob", 0, 1, 12, false}};
                                  report.winner = 1;
                                  report.statCaption = QStringLiteral("MPR");
                                  return report;
                              },
                              [&] {
                                  // Everything is read inside the window step, which proves that
                                  // it was filled by then. The count is 2, so the blank row 0 is
                                  // not taken for a player.
                                  steps << QStringLiteral("window %1 %2 %3 %4 winner %5 new records %6")
                                               .arg(Endgame::Table().Names[1], Endgame::Table().Stats_On[2],
                                                    Endgame::Table().Stat_Caption)
                                               .arg(Endgame::Table().Count)
                                               .arg(Endgame::Table().Winner)
                                               .arg(G_Records.New_Record_Count);
                                  if (!closes) return;
                                  // deleteLater alone would wait for an event loop, which the test
                                  // does not run, so the pending deletions are carried out at
                                  // once. The screen is then gone while Run_Game_End is still on
                                  // the stack, and nothing after the window may touch it.
                                  ending->deleteLater();
                                  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                              },
                              [&] { steps << "hand over"; }});
        QStringList expected{"freeze", "report", "window Ann off MPR 2 winner 1 new records 0"};
        if (!closes) expected << "hand over";
        EXPECT_EQ(steps, expected);
        EXPECT_EQ(ending.isNull(), closes);
        // Deletes the screen that stayed open; after the closing pass the pointer is null and the
        // delete does nothing.
        delete ending.data();
    }
}

TEST_F(TurnFlowTest, ABoardScreenTakesTheComputersDartByTheBoardAndItsValueWhereItsInfoSaysSo) {
    struct Case {
        const char* name;
        bool board, setsValue;
        QStringList log;
    };
    const Case cases[] = {
        {"board, dart value set", true, true, {"landed T20", "value 2 T20"}},
        {"board only", true, false, {"landed T20"}},
        {"no board", false, true, {}},
    };
    for (const Case& c : cases) {
        // Each case needs a screen of its own, since the info is handed over on construction. It
        // hides the fixture's screen of the same name.
        TurnFlowScreen screen(Info_With(c.board, c.setsValue));
        screen.Load();
        screen.show();
        screen.fraSettings->hide();
        CPU_Player::Throw_Result t;
        t.x = 7170;
        t.y = 4139;
        t.ring = QStringLiteral("T");
        t.number = 20;
        t.mark = QStringLiteral("T20");
        // The 2 is the dart's number within the turn, and comes back in "value 2 T20". Without a
        // board nothing is logged, even where the info asks for the dart value.
        screen.Take_Computer_Dart(t, 2);
        EXPECT_EQ(screen.log, c.log) << c.name;
    }
}

} // namespace

#include "around_the_clock_ui/atc_fixture.h"
#include "store/state_achievements.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"

#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "shell/ui/frm_unlocked.h"
#include "shell/ui/themes.h"
#include "store/players_hooks.h"
#include "store/saves.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>

using namespace platform::ui;

namespace {

// Numbers under the visible target markers 1..3 (0 for a hidden marker), read back from their
// places through the marker table.
std::array<int, 3> markerNumbers(const frmATC& s, bool computer = false) {
    std::array<int, 3> out{};
    for (int k = 1; k <= 3; ++k) {
        const QLabel* m = s.lblTarget[size_t(k)];
        if (m->isHidden()) continue;
        for (int n = 1; n <= 21; ++n)
            for (const AtcMarker& a : ATC_Markers(n, computer))
                if (a.target == n && a.marker == 1 && px(a.left) == m->x() && px(a.top) == m->y())
                    out[size_t(k - 1)] = n;
    }
    return out;
}

class AtcGameTest : public AtcScreenTest {
  protected:
    void SetUp() override {
        AtcScreenTest::SetUp();
        givePlayer(QStringLiteral("Anna"));
        givePlayer(QStringLiteral("Bob"));
        givePlayer(QStringLiteral("Cleo"));
    }
};

} // namespace

// A perfect game of Anna against Bob, every dart through the board: three numbers a turn (a sound,
// achievement 5), Bob's three scoreless turns (achievement 36 once), the bull with the third dart
// of round 7 (achievement 6); then the end-of-game window with the MPR column, the record and the
// statistics.
TEST_F(AtcGameTest, PerfectGamePlayedToItsEndThroughTheBoard) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QStringLiteral("Bob")});
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_EQ(s.lblShootingTaget->text(), "1");
    EXPECT_TRUE(s.lblPlayer[2]->isVisible());
    EXPECT_TRUE(s.lblPlayer[3]->isHidden());
    EXPECT_EQ(s.lblPlayer[1]->styleSheet().contains("#00ff00"), true) << "the thrower is green";
    EXPECT_TRUE(s.lblLeader[1]->isVisible() && s.lblLeader[2]->isVisible()) << "everyone leads at the start";
    EXPECT_EQ(markerNumbers(s), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(s.lblTarget[1]->x(), px(13920 + 9080));

    for (int round = 1; round <= 6; ++round) {
        const int n = 3 * round - 2;
        throwDarts({QStringLiteral("S%1").arg(n), QStringLiteral("D%1").arg(n + 1),
                    QStringLiteral("T%1").arg(n + 2)});
        EXPECT_EQ(s.lblShootingTaget->text(), QString::number(n + 3));
        EXPECT_EQ(s.lblPlayerScore[1]->text(), QString::number(n)) << "the label holds the turn's start";
        endTurn();
        EXPECT_EQ(s.lblPlayerScore[1]->text(), QString::number(n + 3));
        EXPECT_EQ(s.lblPlayerNow->text(), "Bob");
        throwDarts({"Miss", "S20"});
        key(Qt::Key_Return); // Enter ends the turn
        EXPECT_EQ(s.game().state().Round_Number, round + 1);
    }
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "19");
    EXPECT_EQ(markerNumbers(s), (std::array<int, 3>{19, 20, 21}));
    EXPECT_TRUE(s.lblLeader[1]->isVisible());
    EXPECT_TRUE(s.lblLeader[2]->isHidden());
    EXPECT_EQ(awards, (QStringList{"Anna:5", "Bob:36"}));
    EXPECT_EQ(game_screen_fixture::historyOf(s).mid(0, 3),
              (QStringList{"P1> S1, D2, T3", "P2> Miss, S20, ", QString(33, QLatin1Char('-'))}));
    // "3 Numbers" after each of Anna's turns, "0 Numbers" after each of Bob's.
    EXPECT_EQ(sound->played().filter(QStringLiteral("Great.wav")).size(), 6)
        << sound->played().join(',').toStdString();
    EXPECT_EQ(sound->played().filter(QStringLiteral("Zero.wav")).size(), 6);

    bool windowShown = false;
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& w) {
        windowShown = true;
        EXPECT_EQ(w.lblAve->text(), "MPR");
        EXPECT_EQ(w.lblGraphPlayer[1]->text(), "Anna");
        EXPECT_EQ(w.lblPlayerWins[1]->text(), "1");
        EXPECT_EQ(w.lblPlayerLoses[2]->text(), "1");
        EXPECT_EQ(Endgame::Table().Average[1], 3.0f); // 21 numbers in 21 darts
        EXPECT_EQ(Endgame::Table().Average[2], 0.0f); // Bob took no number in 18 darts
        EXPECT_FALSE(G_Game.Game_In_Progress);
        w.lblClose_Click();
    });
    script.then<frmNewRecord>([](frmNewRecord& r) {
        EXPECT_TRUE(r.lblRecord->text().startsWith(QStringLiteral("Anna")));
        emit r.lblClose->clicked();
    });
    throwDarts({"S19", "S20", "SB"});
    endTurn();
    settle();
    ASSERT_TRUE(windowShown);
    EXPECT_EQ(script.remaining(), 0);

    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.game().state().Last_Dart_Count, 3);
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "B");
    EXPECT_EQ(s.lblPlayerScore[2]->text(), "1") << "the loser keeps the number he reached";
    EXPECT_FALSE(s.cmdNext->Enabled());
    EXPECT_FALSE(s.cmdErase->Enabled());
    EXPECT_FALSE(s.lblPlayer[1]->styleSheet().contains("#00ff00"));
    EXPECT_EQ(awards, (QStringList{"Anna:5", "Bob:36", "Anna:6"}));

    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Wins")), "1");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("TotalA")), "21");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("TotalB")), "21");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "21");
    EXPECT_EQ(stat(QStringLiteral("Bob"), QStringLiteral("Loses")), "1");
    EXPECT_EQ(stat(QStringLiteral("Bob"), QStringLiteral("TotalB")), "18");
    bool record = false;
    for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
        record = record || line.startsWith(QStringLiteral("ATC Best Out|21|Anna|"));
    EXPECT_TRUE(record);

    // A new START with the same names keeps the tallies and starts everyone at 1.
    start();
    EXPECT_EQ(s.game().state().ATC_Wins[1], 1);
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "1");
    EXPECT_EQ(s.lstHistory->count(), 0);
}

// The order of a turn's darts, undo, the bull only after the 20, and a short turn.
TEST_F(AtcGameTest, EnterThatUnlocksAnAchievementEndsOneTurn) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QStringLiteral("Bob")});
    start();
    // The real achievement popup, a window of its own, closed with Esc.
    File_IO::Unlocked_Popup_Hook() = [this] {
        awards << QStringLiteral("%1:%2").arg(G_Awards.Achievement_Player).arg(G_Awards.Achievement_Id);
        ModalScript answer{[](QWidget& popup) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&popup, &esc);
        }};
        frmUnlocked::Show_Unlocked(G_Game.Current_Form);
    };
    throwDarts({"S1", "S2", "S3"});
    key(Qt::Key_Return);
    settle();
    EXPECT_EQ(awards, QStringList{"Anna:5"}) << "Three in a Row";
    EXPECT_EQ(s.lblPlayerNow->text(), "Bob") << "Bob's turn has not been ended as well";
    EXPECT_EQ(game_screen_fixture::historyOf(s), QStringList{"P1> S1, S2, S3"});
}

TEST_F(AtcGameTest, DartsUndoAndTheBull) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QStringLiteral("Bob")});
    start();
    // S2, S1, S2 from 1: the first dart misses, then 1 and 2 are taken.
    throwDarts({"S2", "S1", "S2"});
    EXPECT_EQ(s.lblShootingTaget->text(), "3");
    // Undo takes dart 3 only and recounts from the turn's start; the right button does the same.
    key(Qt::Key_Backspace);
    EXPECT_EQ(s.lblShootingTaget->text(), "2");
    EXPECT_TRUE(s.lblDartValue[3]->text().isEmpty());
    EXPECT_TRUE(s.imgBarrel[3]->isHidden());
    rightClickBoard();
    EXPECT_EQ(s.lblShootingTaget->text(), "1");
    EXPECT_EQ(G_Game.Dart_Number, 2);
    endTurn(); // after one dart: three darts counted, two empty texts in the history
    EXPECT_EQ(s.game().state().ATC_Darts[1], 3);
    EXPECT_EQ(game_screen_fixture::historyOf(s).last(), "P1> S2, , ");
    endTurn(); // Bob throws nothing

    // Needing 20: "SB" before the 20 is a miss; S20 then "SB" wins with dart 2.
    struct Case {
        const char* name;
        QStringList darts;
        int wins; // finishing dart, 0 for none
    };
    const Case cases[] = {
        {"bull before the 20", {"SB", "S20", "Miss"}, 0},
        {"bull after the 20", {"S20", "SB"}, 2},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(G_Game.Current_Player, 1) << c.name;
        if (s.game().state().Score_Label[1] != 21) correct(QStringLiteral("20"));
        ModalScript script;
        if (c.wins) {
            script.then<frmGameOver>([](frmGameOver& w) { w.lblClose_Click(); });
            script.then([](QWidget& w) { w.close(); }); // the record announcement
        }
        throwDarts(c.darts);
        endTurn();
        if (c.wins) {
            EXPECT_FALSE(G_Game.Game_In_Progress) << c.name;
            EXPECT_EQ(s.game().state().Last_Dart_Count, c.wins) << c.name;
            EXPECT_EQ(s.game().state().ATC_Darts[1], 6 + c.wins) << c.name;
        } else {
            EXPECT_TRUE(G_Game.Game_In_Progress) << c.name;
            EXPECT_EQ(s.lblPlayerScore[1]->text(), "B") << c.name << ": the 20 was taken, the bull is next";
            endTurn(); // Bob
        }
    }
}

// The computer throws its three darts at once, each at the target the darts before it left; the
// user ends its turn.
TEST_F(AtcGameTest, ComputerThrowsAtOnceAndTheUserEndsItsTurn) {
    frmATC& s = openScreen({QStringLiteral("Computer"), QStringLiteral("Anna")});
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2; // a computer that never misses its aim
    start();
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgCPU.toImage());
    EXPECT_FALSE(s.cmdErase->Enabled()) << "no Undo during the computer's turn";
    EXPECT_EQ(markerNumbers(s, true), (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(s.lblTarget[1]->x(), px(13900 + 9080)) << "the computer's markers stand 20 twips further left";
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(s.lblDartValue[size_t(d)]->text(), QStringLiteral("S%1").arg(d));
    EXPECT_EQ(s.lblShootingTaget->text(), "4");
    throwDart(QStringLiteral("T19")); // its turn waits for End Turn: no fourth dart
    EXPECT_EQ(G_Game.Dart_Number, 4);
    endTurn();
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "4");
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgRegular.toImage());
    EXPECT_TRUE(s.cmdErase->Enabled());
    EXPECT_TRUE(awards.isEmpty()) << "the computer earns no achievement";
}

// The number editor: refused values, the bull, the recount of the turn's darts, the leader marks,
// letters typed into it.
TEST_F(AtcGameTest, NumberEditorCorrectsTheThrowersNumber) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QStringLiteral("Bob")});
    start();
    // Only the right button on the thrower's label opens it.
    s.lblPlayerScore_MouseDown(2, 2);
    s.lblPlayerScore_MouseDown(1, 1);
    EXPECT_TRUE(s.picNewScore->isHidden());
    s.lblPlayerScore_MouseDown(1, 2);
    ASSERT_TRUE(s.picNewScore->isVisible());
    EXPECT_EQ(s.txtNewScore->text(), "1");
    EXPECT_FALSE(s.KeyPreview);
    EXPECT_EQ(s.EditIndex, 1);
    s.txtNewScore->setText(QStringLiteral("1x"));
    EXPECT_EQ(s.txtNewScore->text(), "1");
    s.txtNewScore->setText(QStringLiteral("ab"));
    EXPECT_TRUE(s.txtNewScore->text().isEmpty());

    for (const char* bad : {"0", "22"}) {
        s.txtNewScore->setText(QLatin1String(bad));
        ModalScript script;
        script.then<frmMessage>([](frmMessage& m) { m.lblOK_Click(); });
        s.picNewScore->ok->click();
        EXPECT_EQ(G_Popup.Message_Text, "Value must be between 1 - 21.\r\nUse 21 for Bull.") << bad;
        EXPECT_TRUE(s.picNewScore->isVisible()) << bad;
        EXPECT_EQ(s.lblPlayerScore[1]->text(), "1") << bad;
    }

    struct Case {
        const char* value;
        const char* label;
        std::array<int, 3> markers;
    };
    const Case cases[] = {{"21", "B", {21, 0, 0}}, {"20", "20", {20, 21, 0}}, {"9", "9", {9, 10, 11}}};
    for (const Case& c : cases) {
        correct(QLatin1String(c.value));
        EXPECT_TRUE(s.picNewScore->isHidden()) << c.value;
        EXPECT_TRUE(s.KeyPreview) << c.value;
        EXPECT_EQ(s.lblPlayerScore[1]->text(), c.label) << c.value;
        EXPECT_EQ(markerNumbers(s), c.markers) << c.value;
    }
    // Anna on 9 leads alone.
    EXPECT_TRUE(s.lblLeader[1]->isVisible());
    EXPECT_TRUE(s.lblLeader[2]->isHidden());

    // 5 after hitting 5 and 6 in this turn: the darts are replayed on the new number.
    correct(QStringLiteral("5"));
    throwDarts({"S5", "S6"});
    correct(QStringLiteral("5"));
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "5");
    EXPECT_EQ(s.lblShootingTaget->text(), "7");
    // Esc closes only the editor.
    s.lblPlayerScore_MouseDown(1, 2);
    key(Qt::Key_Escape, s.txtNewScore);
    EXPECT_TRUE(s.picNewScore->isHidden());
    EXPECT_FALSE(s.isUnloaded());
    EXPECT_TRUE(s.KeyPreview);
}

// A marker lies over the board: a press, move and release on it throw there; the right button undoes.
TEST_F(AtcGameTest, MarkersPassThePointerToTheBoard) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QStringLiteral("Bob")});
    start();
    correct(QStringLiteral("21"));
    Atc_Target_Marker* bull = s.lblTarget[1];
    ASSERT_TRUE(bull->isVisible());
    // The middle of the marker: the centre of the board.
    const float x = 217, y = 270;
    s.lblTarget_MouseMove(1, 0, 0, x, y);
    EXPECT_EQ(s.lblMark->text().trimmed(), "DB");
    s.lblTarget_MouseDown(1, 1, 0, x, y);
    s.lblTarget_MouseUp(1, 1, 0, x, y);
    EXPECT_EQ(s.lblDartValue[1]->text(), "DB");
    s.lblTarget_MouseUp(1, 2, 0, x, y); // right button: Undo
    EXPECT_TRUE(s.lblDartValue[1]->text().isEmpty());
    s.lblTarget_MouseDown(1, 1, 0, x, y);
    s.lblTarget_MouseUp(1, 1, 0, x, y);
    ModalScript script;
    script.then<frmGameOver>([](frmGameOver& w) { w.lblClose_Click(); });
    script.then([](QWidget& w) { w.close(); }); // the record announcement
    s.lblTarget_MouseUp(1, 4, 0, x, y);         // middle button: End Turn, and the game is won
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.game().state().Last_Dart_Count, 1);
}

TEST_F(AtcGameTest, EmptyBoxesBelowTheLastNamePlayAsPlayerN) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QString(), QStringLiteral("Cleo")});
    // The theme finds every control it colours by name (a missing one would raise an error popup).
    Menus::Set_Form_Colors();
    start();
    EXPECT_EQ(G_Game.Number_Of_Players, 3);
    EXPECT_EQ(s.lblPlayer[2]->text(), "Player 2");
    EXPECT_TRUE(s.lblPlayer[3]->isVisible());
    EXPECT_TRUE(s.lblPlayer[4]->isHidden());
    EXPECT_NEAR(twips(s.lblPlayer[1]->x() + s.lblPlayer[1]->width() / 2), 2767, 20);
    EXPECT_EQ(twips(s.lblPlayer[1]->width()), 3405);
}

TEST_F(AtcGameTest, AProfileOfferOnStartStandsOverNoneOfTheGameBefore) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QStringLiteral("Bob")});
    start();
    throwDarts({QStringLiteral("S1"), QStringLiteral("S2")});
    endTurn();
    ASSERT_GT(s.lstHistory->count(), 0);

    // A new game with a name that has no profile yet: what the board shows while it is offered.
    s.fraSettings->show();
    s.cboPlayer[2]->setEditText(QStringLiteral("Zed"));
    QStringList seen;
    store::Players_Ask_Hook() = [&](const store::Popup_Request& r) {
        QStringList shown;
        for (int i = 1; i <= 12; ++i)
            if (s.lblPlayer[size_t(i)]->isVisible()) shown << s.lblPlayer[size_t(i)]->text();
        seen << r.title + QStringLiteral(": ") + shown.join(QLatin1Char(',')) + QStringLiteral(" | ") +
                    s.lblPlayerNow->text() + QStringLiteral(" | ") + QString::number(s.lstHistory->count()) +
                    (s.imgFlightPlayer->isVisible() || s.picAvatar->isVisible() ? QStringLiteral(" | darts")
                                                                                : QString());
        return Popup_Answer::No;
    };
    start();
    EXPECT_EQ(seen.value(0), QStringLiteral("New Player:  |  | 0"))
        << "no name, thrower or history of the game before";
    EXPECT_EQ(seen.value(1), QStringLiteral("New Player Name: Anna,Zed |  | 0"))
        << "the setup offer stands over the new game's players";
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(s.lblPlayer[2]->text(), QStringLiteral("Zed"));
    EXPECT_TRUE(s.lblPlayer[2]->isVisible()) << "the new game's board follows the offer";
    EXPECT_EQ(s.lblPlayerNow->text(), QStringLiteral("Anna"));
}

TEST_F(AtcGameTest, StartOffersThePlayerSetupForANameThePlayerListLacks) {
    givePlayer(QStringLiteral("Anna"));
    openScreen({QStringLiteral("anna"), QStringLiteral("Zed"), QStringLiteral("Player 3")});
    QStringList asked, opened;
    store::Players_Ask_Hook() = [&](const store::Popup_Request& r) {
        asked << r.title + QStringLiteral(": ") + r.body;
        return r.title == QLatin1String("New Player Name") ? Popup_Answer::Yes : Popup_Answer::No;
    };
    store::Players_Open_Setup_Hook() = [&](const QString& name) { opened << name; };
    start();
    EXPECT_EQ(asked,
              (QStringList{
                  QStringLiteral("New Player: Zed isn't a player yet.\n\nCreate a player profile?"),
                  QStringLiteral("New Player Name: Zed is a New Player.\nDo you want to Add this Player?")}))
        << "a listed name in other capitals and a reserved name are not asked about";
    EXPECT_EQ(opened, QStringList{QStringLiteral("Zed")});
    EXPECT_TRUE(G_Game.Game_In_Progress);
    store::Reset_Players_Hooks();
}

// START asks about each player whose name is not in the list whether to add him through the player
// setup, also after he declined a profile; listed names and "Player n" are not asked about, and Yes
// opens the player setup with the name.
TEST_F(AtcGameTest, StartOffersThePlayerSetupToEveryNameNotInTheList) {
    struct Case {
        const char* what;
        Popup_Answer profile, setup;
        QStringList opened;
    };
    const Case cases[] = {
        {"No to both questions", Popup_Answer::No, Popup_Answer::No, {}},
        {"No to the profile, Yes to the setup", Popup_Answer::No, Popup_Answer::Yes, {"Zed", "Yan"}},
        {"Yes to the profile", Popup_Answer::Yes, Popup_Answer::No, {}},
    };
    const QStringList list = readFile(QStringLiteral("Players/Players.lst"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        File_IO::Reset_Declined_Profiles();
        for (const char* gone : {"Zed", "Yan"})
            QFile::remove(path(QStringLiteral("Players/%1.info").arg(gone)));
        writeFile(QStringLiteral("Players/Players.lst"), list);
        frmATC& s =
            openScreen({QStringLiteral("Anna"), QStringLiteral("Zed"), QString(), QStringLiteral("Yan")});
        QStringList asked, opened;
        store::Players_Ask_Hook() = [&](const store::Popup_Request& r) {
            asked << r.title + QStringLiteral(": ") + r.body;
            return r.title == QLatin1String("New Player Name") ? c.setup : c.profile;
        };
        store::Players_Open_Setup_Hook() = [&](const QString& name) { opened << name; };
        start();
        const QStringList profileQuestions{"New Player: Zed isn't a player yet.\n\nCreate a player profile?",
                                           "New Player: Yan isn't a player yet.\n\nCreate a player profile?"};
        const QStringList setupQuestions{
            "New Player Name: Zed is a New Player.\nDo you want to Add this Player?",
            "New Player Name: Yan is a New Player.\nDo you want to Add this Player?"};
        EXPECT_EQ(asked.filter(QStringLiteral("isn't a player yet")), profileQuestions);
        const QStringList setupAsked = asked.filter(QStringLiteral("New Player Name: "));
        EXPECT_EQ(setupAsked, setupQuestions);
        EXPECT_EQ(asked.indexOf(setupAsked.value(0)), asked.size() - 2)
            << "after the profiles, in player order";
        EXPECT_EQ(opened, c.opened);
        EXPECT_TRUE(G_Game.Game_In_Progress);
        EXPECT_EQ(s.lblPlayer[4]->text(), QStringLiteral("Yan"));
        closeGame();
        store::Reset_Players_Hooks();
    }
}

// Save in the middle of a turn and resume on a fresh screen: the turn's start, the thrower, the
// round; the loaded file is the only game (boxes above its players are emptied).
TEST_F(AtcGameTest, SaveAndResumeRoundTrip) {
    QDir().mkpath(path(QStringLiteral("Saves")));
    openScreen({QStringLiteral("Anna"), QStringLiteral("Bob"), QStringLiteral("Cleo")});
    start();
    throwDarts({"S1", "S2", "S3"});
    endTurn();
    throwDarts({"S1"});
    endTurn();
    endTurn();
    correct(QStringLiteral("21")); // Anna on the bull
    throwDarts({"Miss"});          // a dart of the running turn is not saved
    EXPECT_EQ(saveGame(), "Game Save Description: Anna vs Bob");
    const QString file = File_IO::Save_File_Name(QStringLiteral("ATC"), clock->now());
    const QStringList lines = readFile(QStringLiteral("Saves/") + file);
    ASSERT_EQ(lines.size(), 14) << file.toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Player 1 Score: 21")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Player 1 Throws: 3")));

    closeGame();
    frmATC& r = openScreen({QString(), QString(), QString(), QStringLiteral("Dora")});
    resumeSaved(file);
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_EQ(G_Game.Number_Of_Players, 3);
    EXPECT_EQ(r.game().state().Round_Number, 2);
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_EQ(r.cboPlayer[3]->currentText(), "Cleo");
    EXPECT_TRUE(r.cboPlayer[4]->currentText().isEmpty());
    EXPECT_EQ(r.lblPlayerScore[1]->text(), "B");
    EXPECT_EQ(r.lblPlayerScore[2]->text(), "2");
    EXPECT_EQ(markerNumbers(r), (std::array<int, 3>{21, 0, 0}));
    EXPECT_TRUE(r.lblDartValue[1]->text().isEmpty());
    EXPECT_EQ(r.game().state().ATC_Darts[2], 3);
}

// Beating the computer at level 8 earns 35, 34 and 33 in that order and notes the level beaten;
// the computer's row gets no statistics.
TEST_F(AtcGameTest, BeatingTheComputerAtLevel8) {
    frmATC& s = openScreen({QStringLiteral("Anna"), QStringLiteral("Computer")});
    G_Cpu.CPU_Level = 8;
    start();
    correct(QStringLiteral("21"));
    ModalScript script;
    script.then<frmGameOver>([](frmGameOver& w) {
        EXPECT_FALSE(w.Tick_Shows_On(2));
        w.lblClose_Click();
    });
    script.then([](QWidget& w) { w.close(); }); // the record announcement: out in one dart
    throwDart(QStringLiteral("SB"));
    endTurn();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(awards, (QStringList{"Anna:35", "Anna:34", "Anna:33"}));
    EXPECT_TRUE(
        readFile(QStringLiteral("Players/Anna.stats")).contains(QStringLiteral("Overall|CPU|CPU Level|8|")));
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "1");
    EXPECT_EQ(s.lblPlayerScore[1]->text(), "B");
}

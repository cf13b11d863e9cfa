#include "cricket_ui/cricket_fixture.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_records.h"
#include "store/state_saves.h"
#include "store/state_sounds.h"

#include "games/cricket/ui/cricket_marks_drawing.h"
#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/frm_input.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/players_hooks.h"
#include "store/saves.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

#include <functional>

using namespace platform::ui;

namespace {

bool showsMark(Cricket_Mark_Box* box, CricketMark mark) {
    return box->picture().toImage() == cricket_look::Mark_Picture(mark, box->picture().width()).toImage();
}

class CricketGameTest : public CricketScreenTest {
  protected:
    void SetUp() override {
        CricketScreenTest::SetUp();
        givePlayer(QStringLiteral("Anna"));
        givePlayer(QStringLiteral("Bob"));
    }
};

} // namespace

// A whole game between two people, every dart through the board: a turn that scores on an open
// number, a turn without a hit ("Blanked"), a dart taken back, a score corrected by hand, and the
// win; then the end-of-game window, statistics, the record and the achievements.
TEST_F(CricketGameTest, GamePlayedToItsEndThroughTheBoard) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.lblPlayer[1]->text(), "Anna");
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_TRUE(s.fraSettings->isHidden());
    EXPECT_TRUE(s.lblHide->isHidden());
    EXPECT_TRUE(s.picPlayer1[0]->isEnabled());
    EXPECT_FALSE(s.picPlayer2[0]->isEnabled());

    // Round 1, Anna: three trebles on an open 20 close it and score 120.
    throwDarts({"T20", "T20", "T20"});
    EXPECT_EQ(s.lblDartValue[3]->text(), "T20");
    throwDart(QStringLiteral("T20")); // a fourth dart is refused by the board
    endTurn();
    EXPECT_EQ(s.lblP1Score->text(), "120");
    EXPECT_TRUE(showsMark(s.picPlayer1[0], CricketMark::Closed));
    EXPECT_EQ(s.lblMarksAve[1]->text(), "9.0");
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(s.lblPlayerNow->text(), "Bob");
    EXPECT_FALSE(s.picPlayer1[0]->isEnabled());
    EXPECT_TRUE(s.picPlayer2[0]->isEnabled());
    EXPECT_TRUE(s.lblDartValue[1]->text().isEmpty());
    EXPECT_EQ(awards, (QStringList{"Anna:10", "Anna:23", "Anna:11"}));

    // Bob: nothing on a target.
    throwDarts({"Miss", "S1", "Miss"});
    endTurn();
    EXPECT_EQ(game_screen_fixture::historyOf(s).last(), QString(33, QLatin1Char('-')));
    EXPECT_EQ(s.game().state().Round_Number, 2);

    // Round 2, Anna: a stray dart is taken back with the right button and thrown again.
    throwDarts({"T19", "S5"});
    EXPECT_EQ(G_Game.Dart_Number, 3);
    rightClickBoard();
    EXPECT_EQ(G_Game.Dart_Number, 2);
    EXPECT_TRUE(s.lblDartValue[2]->text().isEmpty());
    EXPECT_TRUE(s.imgBarrel[2]->isHidden());
    throwDarts({"T18", "T17"});
    endTurn();
    // Bob closes 20 (closed by Anna too: no points) and puts two marks on 19.
    throwDarts({"T20", "S19", "S19"});
    endTurn();
    EXPECT_TRUE(s.lblP2Score->text().isEmpty());
    EXPECT_TRUE(showsMark(s.picPlayer2[1], CricketMark::Double));

    // Round 3, Anna: the score is corrected by hand before the turn.
    s.Score_MouseDown(2, 2); // the other player's score: nothing
    EXPECT_TRUE(s.picNewScore->isHidden());
    s.Score_MouseDown(1, 1); // left button: nothing
    EXPECT_TRUE(s.picNewScore->isHidden());
    s.Score_MouseDown(1, 2);
    ASSERT_TRUE(s.picNewScore->isVisible());
    EXPECT_EQ(s.txtNewScore->text(), "120");
    s.txtNewScore->setText(QStringLiteral("0115"));
    key(Qt::Key_Return, s.txtNewScore);
    EXPECT_TRUE(s.picNewScore->isHidden());
    EXPECT_EQ(s.lblP1Score->text(), "115");
    throwDarts({"T16", "T15", "DB"});
    endTurn();
    throwDarts({"Miss", "Miss", "Miss"});
    key(Qt::Key_Return); // Enter ends the turn
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_EQ(s.game().state().Round_Number, 4);

    // Round 4: one dart in the bull closes the last target ahead on points and wins.
    bool windowShown = false;
    ModalScript script;
    script.then<frmGameOverCricket>([&](frmGameOverCricket& w) {
        windowShown = true;
        EXPECT_EQ(w.lblGraphPlayer[1]->text(), "Anna");
        EXPECT_EQ(w.lblPlayerWins[1]->text(), "1");
        EXPECT_EQ(w.lblPlayerLoses[2]->text(), "1");
        EXPECT_EQ(w.lblPlayerAve[1]->text(), "8.1"); // 27 marks in 10 darts
        EXPECT_EQ(twips(w.imgCheckMark->y()), 1515);
        ASSERT_EQ(w.chart().columns.size(), 4u);
        EXPECT_EQ(w.chart().columns[3].p2Text, "0");
        EXPECT_FALSE(w.chart().columns[3].point2.has_value());
        EXPECT_EQ(w.columns()[0].p1->text(), "120");
        EXPECT_EQ(w.columns()[3].lead->text(), "115");
        // Bob's statistics are not written.
        emit w.imgGameOverCheck[2]->clicked();
        EXPECT_EQ(Endgame::Table().Stats_On[2], "off");
        EXPECT_TRUE(G_Game.Game_In_Progress == false);
        key(Qt::Key_Escape, &w);
    });
    script.then<frmNewRecord>([&](frmNewRecord& r) {
        EXPECT_TRUE(r.lblRecord->text().startsWith(QStringLiteral("Anna")));
        emit r.lblClose->clicked();
    });
    throwDart(QStringLiteral("SB"));
    endTurn();
    settle();
    EXPECT_TRUE(windowShown);
    EXPECT_EQ(script.remaining(), 0);

    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_FALSE(s.cmdNext->Enabled());
    EXPECT_FALSE(s.cmdErase->Enabled());
    EXPECT_TRUE(s.lblHide->isVisible());
    EXPECT_FALSE(s.picPlayer1[6]->isEnabled());
    EXPECT_TRUE(s.KeyPreview) << "keys reach the screen again after the window";
    EXPECT_EQ(game_screen_fixture::historyOf(s),
              (QStringList{"P1> T20, T20, T20", "P2> Blanked", QString(33, QLatin1Char('-')),
                           "P1> T19, T18, T17", "P2> T20, S19, S19", QString(33, QLatin1Char('-')),
                           "P1> T16, T15, DB", "P2> Blanked", QString(33, QLatin1Char('-')), "P1> SB"}));

    // Statistics: Anna's written (27 marks that counted, 10 darts), Bob's not.
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Games")), "1");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Wins")), "1");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("TotalA")), "27");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("TotalB")), "10");
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "10");
    EXPECT_EQ(stat(QStringLiteral("Bob"), QStringLiteral("Games")), "0");
    // The Cricket record "Best Out".
    bool record = false;
    for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
        record = record || (line.startsWith(QStringLiteral("Cricket Best Out|10|Anna|")));
    EXPECT_TRUE(record) << readFile(QStringLiteral("Data/Records.txt")).join('\n').toStdString();
    for (int n : {10, 23, 11})
        EXPECT_TRUE(unlocked(QStringLiteral("Anna"), n)) << n;
    EXPECT_FALSE(unlocked(QStringLiteral("Anna"), 12));

    // A new START with the same names keeps the tallies.
    start();
    EXPECT_EQ(s.game().state().Cricket_Wins[1], 1);
    EXPECT_TRUE(s.lblP1Score->text().isEmpty());
    EXPECT_TRUE(showsMark(s.picPlayer1[0], CricketMark::Empty));
    EXPECT_EQ(s.lstHistory->count(), 0);
}

TEST_F(CricketGameTest, EndTurnNeverRunsInsideItselfOrBetweenTheComputersDarts) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    start();
    throwDart(QStringLiteral("S20"));
    // An End Turn asked for while one is running (a waited sound lets events run) does nothing.
    int innerTurns = 0;
    QTimer::singleShot(0, [&] {
        const int before = int(s.game().state().History.size());
        s.cmdNext_Click();
        key(Qt::Key_Return);
        key(Qt::Key_Backspace);
        if (int(s.game().state().History.size()) != before) ++innerTurns;
    });
    G_Sounds.Mute_Sounds = false;
    endTurn();
    settle();
    EXPECT_EQ(innerTurns, 0);
    EXPECT_EQ(s.game().state().History.size(), 1u);
    EXPECT_EQ(G_Game.Current_Player, 2);
}

TEST_F(CricketGameTest, ComputerThrowsAtOnceAndTheUserEndsItsTurn) {
    frmCricket& s = openScreen(QStringLiteral("Computer"), QStringLiteral("Anna"));
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2; // a computer that never misses its aim
    start();
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgCPU.toImage());
    EXPECT_FALSE(s.cmdErase->Enabled()) << "no Undo during the computer's turn";
    // Level on points it takes the first number it has not closed, a single at a time.
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(s.lblDartValue[size_t(d)]->text(), "S20") << "dart " << d;
    EXPECT_EQ(G_Game.Dart_Number, 4);
    // Its turn waits for End Turn: a left click on the board throws nothing more.
    throwDart(QStringLiteral("T19"));
    EXPECT_EQ(G_Game.Dart_Number, 4);
    EXPECT_TRUE(s.game().state().History.empty());
    endTurn();
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgRegular.toImage());
    EXPECT_TRUE(s.cmdErase->Enabled());
    EXPECT_TRUE(showsMark(s.picPlayer1[0], CricketMark::Closed));
}

TEST_F(CricketGameTest, LowerCaseComputerIsAPerson) {
    frmCricket& s = openScreen(QStringLiteral("computer"), QStringLiteral("Anna"));
    start();
    EXPECT_TRUE(s.lblDartValue[1]->text().isEmpty());
    EXPECT_EQ(G_Game.Dart_Number, 1);
    EXPECT_TRUE(s.cmdErase->Enabled());
}

TEST_F(CricketGameTest, MarkPaletteSetsTheThrowersStateOnly) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    start();
    // The other player's box is disabled; a left press opens nothing.
    s.picPlayer_MouseDown(2, 0, 2);
    s.picPlayer_MouseDown(1, 0, 1);
    EXPECT_TRUE(s.picNewMark->isHidden());
    s.picPlayer_MouseDown(1, 3, 2);
    ASSERT_TRUE(s.picNewMark->isVisible());
    EXPECT_EQ(s.Palette_Target(), 3);
    EXPECT_EQ(s.Palette_Selected(), 0);
    struct Case {
        int key;
        int selected;
    } const cases[] = {{Qt::Key_Left, 5}, {Qt::Key_Right, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2}};
    for (const Case& c : cases) {
        key(c.key);
        EXPECT_EQ(s.Palette_Selected(), c.selected) << "key " << c.key;
    }
    key(Qt::Key_Return); // applies "Double", does not end the turn
    EXPECT_TRUE(s.picNewMark->isHidden());
    EXPECT_EQ(s.game().state().Cricket_State[1][3], CricketMark::Double);
    EXPECT_TRUE(showsMark(s.picPlayer1[3], CricketMark::Double));
    EXPECT_EQ(G_Game.Current_Player, 1);
    EXPECT_TRUE(s.game().state().History.empty());

    // Reopened, the selection stays; Esc closes only the palette.
    s.picPlayer_MouseDown(1, 6, 2);
    EXPECT_EQ(s.Palette_Selected(), 2);
    key(Qt::Key_Escape);
    EXPECT_TRUE(s.picNewMark->isHidden());
    EXPECT_FALSE(s.isUnloaded());

    // Every target closed by hand does not end the game: the win is found at the next scoring.
    for (int i = 0; i <= 6; ++i) {
        s.picPlayer_MouseDown(1, i, 2);
        s.Palette_Apply(5);
    }
    EXPECT_TRUE(G_Game.Game_In_Progress);
    ModalScript script;
    script.then<frmGameOverCricket>([](frmGameOverCricket& w) { w.lblClose_Click(); });
    endTurn(); // a "Blanked" turn, level on points: the thrower wins
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.game().state().Cricket_Darts[1], 0) << "no dart thrown in the winning turn";
}

TEST_F(CricketGameTest, ScoreBoxRefusesValuesAbove999AndEmptiesOnZero) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    start();
    s.Score_MouseDown(1, 2);
    s.txtNewScore->setText(QStringLiteral("1000"));
    ModalScript script;
    script.then<frmMessage>([](frmMessage& m) { m.lblOK_Click(); });
    s.picNewScore->ok->click();
    EXPECT_TRUE(s.picNewScore->isVisible()) << "the box stays open for a new value";
    EXPECT_EQ(G_Popup.Message_Text, "Value must be between 0 - 999.");
    s.txtNewScore->setText(QStringLiteral("07"));
    s.picNewScore->ok->click();
    EXPECT_EQ(s.lblP1Score->text(), "7");
    s.Score_MouseDown(1, 2);
    s.txtNewScore->setText(QStringLiteral("0"));
    key(Qt::Key_Return, s.txtNewScore);
    EXPECT_TRUE(s.lblP1Score->text().isEmpty());
    // Typing letters is refused.
    s.Score_MouseDown(1, 2);
    s.txtNewScore->clear();
    key(Qt::Key_A, s.txtNewScore);
    EXPECT_TRUE(s.txtNewScore->text().isEmpty());
    key(Qt::Key_Escape, s.txtNewScore);
    EXPECT_TRUE(s.picNewScore->isHidden());
    EXPECT_TRUE(s.KeyPreview);
}

TEST_F(CricketGameTest, KeysDoNothingWhileTheSettingsPanelShows) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    EXPECT_TRUE(s.fraSettings->isVisible());
    key(Qt::Key_Escape);
    key(Qt::Key_F1);
    EXPECT_FALSE(s.isUnloaded());
    // Typing still reaches the player boxes.
    s.cboPlayer[2]->setEditText(QString());
    s.cboPlayer[2]->setFocus();
    for (int k : {Qt::Key_B, Qt::Key_O, Qt::Key_B}) {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, QString(QChar(k).toLower()));
        QApplication::sendEvent(s.cboPlayer[2]->lineEdit(), &e);
    }
    EXPECT_EQ(s.cboPlayer[2]->currentText(), "bob");
    // Same player twice: START stops.
    s.cboPlayer[2]->setEditText(QStringLiteral(" anna "));
    ModalScript script;
    script.then<frmMessage>([](frmMessage& m) { m.lblOK_Click(); });
    start();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_TRUE(G_Popup.Message_Text.contains(QStringLiteral("more than one player box")));
}

// Save in the middle of a game and resume it on a fresh screen: the same board, thrower and round.
TEST_F(CricketGameTest, SaveAndResumeRoundTrip) {
    QDir().mkpath(path(QStringLiteral("Saves")));
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Bob"));
    start();
    throwDarts({"T20", "T20", "S19"});
    endTurn();
    throwDarts({"D18", "Miss", "Miss"});
    endTurn();
    throwDarts({"S17"});
    endTurn();
    ASSERT_EQ(G_Game.Current_Player, 2);
    ASSERT_EQ(s.game().state().Round_Number, 2);
    const CricketState before = s.game().state();

    EXPECT_EQ(saveGame(), "Game Save Description: Anna vs Bob");
    const QString file = File_IO::Save_File_Name(QStringLiteral("Cricket"), clock->now());
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("Saves/")) + file)) << file.toStdString();

    closeGame();
    frmCricket& r = openScreen(QString(), QString());
    resumeSaved(file);
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    const CricketState& after = r.game().state();
    EXPECT_EQ(after.Cricket_State, before.Cricket_State);
    EXPECT_EQ(after.Score, before.Score);
    EXPECT_EQ(after.Round_Number, 2);
    EXPECT_EQ(after.Current_Player, 2);
    EXPECT_EQ(after.Cricket_Round_Points, before.Cricket_Round_Points);
    EXPECT_EQ(r.cboPlayer[1]->currentText(), "Anna");
    EXPECT_EQ(r.lblPlayerNow->text(), "Bob");
    EXPECT_TRUE(r.picPlayer2[0]->isEnabled());
    EXPECT_EQ(r.lblP1Score->text(), "60");
    EXPECT_TRUE(showsMark(r.picPlayer1[1], CricketMark::Single));
    EXPECT_TRUE(showsMark(r.picPlayer2[2], CricketMark::Double));
    EXPECT_TRUE(awards.isEmpty()) << "a restored score is not announced";
}

TEST_F(CricketGameTest, NoEndTurnOrHumanDartBetweenTheComputersDarts) {
    frmCricket& s = openScreen(QStringLiteral("Computer"), QStringLiteral("Anna"));
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2;
    // The computer's throw lets events run after each dart: whatever arrives then is refused.
    int attempts = 0;
    int ticks = 0;
    std::function<void()> meddle = [&] {
        if (++ticks > 1000) return;
        const bool between = s.game().state().Game_In_Progress && G_Game.Dart_Number >= 2 && G_Game.Dart_Number <= 3;
        if (between) {
            ++attempts;
            s.cmdNext_Click();
            throwDart(QStringLiteral("T19"));
            key(Qt::Key_Backspace);
        }
        if (G_Game.Dart_Number <= 3) QTimer::singleShot(0, meddle);
    };
    QTimer::singleShot(0, meddle);
    start();
    settle();
    EXPECT_GT(attempts, 0);
    EXPECT_TRUE(s.game().state().History.empty());
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(s.lblDartValue[size_t(d)]->text(), "S20") << "dart " << d;
}

TEST_F(CricketGameTest, BeatingTheComputerAtLevel8) {
    frmCricket& s = openScreen(QStringLiteral("Anna"), QStringLiteral("Computer"));
    G_Cpu.CPU_Level = 8;
    start();
    for (int i = 0; i <= 6; ++i) {
        s.picPlayer_MouseDown(1, i, 2);
        s.Palette_Apply(5);
    }
    ModalScript script;
    script.then<frmGameOverCricket>([](frmGameOverCricket& w) {
        EXPECT_FALSE(w.imgGameOverCheck[2]->isEnabled());
        w.lblClose_Click();
    });
    script.then<frmNewRecord>([](frmNewRecord& r) { emit r.lblClose->clicked(); });
    throwDart(QStringLiteral("S1"));
    endTurn();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_EQ(awards, (QStringList{"Anna:35", "Anna:34", "Anna:33"}));
    EXPECT_TRUE(
        readFile(QStringLiteral("Players/Anna.stats")).contains(QStringLiteral("Overall|CPU|CPU Level|8|")));
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "1");
}

TEST_F(CricketGameTest, ComputerWinnerGetsNoRecordAndNoAwards) {
    frmCricket& s = openScreen(QStringLiteral("Computer"), QStringLiteral("Anna"));
    G_Cpu.CPU_Level = 8;
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2;
    start(); // the computer throws S20 three times
    for (int i = 1; i <= 6; ++i) {
        s.picPlayer_MouseDown(1, i, 2);
        s.Palette_Apply(5);
    }
    ModalScript script;
    script.then<frmGameOverCricket>([](frmGameOverCricket& w) { w.lblClose_Click(); });
    endTurn();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_TRUE(awards.isEmpty());
    EXPECT_EQ(G_Records.New_Record_Count, 0);
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("Loses")), "1") << "the human loser's statistics";
    EXPECT_EQ(stat(QStringLiteral("Anna"), QStringLiteral("BestA")), "0");
}

// A name wider than its column stands over it as its heading: no chalk line of the scoreboard runs
// through the names ("Computer", or the widest name a label may take).
TEST_F(CricketGameTest, NoChalkLineRunsThroughANameWiderThanItsColumn) {
    frmCricket& s = openScreen(QStringLiteral("Computer"), QStringLiteral("WWWWWWWWWWW"));
    start();
    const QImage board = s.imgCricketBoard->pixmap().toImage();
    for (int p = 1; p <= 2; ++p) {
        const QLabel* name = s.lblPlayer[size_t(p)];
        SCOPED_TRACE(name->text().toStdString());
        ASSERT_GT(twips(name->width()), frmCricket::kBoxSize) << "the name is wider than its column";
        const QRect area = name->geometry().translated(-s.imgCricketBoard->pos()).intersected(board.rect());
        ASSERT_FALSE(area.isEmpty());
        // A chalk line is a run of light pixels down the whole height of the name's label.
        for (int x = area.left(); x <= area.right(); ++x) {
            int light = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                if (qGray(board.pixel(x, y)) > 150) ++light;
            EXPECT_LT(light, area.height() * 3 / 4) << "a line at x " << x;
        }
    }
}

TEST_F(CricketGameTest, LongNamesShrinkToTheirColumnAndEmptyBoxesArePlayerOneAndTwo) {
    frmCricket& s = openScreen(QStringLiteral("WWWWWWWWWWW"), QString());
    start();
    QLabel* name = s.lblPlayer[1];
    EXPECT_LT(name->font().pointSizeF(), 24);
    EXPECT_LE(twips(name->width()), 2500 + 20 + 60);
    EXPECT_NEAR(twips(name->x() + name->width() / 2), 3740, 20);
    EXPECT_EQ(s.lblPlayer[2]->text(), "Player 2");
    EXPECT_EQ(s.lblPlayer[2]->font().pointSizeF(), 24);
}

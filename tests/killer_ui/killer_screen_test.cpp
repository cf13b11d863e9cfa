#include "killer_ui/killer_fixture.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_saves.h"

#include "board/dartboard.h"
#include "games/killer/killer_save.h"
#include "games/killer/killer_settings.h"
#include "platform/random_source.h"
#include "platform/ui/app_look.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screen_defaults.h"
#include "shell/ui/themes.h"
#include "store/players_hooks.h"
#include "store/saves.h"

#include <QFontInfo>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>

#include <cmath>
#include <cstdlib>

using namespace platform::ui;

namespace {

QString livesShown(const frmKiller& s, int row) { return s.lblLivesLeft[size_t(row)]->accessibleName(); }

// The dots on show, as "number:colour" in list order.
QStringList dotsShown(const frmKiller& s) {
    QStringList out;
    for (const Killer_Board_Marker* d : s.lblDot) {
        if (d->isHidden()) continue;
        const QColor c = d->colour();
        const QString colour = c == QColor(0, 255, 0) ? "green" : c == QColor(255, 0, 0) ? "red" : "yellow";
        // The dot stands on the line from the board's centre towards its number.
        const double dx = d->x() + d->width() / 2.0 - px(14040 + 7200), dy = d->y() + d->height() / 2.0 - px(960 + 7200);
        const int order[20] = {20, 1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5};
        for (int k = 0; k < 20; ++k) {
            const double a = k * 18.0 * M_PI / 180.0;
            const double nx = std::sin(a), ny = -std::cos(a);
            if (std::abs(dx * ny - dy * nx) <= 2.0 && dx * nx + dy * ny > 0)
                out << QStringLiteral("%1:%2").arg(order[k]).arg(colour);
        }
    }
    return out;
}

bool boxIs(const QLabel* l, const char* colour) { return l->styleSheet().contains(QLatin1String(colour)); }

class KillerGameTest : public KillerScreenTest {
protected:
    void SetUp() override {
        KillerScreenTest::SetUp();
        for (const char* n : {"Anna", "Bob", "Cara"}) givePlayer(QString::fromLatin1(n));
    }
    QString recordLine() const {
        for (const QString& line : readFile(QStringLiteral("Data/Records.txt")))
            if (line.startsWith(QStringLiteral("Killer Most Lives Taken|"))) return line;
        return {};
    }
};

} // namespace

// A whole game of three through the board: Anna becomes a Killer with her first dart, takes two
// darts back, puts Bob out, Bob's turn is skipped, and she wins in round 2; the end-of-game window,
// statistics, the record and the achievements follow. A second game on the same screen keeps
// counting the wins by name.
TEST_F(KillerGameTest, GamePlayedToItsEndThroughTheBoard) {
    frmKiller& s = openScreen({"Anna", "Bob", "Cara"}, {"5", "17", "20"});
    s.optLives[0]->setChecked(true); // 2 lives
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_TRUE(s.fraSettings->isHidden());
    EXPECT_EQ(G_Game.Number_Of_Players, 3);
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_EQ(s.lblPlayerScore[2]->text(), "17");
    EXPECT_TRUE(s.lblPlayer[4]->isHidden());
    EXPECT_EQ(s.lblHitsLeftText->text(), "Hits Left");
    EXPECT_EQ(s.lblHitsLeft->text(), "1");
    EXPECT_EQ(livesShown(s, 2), "2 lives");
    EXPECT_EQ(dotsShown(s), (QStringList{"5:green", "17:yellow", "20:yellow"}));

    throwDarts({"D5", "D17", "S17"});
    EXPECT_TRUE(s.lblKiller[1]->isVisible());
    EXPECT_TRUE(boxIs(s.lblPlayerScore[1], "#ff0000")) << "a Killer's number box is red";
    EXPECT_TRUE(boxIs(s.lblPlayer[1], "#00ff00")) << "the thrower's name is green";
    EXPECT_EQ(s.lblHitsLeft->text(), "0");
    EXPECT_EQ(s.lblLivesTaken->text(), "1");
    EXPECT_EQ(livesShown(s, 2), "1 lives");
    EXPECT_EQ(dotsShown(s), (QStringList{"5:green", "17:yellow", "20:yellow"}));

    // Two darts taken back: the right button and Backspace; Bob has both lives again.
    rightClickBoard();
    key(Qt::Key_Backspace);
    EXPECT_EQ(G_Game.Dart_Number, 2);
    EXPECT_TRUE(s.lblDartValue[2]->text().isEmpty());
    EXPECT_TRUE(s.imgBarrel[2]->isHidden());
    EXPECT_EQ(livesShown(s, 2), "2 lives");
    EXPECT_EQ(s.lblLivesTaken->text(), "0");
    throwDarts({"D17", "D17"});
    EXPECT_EQ(livesShown(s, 2), "Skull");
    EXPECT_TRUE(boxIs(s.lblPlayerScore[2], "#404040"));
    EXPECT_FALSE(s.lblKiller[2]->isVisible());
    EXPECT_EQ(dotsShown(s), (QStringList{"5:green", "20:yellow"})) << "the dot of a player who is out goes";
    endTurn();
    EXPECT_EQ(G_Game.Current_Player, 3) << "Bob is out and is passed over";
    EXPECT_EQ(s.lblPlayerNow->text(), "Cara");
    EXPECT_EQ(awards, (QStringList{"Anna:37"}));
    EXPECT_EQ(dotsShown(s), (QStringList{"5:red", "20:green"}));

    throwDarts({"Miss", "S1"});
    key(Qt::Key_Return);
    EXPECT_EQ(s.game().state().Round_Number, 2);
    EXPECT_EQ(G_Game.Current_Player, 1);

    bool windowShown = false;
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& w) {
        windowShown = true;
        EXPECT_EQ(w.lblGraphPlayer[1]->text(), "Anna");
        EXPECT_EQ(w.lblPlayerWins[1]->text(), "1");
        EXPECT_EQ(w.lblPlayerLoses[3]->text(), "1");
        EXPECT_TRUE(w.lblPlayerAve[1]->text().startsWith('4')) << w.lblPlayerAve[1]->text().toStdString();
        EXPECT_EQ(w.lblAve->text(), "Taken");
        emit w.imgGameOverCheck[3]->clicked(); // Cara's statistics are not written
        w.lblClose_Click();
    });
    script.then<frmNewRecord>([](frmNewRecord& r) { emit r.lblClose->clicked(); });
    throwDarts({"D20", "D20"});
    endTurn();
    settle();
    EXPECT_TRUE(windowShown);
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_FALSE(s.cmdNext->Enabled());
    EXPECT_FALSE(s.cmdErase->Enabled());
    EXPECT_FALSE(s.KeyPreview) << "after the game only Esc and Space reach the screen";
    EXPECT_EQ(
        game_screen_fixture::historyOf(s),
        (QStringList{"P1> D5, D17, D17", "P3> Miss, S1, ", QString(33, QLatin1Char('-')), "P1> D20, D20, "}));
    // In the program's sans face, as every other game's history.
    EXPECT_EQ(s.lstHistory->font().family(), platform::ui::sansFamily());
    EXPECT_FALSE(QFontInfo(s.lstHistory->font()).fixedPitch());
    EXPECT_EQ(stat("Anna", "Wins"), "1");
    EXPECT_EQ(stat("Anna", "TotalA"), "4");
    EXPECT_EQ(stat("Anna", "MostA"), "4");
    EXPECT_EQ(stat("Bob", "Loses"), "1");
    EXPECT_EQ(stat("Bob", "TotalB"), "1") << "Bob was out first";
    EXPECT_EQ(stat("Cara", "Games"), "0");
    EXPECT_TRUE(recordLine().startsWith(QStringLiteral("Killer Most Lives Taken|4|Anna|"))) << recordLine().toStdString();
    EXPECT_EQ(awards, (QStringList{"Anna:37", "Anna:39"}));

    // The same names again: the wins and losses by name carry on.
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.lstHistory->count(), 0);
    EXPECT_EQ(livesShown(s, 2), "2 lives");
    throwDarts({"D5", "D17", "D17"});
    endTurn();
    endTurn();
    ModalScript again;
    again.then<frmGameOver>([](frmGameOver& w) {
        EXPECT_EQ(w.lblPlayerWins[1]->text(), "2");
        EXPECT_EQ(w.lblPlayerLoses[2]->text(), "2");
        w.lblClose_Click();
    });
    throwDarts({"D20", "D20"});
    endTurn();
    settle();
    EXPECT_EQ(again.remaining(), 0);
}

TEST_F(KillerGameTest, StartRefusesMissingOrSharedNumbers) {
    struct Case {
        const char* name;
        QStringList names, numbers;
        QString message;
        int box;
    };
    const Case cases[] = {
        {"7 and 07 are one number", {"Anna", "Bob"}, {"7", "07"}, "Anna and Bob both have 7.", 2},
        {"empty box 3 before a named box 5", {"Anna", "Bob", "", "", "Cara"}, {"1", "2", "", "4", "5"},
         "Player 3 needs a number from 1 to 20.", 3},
        {"number above 20", {"Anna", "Bob"}, {"21", "3"}, "Anna needs a number from 1 to 20.", 1},
    };
    for (const Case& c : cases) {
        frmKiller& s = openScreen(c.names, c.numbers);
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            EXPECT_EQ(m.lblMessageTitle->text().trimmed(), "Player Numbers") << c.name;
            m.lblOK_Click();
        });
        start();
        EXPECT_EQ(script.remaining(), 0) << c.name;
        EXPECT_FALSE(G_Game.Game_In_Progress) << c.name;
        EXPECT_TRUE(G_Popup.Message_Text.startsWith(c.message)) << c.name << ": " << G_Popup.Message_Text.toStdString();
        EXPECT_TRUE(s.fraSettings->isVisible()) << c.name;
        EXPECT_EQ(s.focusWidget(), s.txtKillNumber[size_t(c.box)]) << c.name;
        s.Unload();
        settle();
    }
    // Names in boxes 1, 2 and 5: five play, boxes 3 and 4 under their row names.
    frmKiller& s = openScreen({"Anna", "Bob", "", "", "Cara"}, {"1", "2", "3", "4", "5"});
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(G_Game.Number_Of_Players, 5);
    EXPECT_EQ(s.lblPlayer[3]->text(), "Player 3");
    EXPECT_EQ(s.lblPlayer[5]->text(), "Cara");
}

// The screen closed during one of START's popups is gone when the popup returns, and START stops
// there: no panel, no game, no further popup.
TEST_F(KillerGameTest, StartStopsWhenAPopupsWaitClosesTheScreen) {
    struct Case {
        const char* name;
        QStringList names, numbers;
        QString title;
    };
    const Case cases[] = {
        {"shared numbers", {"Anna", "Bob"}, {"7", "07"}, "Player Numbers"},
        {"a player twice", {"Anna", "Anna"}, {"3", "4"}, ""},
    };
    for (const Case& c : cases) {
        QPointer<frmKiller> alive(&openScreen(c.names, c.numbers));
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            if (!c.title.isEmpty()) {
                EXPECT_EQ(m.lblMessageTitle->text().trimmed(), c.title) << c.name;
            }
            const QPointer<frmMessage> popup(&m);
            G_Game.Game_In_Progress = false;
            alive->Unload();
            settle();
            EXPECT_TRUE(alive.isNull()) << c.name << ": the screen goes during the wait";
            if (popup) popup->close();
        });
        start();
        EXPECT_EQ(script.remaining(), 0) << c.name;
        EXPECT_TRUE(alive.isNull()) << c.name;
        EXPECT_FALSE(G_Game.Game_In_Progress) << c.name;
        settle();
    }
}

TEST_F(KillerGameTest, RandomNumbersFillTheEmptyBoxesThenDealAfresh) {
    frmKiller& s = openScreen({"Anna", "Bob", "Cara", "Dan"}, {"3", "4"});
    auto shown = [&] {
        QStringList out;
        for (int i = 1; i <= 5; ++i) out << s.txtKillNumber[size_t(i)]->text();
        return out;
    };
    {
        platform::ScopedRandomSequence random({0.0f});
        s.cmdRandomNumbers->click();
        EXPECT_EQ(shown(), (QStringList{"3", "4", "1", "2", ""}));
        s.cmdRandomNumbers->click();
        EXPECT_EQ(shown(), (QStringList{"1", "2", "3", "4", ""}));
    }
    platform::ScopedRandomSequence random({0.99f});
    s.cmdRandomNumbers->click();
    EXPECT_EQ(shown(), (QStringList{"20", "19", "18", "17", ""}));
}

// The computer throws its three darts at once: at its own number until it is a Killer, then at
// the player with the fewest lives. The user ends its turn; Backspace can still take a dart back.
TEST_F(KillerGameTest, ComputerThrowsAtOnceAndTheUserEndsItsTurn) {
    frmKiller& s = openScreen({"Computer", "Anna"}, {"10", "6"});
    G_Cpu.T_Zone = G_Cpu.S_Zone = G_Cpu.D_Zone = G_Cpu.B_Zone = 2; // a computer that never misses its aim
    start();
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgCPU.toImage());
    EXPECT_FALSE(s.cmdErase->Enabled()) << "no Undo button during the computer's turn";
    for (int d = 1; d <= 3; ++d)
        EXPECT_EQ(s.lblDartValue[size_t(d)]->text(), (QStringList{"D10", "D6", "D6"}[d - 1])) << "dart " << d;
    EXPECT_EQ(livesShown(s, 2), "1 lives");
    throwDart(QStringLiteral("D6")); // the board takes no fourth dart
    EXPECT_EQ(livesShown(s, 2), "1 lives");
    key(Qt::Key_Backspace);
    EXPECT_EQ(livesShown(s, 2), "2 lives");
    EXPECT_TRUE(s.game().state().History.empty()) << "the turn waits for End Turn";
    endTurn();
    EXPECT_EQ(s.lblPlayerNow->text(), "Anna");
    EXPECT_EQ(s.imgDartBoard->picture().toImage(), s.imgRegular.toImage());
    EXPECT_TRUE(s.cmdErase->Enabled());
    EXPECT_TRUE(awards.isEmpty()) << "the computer earns no achievements";

    // With marks to become a Killer, the computer aims at the treble of its own number.
    s.chkBecomeKiller->setChecked(true);
    s.cboBecomeKiller->setCurrentIndex(1); // 3 marks
    start();
    EXPECT_EQ(s.lblHitsLeftText->text(), "Marks Left");
    EXPECT_EQ(s.lblDartValue[1]->text(), "T10");
    EXPECT_EQ(s.lblDartValue[2]->text(), "D6");
}

// Saved after two darts of a turn and resumed on a fresh screen: the turn starts again from its
// start, with the honeymoon life that was given and the first player out kept.
TEST_F(KillerGameTest, SaveAndResumeRoundTrip) {
    QDir().mkpath(path(QStringLiteral("Saves")));
    frmKiller& s = openScreen({"Anna", "Bob", "Cara"}, {"5", "17", "9"});
    s.optLives[0]->setChecked(true); // 2 lives
    s.chkHoneymoonLife->setChecked(true);
    s.optTargetType[0]->setChecked(true);
    start();
    throwDarts({"D5", "D17", "D17"});
    EXPECT_EQ(livesShown(s, 2), "Heart") << "the honeymoon life";
    endTurn();
    endTurn();
    endTurn();
    ASSERT_EQ(s.game().state().Round_Number, 2);
    const KillerSaveData atTurnStart = s.game().Save_Data();
    throwDarts({"D9", "D9"});
    EXPECT_EQ(livesShown(s, 3), "Skull");

    EXPECT_EQ(saveGame(), "Game Save Description: Anna vs Bob +1");
    const QString file = File_IO::Save_File_Name(QStringLiteral("Killer"), clock->now());
    ASSERT_TRUE(QFile::exists(path(QStringLiteral("Saves/")) + file)) << file.toStdString();

    closeGame();
    frmKiller& r = openScreen({});
    resumeSaved(file);
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    KillerSaveData resumed = r.game().Save_Data();
    resumed.description = atTurnStart.description;
    EXPECT_EQ(resumed, atTurnStart);
    EXPECT_EQ(r.cboPlayer[3]->currentText(), "Cara");
    EXPECT_EQ(r.txtKillNumber[2]->text(), "17");
    EXPECT_TRUE(r.chkHoneymoonLife->isChecked());
    EXPECT_TRUE(r.optLives[0]->isChecked());
    EXPECT_EQ(r.lblPlayerNow->text(), "Anna");
    EXPECT_EQ(G_Game.Dart_Number, 1);
    EXPECT_TRUE(r.lblDartValue[1]->text().isEmpty());
    EXPECT_EQ(livesShown(r, 2), "Heart");
    EXPECT_EQ(livesShown(r, 3), "2 lives");
    // Bob is put out for good: the honeymoon life is not given again.
    throwDarts({"D17"});
    EXPECT_EQ(livesShown(r, 2), "Skull");
}

// Friendly fire with the honeymoon life: a Killer hitting their own number in the ring loses a
// life; the thrower who drops to 0 gets the honeymoon life and shows the heart.
TEST_F(KillerGameTest, FriendlyFireAndTheHoneymoonHeart) {
    givePlayer(QStringLiteral("WWWWWWWWWWW"));
    frmKiller& s = openScreen({"Anna", "Bob", "WWWWWWWWWWW"}, {"5", "17", "9"});
    s.optLives[0]->setChecked(true);
    s.chkFriendlyFire->setChecked(true);
    s.chkHoneymoonLife->setChecked(true);
    start();
    EXPECT_LT(s.lblPlayer[3]->font().pointSizeF(), 28) << "a long name shrinks";
    EXPECT_EQ(s.lblPlayer[1]->font().pointSizeF(), 28);
    throwDarts({"D5", "D5"});
    EXPECT_EQ(livesShown(s, 1), "1 lives");
    throwDarts({"D5"});
    EXPECT_EQ(livesShown(s, 1), "Heart");
    endTurn();
    EXPECT_EQ(awards, (QStringList{"Anna:37", "Anna:41"}));
    EXPECT_EQ(G_Game.Current_Player, 2);
}

// The shell finds the panel's controls by name: the saved defaults and the theme colours reach them.
TEST_F(KillerGameTest, SavedDefaultsAndThemeReachThePanel) {
    frmKiller& s = openScreen({"Anna", "Bob"});
    Killer_Defaults().Lives = 5;
    Killer_Defaults().Target = 1;
    Killer_Defaults().Hits = 4;
    Killer_Defaults().Marks = 1;
    Killer_Defaults().Friendly_Fire = 1;
    Killer_Defaults().Random = 1;
    Killer_Defaults().Honeymoon = 0;
    Menus::Get_Defaults(s);
    EXPECT_TRUE(s.optLives[3]->isChecked());
    EXPECT_TRUE(s.optTargetType[1]->isChecked());
    EXPECT_EQ(s.cboBecomeKiller->currentText(), "4");
    EXPECT_TRUE(s.cboBecomeKiller->isEnabled());
    EXPECT_TRUE(s.chkFriendlyFire->isChecked());
    EXPECT_TRUE(s.chkRandomizeStart->isChecked());
    EXPECT_FALSE(s.chkHoneymoonLife->isChecked());
    Menus::Set_Form_Colors(); // an unknown control name would end in the error popup
    s.chkRandomizeStart->setChecked(false);
    s.txtKillNumber[1]->setText(QStringLiteral("1"));
    s.txtKillNumber[2]->setText(QStringLiteral("2"));
    start();
    ASSERT_TRUE(G_Game.Game_In_Progress);
    EXPECT_EQ(s.lblHitsLeftText->text(), "Marks Left");
    EXPECT_EQ(s.lblHitsLeft->text(), "4");
    EXPECT_EQ(livesShown(s, 1), "5 lives");
    throwDarts({"T1", "S1"});
    EXPECT_EQ(s.lblHitsLeft->text(), "0") << "a treble and a single make four marks";
    EXPECT_TRUE(s.lblKiller[1]->isVisible());
}

// A random start changes only the order of the rows: every player keeps their number, and the panel
// follows the new order so that a later START pairs names and numbers as before.
TEST_F(KillerGameTest, RandomStartKeepsEveryPlayersNumber) {
    frmKiller& s = openScreen({"Anna", "Bob", "", "Cara"}, {"5", "17", "3", "9"});
    s.chkRandomizeStart->setChecked(true);
    {
        platform::ScopedRandomSequence random({0.0f});
        start();
    }
    ASSERT_TRUE(G_Game.Game_In_Progress);
    QStringList rows, boxes;
    for (int i = 1; i <= 4; ++i) {
        rows << s.lblPlayer[size_t(i)]->text() + "=" + s.lblPlayerScore[size_t(i)]->text();
        boxes << s.cboPlayer[size_t(i)]->currentText() + "=" + s.txtKillNumber[size_t(i)]->text();
    }
    EXPECT_EQ(rows, (QStringList{"Bob=17", "Player 3=3", "Cara=9", "Anna=5"}));
    EXPECT_EQ(boxes, (QStringList{"Bob=17", "=3", "Cara=9", "Anna=5"}));
    // Without the shuffle the next START keeps the pairs.
    s.chkRandomizeStart->setChecked(false);
    start();
    EXPECT_EQ(s.lblPlayer[4]->text(), "Anna");
    EXPECT_EQ(s.lblPlayerScore[4]->text(), "5");
}

// A press on a target dot throws at the board point under it (outside the doubles: a miss); the
// right button on a dot takes the dart back.
TEST_F(KillerGameTest, TargetDotsPassThePointerToTheBoard) {
    frmKiller& s = openScreen({"Anna", "Bob"}, {"5", "17"});
    start();
    Killer_Board_Marker* dot = s.lblDot.at(1);
    const QPointF centre(dot->width() / 2.0, dot->height() / 2.0);
    auto send = [&](QEvent::Type type, Qt::MouseButton button) {
        QMouseEvent e(type, centre, dot->mapToGlobal(centre), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(dot, &e);
    };
    send(QEvent::MouseMove, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton);
    EXPECT_EQ(s.lblDartValue[1]->text(), "Miss");
    EXPECT_EQ(G_Game.Dart_Number, 2);
    send(QEvent::MouseButtonPress, Qt::RightButton);
    send(QEvent::MouseButtonRelease, Qt::RightButton);
    EXPECT_EQ(G_Game.Dart_Number, 1);
    EXPECT_TRUE(s.lblDartValue[1]->text().isEmpty());
}

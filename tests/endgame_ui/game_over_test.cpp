/*
 * Runs the end-of-game screen in its modal loop and checks what it shows, plays and writes back to
 * the shared game-over table. A test fills Endgame::Table() and G, queues its steps in a
 * ModalScript and calls Show_Game_Over, which returns once the screen has closed, so the steps run
 * inside that call. A step runs after the screen's activation (sound, records, song) has ended;
 * the two tests that press a key during the waited sound therefore use a zero-delay timer. What
 * was played is read from the recorder.
 */
#include "endgame_ui/endgame_fixture.h"

#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/game_over_table.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_new_record.h"
#include "store/saves.h"

#include <QPointer>

using namespace platform::ui;
using platform::SoundChannel;

namespace {

QColor backOf(QLabel* l) {
    return l->palette().color(QPalette::Window);
}
QColor textOf(QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

} // namespace

TEST_F(EndgameTest, GameOverShowsEveryRowWithTicksAndTheWinner) {
    fillTable({"Anna", "Computer", "Player 3", "Bob"}, 4);
    // Rows 2 and 3 keep the averages fillTable gave them, shown as 22 and 23. The 3 for Bob must
    // come out without decimals.
    Endgame::Table().Average[1] = 25.47;
    Endgame::Table().Average[4] = 3;
    // Bob starts "off" so that the click on his box later has something to turn on.
    Endgame::Table().Stats_On[4] = QStringLiteral("off");
    Endgame::Table().Wins[4] = 7;
    Endgame::Table().Losses[4] = 2;
    finishWaitedSounds(true);

    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& s) {
        EXPECT_EQ(s.lblAve->text(), "PPD");
        EXPECT_EQ(s.Height(), 5535);
        // A box is active only for a real player here: Computer and Player 3 are reserved names,
        // so their ticks show off although the table says "on" for them. Bob is the opposite case,
        // active but not ticked.
        const struct Row {
            int row;
            const char* name;
            const char* average;
            bool active;
            bool ticked;
        } rows[] = {
            {1, "Anna", "25.47", true, true},
            {2, "Computer", "22", false, false},
            {3, "Player 3", "23", false, false},
            {4, "Bob", "3", true, false},
        };
        for (const Row& r : rows) {
            EXPECT_EQ(s.lblGraphPlayer[r.row]->text(), r.name) << "row " << r.row;
            EXPECT_EQ(s.lblPlayerAve[r.row]->text(), r.average) << "row " << r.row;
            EXPECT_EQ(s.imgGameOverCheck[r.row]->isEnabled(), r.active) << "row " << r.row;
            EXPECT_EQ(s.Tick_Shows_On(r.row), r.ticked) << "row " << r.row;
        }
        EXPECT_EQ(s.lblPlayerWins[4]->text(), "7");
        EXPECT_EQ(s.lblPlayerLoses[4]->text(), "2");
        // Reserved rows keep their entry; the writer skips them anyway.
        EXPECT_EQ(Endgame::Table().Stats_On[2], "on");
        // Rows 5 to 12 stay hidden for four players.
        EXPECT_TRUE(s.lblGraphPlayer[5]->isHidden());
        EXPECT_TRUE(s.imgGameOverCheck[5]->isHidden());

        // The winner: marker at the top of row 4, its cells green with black text.
        EXPECT_EQ(twips(s.imgCheckMark->y()), 1680 + 3 * 840);
        EXPECT_EQ(backOf(s.lblGraphPlayer[4]), fromBgr(0x50AB8F));
        EXPECT_EQ(textOf(s.lblPlayerAve[4]), QColor(Qt::black));
        // Row 1 is checked beside row 4, so a highlight painted on all rows would fail.
        EXPECT_EQ(backOf(s.lblGraphPlayer[1]), fromBgr(0x000080));
        EXPECT_EQ(textOf(s.lblGraphPlayer[1]), QColor(Qt::white));

        // Ticks: untick Anna, tick Bob, inactive Computer unchanged.
        emit s.imgGameOverCheck[1]->clicked();
        emit s.imgGameOverCheck[4]->clicked();
        // The handler is called directly for row 2, so the handler itself has to leave an inactive
        // row alone.
        s.imgGameOverCheck_Click(2);
        EXPECT_FALSE(s.Tick_Shows_On(1));
        EXPECT_TRUE(s.Tick_Shows_On(4));
        EXPECT_FALSE(s.Tick_Shows_On(2));
        EXPECT_TRUE(s.lblClose->isEnabled()) << "close glyph active after the first activation";
        key(&s, Qt::Key_Escape);
    });
    frmGameOver::Show_Game_Over();

    // Read after the screen has closed, so the test does not settle whether a tick reaches the
    // table on the click or on closing.
    EXPECT_EQ(Endgame::Table().Stats_On[1], "off");
    EXPECT_EQ(Endgame::Table().Stats_On[2], "on");
    EXPECT_EQ(Endgame::Table().Stats_On[4], "on");
    EXPECT_EQ(G.New_Record_Count, 0);
    EXPECT_TRUE(pictureShows.isEmpty());
}

TEST_F(EndgameTest, GameOverTableSizesAndWinners) {
    struct Case {
        const char* name;
        int count;
        int winner;
        int expectedHeight;
        int visibleRows;
        bool marker;
    };
    // At least four rows show, and each row past four adds 840 twips: twelve rows give 5535 + 8 *
    // 840 = 12255. With two or three players the spare rows are visible but their boxes are
    // disabled.
    const Case cases[] = {
        {"two players", 2, 1, 5535, 4, true},
        {"twelve players", 12, 12, 12255, 12, true},
        {"count beyond the twelve rows is cut", 15, 2, 12255, 12, true},
        {"tie: no winner", 4, -1, 5535, 4, false},
        {"winner outside the table", 3, 9, 5535, 4, false},
    };
    finishWaitedSounds(true);
    for (const Case& c : cases) {
        QStringList names;
        for (int i = 1; i <= std::min(c.count, 15); ++i)
            names << QStringLiteral("P%1").arg(i);
        fillTable(names, c.winner);
        // Set after fillTable so that the screen sees the case's own count, 15 included, whatever
        // fillTable stored.
        Endgame::Table().Count = c.count;
        // The recorder is shared by all cases; without this the plays of earlier cases would be
        // counted again below.
        sound->clear();
        giveSong(QStringLiteral("P2"));
        ModalScript script;
        script.then<frmGameOver>([&](frmGameOver& s) {
            EXPECT_EQ(s.Height(), c.expectedHeight) << c.name;
            for (int r = 1; r <= 12; ++r) {
                EXPECT_EQ(s.lblGraphPlayer[r]->isVisible(), r <= c.visibleRows) << c.name << " row " << r;
                EXPECT_EQ(s.imgGameOverCheck[r]->isEnabled(), r <= std::min(c.count, 12))
                    << c.name << " row " << r;
            }
            // The marker counts as shown when its y is not negative, so without a winner it must
            // lie above the top edge.
            EXPECT_EQ(s.imgCheckMark->y() >= 0, c.marker) << c.name;
            int highlighted = 0;
            // Adding up the matches over all twelve rows also catches a second highlighted row,
            // not just a missing one.
            for (int r = 1; r <= 12; ++r)
                highlighted += backOf(s.lblGraphPlayer[r]) == fromBgr(0x50AB8F);
            EXPECT_EQ(highlighted, c.marker ? 1 : 0) << c.name;
            emit s.lblClose->clicked();
        });
        frmGameOver::Show_Game_Over();
        // Only the "Game Over" sound, and a song only for a real winner (P2 has one).
        EXPECT_EQ(sound->played(SoundChannel::Main).size(), 1 + (c.winner == 2 ? 1 : 0)) << c.name;
        // Lets the closed screen be deleted before the next case opens its own.
        settle();
    }
}

TEST_F(EndgameTest, LongNamesShrinkInsideTheCellShortNamesKeepTheirSize) {
    fillTable({"Al", "Maximilianus Wolfgangus"}, 1);
    finishWaitedSounds(true);
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& s) {
        QLabel* shortCell = s.lblGraphPlayer[1];
        QLabel* longCell = s.lblGraphPlayer[2];
        EXPECT_EQ(twips(shortCell->width()), 2880);
        EXPECT_DOUBLE_EQ(shortCell->font().pointSizeF(), 26);
        EXPECT_LT(longCell->font().pointSizeF(), 26);
        EXPECT_LE(twips(longCell->width()), 2880 + 15);
        // Both cells must stay centred on 2520 twips: the short one, 2880 wide, runs from 1080 to
        // 3960. The slack of 15 twips is one pixel at 96 dpi.
        for (QLabel* cell : {shortCell, longCell})
            EXPECT_NEAR(twips(cell->x()) + twips(cell->width()) / 2, 2520, 15) << cell->text().toStdString();
        key(&s, Qt::Key_Escape);
    });
    frmGameOver::Show_Game_Over();
}

TEST_F(EndgameTest, SoundThenRecordsThenSongAndPictureShowAfterClosing) {
    fillTable({"Anna", "Bob"}, 1);
    const QString song = giveSong(QStringLiteral("Anna"));
    // The messages carry CRLF line ends, while the label is expected to show a plain LF.
    G.New_Record_Messages = {QStringLiteral("Anna\r\nHigh Score 180"),
                             QStringLiteral("Anna\r\nPoints Per Dart 45.5")};
    G.New_Record_Count = 2;
    G.Display_Interval = 99;
    finishWaitedSounds(true);

    QStringList mainPlaysWhenRecordsShown;
    ModalScript script;
    // Steps stand in the order the forms open, yet this one finishes last: the record popup opens
    // and closes during this screen's activation, and the step waits for that to end.
    script.then<frmGameOver>([&](frmGameOver& s) {
        EXPECT_EQ(sound->played(SoundChannel::Main).last(), song) << "the song starts after the records";
        key(&s, Qt::Key_Space); // stops the song
        EXPECT_EQ(sound->requests.last().kind, platform::SoundRecorder::Kind::Stop);
        key(&s, Qt::Key_Escape);
    });
    script.then<frmNewRecord>([&](frmNewRecord& r) {
        // Copied while the popup is up, because the song joins the same list later.
        mainPlaysWhenRecordsShown = sound->played(SoundChannel::Main);
        EXPECT_EQ(r.lblRecord->text(), "Anna\nHigh Score 180");
        // With two records the first click moves the same popup on to the second message, and the
        // second click closes it.
        emit r.lblClose->clicked();
        EXPECT_EQ(r.lblRecord->text(), "Anna\nPoints Per Dart 45.5");
        emit r.lblClose->clicked();
    });
    frmGameOver::Show_Game_Over();

    // An ASSERT, since the next lines index the list. Exactly two plays means the song had not
    // started yet.
    ASSERT_EQ(mainPlaysWhenRecordsShown.size(), 2);
    EXPECT_TRUE(mainPlaysWhenRecordsShown[0].endsWith("GameOver.wav"));
    EXPECT_TRUE(mainPlaysWhenRecordsShown[1].endsWith("Record.wav"));
    EXPECT_EQ(G.New_Record_Count, 0);
    EXPECT_EQ(pictureShows.size(), 1) << "Display_Interval 99 shows the picture show after the screen";
}

TEST_F(EndgameTest, MutedScreenPlaysNothingAndSpaceWithoutSongDoesNothing) {
    fillTable({"Anna", "Bob"}, 1);
    giveSong(QStringLiteral("Anna"));
    G.Mute_Sounds = true;
    G.Display_Interval = 15;
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& s) {
        // Switched off so that Space arrives with no song to stop.
        G.Play_Victory_Song = false;
        key(&s, Qt::Key_Space);
        EXPECT_TRUE(s.isVisible());
        key(&s, Qt::Key_Escape);
    });
    frmGameOver::Show_Game_Over();
    // The request list holds stops as well as plays, so its being empty also shows that Space sent
    // no Stop.
    EXPECT_TRUE(sound->requests.isEmpty());
    EXPECT_TRUE(pictureShows.isEmpty());
}

TEST_F(EndgameTest, LoadingDeletesTheRememberedSaves) {
    writeFile(QStringLiteral("Saves/01 03-14-26 08-00 PM.save"), {QStringLiteral("01")});
    const QString save = path(QStringLiteral("Saves/01 03-14-26 08-00 PM.save"));
    File_IO::Remember_Save_File(save);
    // Without this check the test would pass at the end even if the save had never been
    // remembered.
    ASSERT_FALSE(G.Save_File_List.isEmpty());
    fillTable({"Anna", "Bob"}, 1);
    G.Mute_Sounds = true;
    ModalScript script;
    script.then<frmGameOver>([&](frmGameOver& s) { key(&s, Qt::Key_Escape); });
    frmGameOver::Show_Game_Over(nullptr);
    EXPECT_FALSE(QFile::exists(save));
    EXPECT_TRUE(G.Save_File_List.isEmpty());
}

// Esc while the "Game Over" sound is waited for: the screen goes out of sight at once but is
// unloaded only after the wait, and the rest of the sequence (records, song) does not run.
TEST_F(EndgameTest, EscDuringTheWaitedGameOverSoundClosesAfterTheWait) {
    fillTable({"Anna", "Bob"}, 1);
    giveSong(QStringLiteral("Anna"));
    G.New_Record_Messages = {QStringLiteral("Anna\r\nHigh Score 180")};
    G.New_Record_Count = 1;

    // A QPointer turns null when its widget is deleted, which lets the test tell a hidden screen
    // from a deleted one.
    QPointer<frmGameOver> screen;
    // Each flag starts at the value the checks below reject, so the test fails if the timer's code
    // never runs.
    bool aliveAfterEsc = false, unloadedAfterEsc = true, visibleAfterEsc = true;
    // Queued before the screen opens and fired by the event processing of the sound wait.
    // finishWaitedSounds stays off here, so the sound plays until finish() is called below.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmGameOver*>(w)) screen = s;
        ASSERT_TRUE(screen);
        ASSERT_TRUE(G.Sound_Playing) << "Esc must arrive during the wait";
        EXPECT_TRUE(screen->Activation_Running());
        key(screen, Qt::Key_Escape);
        // Carries out pending deletions now, so a screen already marked for deletion would be gone
        // by the next line.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterEsc = !screen.isNull();
        unloadedAfterEsc = screen && screen->isUnloaded();
        visibleAfterEsc = screen && screen->isVisible();
        sound->finish(); // the sound ends
    });
    ModalScript script;
    // This step must never run: the screen closes before its activation has ended.
    script.then<frmGameOver>(
        [&](frmGameOver&) { ADD_FAILURE() << "the screen closed during its activation"; });
    frmGameOver::Show_Game_Over();

    EXPECT_TRUE(aliveAfterEsc);
    EXPECT_FALSE(unloadedAfterEsc);
    EXPECT_FALSE(visibleAfterEsc);
    settle();
    EXPECT_TRUE(screen.isNull()) << "unloaded once the wait was over";
    // The count is cleared although the announcement was never shown.
    EXPECT_EQ(G.New_Record_Count, 0);
    EXPECT_EQ(sound->played(SoundChannel::Main).size(), 1) << "no record sound, no song";
}

// Space stops the main player; a wait for it must end at once instead of running on to its limit.
TEST_F(EndgameTest, SpaceDuringTheWaitedSoundStopsItAndEndsTheWait) {
    // Starts true so that a timer that never reaches the screen fails the test. Nothing here
    // finishes the sound, so Space has to.
    fillTable({"Anna", "Bob"}, 1);
    bool playingAfterSpace = true;
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmGameOver*>(w)) {
                ASSERT_TRUE(G.Sound_Playing);
                key(s, Qt::Key_Space);
                // Read straight after the key, so the flag must drop within the key handling
                // itself, not at some later event.
                playingAfterSpace = G.Sound_Playing;
            }
    });
    ModalScript script;
    // Unlike Esc, Space lets the activation run on to its end, so this step does run and closes
    // the screen.
    script.then<frmGameOver>([&](frmGameOver& s) { key(&s, Qt::Key_Escape); });
    frmGameOver::Show_Game_Over();
    EXPECT_FALSE(playingAfterSpace);
    EXPECT_FALSE(sound->isPlaying());
}

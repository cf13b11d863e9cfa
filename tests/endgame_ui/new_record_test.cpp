/*
 * Checks the popup that announces new records one after another. The popup takes its input from
 * shared state: the messages and their count in G_Records, and the mute flag in G_Sounds. Each
 * test sets these, queues a ModalScript step and calls Show_Modal, which returns when the popup
 * has closed; by then the count must be back at 0. The tests cover both ways out, clicking through
 * the records and closing at once by key, and the running lights.
 */
#include "endgame_ui/endgame_fixture.h"
#include "store/state_records.h"
#include "store/state_sounds.h"

#include "platform/ui/modal.h"
#include "shell/ui/frm_new_record.h"

#include <QPointer>

using namespace platform::ui;
using platform::SoundChannel;

namespace {

// Makes n distinct announcements in the two-line CRLF form; the last one of records(2) is "Holder
// 2", then "Record 2 20".
QStringList records(int n) {
    QStringList out;
    for (int i = 1; i <= n; ++i)
        out << QStringLiteral("Holder %1\r\nRecord %1 %2").arg(i).arg(i * 10);
    return out;
}

} // namespace

TEST_F(EndgameTest, NewRecordGlyphWalksThroughTheRecords) {
    struct Case {
        const char* name;
        int count;
        int messages;
        QStringList glyphs; // glyph on each line shown
    };
    // The glyph is "4" while another record follows and "r" on the last. A count of 5 with two
    // messages must give "4", "r" and stop there, not step past the end of the list.
    const Case cases[] = {
        {"one record", 1, 1, {"r"}},
        {"three records", 3, 3, {"4", "4", "r"}},
        {"count beyond the announcements is cut to them", 5, 2, {"4", "r"}},
    };
    finishWaitedSounds(true);
    for (const Case& c : cases) {
        G_Records.New_Record_Messages = records(c.messages);
        G_Records.New_Record_Count = c.count;
        QStringList glyphs, texts;
        ModalScript script;
        script.then<frmNewRecord>([&](frmNewRecord& r) {
            QPointer<frmNewRecord> alive(&r);
            // The limit of 10 turns a popup that never closes into a failed check instead of an
            // endless loop. The pointer is tested before r is used, because the last click may
            // have deleted the popup.
            for (int i = 0; i < 10 && alive && !r.isUnloaded(); ++i) {
                glyphs << r.lblClose->text();
                texts << r.lblRecord->text();
                emit r.lblClose->clicked();
            }
        });
        // The test does not delete the popup: once closed it goes when deferred deletions run,
        // which settle() below sees to.
        Show_Modal(new frmNewRecord);
        EXPECT_EQ(glyphs, c.glyphs) << c.name;
        ASSERT_EQ(texts.size(), c.glyphs.size()) << c.name;
        for (int i = 0; i < texts.size(); ++i)
            EXPECT_EQ(texts[i], QStringLiteral("Holder %1\nRecord %1 %2").arg(i + 1).arg((i + 1) * 10))
                << c.name;
        EXPECT_EQ(G_Records.New_Record_Count, 0) << c.name;
        EXPECT_FALSE(G_Sounds.Sound_Playing) << c.name;
        EXPECT_EQ(sound->requests.last().kind, platform::SoundRecorder::Kind::Stop)
            << c.name << ": the last click stops the sound";
        settle();
    }
}

TEST_F(EndgameTest, NewRecordKeysCloseAtOnce) {
    finishWaitedSounds(true);
    // Return and Enter are separate key codes in Qt, for the main keyboard and the keypad, so both
    // are tried.
    for (int k : {int(Qt::Key_Escape), int(Qt::Key_Space), int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        G_Records.New_Record_Messages = records(3);
        G_Records.New_Record_Count = 3;
        sound->clear();
        ModalScript script;
        script.then<frmNewRecord>([&](frmNewRecord& r) {
            key(&r, Qt::Key_A);
            EXPECT_TRUE(r.isVisible()) << "other keys do nothing";
            key(&r, k);
            // A key drops all three announcements together, where a click would have moved on to
            // the second.
            EXPECT_TRUE(r.lblRecord->text().isEmpty());
        });
        Show_Modal(new frmNewRecord);
        EXPECT_EQ(G_Records.New_Record_Count, 0) << k;
        // The keys leave the sound player alone.
        EXPECT_NE(sound->requests.last().kind, platform::SoundRecorder::Kind::Stop) << k;
        settle();
    }
}

TEST_F(EndgameTest, NewRecordLightsRunRoundAndMutedPlaysNothing) {
    // Muted, so the activation has no sound to wait for.
    G_Sounds.Mute_Sounds = true;
    G_Records.New_Record_Messages = records(1);
    G_Records.New_Record_Count = 1;
    ModalScript script;
    script.then<frmNewRecord>([&](frmNewRecord& r) {
        EXPECT_TRUE(r.Timer1->isActive());
        EXPECT_EQ(r.Timer1->interval(), 100);
        // Loaded: the right side one step ahead of the others; the first step aligns them.
        EXPECT_EQ(frmNewRecord::Visible_Strip(r.picT), 0);
        EXPECT_EQ(frmNewRecord::Visible_Strip(r.picR), 1);
        // The strips go round 0, 1, 2. The top goes from 0 to 1 on the first step while the right
        // side, already at 1, stays there, so a step must put all four sides on one shared
        // position, not advance each by itself. The handler is called directly to avoid waiting
        // for the timer.
        for (int expected : {1, 2, 0, 1}) {
            r.Timer1_Timer();
            for (const auto* side : {&r.picT, &r.picB, &r.picL, &r.picR})
                EXPECT_EQ(frmNewRecord::Visible_Strip(*side), expected);
        }
        emit r.lblClose->clicked();
    });
    Show_Modal(new frmNewRecord);
    EXPECT_TRUE(sound->played(SoundChannel::Main).isEmpty());
}

// Esc while the "Set Record" sound is waited for: out of sight at once, unloaded after the wait.
TEST_F(EndgameTest, EscDuringTheWaitedRecordSoundClosesAfterTheWait) {
    // Two records, so that Esc has one still unseen to drop as well.
    G_Records.New_Record_Messages = records(2);
    G_Records.New_Record_Count = 2;
    QPointer<frmNewRecord> popup;
    bool aliveAfterEsc = false, unloadedAfterEsc = true;
    // Fires while Show_Modal waits for the sound, before any script step could run.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<frmNewRecord*>(w)) popup = p;
        ASSERT_TRUE(popup);
        ASSERT_TRUE(G_Sounds.Sound_Playing);
        key(popup, Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        aliveAfterEsc = !popup.isNull();
        unloadedAfterEsc = popup && popup->isUnloaded();
        EXPECT_TRUE(popup && popup->isHidden());
        sound->finish();
    });
    ModalScript script;
    script.then<frmNewRecord>(
        [&](frmNewRecord&) { ADD_FAILURE() << "the popup closed during its activation"; });
    Show_Modal(new frmNewRecord);
    EXPECT_TRUE(aliveAfterEsc);
    EXPECT_FALSE(unloadedAfterEsc);
    EXPECT_EQ(G_Records.New_Record_Count, 0);
    // The deletion is deferred, so the popup is gone only after this.
    settle();
    EXPECT_TRUE(popup.isNull());
}

// The hidden sound player: waits and their clearing of Sound_Playing, mute, victory songs, the
// achievement sound, the error path, and the hand-over from the sound requests.
#include "info_fixture.h"
#include "store/state_sounds.h"

#include "platform/app_error.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_music.h"
#include "store/sound_requests.h"

#include <QPointer>

using platform::SoundChannel;
using platform::SoundRecorder;

namespace {

class SoundPlayerTest : public InfoTest {
protected:
    void SetUp() override {
        InfoTest::SetUp();
        // The files have to exist, because a request for a missing file plays nothing. Their
        // content does not matter, as the recorder just notes the paths.
        touch(QStringLiteral("Sounds/Long.mp3"));
        touch(QStringLiteral("Sounds/Other.mp3"));
        touch(QStringLiteral("Sounds/Song.ogg"));
        touch(QStringLiteral("Sounds/Song2.ogg"));
        touch(QStringLiteral("Sounds/Unlocked.wav"));
    }
    void TearDown() override {
        // The player is detached before the window is deleted, so that sound requests keep no
        // player from this test. Loaded() is asked rather than Get(), which would create a window
        // just to delete it.
        File_IO::Set_Sound_Player(nullptr);
        if (frmMusic* w = frmMusic::Loaded()) delete w;
        InfoTest::TearDown();
    }
    QString sounds(const char* name) const { return path(QStringLiteral("Sounds/") + QLatin1String(name)); }
};

TEST_F(SoundPlayerTest, WaitedSoundEndsWhenThePlayFinishes) {
    bool setDuringWait = false;
    // onSleep is given the total time slept so far, so a hook can act at a chosen moment of the
    // wait. No real time passes.
    clock->onSleep = [&](qint64 ms) {
        // The flag is clear again once the call returns, so it can be seen set only from inside
        // the wait.
        if (ms == 1000) setDuringWait = G_Sounds.Sound_Playing;
        if (ms == 2000) sound->finish();
    };
    frmMusic::Get().play_sound_bank(sounds("Long.mp3"), true);
    EXPECT_TRUE(setDuringWait);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(clock->slept, 2000) << "the call returns at the first test after the done handler";
    EXPECT_EQ(sound->played(), QStringList{sounds("Long.mp3")});
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(SoundPlayerTest, WaitGivesUpAfterFifteenSecondsWhileTheSoundPlaysOn) {
    // Nothing finishes the sound here, so the wait runs to its own limit of 15 seconds. The upper
    // bound of 15020 leaves room for the last sleep step beyond it.
    frmMusic::Get().play_sound_bank(sounds("Long.mp3"), true);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_GT(clock->slept, 15000);
    EXPECT_LE(clock->slept, 15020);
    EXPECT_TRUE(sound->isPlaying()) << "the long sound is not cut off";
}

TEST_F(SoundPlayerTest, WaitSpanningMidnightEndsAtTheFirstTestAfterIt) {
    // Midnight is 1005 ms away. The wait has to end at 1010 ms, when the clock reads 5 ms past
    // midnight, and not run on for its full 15 seconds.
    clock->setNow(QDateTime(QDate(2026, 3, 14), QTime(23, 59, 58, 995)));
    frmMusic::Get().play_sound_bank(sounds("Long.mp3"), true);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(clock->slept, 1010);
}

TEST_F(SoundPlayerTest, RequestsThatPlayNothingReturnAtOnceWithTheFlagClear) {
    struct Case {
        const char* name;
        const char* file;
        bool mute;
    };
    const Case cases[] = {
        {"missing file", "Sounds/Missing.mp3", false},
        {"muted", "Sounds/Long.mp3", true},
        {"empty path", "", false},
    };
    for (const Case& c : cases) {
        sound->clear();
        clock->slept = 0;
        G_Sounds.Mute_Sounds = c.mute;
        G_Sounds.Sound_Playing = true;  // left over: the call clears it first
        // The empty case is passed as an empty string and does not go through path(), which is
        // meant for names inside the test folder.
        frmMusic::Get().play_sound_bank(*c.file ? path(QString::fromLatin1(c.file)) : QString(), true);
        EXPECT_FALSE(G_Sounds.Sound_Playing) << c.name;
        EXPECT_EQ(clock->slept, 0) << c.name;
        EXPECT_TRUE(sound->played().isEmpty()) << c.name;
    }
}

TEST_F(SoundPlayerTest, UnwaitedSoundReturnsAtOnceAndItsEndClosesThePlayer) {
    frmMusic::Get().play_sound_bank(sounds("Long.mp3"), false);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(clock->slept, 0);
    ASSERT_TRUE(sound->isPlaying());
    // Close first, then open and play.
    ASSERT_GE(sound->requests.size(), 2);
    EXPECT_EQ(sound->requests.at(sound->requests.size() - 2).kind, SoundRecorder::Kind::Stop);
    sound->clear();
    // An unwaited sound leaves the flag clear, so it is set by hand to show that the end of the
    // sound clears it. The recording was emptied first, which leaves the closing stop as the sole
    // request.
    G_Sounds.Sound_Playing = true;
    sound->finish();
    EXPECT_FALSE(G_Sounds.Sound_Playing) << "the done handler clears the flag";
    EXPECT_EQ(sound->requests, (QList<SoundRecorder::Request>{{SoundRecorder::Kind::Stop, {}, SoundChannel::Main}}));
}

TEST_F(SoundPlayerTest, ASecondSoundDuringAWaitReplacesTheFirstAndEndsItsWait) {
    clock->onSleep = [&](qint64 ms) {
        // The second call runs inside the first one's wait. It clears Sound_Playing, the first
        // wait sees that at its next test, and so it returns at 500 ms and not after 15 seconds.
        if (ms == 500) frmMusic::Get().play_sound_bank(sounds("Other.mp3"), false);
    };
    frmMusic::Get().play_sound_bank(sounds("Long.mp3"), true);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(clock->slept, 500);
    EXPECT_EQ(sound->played(), (QStringList{sounds("Long.mp3"), sounds("Other.mp3")}));
}

TEST_F(SoundPlayerTest, ShutDownDuringAWaitDestroysTheWindowSafely) {
    QPointer<frmMusic> w = &frmMusic::Get();
    clock->onSleep = [&](qint64 ms) {
        if (ms == 300) {
            G_Sounds.Sound_Playing = false;  // shut-down clears the flag and unloads every window
            // The window is deleted while its own play_sound_bank is still running. After each
            // sleep that method must not touch the window's members unless it knows that the
            // window still exists.
            delete w.data();
        }
    };
    w->play_sound_bank(sounds("Long.mp3"), true);
    EXPECT_TRUE(w.isNull());
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(clock->slept, 300);
    // The next request loads the window afresh.
    frmMusic::Get().play_sound_bank(sounds("Other.mp3"), false);
    EXPECT_EQ(sound->played().last(), sounds("Other.mp3"));
}

TEST_F(SoundPlayerTest, AFileThatCannotPlayDoesNotHoldTheGame) {
    // The recorder is told to refuse this path. No end would ever be reported for such a sound, so
    // the call must return without waiting, which the slept time of 0 shows.
    sound->failingPaths.insert(sounds("Long.mp3"));
    frmMusic::Get().play_sound_bank(sounds("Long.mp3"), true);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(clock->slept, 0);
}

TEST_F(SoundPlayerTest, VictorySongComesFromTheLastSongLineOfTheProfile) {
    // The second song line is written in another letter case and with backslashes, yet it has to
    // lead to Song2.ogg, the name the file has on the disk.
    writeFile(QStringLiteral("Players/Anna.info"),
              {QStringLiteral("Name: Anna"), QStringLiteral("Song: ") + sounds("Song.ogg"),
               QStringLiteral("Song: ") + sounds("song2.ogg").replace(QLatin1Char('/'), QLatin1Char('\\'))});
    writeFile(QStringLiteral("Players/Bert.info"), {QStringLiteral("Song: ") + sounds("Song2.ogg")});
    writeFile(QStringLiteral("Players/NoSong.info"), {QStringLiteral("Name: NoSong")});
    writeFile(QStringLiteral("Players/Gone.info"), {QStringLiteral("Song: ") + sounds("Gone.ogg")});
    struct Case {
        const char* player;
        QString expected;  // empty: nothing plays
        bool mute = false;
    };
    // Apart from the plain case nothing may play: no song line, a song file that does not exist,
    // no profile, a name with path parts that would lead back to Bert's profile, and mute.
    const Case cases[] = {
        {"Bert", sounds("Song2.ogg")},
        {"NoSong", {}},
        {"Gone", {}},
        {"Nobody", {}},
        {"../Players/Bert", {}},
        {"Bert", {}, true},
    };
    for (const Case& c : cases) {
        sound->clear();
        G_Sounds.Mute_Sounds = c.mute;
        // Set beforehand, so that a song that cleared the flag would be noticed.
        G_Sounds.Sound_Playing = true;
        frmMusic::Get().play_winning_song(QString::fromLatin1(c.player));
        EXPECT_TRUE(G_Sounds.Sound_Playing) << c.player << ": a song never touches the flag";
        EXPECT_EQ(sound->played(), c.expected.isEmpty() ? QStringList{} : QStringList{c.expected}) << c.player;
    }
    // Two song lines: the last one wins (stored with "\" separators and another letter case).
    sound->clear();
    // The last case above has left the sounds muted, and Anna's song would not play.
    G_Sounds.Mute_Sounds = false;
    frmMusic::Get().play_winning_song(QStringLiteral("Anna"));
    ASSERT_EQ(sound->played().size(), 1);
    EXPECT_TRUE(sound->played().first().endsWith(QLatin1String("Song2.ogg"))) << sound->played().first().toStdString();
}

TEST_F(SoundPlayerTest, AchievementSoundPlaysAlongsideTheSongAndPopupSoundsEndIt) {
    writeFile(QStringLiteral("Players/Anna.info"), {QStringLiteral("Song: ") + sounds("Song.ogg")});
    Install_Sound_Player();
    frmMusic::Get().play_winning_song(QStringLiteral("Anna"));
    // The achievement sound goes to the second channel, so the song on the main channel plays on.
    // The popup sound below uses the main channel and takes the song's place.
    frmMusic::Get().play_unlocked(sounds("Unlocked.wav"));
    EXPECT_TRUE(sound->isPlaying(SoundChannel::Main)) << "the achievement sound does not stop the song";
    EXPECT_EQ(sound->played(SoundChannel::Second), QStringList{sounds("Unlocked.wav")});
    // A popup's sound takes the main player.
    File_IO::Current_Sound_Player().play_sound_bank(sounds("Other.mp3"), false);
    EXPECT_EQ(sound->played(SoundChannel::Main), (QStringList{sounds("Song.ogg"), sounds("Other.mp3")}));
    // Muted, nothing of the three plays.
    sound->clear();
    G_Sounds.Mute_Sounds = true;
    frmMusic::Get().play_unlocked(sounds("Unlocked.wav"));
    frmMusic::Get().play_winning_song(QStringLiteral("Anna"));
    EXPECT_TRUE(sound->played(SoundChannel::Second).isEmpty());
    EXPECT_TRUE(sound->played(SoundChannel::Main).isEmpty());
}

TEST_F(SoundPlayerTest, SoundRequestsHandWaitedAndNonWavSoundsToTheWindow) {
    Install_Sound_Player();
    G_Sounds.Sound_Events[9] = {QStringLiteral("Start Up"), QStringLiteral("Dart"), QStringLiteral("Set Record"),
                         QStringLiteral("Game Over"), QStringLiteral("Keyboard")};
    // A file belongs to the event with the same index, so slot 3 is Game Over and slot 0 is Start
    // Up. The stored name ends in one extra character, which must be gone from the path that is
    // played.
    G_Sounds.Sound_Files[9][3] = sounds("Long.mp3") + QLatin1Char('X');
    G_Sounds.Sound_Files[9][0] = sounds("Unlocked.wav") + QLatin1Char('X');
    clock->onSleep = [&](qint64 ms) {
        if (ms == 3000) sound->finish();
    };
    File_IO::Play_Sound(QStringLiteral("Other"), QStringLiteral("Game Over"), true);
    EXPECT_EQ(clock->slept, 3000) << "the request waited through the sound player";
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(sound->played(), QStringList{sounds("Long.mp3")});
    // A waited WAV plays through the player as well; an unwaited WAV does not.
    sound->clear();
    clock->slept = 0;
    // Without the hook nothing finishes the sound, so the waited request at the end runs to the
    // limit of 15 seconds.
    clock->onSleep = nullptr;
    File_IO::Play_Sound(QStringLiteral("Other"), QStringLiteral("Start Up"), false);
    EXPECT_TRUE(sound->played().isEmpty());
    // An unwaited WAV is noted in a list of its own and does not go through the player window. The
    // same file with a wait does, as the next request shows.
    EXPECT_EQ(sound->playedWavs().size(), 1);
    File_IO::Play_Sound(QStringLiteral("Other"), QStringLiteral("Start Up"), true);
    EXPECT_EQ(sound->played(), QStringList{sounds("Unlocked.wav")});
    EXPECT_GT(clock->slept, 15000);
}

// A sound output that fails inside play(), as a broken audio layer could.
class ThrowingSound : public platform::SoundRecorder {
public:
    bool play(const QString&, Finished, SoundChannel) override { throw AppError(5, "play", "Invalid call"); }
};

TEST_F(SoundPlayerTest, AnErrorShowsTheRedErrorPopupAndLeavesTheFlagClear) {
    // setSound hands back the output used so far. It is kept alive here and put back at the end,
    // so that the fixture's tear-down finds it again.
    auto previous = platform::setSound(std::make_unique<ThrowingSound>());
    // The error popup's own chime (shipped in the program folder) fails as well: it stays silent
    // rather than open a second error popup, whichever sound player the popups use.
    for (const bool installed : {false, true}) {
        if (installed) Install_Sound_Player();
        QString title, body;
        {
            // The script holds a single step. A second popup, such as one caused by the failing
            // chime, would go unanswered and fail the test.
            platform::ui::ModalScript script;
            script.then<frmMessage>([&](frmMessage& m) {
                title = m.lblMessageTitle->text();
                body = m.lblMessageBody->text();
                // Checked while the popup is open, since after the call the flag would be clear in
                // either order.
                EXPECT_FALSE(G_Sounds.Sound_Playing) << "cleared before the popup shows";
                m.lblOK_Click();
            });
            frmMusic::Get().play_sound_bank(sounds("Long.mp3"), true);
            EXPECT_EQ(script.remaining(), 0);
        }
        EXPECT_EQ(title, QStringLiteral("Error")) << installed;
        EXPECT_TRUE(body.contains(QStringLiteral("play_sound_bank in frmMusic"))) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("Invalid call")));
        EXPECT_FALSE(G_Sounds.Sound_Playing);
    }
    platform::setSound(std::move(previous));
}

} // namespace

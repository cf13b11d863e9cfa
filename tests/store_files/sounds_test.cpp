// Data/Sounds.txt and the sound requests.
#include "../support/shared_state_reset.h"
#include "store/state_sounds.h"
#include "store_files_fixture.h"
#include "support/shared_state_reset.h"

#include "platform/sound_recorder.h"
#include "store/merge.h"
#include "store/sound_requests.h"
#include "store/sounds_file.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTimer>

using platform::ScopedSoundRecorder;
using platform::SoundChannel;
using platform::SoundRecorder;
using Kind = SoundRecorder::Kind;

using SoundsFileTest = StoreFilesTest;

// Runs the shipped template through the same two calls the program uses: the merge creates the
// data file in the temporary program folder and the load reads it. The tables are indexed by
// section slot and then row, so [9][1] is the second row of the "Other" section and slot 10 is
// "Killer".
TEST_F(SoundsFileTest, ShippedTemplateLoadsIntoTablesAndScreen) {
    File_IO::Merge_All_Defaults();
    File_IO::Load_Sounds();
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(G_Sounds.Sound_Events[9][1], "Dart");
    // The final "X" is the on mark. The table keeps the switch inside the path string, so code
    // that opens the file must cut off that last character first.
    EXPECT_EQ(G_Sounds.Sound_Files[9][1], path("Sounds/Dart.wav") + "X"); // relative path made full
    EXPECT_EQ(G_Sounds.Sound_Events[10][0], "Killer Start");
    EXPECT_FALSE(G_Sounds.Mute_Sounds);
    EXPECT_TRUE(G_Sounds.Play_Victory_Song);
    // The screen holds the same entry split up: a table value ending in "Sounds/Dart.wavX" becomes
    // the bare name "Dart.wav" plus a separate on flag.
    EXPECT_EQ(screen.soundRows[9][1].event, "Dart");
    EXPECT_EQ(screen.soundRows[9][1].file, "Dart.wav");
    EXPECT_TRUE(screen.soundRows[9][1].on);
    EXPECT_FALSE(screen.soundRows[9][4].on);          // "Keyboard" ships switched off
    EXPECT_EQ(screen.soundRowCount(1), 3); // ATC: one row per event
    // Every shipped sound file exists.
    for (const auto& section : G_Sounds.Sound_Files) {
        for (const QString& entry : section) {
            // Sections have fewer events than the table has rows, so unused rows hold an empty
            // string and name no file.
            if (entry.isEmpty()) continue;
            // Only an entry that is on carries the mark: "Dart.wavX" is looked up as "Dart.wav",
            // while an entry that is off is looked up as it stands.
            EXPECT_TRUE(QFile::exists(entry.endsWith('X') ? entry.chopped(1) : entry)) << entry.toStdString();
        }
    }
}

TEST_F(SoundsFileTest, RowLinesAreMatchedByEventWithinTheirSection) {
    // The first Bust line stands before any section header, and two more stand under ['01]. The
    // paths starting with "\Sounds\" are relative to the program folder, while "/abs/Start.wav" is
    // absolute and must come through without a prefix.
    writeFile("Data/Sounds.txt",
              {"Bust: \\Sounds\\Stray.wavX", "['01]", "Bust: \\Sounds\\Bust.wavX",
               "0 Points:\\Sounds\\NoBlank.wavX", "'01 Start: /abs/Start.wav", "Bust: \\Sounds\\Second.wav",
               "[Golf] ", "Golf Start: \\Sounds\\Ignored.wavX", "[Sound]", "Mute Sounds: 1",
               "Play Song: False"});
    // A value put in beforehand shows that the load leaves this row alone. An empty row could not
    // tell "not touched" from "cleared".
    G_Sounds.Sound_Files[4][0] = "kept";
    File_IO::Load_Sounds();
    ASSERT_TRUE(errors.isEmpty());
    EXPECT_EQ(G_Sounds.Sound_Files[0][5], path("Sounds/Second.wav")); // the later line wins, switched off
    EXPECT_EQ(G_Sounds.Sound_Files[0][1], "");                        // no blank after the colon
    EXPECT_EQ(G_Sounds.Sound_Files[0][0], "/abs/Start.wav");
    EXPECT_EQ(G_Sounds.Sound_Files[4][0], "kept"); // header with a trailing blank
    // A switch may be given as a number or as a word: "1" reads as true here and "False" as false
    // below.
    EXPECT_TRUE(G_Sounds.Mute_Sounds);
    EXPECT_FALSE(G_Sounds.Play_Victory_Song);
}

TEST_F(SoundsFileTest, BadSwitchValueEndsTheReading) {
    // The bad value stands before the [Other] section on purpose. The Dart line after it is valid,
    // so finding its row empty shows that reading stopped at "maybe".
    writeFile("Data/Sounds.txt", {"[Sound]", "Mute Sounds: maybe", "[Other]", "Dart: \\Sounds\\Dart.wavX"});
    File_IO::Load_Sounds();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].procedure, "Load_Sounds in File_IO");
    EXPECT_EQ(G_Sounds.Sound_Files[9][1], "");
    EXPECT_EQ(screen.soundRows[0][0].event, "Event"); // the screen is not filled
}

// The save combines two sources: events and on flags come from the screen rows, while the mute
// switch comes from G_Sounds. Each is changed here in the one place the save reads it from.
TEST_F(SoundsFileTest, SaveTakesEventsAndOnOffFromTheScreen) {
    File_IO::Merge_All_Defaults();
    File_IO::Load_Sounds();
    screen.soundRows[9][4].on = true;  // "Keyboard" switched on on the screen
    screen.soundRows[9][1].on = false; // "Dart" switched off
    G_Sounds.Mute_Sounds = true;
    ASSERT_TRUE(File_IO::Save_Sounds());
    const QStringList lines = readFile("Data/Sounds.txt");
    // A path inside the program folder goes back to the file's relative form with backslashes, and
    // the "X" follows the screen's flag rather than the one loaded into the table.
    EXPECT_TRUE(lines.contains("Keyboard: \\Sounds\\Keyboard.wavX"));
    EXPECT_TRUE(lines.contains("Dart: \\Sounds\\Dart.wav"));
    const qsizetype atc = lines.indexOf("[ATC]");
    // Five lines cover the header, three events and the closing blank line. A fourth row would
    // take the place of the blank and fail the comparison.
    EXPECT_EQ(lines.mid(atc, 5), (QStringList{"[ATC]", "ATC Start: \\Sounds\\Start.wavX",
                                              "0 Numbers: \\Sounds\\Zero.wavX",
                                              "3 Numbers: \\Sounds\\Great.wavX", ""}))
        << "one row per event, no fourth row";
    // Sections are not written in slot order: Golf is slot 4 and Killer slot 10, yet only seven
    // lines stand between their headers.
    EXPECT_EQ(lines.indexOf("[Killer]"), lines.indexOf("[Golf]") + 8);
    // The switches form the last section, with no blank line after it, and are written as words
    // even though the reader also takes "1".
    EXPECT_EQ(lines.mid(lines.size() - 3), (QStringList{"[Sound]", "Mute Sounds: True", "Play Song: True"}));

    // Reading it back: the tables follow the file.
    Reset_Shared_State();
    File_IO::Load_Sounds();
    EXPECT_EQ(G_Sounds.Sound_Files[9][4], path("Sounds/Keyboard.wav") + "X");
    EXPECT_EQ(G_Sounds.Sound_Files[9][1], path("Sounds/Dart.wav"));
    // The ATC section has three events, rows 0 to 2, so row 3 must still be empty after a save and
    // a load.
    EXPECT_EQ(G_Sounds.Sound_Files[1][3], "");
    EXPECT_TRUE(G_Sounds.Mute_Sounds);
}

// The lookup compares event names exactly, skips rows without the on mark and returns the path
// with the mark removed. For "B" the row holding "/b1.wav" is off and passed over, so "/b2.wavX"
// gives "/b2.wav".
TEST(SoundTables, FindSoundFile) {
    File_IO::Sound_Row_Array events{"A", "B", "B", "C"};
    File_IO::Sound_Row_Array files{"/a.wavX", "/b1.wav", "/b2.wavX", "/c.wav"};
    EXPECT_EQ(File_IO::Find_Sound_File(events, files, "A"), "/a.wav");
    EXPECT_EQ(File_IO::Find_Sound_File(events, files, "B"), "/b2.wav"); // first row that is on
    EXPECT_EQ(File_IO::Find_Sound_File(events, files, "C"), "");        // off
    EXPECT_EQ(File_IO::Find_Sound_File(events, files, "a"), "");        // case counts
    EXPECT_EQ(File_IO::Find_Sound_File(events, files, ""), "");
    // Leading blanks are ignored because the current game's name is held as "  '01".
    EXPECT_EQ(File_IO::Sound_Slot("  '01"), 0);
    EXPECT_EQ(File_IO::Sound_Slot("Killer"), 10);
    // An unknown section gives -1, which is no valid index, so a caller has to test the slot
    // before using it on the tables.
    EXPECT_EQ(File_IO::Sound_Slot("Darts"), -1);
}

namespace {

// Records what the sound player window is asked to play.
struct RecordingPlayer : File_IO::Sound_Player {
    QList<QPair<QString, bool>> calls;
    // Returns at once even when asked to wait, so a waited request can be checked without any
    // delay.
    void play_sound_bank(const QString& path, bool wait) override { calls.append({path, wait}); }
};

} // namespace

// Fills the sound tables directly instead of loading a file, so each test starts from known rows.
// Since a file name spells out its slot and row, a recorded path tells which row was chosen:
// "r0_5.wav" is slot 0, row 5.
class PlaySoundTest : public StoreFilesTest {
  protected:
    void SetUp() override {
        // The base fixture goes first because file() builds its names with path(), which needs the
        // program folder.
        StoreFilesTest::SetUp();
        // Every row of every section plays its own file "r<slot>_<row>.wav" (on); a few rows differ.
        for (const File_IO::Sound_Section& s : File_IO::Sound_Sections()) {
            for (int row = 0; row < s.events.size(); ++row) {
                // The slot comes from the section itself, so the order in which Sound_Sections
                // lists them does not matter.
                G_Sounds.Sound_Events[s.slot][row] = s.events[row];
                G_Sounds.Sound_Files[s.slot][row] = file(s.slot, row) + "X";
            }
        }
        G_Sounds.Sound_Files[3][7] = file(3, 7);               // Cricket "Point up" off
        G_Sounds.Sound_Files[2][7] = path("Sounds/Song.mp3X"); // Baseball "0 in 7th" not a WAV
        // The bytes are those of a WAV; only the name says mp3. The test with this row therefore
        // shows that the extension decides the route.
        QFile::copy(path("Sounds/Dart.wav"), path("Sounds/Song.mp3"));
        // Row 3 of slot 9 is "Game Over". Its file has to exist because the built-in player
        // ignores a path with no file behind it.
        QFile::copy(path("Sounds/Dart.wav"), file(9, 3));
    }
    QString file(int slot, int row) const {
        return path(QStringLiteral("Sounds/r%1_%2.wav").arg(slot).arg(row));
    }

    // Being a member, the recorder is in place before SetUp runs and outlasts TearDown, and each
    // test gets a fresh one.
    ScopedSoundRecorder rec;
};

TEST_F(PlaySoundTest, RoutesEventsToTheirRows) {
    struct Case {
        const char* name;
        const char* section;
        const char* event;
        int slot; // -1: nothing plays
        int row;
    };
    // Points pick a row by range: 75 and 60 both reach row 2, 45 and -5 play nothing, and "Points"
    // without a number takes the same row as "0 Points". "Dart" goes to the Other section whatever
    // section is passed.
    const Case cases[] = {
        {"150 points", "'01", "150 Points", 0, 4},
        {"100 points", "'01", "100 Points", 0, 3},
        {"75 points", "'01", "75 Points", 0, 2},
        {"0 points", "'01", "0 Points", 0, 1},
        {"points without a number", "'01", "Points", 0, 1},
        {"45 points", "'01", "45 Points", -1, 0},
        {"-5 points", "'01", "-5 Points", -1, 0},
        {"leading blank", "'01", " 60 Points", 0, 2},
        {"section with the blanks of Current_Game", "  '01", "Bust", 0, 5},
        {"1 shot is a hole in one", "Golf", "1 Shots", 4, 1},
        {"2 shots", "Golf", "2 Shots", 4, 2},
        {"unknown section", "Darts", "Bust", -1, 0},
        {"row switched off", "Cricket", "Point up", -1, 0},
        {"dart of any section plays the Other row", "'01", "Dart", 9, 1},
        {"killer event", "Killer", "Take a Life", 10, 2},
    };
    for (const Case& c : cases) {
        // The recorder keeps adding up requests, so without this a case would also see the sounds
        // of the cases before it.
        rec->clear();
        File_IO::Play_Sound(c.section, c.event, false);
        if (c.slot < 0) {
            // Checks all requests, not only played files, so a stop request would fail the case
            // too.
            EXPECT_TRUE(rec->requests.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(rec->playedWavs(), QStringList{file(c.slot, c.row)}) << c.name;
        }
    }
    // Unknown sections, unmatched scores and rows that are off are passed over silently, not
    // reported as errors.
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(PlaySoundTest, WaitedAndOtherFilesGoThroughTheSoundPlayer) {
    RecordingPlayer player;
    File_IO::Set_Sound_Player(&player);
    File_IO::Play_Sound("Other", "Game Over", true);    // waited WAV
    File_IO::Play_Sound("Baseball", "0 in 7th", false); // not a WAV
    File_IO::Play_Sound("Other", "Dart", true);         // the dart never waits
    // The player is a local object, so the store has to let go of its address before the test
    // returns.
    File_IO::Set_Sound_Player(nullptr);
    EXPECT_EQ(player.calls,
              (QList<QPair<QString, bool>>{{file(9, 3), true}, {path("Sounds/Song.mp3"), false}}));
    // A WAV still playing is stopped before the sound player takes over; the dart WAV plays directly.
    EXPECT_EQ(rec->requests,
              (QList<SoundRecorder::Request>{{Kind::StopWav, {}, SoundChannel::Main},
                                             {Kind::StopWav, {}, SoundChannel::Main},
                                             {Kind::PlayWav, file(9, 1), SoundChannel::Main}}));
}

// The rows are still on and the Game Over file exists, so the silence can only come from the mute
// switch.
TEST_F(PlaySoundTest, MuteSilencesEverythingAndWaitsForNothing) {
    G_Sounds.Mute_Sounds = true;
    QElapsedTimer t;
    t.start();
    File_IO::Play_Sound("Other", "Dart", false);
    File_IO::Play_Sound("'01", "Bust", false);
    File_IO::Play_Sound("Other", "Game Over", true);
    // A waited sound would hold the call until it ended or the player's limit ran out, and nothing
    // here ends it. Returning within a second shows the wait was never entered.
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    // Stop requests are allowed while muted; only a play request is wrong.
    for (const SoundRecorder::Request& r : rec->requests)
        EXPECT_NE(r.kind, Kind::PlayWav);
    EXPECT_TRUE(rec->played().isEmpty());
}

TEST_F(PlaySoundTest, BuiltInPlayerWaitsUntilTheSoundEnds) {
    bool playingDuringWait = false;
    // The timer is set before the blocking call and can fire only because the wait keeps
    // processing events. Its finish() ends the recorded sound, and that releases Play_Sound.
    QTimer::singleShot(30, [&] {
        // The flag is sampled during the wait, since it is already false again once Play_Sound
        // returns.
        playingDuringWait = G_Sounds.Sound_Playing;
        rec->finish();
    });
    File_IO::Play_Sound("Other", "Game Over", true);
    EXPECT_TRUE(playingDuringWait);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_EQ(rec->played(), QStringList{file(9, 3)});
}

// Nothing calls finish() here, so the wait can end only through its time limit. The lower bound
// shows that the player did wait; the upper one is wide to allow for a slow machine.
TEST_F(PlaySoundTest, BuiltInPlayerGivesUpAfterItsLimit) {
    File_IO::Default_Sound_Player player;
    player.waitLimitMs = 100; // 15 seconds in the program
    QElapsedTimer t;
    t.start();
    player.play_sound_bank(file(9, 3), true);
    EXPECT_GE(t.elapsed(), 100);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_TRUE(rec->isPlaying()); // the sound plays on
}

TEST_F(PlaySoundTest, BuiltInPlayerIgnoresMissingFiles) {
    File_IO::Default_Sound_Player player;
    // Set beforehand so that the check shows the player clearing the flag, not merely leaving it
    // false.
    G_Sounds.Sound_Playing = true;
    player.play_sound_bank(path("Sounds/Missing.ogg"), true);
    EXPECT_FALSE(G_Sounds.Sound_Playing);
    EXPECT_TRUE(rec->requests.isEmpty());
}

// Saved games of Around The Clock, Golf and Shanghai: the line formats, round trips through the
// games, damaged values, and the files on disk (missing, unreadable, damaged are errors).
#include "games/atc_golf_shanghai/atc_golf_shanghai_files.h"
#include "games/atc_golf_shanghai/atc_rules.h"
#include "games/atc_golf_shanghai/atc_save.h"
#include "games/atc_golf_shanghai/golf_rules.h"
#include "games/atc_golf_shanghai/golf_save.h"
#include "games/atc_golf_shanghai/shanghai_rules.h"
#include "games/atc_golf_shanghai/shanghai_save.h"
#include "games/x01_cricket/x01_save.h"
#include "platform/app_error.h"
#include "store/globals.h"
#include "store/players_hooks.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Cuts each line at its first ": ", so a value that contains the same two characters does not
// change the key. A line without the separator comes back whole, because substr then runs to the
// end.
std::vector<std::string> keysOf(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const auto& l : lines)
        keys.push_back(l.substr(0, l.find(": ")));
    return keys;
}

// Matches whole lines, key and value together. That is why a score of 2 cannot pass by being the
// start of 21, and why an empty cell has to be looked for with its trailing space.
bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Name lists are indexed by player number, so slot 0 stays empty and the first name goes to slot
// 1. The list may hold at most twelve names; there is no bounds check, and unused slots remain
// empty strings.
std::array<std::string, 13> names12(std::initializer_list<const char*> list) {
    std::array<std::string, 13> b{};
    int i = 1;
    for (const char* n : list)
        b[static_cast<size_t>(i++)] = n;
    return b;
}

} // namespace

TEST(AtcSaveFormat, LinesPerPlayerAndRoundTrip) {
    AtcGame g;
    g.Start_New_Game(names12({"Ann", "Bob", "Cy"}));
    g.Dart_Landed(1, "S1");
    // Two hits take Ann from 1 to 3. The saved score is the number she has to hit next, not the
    // count of her hits.
    g.Dart_Landed(2, "S2");
    g.End_Turn();
    g.Dart_Landed(1, "S1");
    g.Dart_Landed(2, "S2"); // darts of the running turn are not saved
    AtcSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_ATC_Save(d);
    // Five header lines, then a name, a score and a throws line for each of the three players: 14.
    ASSERT_EQ(lines.size(), 14u); // 5 + 3 x 3
    EXPECT_EQ(keysOf(lines),
              (std::vector<std::string>{"Description", "Leader Score", "Round", "Current Player",
                                        "Number Players", "Player 1 Name", "Player 2 Name", "Player 3 Name",
                                        "Player 1 Score", "Player 2 Score", "Player 3 Score",
                                        "Player 1 Throws", "Player 2 Throws", "Player 3 Throws"}));
    EXPECT_TRUE(contains(lines, "Player 1 Score: 3"));
    EXPECT_TRUE(contains(lines, "Player 2 Score: 1")); // Bob's turn restarts from its first dart
    EXPECT_TRUE(contains(lines, "Leader Score: 3"));
    // Reading backwards puts the player lines ahead of "Number Players". The result must still
    // equal d, so the reader may not depend on the order of the lines.
    auto reversed = lines;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Read_ATC_Save(reversed), d);

    AtcGame h;
    h.Restore(Read_ATC_Save(lines));
    EXPECT_TRUE(h.state().Loaded_Game);
    EXPECT_EQ(h.state().Current_Player, 2);
    EXPECT_EQ(h.Shooting_Text(), "1");
    // Ann threw only two darts before End_Turn, yet three are counted: an ended turn counts as a
    // full one.
    EXPECT_EQ(h.state().ATC_Darts[1], 3);
    EXPECT_TRUE(h.state().Leader_Mark[1]);
    EXPECT_FALSE(h.state().Leader_Mark[2]);
    // The description was set by the test and not by the game, so it is copied over before
    // comparing. What remains is what Restore and Save_Data have to keep between them.
    AtcSaveData again = h.Save_Data();
    again.description = d.description;
    EXPECT_EQ(again, d);

    // A player on the bull is saved as 21 and comes back as "B" with one marker.
    AtcSaveData bull = d;
    // Only Bob's score changes; the "Leader Score" line still says 3. Restore accepts that, so a
    // leader score below a player's own score is no reason to refuse a file.
    bull.scores[2] = 21;
    AtcGame b;
    b.Restore(Read_ATC_Save(Write_ATC_Save(bull)));
    EXPECT_EQ(b.Score_Text(2), "B");
    EXPECT_EQ(b.Markers().size(), 1u);

    // Twelve players: every key from "Player 1" to "Player 12".
    AtcGame twelve;
    twelve.Start_New_Game(names12({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
    const auto all = Write_ATC_Save(twelve.Save_Data());
    // 5 header lines + 12 players x 3 lines = 41.
    EXPECT_EQ(all.size(), 41u);
    EXPECT_EQ(Read_ATC_Save(all).names[12], "L");
}

// Bad values fail at two levels. Text where a number belongs stops Read_ATC_Save with
// SaveFormatError, while a number that parses but cannot occur in a game ends in
// std::invalid_argument when the data is restored.
TEST(AtcSaveFormat, DamagedValues) {
    struct Case {
        const char* name;
        std::string line;
        // True when the reader itself must refuse the line; false when the value is a number and
        // only its range is wrong.
        bool formatError;
    };
    const Case cases[] = {
        {"round not a number", "Round: x", true},
        {"throws not a number", "Player 2 Throws: many", true},
        {"score above the bull", "Player 1 Score: 22", false},
        {"score 0", "Player 1 Score: 0", false},
        {"one player", "Number Players: 1", false},
        {"thirteen players", "Number Players: 13", false},
        {"current player not playing", "Current Player: 3", false},
        {"negative throws", "Player 1 Throws: -3", false},
    };
    // With two players, "Current Player: 3" names a slot nobody plays in. The same line would be
    // valid in a three-player game.
    AtcGame base;
    base.Start_New_Game(names12({"Ann", "Bob"}));
    for (const auto& c : cases) {
        auto lines = Write_ATC_Save(base.Save_Data());
        // The good line for the same key is still in the list. The appended one has to win, so the
        // last line for a key decides; if the first one counted, the damage would go unnoticed.
        lines.push_back(c.line);
        if (c.formatError) {
            EXPECT_THROW(Read_ATC_Save(lines), SaveFormatError) << c.name;
            continue;
        }
        AtcGame g;
        EXPECT_THROW(g.Restore(Read_ATC_Save(lines)), std::invalid_argument) << c.name;
        // The object was never started, so a refused load must not leave it looking like a running
        // game.
        EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
    }
}

TEST(GolfSaveFormat, LinesOfPlayedHolesAndRoundTrip) {
    GolfGame g;
    GolfOptions o;
    o.holes = GolfHoles::Back9;
    o.colorCoded = true;
    g.Start_New_Game(o, {"", "Ann", "Bob", "", ""});
    // Ann and Bob finish in turn, so four finishes make two holes. Even steps give Ann 1 stroke
    // and odd steps give Bob 4, for totals of 2 and 8.
    for (int i = 0; i < 4; ++i) { // holes 10 and 11
        g.Key_Stroke(i % 2 == 0 ? 1 : 4);
        g.Finish_Hole();
    }
    g.Key_Stroke(3); // typed on hole 12 but not finished
    GolfSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_Golf_Save(d);
    // Seven header lines, three lines for each of the two players, and one cell per player for
    // holes 10, 11 and 12: 7 + 6 + 6 = 19. Holes not reached yet get no line.
    ASSERT_EQ(lines.size(), 7u + 3 * 2 + 2 * 3);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{"Description: Ann vs Bob", "Golf Holes: 3", "Golf Color: 1",
                                        "Current Hole: 12", "Start Hole: 10", "Current Player: 1",
                                        "Number Players: 2"}));
    // A stroke typed on an unfinished hole is saved in its cell but not in the score: Ann's score
    // stays at 1 + 1 = 2. Bob has typed nothing, and his cell is written with an empty value.
    EXPECT_TRUE(contains(lines, "Player 1 Hole 12: 3"));
    EXPECT_TRUE(contains(lines, "Player 2 Hole 12: "));
    EXPECT_TRUE(contains(lines, "Player 1 Score: 2"));
    EXPECT_TRUE(contains(lines, "Player 1 Holes in 1: 0"));
    EXPECT_FALSE(contains(lines, "Player 3 Name: Player 3"));

    // Any order works here because only slots 1 and 2 are used. Cells of players 3 and 4 are taken
    // only after the number of players has been read, as the next test shows.
    auto reversed = lines;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Read_Golf_Save(reversed), d);

    GolfGame h;
    h.Restore(Read_Golf_Save(lines));
    // The header has no round line. Current hole 12 with start hole 10 makes this the third round.
    EXPECT_EQ(h.state().Round_Number, 3);
    EXPECT_EQ(h.state().Golf_Hole, 12);
    EXPECT_EQ(h.state().options, o);
    EXPECT_EQ(h.Cell_Text(1, 12), "3");
    EXPECT_EQ(h.Total_Text(2), "8");
    GolfSaveData again = h.Save_Data();
    again.description = d.description;
    EXPECT_EQ(again, d);
    // The typed stroke is finished after the load as before it.
    EXPECT_EQ(h.Finish_Hole().strokes, 3);
    EXPECT_EQ(h.Total_Text(1), "5");
}

TEST(GolfSaveFormat, SlotsThreeAndFourAndKeyBoundaries) {
    GolfSaveData d;
    d.numberPlayers = 2;
    d.currentHole = 10;
    for (int p = 1; p <= 2; ++p)
        d.names[static_cast<size_t>(p)] = p == 1 ? "Ann" : "Bob";
    auto lines = Write_Golf_Save(d);
    lines.push_back("Player 3 Hole 4: 2"); // a two-player save: ignored
    lines.push_back("Player 1 Hole 10: 4");
    lines.push_back("Player 1 Hole 1: 1");
    GolfSaveData read = Read_Golf_Save(lines);
    EXPECT_EQ(read.cells[3][4], "");
    EXPECT_EQ(read.cells[1][1], "1");
    EXPECT_EQ(read.cells[1][10], "4"); // "Player 1 Hole 1" does not take the line of hole 10

    // The reader goes through the lines once, from top to bottom, and opens slots 3 and 4 only by
    // the count seen so far. Write_Golf_Save puts that count in its header, ahead of the player
    // lines; moving it below them would lose the cells of players 3 and 4.
    std::vector<std::string> early{"Player 3 Hole 4: 2", "Number Players: 3", "Player 3 Hole 5: 1",
                                   "Player 4 Hole 1: 1"};
    read = Read_Golf_Save(early);
    EXPECT_EQ(read.cells[3][4], ""); // before the number of players
    EXPECT_EQ(read.cells[3][5], "1");
    EXPECT_EQ(read.cells[4][1], ""); // slot 4 needs four players

    GolfGame four;
    four.Start_New_Game(GolfOptions{}, {"", "A", "B", "C", "D"});
    const auto all = Write_Golf_Save(four.Save_Data());
    // A new game has reached only its first hole, so each of the four players has one cell: 7 + 12
    // + 4 = 23.
    EXPECT_EQ(all.size(), 7u + 3 * 4 + 4);

    struct Case {
        const char* name;
        std::string line;
    };
    const Case damaged[] = {
        {"no such hole option", "Golf Holes: 4"}, {"a stroke of 7", "Player 1 Hole 1: 7"},
        {"start hole 5", "Start Hole: 5"},        {"current hole 19", "Current Hole: 19"},
        {"five players", "Number Players: 5"},    {"current player 3", "Current Player: 3"}};
    for (const auto& c : damaged) {
        auto bad = Write_Golf_Save(d);
        bad.push_back(c.line);
        GolfGame g;
        EXPECT_THROW(g.Restore(Read_Golf_Save(bad)), std::invalid_argument) << c.name;
    }
    // The word fails while the lines are read, before any game object is involved. The cases above
    // hold numbers and are refused for their range.
    lines.push_back("Current Hole: ten");
    EXPECT_THROW(Read_Golf_Save(lines), SaveFormatError);
}

TEST(ShanghaiSaveFormat, LinesAndRoundTrip) {
    ShanghaiOptions o;
    o.start = 7;
    o.stop = 15;
    o.multiplier = true;
    o.tripleRound = true;
    o.tripleRoundNumber = 5;
    o.missZero = false;
    ShanghaiGame g;
    g.Start_New_Game(o, names12({"Ann", "Bob"}));
    // Two players make six turns into three rounds, on targets 7, 8 and 9. With the multiplier on,
    // one triple a turn gives 21 + 24 + 27 = 72 each, which is the leader score expected below.
    for (int t = 0; t < 6; ++t) { // three rounds
        g.Dart_Landed(1, ("T" + std::to_string(g.state().Shanghai_Target)).c_str());
        g.End_Turn();
    }
    g.Dart_Landed(1, "S10"); // not saved
    ShanghaiSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_Shanghai_Save(d);
    // 13 header lines and four lines for each of the two players: 21. Twelve players give 13 + 48
    // = 61, as checked at the end.
    ASSERT_EQ(lines.size(), 21u);
    // The keys are part of the file format and are compared letter for letter, "Madantory"
    // included, so writer and reader have to keep the same spelling. "Miss" is written as a word
    // where the other switches use 0 and 1.
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 13),
              (std::vector<std::string>{"Description: Ann vs Bob", "Random: 0", "D&T: 1", "Madantory: 1",
                                        "Mandatory Round: 5", "Miss: False", "Start: 7", "Stop: 15",
                                        "Current Number: 10", "Leader Score: 72", "Round: 4",
                                        "Current Player: 1", "Number Players: 2"}));
    // Each turn had one dart, but an ended turn counts three, so three turns give 9 throws. Marks
    // count hits and not their multiple: three triples are 3 marks.
    EXPECT_TRUE(contains(lines, "Player 2 Throws: 9"));
    EXPECT_TRUE(contains(lines, "Player 2 Marks: 3"));
    auto reversed = lines;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Read_Shanghai_Save(reversed), d);

    ShanghaiGame h;
    h.Restore(Read_Shanghai_Save(lines));
    EXPECT_EQ(h.state().options, o);
    EXPECT_EQ(h.state().Shanghai_Target, 10);
    EXPECT_EQ(h.state().Round_Number, 4);
    // Worked out from the range, 15 - 7 + 1 = 9, as the header holds no such line.
    EXPECT_EQ(h.state().Shanghai_Rounds, 9);
    EXPECT_EQ(h.state().Player_Score, g.state().Player_Score);
    EXPECT_EQ(h.state().Hit_Count, g.state().Hit_Count);
    EXPECT_TRUE(h.state().Turn_History[1].empty()); // not saved
    ShanghaiSaveData again = h.Save_Data();
    again.description = d.description;
    EXPECT_EQ(again, d);

    ShanghaiGame twelve;
    twelve.Start_New_Game(ShanghaiOptions{},
                          names12({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
    EXPECT_EQ(Write_Shanghai_Save(twelve.Save_Data()).size(), 61u);
}

TEST(ShanghaiSaveFormat, KeysAndDamagedValues) {
    ShanghaiSaveData d;
    d.names = {"", "Ann", "Bob"};
    auto lines = Write_Shanghai_Save(d);
    lines.push_back("Mandatory: 1");        // the ordinary spelling matches no key
    lines.push_back("Player 10 Name: Zed"); // does not set player 1
    ShanghaiSaveData read = Read_Shanghai_Save(lines);
    EXPECT_EQ(read.tripleRound, 0);
    EXPECT_EQ(read.names[1], "Ann");
    EXPECT_EQ(read.round, 1); // "Mandatory Round" does not set the round
    lines.push_back("Random: maybe");
    EXPECT_THROW(Read_Shanghai_Save(lines), SaveFormatError);

    struct Case {
        const char* name;
        std::string line;
    };
    // Each of these lines holds a whole number, so it is the range or the fit with the other
    // values that is refused, not the form of the line.
    const Case damaged[] = {
        {"start 20", "Start: 20"},           {"stop below the start", "Stop: 1"},
        {"round 21", "Mandatory Round: 21"}, {"tick value 3", "D&T: 3"},
        {"number 0", "Current Number: 0"},   {"round beyond the stop", "Round: 21"},
        {"one player", "Number Players: 1"}, {"negative darts", "Player 1 Throws: -3"},
    };
    for (const auto& c : damaged) {
        auto bad = Write_Shanghai_Save(d);
        bad.push_back(c.line);
        ShanghaiGame g;
        EXPECT_THROW(g.Restore(Read_Shanghai_Save(bad)), std::invalid_argument) << c.name;
    }
}

// Answers the store's popups through hooks, so that saving runs without a window, and logs what
// was asked. The hooks are shared by the whole program and capture this object, so they must not
// outlive a test.
class SaveFilesTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        // The base class comes first because path() needs its program folder.
        ProgramFolderTest::SetUp();
        QDir().mkpath(path("Saves"));
        store::Players_Input_Hook() = [this](const QString& title,
                                             const QString& def) -> std::optional<QString> {
            asked << title + "|" + def;
            // Accepts the suggested description unchanged, so the saved file shows the default
            // text.
            return def;
        };
        store::Players_Ask_Hook() = [this](const store::Popup_Request& r) {
            asked << r.title;
            return overwrite;
        };
    }
    void TearDown() override {
        // Put back before the folder is torn down; a hook left in place would point to a destroyed
        // fixture in the next test.
        store::Reset_Players_Hooks();
        ProgramFolderTest::TearDown();
    }
    QStringList asked;
    int overwrite = 6;
    // A fixed time makes the file names predictable: 19:45 on 15 March becomes "03-15-24 07-45
    // PM".
    const QDateTime when{QDate(2024, 3, 15), QTime(19, 45)};
};

TEST_F(SaveFilesTest, SaveAndRestoreEachGame) {
    AtcGame atc;
    atc.Start_New_Game(names12({"Ann", "Bob"}));
    ASSERT_TRUE(Save_Game_ATC(atc, when));
    EXPECT_EQ(asked.value(0), "Game Save Description|Ann vs Bob");
    const QStringList file = readFile("Saves/ATC 03-15-24 07-45 PM.save");
    // Two players: 5 + 2 x 3 lines.
    ASSERT_EQ(file.size(), 11);
    EXPECT_EQ(file[0], "Description: Ann vs Bob");
    AtcGame atc2;
    Restore_ATC_Game(atc2, "ATC 03-15-24 07-45 PM.save");
    EXPECT_EQ(atc2.state().Game_Player_Names[2], "Bob");

    GolfGame golf;
    golf.Start_New_Game(GolfOptions{}, {"", "Ann", "Bob", "Cy", ""});
    ASSERT_TRUE(Save_Game_Golf(golf, when));
    GolfGame golf2;
    Restore_Golf_Game(golf2, "Golf 03-15-24 07-45 PM.save");
    EXPECT_EQ(golf2.state().Number_Of_Players, 3);

    ShanghaiGame sh;
    sh.Start_New_Game(ShanghaiOptions{}, names12({"Ann", "Bob"}));
    ASSERT_TRUE(Save_Game_Shanghai(sh, when));
    ShanghaiGame sh2;
    Restore_Shanghai_Game(sh2, "Shanghai 03-15-24 07-45 PM.save");
    EXPECT_TRUE(sh2.state().Game_In_Progress);
    EXPECT_TRUE(G.Save_File_List.contains("Shanghai 03-15-24 07-45 PM.save"));

    // A second save in the same minute asks first; No keeps the first file.
    overwrite = 7;
    // Ending Ann's turn makes Bob the current player, so an overwritten file would say "Current
    // Player: 2". Finding 1 afterwards proves that the first file is still there.
    atc.Dart_Landed(1, "S1");
    atc.End_Turn();
    EXPECT_FALSE(Save_Game_ATC(atc, when));
    EXPECT_TRUE(asked.contains("File Already Exists"));
    EXPECT_TRUE(readFile("Saves/ATC 03-15-24 07-45 PM.save").contains("Current Player: 1"));
}

// Every failed load must reach the caller as an AppError with a number and a source, and must
// leave the running game alone.
TEST_F(SaveFilesTest, MissingDamagedAndUnsafeFilesAreErrors) {
    struct Case {
        const char* name;
        QString file;
        QStringList lines; // empty: no file is written
        long number;
    };
    // A path that leads out of the folder is answered with 53, just like a missing file. Bad text
    // and impossible values, which are different exceptions inside the format code, both come out
    // as 13.
    const Case cases[] = {
        {"missing", "ATC 01-01-24 01-00 AM.save", {}, 53},
        {"outside the folder", "../Data/Settings.txt", {}, 53},
        {"not a number", "ATC 01-01-24 02-00 AM.save", {"Description: x", "Round: two"}, 13},
        {"a game no one can have",
         "ATC 01-01-24 03-00 AM.save",
         {"Description: x", "Number Players: 40"},
         13},
    };
    for (const auto& c : cases) {
        if (!c.lines.isEmpty()) writeFile("Saves/" + c.file, c.lines);
        AtcGame g;
        // The game is started and one dart is thrown so that there is something to lose: after the
        // S1 Ann must still be on 2 when the load has failed.
        g.Start_New_Game(names12({"Ann", "Bob"}));
        g.Dart_Landed(1, "S1");
        try {
            Restore_ATC_Game(g, c.file);
            // Without this line a load that raises no error would pass, since the checks on the
            // error sit in the catch block.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.number) << c.name;
            EXPECT_EQ(e.source, "Load_ATC_Game in frmATC") << c.name;
        }
        EXPECT_TRUE(g.state().Game_In_Progress) << c.name; // the game is left as it was
        EXPECT_EQ(g.Shooting_Text(), "2") << c.name;
    }
    writeFile("Saves/Golf 01-01-24 01-00 AM.save", {"Description: x", "Golf Holes: 9"});
    GolfGame golf;
    EXPECT_THROW(Restore_Golf_Game(golf, "Golf 01-01-24 01-00 AM.save"), AppError);
    // Golf fails above on a damaged value, Shanghai here on a file that was not written; both must
    // use AppError too.
    ShanghaiGame sh;
    EXPECT_THROW(Restore_Shanghai_Game(sh, "Shanghai 01-01-24 01-00 AM.save"), AppError);
}

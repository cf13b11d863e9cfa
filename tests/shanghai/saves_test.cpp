// Saved games of Shanghai: the line format, round trips through the game, damaged values.
#include "games/around_the_clock/atc_files.h"
#include "games/around_the_clock/atc_rules.h"
#include "games/around_the_clock/atc_save.h"
#include "games/core/save_values.h"
#include "games/golf/golf_files.h"
#include "games/golf/golf_rules.h"
#include "games/golf/golf_save.h"
#include "games/shanghai/shanghai_files.h"
#include "games/shanghai/shanghai_rules.h"
#include "games/shanghai/shanghai_save.h"
#include "platform/app_error.h"
#include "store/players_hooks.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Names start at index 1 because the game numbers players from 1, so slot 0 stays empty. The array
// has room for twelve names and the index is not checked.
std::array<std::string, 13> names12(std::initializer_list<const char*> list) {
    std::array<std::string, 13> b{};
    int i = 1;
    for (const char* n : list)
        b[static_cast<size_t>(i++)] = n;
    return b;
}

} // namespace

TEST(ShanghaiSaveFormat, LinesAndRoundTrip) {
    // Start 7 to stop 15 gives nine rounds. Mandatory round 5 is not reached in the three rounds
    // played, so no score is cut.
    Shanghai_Settings o = Shanghai_Game_Options();
    o.Start = "7";
    o.Stop = "15";
    o.Multiplier = 1;
    o.Triple = 1;
    o.Triple_Round = 5;
    o.Miss = 1;
    ShanghaiGame g;
    g.Start_New_Game(o, names12({"Ann", "Bob"}));
    // With the multiplier each player scores 3 x 7, 3 x 8 and 3 x 9, which is 21 + 24 + 27 = 72,
    // the leader score below. A turn of one dart still counts three throws, hence 9 throws, while
    // each treble adds only one to the saved marks, hence 3.
    for (int t = 0; t < 6; ++t) { // three rounds
        g.Dart_Landed(1, ("T" + std::to_string(g.state().Shanghai_Target)).c_str());
        g.End_Turn();
    }
    g.Dart_Landed(1, "S10"); // not saved
    ShanghaiSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_Shanghai_Save(d);
    // Thirteen lines for the game and four for each player: 13 + 2 x 4 = 21.
    ASSERT_EQ(lines.size(), 21u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 13),
              (std::vector<std::string>{"Description: Ann vs Bob", "Random: 0", "D&T: 1", "Madantory: 1",
                                        "Mandatory Round: 5", "Miss: False", "Start: 7", "Stop: 15",
                                        "Current Number: 10", "Leader Score: 72", "Round: 4",
                                        "Current Player: 1", "Number Players: 2"}));
    EXPECT_TRUE(contains(lines, "Player 2 Throws: 9"));
    EXPECT_TRUE(contains(lines, "Player 2 Marks: 3"));
    // The reader has to find values by their key, since the same data must come back with the
    // lines in the opposite order.
    auto reversed = lines;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Read_Shanghai_Save(reversed), d);

    ShanghaiGame h;
    h.Restore(Read_Shanghai_Save(lines));
    EXPECT_EQ(h.state().options, o);
    EXPECT_EQ(h.state().Shanghai_Target, 10);
    EXPECT_EQ(h.state().Round_Number, 4);
    EXPECT_EQ(h.state().Shanghai_Rounds, 9);
    EXPECT_EQ(h.state().Player_Score, g.state().Player_Score);
    EXPECT_EQ(h.state().Hit_Count, g.state().Hit_Count);
    EXPECT_TRUE(h.state().Turn_History[1].empty()); // not saved
    ShanghaiSaveData again = h.Save_Data();
    // The description was set by hand on the first copy, so it is carried over before the two are
    // compared as a whole.
    again.description = d.description;
    EXPECT_EQ(again, d);

    ShanghaiGame twelve;
    twelve.Start_New_Game(Shanghai_Game_Options(),
                          names12({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
    // Twelve players reach the largest file: 13 + 12 x 4 = 61 lines.
    EXPECT_EQ(Write_Shanghai_Save(twelve.Save_Data()).size(), 61u);
}

TEST(ShanghaiSaveFormat, KeysAndDamagedValues) {
    ShanghaiSaveData d;
    d.names = {"", "Ann", "Bob"};
    auto lines = Write_Shanghai_Save(d);
    lines.push_back("Mandatory: 1");        // the ordinary spelling matches no key
    lines.push_back("Player 10 Name: Zed"); // does not set player 1
    // Keys must match in full. Matching only the beginning would let "Player 10 Name" overwrite
    // the name of player 1.
    ShanghaiSaveData read = Read_Shanghai_Save(lines);
    EXPECT_EQ(read.options.Triple, 0);
    EXPECT_EQ(read.names[1], "Ann");
    EXPECT_EQ(read.round, 1); // "Mandatory Round" does not set the round
    lines.push_back("Random: maybe");
    EXPECT_THROW(Read_Shanghai_Save(lines), SaveFormatError);

    struct Case {
        const char* name;
        std::string line;
    };
    const Case damaged[] = {
        {"start 20", "Start: 20"},           {"stop below the start", "Stop: 1"},
        {"round 21", "Mandatory Round: 21"}, {"tick value 3", "D&T: 3"},
        {"number 0", "Current Number: 0"},   {"round beyond the stop", "Round: 21"},
        {"one player", "Number Players: 1"}, {"negative darts", "Player 1 Throws: -3"},
    };
    for (const auto& c : damaged) {
        // A good line for the same key is already in the save, so the case passes only if the
        // appended line is looked at too.
        auto bad = Write_Shanghai_Save(d);
        bad.push_back(c.line);
        // Refused as it is read (an option its list or box cannot show) or as the game is restored.
        bool refused = false;
        // Only these two exception types count as a refusal. Another type would leave the loop and
        // fail the test before the remaining cases ran.
        try {
            ShanghaiGame g;
            g.Restore(Read_Shanghai_Save(bad));
        } catch (const SaveFormatError&) {
            refused = true;
        } catch (const std::invalid_argument&) {
            refused = true;
        }
        EXPECT_TRUE(refused) << c.name;
    }
}

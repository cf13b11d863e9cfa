// Saved games of Around The Clock: the line format, round trips through the game, damaged values.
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

// Checks that a running game becomes "Key: value" lines and comes back unchanged, apart from the
// darts of the running turn, and that damaged values are refused. Save_Data goes through
// Write_ATC_Save to lines, and Read_ATC_Save and Restore rebuild a game from them. The helpers cut
// out the keys, look for one whole line and build the name table. The damage test appends a bad
// line to a valid save, so it relies on the later of two equal keys being the one that counts.
std::vector<std::string> keysOf(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const auto& l : lines)
        keys.push_back(l.substr(0, l.find(": ")));
    return keys;
}

bool contains(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Names fill the slots from 1 upward to match the player numbers, and slot 0 and the slots after
// the last name stay empty. More than 12 names would write past the array.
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
    g.Dart_Landed(2, "S2");
    g.End_Turn();
    g.Dart_Landed(1, "S1");
    g.Dart_Landed(2, "S2"); // darts of the running turn are not saved
    AtcSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_ATC_Save(d);
    ASSERT_EQ(lines.size(), 14u); // 5 + 3 x 3
    EXPECT_EQ(keysOf(lines),
              (std::vector<std::string>{"Description", "Leader Score", "Round", "Current Player",
                                        "Number Players", "Player 1 Name", "Player 2 Name", "Player 3 Name",
                                        "Player 1 Score", "Player 2 Score", "Player 3 Score",
                                        "Player 1 Throws", "Player 2 Throws", "Player 3 Throws"}));
    EXPECT_TRUE(contains(lines, "Player 1 Score: 3"));
    EXPECT_TRUE(contains(lines, "Player 2 Score: 1")); // Bob's turn restarts from its first dart
    EXPECT_TRUE(contains(lines, "Leader Score: 3"));
    // Values are found by key, not by position: reversed lines give the same data although the
    // scores now come before the player count.
    auto reversed = lines;
    std::reverse(reversed.begin(), reversed.end());
    EXPECT_EQ(Read_ATC_Save(reversed), d);

    AtcGame h;
    h.Restore(Read_ATC_Save(lines));
    EXPECT_TRUE(h.state().Loaded_Game);
    EXPECT_EQ(h.state().Current_Player, 2);
    EXPECT_EQ(h.Shooting_Text(), "1");
    // Ann threw only two darts, but ending a turn counts three.
    EXPECT_EQ(h.state().ATC_Darts[1], 3);
    EXPECT_TRUE(h.state().Leader_Mark[1]);
    EXPECT_FALSE(h.state().Leader_Mark[2]);
    AtcSaveData again = h.Save_Data();
    // The game does not carry the description over, so it is copied before the whole structures
    // are compared.
    again.description = d.description;
    EXPECT_EQ(again, d);

    // A player on the bull is saved as 21 and comes back as "B" with one marker.
    AtcSaveData bull = d;
    bull.scores[2] = 21;
    AtcGame b;
    b.Restore(Read_ATC_Save(Write_ATC_Save(bull)));
    EXPECT_EQ(b.Score_Text(2), "B");
    EXPECT_EQ(b.Markers().size(), 1u);

    // Twelve players: every key from "Player 1" to "Player 12".
    AtcGame twelve;
    twelve.Start_New_Game(names12({"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"}));
    const auto all = Write_ATC_Save(twelve.Save_Data());
    // 5 common lines and 3 for each player: 5 + 3 x 12 = 41.
    EXPECT_EQ(all.size(), 41u);
    EXPECT_EQ(Read_ATC_Save(all).names[12], "L");
}

TEST(AtcSaveFormat, DamagedValues) {
    struct Case {
        const char* name;
        std::string line;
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
    AtcGame base;
    base.Start_New_Game(names12({"Ann", "Bob"}));
    for (const auto& c : cases) {
        // Each case starts from fresh lines, so the damage of one cannot cause the exception
        // expected of the next.
        auto lines = Write_ATC_Save(base.Save_Data());
        lines.push_back(c.line);
        if (c.formatError) {
            EXPECT_THROW(Read_ATC_Save(lines), SaveFormatError) << c.name;
            continue;
        }
        // These values are numbers but break a rule of the game, such as current player 3 when
        // only two play; the refused save must not leave a game in progress.
        AtcGame g;
        EXPECT_THROW(g.Restore(Read_ATC_Save(lines)), std::invalid_argument) << c.name;
        EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
    }
}

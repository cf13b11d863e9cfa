// Saved games of Golf: the line format, round trips through the game, damaged values.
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

} // namespace

// Plays part of a back nine, saves it, and reads it into a second game that must carry on as the
// first would have.
TEST(GolfSaveFormat, LinesOfPlayedHolesAndRoundTrip) {
    GolfGame g;
    Golf_Settings o = Golf_Game_Options();
    o.Holes = static_cast<int>(GolfHoles::Back9);
    o.Color = 1;
    g.Start_New_Game(o, {"", "Ann", "Bob", "", ""});
    for (int i = 0; i < 4; ++i) { // holes 10 and 11
        // Even turns are Ann's and odd ones Bob's, so after two holes she has 1 + 1 = 2 and he has
        // 4 + 4 = 8.
        g.Key_Stroke(i % 2 == 0 ? 1 : 4);
        g.Finish_Hole();
    }
    g.Key_Stroke(3); // typed on hole 12 but not finished
    GolfSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_Golf_Save(d);
    // Seven general lines, then name, score and holes in 1 for both players, then their cells for
    // holes 10 to 12: 7 + 6 + 6 = 19.
    ASSERT_EQ(lines.size(), 7u + 3 * 2 + 2 * 3);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 7),
              (std::vector<std::string>{"Description: Ann vs Bob", "Golf Holes: 3", "Golf Color: 1",
                                        "Current Hole: 12", "Start Hole: 10", "Current Player: 1",
                                        "Number Players: 2"}));
    EXPECT_TRUE(contains(lines, "Player 1 Hole 12: 3"));
    EXPECT_TRUE(contains(lines, "Player 2 Hole 12: "));
    EXPECT_TRUE(contains(lines, "Player 1 Score: 2"));
    EXPECT_TRUE(contains(lines, "Player 1 Holes in 1: 0"));
    EXPECT_FALSE(contains(lines, "Player 3 Name: Player 3"));

    auto reversed = lines;
    std::reverse(reversed.begin(), reversed.end());
    // Reversing puts the player lines ahead of "Number Players". Slots 1 and 2 are read even so,
    // but slots 3 and 4 would be dropped, so free line order holds for this two-player save only.
    EXPECT_EQ(Read_Golf_Save(reversed), d);

    GolfGame h;
    h.Restore(Read_Golf_Save(lines));
    // No line stores the round, so it has to follow from the holes: 12 - 10 + 1 = 3.
    EXPECT_EQ(h.state().Round_Number, 3);
    EXPECT_EQ(h.state().Golf_Hole, 12);
    EXPECT_EQ(h.state().options, o);
    EXPECT_EQ(h.Cell_Text(1, 12), "3");
    EXPECT_EQ(h.Total_Text(2), "8");
    GolfSaveData again = h.Save_Data();
    // The description was set by hand on d, not by the game, so it is copied to let the comparison
    // cover the rest.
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

    std::vector<std::string> early{"Player 3 Hole 4: 2", "Number Players: 3", "Player 3 Hole 5: 1",
                                   "Player 4 Hole 1: 1"};
    // Most keys are missing here and the reader still returns a result. Slots 3 and 4 are judged
    // by the player count known when their line comes up.
    read = Read_Golf_Save(early);
    EXPECT_EQ(read.cells[3][4], ""); // before the number of players
    EXPECT_EQ(read.cells[3][5], "1");
    EXPECT_EQ(read.cells[4][1], ""); // slot 4 needs four players

    GolfGame four;
    four.Start_New_Game(Golf_Game_Options(), {"", "A", "B", "C", "D"});
    const auto all = Write_Golf_Save(four.Save_Data());
    EXPECT_EQ(all.size(), 7u + 3 * 4 + 4);

    struct Case {
        const char* name;
        std::string line;
    };
    // These are readable numbers outside the allowed values; player 3 is refused because d has
    // only two players.
    const Case damaged[] = {
        {"no such hole option", "Golf Holes: 4"}, {"a stroke of 7", "Player 1 Hole 1: 7"},
        {"start hole 5", "Start Hole: 5"},        {"current hole 19", "Current Hole: 19"},
        {"five players", "Number Players: 5"},    {"current player 3", "Current Player: 3"},
        {"a colour coding of 2", "Golf Color: 2"}};
    for (const auto& c : damaged) {
        auto bad = Write_Golf_Save(d);
        bad.push_back(c.line);
        GolfGame g;
        // Reading and restoring share one statement, so the check does not tell which of them
        // refuses the value.
        EXPECT_THROW(g.Restore(Read_Golf_Save(bad)), std::invalid_argument) << c.name;
    }
    lines.push_back("Current Hole: ten");
    // Text in place of a number is refused by the reader itself, before a game is involved.
    EXPECT_THROW(Read_Golf_Save(lines), SaveFormatError);
}

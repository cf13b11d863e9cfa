// Saved games of Baseball: the line format, round trips through the game, damaged values.
#include "games/baseball/baseball_files.h"
#include "games/core/save_values.h"
#include "games/core/shared_state.h"
#include "platform/app_error.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"
#include "support/saved_game_helpers.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using saved_game_helpers::commit;
using saved_game_helpers::extraInningsGame;

namespace {

// Cuts each line at its first colon and blank, so key names and their order can be checked apart
// from the values. A line without that pair comes back whole, because find then gives npos.
std::vector<std::string> keysOf(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const auto& l : lines)
        keys.push_back(l.substr(0, l.find(": ")));
    return keys;
}

} // namespace

TEST(BaseballSaveFormat, LinesOfATwoPlayerGameInInningFive) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, saved_game_helpers::seventhInningOn());
    for (int i = 1; i <= 4; ++i) {
        commit(g, 2);
        commit(g, 1);
    }
    // Ann now has 4 x 2 + 7 = 15 runs and Bob 4 x 1 = 4, and the turn passes to player 2 while the
    // inning stays 5.
    commit(g, 7); // Ann's fifth inning; Bob has not played it
    BaseballSaveData d = g.Save_Data();
    d.description = "Ann vs Bob";
    const auto lines = Write_Baseball_Save(d);
    const std::vector<std::string> head{
        "Description: Ann vs Bob", "7th Inning: 1",          "Current Inning: 5",         "Round: 5",
        "Hold Innings: 0",         "Extra Innings: False",   "Current Player: 2",         "Number Players: 2",
        "Player 1 Name: Ann",      "Player 2 Name: Bob",     "Player 1 Score: 15",        "Player 2 Score: 4",
        "Player 1 HoldPTotal: 0",  "Player 2 HoldPTotal: 0", "Player 1 Total Innings: 5", "Player 1 Tag: ",
        "Player 1 Playing: True",  "Player 1 Inning 1: 2"};
    // Has to stop the test on too few lines, because the next check builds a vector from the first
    // head.size() entries.
    ASSERT_GE(lines.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
    const auto keys = keysOf(lines);
    // Eight lines for the game plus names, scores and held totals for two players make 14. Each
    // player then adds total innings, tag, playing and five innings, which is 8. Player 1's block
    // fills indexes 14 to 21, so Player 2's starts at 22.
    EXPECT_EQ(lines.size(), 14u + 2u * 8u);
    EXPECT_EQ(lines[21], "Player 1 Inning 5: 7");
    EXPECT_EQ(keys[22], "Player 2 Total Innings");
    EXPECT_EQ(lines.back(), "Player 2 Inning 5: ") << "a cell not played yet is empty";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Player 3 Name"), 0);
}

TEST(BaseballSaveFormat, RoundTripInExtraInningsPlaysOnTheSame) {
    BaseballGame original = extraInningsGame();
    const BaseballSaveData saved = original.Save_Data();
    EXPECT_EQ(saved.holdInnings, 9);
    EXPECT_TRUE(saved.extraInnings);
    EXPECT_EQ(saved.tags[3], "Out");
    EXPECT_FALSE(saved.playing[3]);
    EXPECT_EQ(saved.totalInnings[3], 9);
    EXPECT_EQ(saved.totalInnings[1], 10);
    const BaseballSaveData read = Read_Baseball_Save(Write_Baseball_Save(saved));
    EXPECT_EQ(read, saved);

    // Restores into a fresh game, so that whatever matches below can only have come through the
    // written lines.
    BaseballGame loaded;
    loaded.Restore(read);
    EXPECT_EQ(loaded.Save_Data(), saved);
    EXPECT_EQ(loaded.Inning_Labels()[0], "10");
    EXPECT_EQ(loaded.state().Current_Player, 2);
    EXPECT_EQ(loaded.state().Row_Total[1], 22);
    EXPECT_TRUE(loaded.Shows_Out(3));
    // Both games go on alike: Bob ties inning 11, then Ann leads alone in inning 12.
    for (BaseballGame* g : {&original, &loaded}) {
        commit(*g, 3);
        commit(*g, 1);
        const auto r = commit(*g, 0);
        ASSERT_TRUE(r.gameOver);
        EXPECT_EQ(r.end.winner, 1);
        EXPECT_EQ(r.end.roundNumber, 12);
        EXPECT_EQ(g->state().Baseball_Runs[1], 23);
        EXPECT_EQ(g->state().Baseball_Innings_Played[1], 12);
        EXPECT_EQ(g->state().Baseball_Innings_Played[3], 9);
    }
}

TEST(BaseballSaveFormat, TotalsFromOneHundredKeepAllDigits) {
    BaseballSaveData d;
    d.numberPlayers = 2;
    d.scores = {0, 104, 7};
    d.names = {"", "Ann", "Bob", "", ""};
    d.playing = {false, true, true, false, false};
    d.tags = {"", "", "", "Out", "Out"};
    d.holdInnings = 18;
    d.extraInnings = true;
    d.currentInning = 2;
    BaseballGame g;
    g.Restore(d);
    // The tens and units boxes hold just the last two digits of 104, so the saved score has to
    // come from the full total and not be put together from the boxes.
    EXPECT_EQ(g.state().Total_Tens[1], "0");
    EXPECT_EQ(g.state().Total_Units[1], "4");
    EXPECT_EQ(g.Save_Data().scores[1], 104);
}

TEST(BaseballSaveFormat, DamagedValuesAndImpossibleGames) {
    struct Case {
        const char* line;
    };
    const Case damaged[] = {
        {"Extra Innings: maybe"}, {"Player 2 Playing: yes"}, {"Current Inning: x"}, {"Hold Innings: 99999"}};
    for (const Case& c : damaged)
        EXPECT_THROW(Read_Baseball_Save({"Number Players: 2", c.line}), SaveFormatError) << c.line;
    // A line without the blank after the colon is not recognised.
    EXPECT_EQ(Read_Baseball_Save({"Round:7"}).round, 1);
    // Only the leading number counts and it is rounded: 7.6 becomes 8 and the trailing x is
    // dropped. Text with no number in front, such as the x for Current Inning above, throws
    // instead.
    EXPECT_EQ(Read_Baseball_Save({"Round: 7.6x"}).round, 8);

    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, {});
    const BaseballSaveData good = g.Save_Data();
    struct Bad {
        const char* name;
        std::function<void(BaseballSaveData&)> change;
    };
    // Each change makes one field impossible in an otherwise good save. The limit on the inning
    // depends on the page: with 18 innings held, inning 2 is restored in the test before this one,
    // while inning 4 is refused.
    const Bad bad[] = {
        {"five players", [](BaseballSaveData& d) { d.numberPlayers = 5; }},
        {"inning 10", [](BaseballSaveData& d) { d.currentInning = 10; }},
        {"inning 4 on page 3",
         [](BaseballSaveData& d) {
             d.holdInnings = 18;
             d.extraInnings = true;
             d.currentInning = 4;
         }},
        {"hold innings 5", [](BaseballSaveData& d) { d.holdInnings = 5; }},
        {"current player 3", [](BaseballSaveData& d) { d.currentPlayer = 3; }},
        {"nobody plays", [](BaseballSaveData& d) { d.playing = {}; }},
    };
    // One game serves all the cases, so Restore must check everything before it changes anything.
    // A half-applied save would show up in the comparison with the good data.
    for (const Bad& b : bad) {
        BaseballSaveData d = good;
        b.change(d);
        EXPECT_THROW(g.Restore(d), std::invalid_argument) << b.name;
        EXPECT_EQ(g.Save_Data(), good) << b.name << ": the game is unchanged";
    }
}

// Baseball rules: entering and committing runs, the seventh-inning rule, scoreless innings, the end
// of nine innings, extra innings, the bull inning and the tie-break, and what the game end hands on.
#include "games/baseball/baseball_rules.h"

#include <gtest/gtest.h>

namespace {

using Boxes = std::array<std::string, 5>;

// Keeps the order of the effects, so a test can check the first sound as well as the whole list.
std::vector<std::string> sounds(const std::vector<TurnEffect>& effects) {
    std::vector<std::string> out;
    for (const auto& e : effects)
        if (e.kind == TurnEffect::Kind::Sound) out.push_back(e.sound);
    return out;
}

// Pairs are achievement number first, then player name, in the order the rules hand them out.
std::vector<std::pair<int, std::string>> awards(const std::vector<TurnEffect>& effects) {
    std::vector<std::pair<int, std::string>> out;
    for (const auto& e : effects)
        if (e.kind == TurnEffect::Kind::Achievement) out.emplace_back(e.achievement, e.player);
    return out;
}

// The options of a game with the 7th inning rule on or off.
Baseball_Settings seventhInning(bool on) {
    Baseball_Settings o;
    o.Seventh_Inning = on ? 1 : 0;
    return o;
}

// Enters runs for whoever is on turn. Callers have to keep count of the turns themselves, because
// a commit moves on to the next player.
BaseballCommitResult commit(BaseballGame& g, int runs) {
    g.Type_Digit(runs);
    return g.Commit();
}

// Plays one inning: each player still in commits the runs of their slot. Stops at a game end or
// tie-break; answers the last commit.
BaseballCommitResult inning(BaseballGame& g, std::array<int, 5> runs) {
    // The round is remembered because the commit of the last player moves Round_Number on, and
    // that is what ends the loop. At a game end the number stays, so gameOver needs its own test:
    // one more Commit would be refused, and its result would replace the one that carries the end.
    const int round = g.state().Round_Number;
    BaseballCommitResult r;
    do {
        // The slot is looked up by the current player, so players who are out are skipped and
        // their entry is never used.
        r = commit(g, runs[static_cast<size_t>(g.state().Current_Player)]);
    } while (r.committed && !r.gameOver && !r.tieBreak && g.state().Round_Number == round);
    return r;
}

// Reads the total on display. After a correction in an earlier column it lags behind the cells
// until the next commit.
int total(const BaseballGame& g, int k) {
    return g.state().Row_Total[k];
}

} // namespace

// The highest filled box sets the number of players, with two as the result for a fresh game with
// empty boxes. A name in box 3 alone gives three players, and boxes 1 and 2 get their default
// names. A single space counts as filled.
TEST(BaseballStart, PlayersComeFromTheFilledBoxes) {
    struct Case {
        const char* name;
        Boxes boxes;
        int players;
        std::array<std::string, 5> names;
    };
    const Case cases[] = {
        {"all empty", {"", "", "", "", ""}, 2, {"", "Player 1", "Player 2", "Player 3", "Player 4"}},
        {"only box 3", {"", "", "", "Cid", ""}, 3, {"", "Player 1", "Player 2", "Cid", "Player 4"}},
        {"a blank counts", {"", "Ann", " ", "", ""}, 2, {"", "Ann", " ", "Player 3", "Player 4"}},
        {"four", {"", "Ann", "Bob", "Cid", "Dan"}, 4, {"", "Ann", "Bob", "Cid", "Dan"}},
    };
    for (const Case& c : cases) {
        BaseballGame g;
        g.Start_New_Game(c.boxes, {});
        EXPECT_EQ(g.state().Number_Of_Players, c.players) << c.name;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(g.state().Names[k], c.names[k]) << c.name << " row " << k;
        EXPECT_EQ(g.state().Current_Player, 1) << c.name;
        EXPECT_EQ(g.state().Baseball_Inning, 1) << c.name;
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(g.state().Baseball_Playing[k], k <= c.players) << c.name;
    }
}

TEST(BaseballStart, EmptyBoxesKeepThePreviousPlayerCount) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "Cid", ""}, {});
    // Starting again on the same object with empty boxes keeps the count of 3 but not the names:
    // row 3 becomes "Player 3", not "Cid". The count of 2 for empty boxes therefore holds only for
    // an object that has not been played with.
    g.Start_New_Game({"", "", "", "", ""}, {});
    EXPECT_EQ(g.state().Number_Of_Players, 3);
    EXPECT_EQ(g.state().Names[3], "Player 3");
}

TEST(BaseballCommit, DigitsAndEnter) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, {});
    // Enter without a digit: 0 runs, the cell lights "0".
    BaseballCommitResult r = g.Commit();
    EXPECT_TRUE(r.committed);
    EXPECT_EQ(r.runs, 0);
    EXPECT_EQ(sounds(r.effects), std::vector<std::string>{"0 Runs"});
    // Cells are indexed by player first and inning column second.
    EXPECT_EQ(g.state().Digit_Text[1][1], "0");
    EXPECT_TRUE(g.state().Digit_Shown[1][1]);
    EXPECT_EQ(g.state().Scoreless_Turns[1], 1);
    EXPECT_EQ(g.state().Current_Player, 2);
    // A later digit replaces an earlier one.
    g.Type_Digit(5);
    g.Type_Digit(3);
    r = g.Commit();
    EXPECT_EQ(r.runs, 3);
    EXPECT_EQ(total(g, 2), 3);
    EXPECT_EQ(g.state().Total_Units[2], "3");
    // Bob is the last of the two players, so his commit closes the round and moves the inning on
    // as well.
    EXPECT_TRUE(r.newRound);
    EXPECT_EQ(g.state().Round_Number, 2);
    EXPECT_EQ(g.state().Baseball_Inning, 2);
}

TEST(BaseballCommit, TotalCellsShowTheLastTwoDigits) {
    struct Case {
        int total;
        const char* tens;
        const char* units;
    };
    // There are only two cells, so hundreds are dropped: 104 shows "0" and "4". The tens cell is
    // empty only for totals below 10, which is why 104 keeps its zero while 7 has none.
    const Case cases[] = {{0, "", "0"},   {7, "", "7"},    {23, "2", "3"},
                          {99, "9", "9"}, {104, "0", "4"}, {187, "8", "7"}};
    for (const Case& c : cases) {
        const auto cells = BaseballGame::Total_Cells(c.total);
        EXPECT_EQ(cells.first, c.tens) << c.total;
        EXPECT_EQ(cells.second, c.units) << c.total;
    }
}

// With the rule on, a seventh inning without runs halves the total instead of leaving it. The
// eighth inning is played too, to show that later runs are added to the halved total: 13 becomes
// 7, and 2 more make 9.
TEST(BaseballCommit, SeventhInningStretch) {
    struct Case {
        const char* name;
        bool rule;
        int seventh;
        int afterSeventh;
        int afterEighth; // 2 more runs in the eighth
        const char* sound;
    };
    const Case cases[] = {
        {"rule on, no runs: halved up", true, 0, 7, 9, "0 in 7th"},
        {"rule off", false, 0, 13, 15, "0 Runs"},
        {"rule on, runs", true, 2, 15, 17, "2 Runs"},
    };
    for (const Case& c : cases) {
        BaseballGame g;
        g.Start_New_Game({"", "Ann", "Bob", "", ""}, seventhInning(c.rule));
        // 3 + 5 x 2 = 13, an odd total, so that the rounding shows.
        for (int runs : {3, 2, 2, 2, 2, 2}) // 13 after six innings
            inning(g, {0, runs, 1, 0, 0});
        ASSERT_EQ(total(g, 1), 13) << c.name;
        const BaseballCommitResult r = commit(g, c.seventh);
        EXPECT_EQ(total(g, 1), c.afterSeventh) << c.name;
        EXPECT_EQ(sounds(r.effects).at(0), c.sound) << c.name;
        // Bob has to finish the seventh before Ann can commit again; the call after this one is
        // her eighth.
        commit(g, 1); // Bob
        commit(g, 2);
        EXPECT_EQ(total(g, 1), c.afterEighth) << c.name;
    }
}

TEST(BaseballCommit, HalvingRoundsUp) {
    struct Case {
        int before;
        int after;
    };
    // Half of an odd total goes up: 7 gives 4, 13 gives 7, and 1 stays 1. A total of 0 stays 0.
    const Case cases[] = {{7, 4}, {8, 4}, {1, 1}, {0, 0}, {13, 7}};
    for (const Case& c : cases) {
        BaseballGame g;
        g.Start_New_Game({"", "Ann", "Bob", "", ""}, seventhInning(true));
        // One inning is typed as a single digit, so a total above 9 is split over the first two
        // innings: 13 is entered as 9 and 4. The remaining innings up to the sixth are scoreless,
        // which does not halve anything because only the seventh does.
        const int first = c.before > 9 ? 9 : c.before;
        for (int i = 1; i <= 6; ++i)
            inning(g, {0, i == 1 ? first : i == 2 ? c.before - first : 0, 1, 0, 0});
        commit(g, 0);
        EXPECT_EQ(total(g, 1), c.after) << c.before;
    }
}

TEST(BaseballCommit, ScorelessInningsAndNineRuns) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Computer", "Player 3", ""}, {});
    std::vector<std::pair<int, std::string>> got;
    // A fourth scoreless inning is played after the third to show that the achievement is not
    // given again while the run goes on.
    for (int i = 0; i < 4; ++i) {
        for (int p = 1; p <= 3; ++p) {
            const auto r = commit(g, 0);
            for (auto& a : awards(r.effects))
                got.push_back(a);
        }
    }
    // Only the real player, only at the third scoreless inning.
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{36, "Ann"}}));
    // All three players have had four turns, so Ann is up again. Her runs also set the count of
    // scoreless turns back to 0.
    auto r = commit(g, 9);
    EXPECT_EQ(awards(r.effects), (std::vector<std::pair<int, std::string>>{{23, "Ann"}}));
    EXPECT_EQ(g.state().Scoreless_Turns[1], 0);
    r = commit(g, 9);
    EXPECT_TRUE(awards(r.effects).empty()) << "Computer earns nothing";
}

TEST(BaseballCommit, NineRunsInTheSeventhWithTheRule) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, seventhInning(true));
    // Six innings bring the game to the seventh, with Ann on turn. Nine runs there must give the
    // ordinary sound and award, not the effects of an inning without runs.
    for (int i = 1; i <= 6; ++i)
        inning(g, {0, 1, 1, 0, 0});
    const auto r = commit(g, 9);
    EXPECT_EQ(sounds(r.effects), std::vector<std::string>{"9 Runs"});
    EXPECT_EQ(awards(r.effects), (std::vector<std::pair<int, std::string>>{{23, "Ann"}}));
}

TEST(BaseballCommit, PadAndEditorCorrections) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, {});
    inning(g, {0, 4, 1, 0, 0});
    inning(g, {0, 2, 1, 0, 0});
    // Starts as true so that the false expected below can only come from Set_Cell.
    bool commitNow = true;
    // An earlier column: no commit, the total waits for the next commit.
    EXPECT_TRUE(g.Set_Cell(1, "6", commitNow));
    EXPECT_FALSE(commitNow);
    // Still 4 + 2, although the first cell now reads 6.
    EXPECT_EQ(total(g, 1), 6);
    EXPECT_EQ(g.state().Digit_Text[1][1], "6");
    // A column not reached yet is refused; the current one commits.
    EXPECT_FALSE(g.Set_Cell(5, "1", commitNow));
    EXPECT_TRUE(g.Set_Cell(3, "1", commitNow));
    // Set_Cell only reports that the current column is to be committed; the caller has to call
    // Commit itself.
    EXPECT_TRUE(commitNow);
    g.Commit();
    // The commit adds up the cells again: 6 + 2 + 1 = 9. Adding just the new run to the old total
    // would give 7 and lose the correction.
    EXPECT_EQ(total(g, 1), 9);
    // A typed value that is no number counts 0.
    EXPECT_EQ(BaseballGame::Runs_Of("x"), 0);
    // It is Bob's turn now. His two finished innings can be edited, while the third, which he is
    // playing, is not in the list.
    EXPECT_EQ(g.Editable_Columns(), (std::vector<int>{1, 2}));
}

TEST(BaseballEnd, OneLeaderAfterNineInnings) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, {});
    BaseballCommitResult r;
    // Ann scores 3 x 3 + 6 x 2 = 21 and Bob 9 x 1 = 9, so there is one leader and no extra inning.
    for (int i = 1; i <= 9; ++i)
        r = inning(g, {0, i <= 3 ? 3 : 2, 1, 0, 0}); // Ann 21, Bob 9
    ASSERT_TRUE(r.gameOver);
    EXPECT_EQ(r.end.winner, 1);
    EXPECT_EQ(r.end.roundNumber, 9);
    // The counter stays on the last inning played instead of moving to 10.
    EXPECT_EQ(g.state().Round_Number, 9);
    EXPECT_FALSE(g.state().Game_In_Progress);
    EXPECT_EQ(g.state().Baseball_Runs[1], 21);
    EXPECT_EQ(g.state().Baseball_Innings_Played[2], 9);
    // 21 runs in 9 innings are 2.333..., rounded to two decimals. The exact comparison works only
    // because the average is stored rounded.
    EXPECT_EQ(r.end.rows[1].average, 2.33);
    EXPECT_EQ(r.end.rows[2].average, 1.0);
    EXPECT_EQ(r.end.rows[1].wins, 1);
    EXPECT_EQ(r.end.rows[2].losses, 1);
    EXPECT_TRUE(r.end.checkRecords);
    // Nothing more is committed after the end.
    EXPECT_FALSE(g.Commit().committed);
}

TEST(BaseballEnd, TieAfterNineGoesIntoExtraInnings) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "Cid", ""}, {});
    BaseballCommitResult r;
    // Three innings of 4 and six of 3 make 30 for Ann and for Bob; Cid has 3 x 2 + 6 = 12. Only
    // the players level at the top go on.
    const int ann[10] = {0, 4, 4, 4, 3, 3, 3, 3, 3, 3}; // 30
    const int cid[10] = {0, 2, 2, 2, 1, 1, 1, 1, 1, 1}; // 12
    for (int i = 1; i <= 9; ++i)
        r = inning(g, {0, ann[i], ann[i], cid[i], 0});
    ASSERT_FALSE(r.gameOver);
    EXPECT_TRUE(r.extraInningsMessage);
    // These awards arrive in afterMessage, apart from the ordinary effects, so the caller can show
    // the message about extra innings first. Cid, on 12, gets none.
    EXPECT_EQ(awards(r.afterMessage), (std::vector<std::pair<int, std::string>>{{7, "Ann"}, {7, "Bob"}}));
    EXPECT_TRUE(g.state().Baseball_Extra_Innings);
    EXPECT_TRUE(g.Shows_Out(3));
    EXPECT_EQ(g.state().Baseball_Innings_Played[3], 9);
    // The nine columns are used again for the next page, so the first one now stands for inning
    // 10.
    EXPECT_EQ(g.Inning_Labels()[0], "10");
    EXPECT_EQ(g.Inning_Labels()[8], "18");
    EXPECT_EQ(g.state().Current_Player, 1);
    EXPECT_EQ(g.state().Round_Number, 10);
    // The total of the first nine innings is put aside, because the cells of the new page start
    // over. Inning 10 is added to it: 30 + 2 = 32 for Bob.
    EXPECT_EQ(g.state().Baseball_Hold_Total[1], 30);
    EXPECT_EQ(total(g, 1), 30) << "the totals keep their display";

    // Inning 10: Bob leads alone; Cid is skipped.
    commit(g, 1);
    EXPECT_EQ(g.state().Current_Player, 2);
    // With Cid skipped, Bob's commit ends the inning, and the totals are compared only then: 32
    // against Ann's 31.
    r = commit(g, 2);
    ASSERT_TRUE(r.gameOver);
    EXPECT_EQ(r.end.winner, 2);
    EXPECT_EQ(r.end.roundNumber, 10);
    EXPECT_EQ(g.state().Baseball_Runs[2], 32);
    EXPECT_EQ(g.state().Baseball_Innings_Played[1], 10);
    EXPECT_EQ(g.state().Baseball_Innings_Played[2], 10);
    EXPECT_EQ(g.state().Baseball_Innings_Played[3], 9);
    const GameEndAwards a = g.Game_End_Awards(r.end, {false, true, true, true, false}, 0);
    // Only 9 is left for the end of the game. Bob already got 7 when the extra innings began.
    EXPECT_EQ(a.achievements, std::vector<int>{9});
    EXPECT_EQ(a.stats[2].totalA, 32);
    // Innings are counted per player: Bob has 10, while Cid stopped at 9 and still gets a loss.
    EXPECT_EQ(a.stats[2].totalB, 10);
    EXPECT_EQ(a.stats[3].loses, 1);
}

// Nobody is put out for failing to score while the leaders are level. After 9 to 9, an empty tenth
// inning leads to an eleventh, where a single run decides.
TEST(BaseballEnd, ALevelPlayerStaysInWithoutScoring) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "", ""}, {});
    for (int i = 1; i <= 9; ++i)
        inning(g, {0, 1, 1, 0, 0});
    auto r = inning(g, {0, 0, 0, 0, 0});
    EXPECT_FALSE(r.gameOver);
    EXPECT_EQ(g.state().Round_Number, 11);
    r = inning(g, {0, 0, 1, 0, 0});
    ASSERT_TRUE(r.gameOver);
    EXPECT_EQ(r.end.winner, 2);
    EXPECT_EQ(g.state().Baseball_Runs[2], 10);
}

TEST(BaseballEnd, BullInningAndTieBreak) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "Cid", ""}, {});
    BaseballCommitResult r;
    // Ann and Bob reach 18 each and Cid 9, so Cid is out from here on, and the zeros in the third
    // slot below are never committed.
    for (int i = 1; i <= 9; ++i)
        r = inning(g, {0, 2, 2, 1, 0});
    for (int i = 10; i <= 18; ++i)
        r = inning(g, {0, 1, 1, 0, 0});
    ASSERT_FALSE(r.gameOver);
    // The third page has only three innings, 19, 20 and the bull, and the other six labels stay
    // empty.
    const std::array<std::string, 9> page3{"19", "20", "B", "", "", "", "", "", ""};
    EXPECT_EQ(g.Inning_Labels(), page3);
    EXPECT_EQ(g.Current_Target(), "19");
    for (int i = 19; i <= 21; ++i)
        r = inning(g, {0, 2, 2, 0, 0});
    ASSERT_TRUE(r.tieBreak);
    EXPECT_FALSE(r.gameOver);
    EXPECT_EQ(r.tieBreakPlayers, (std::vector<int>{1, 2}));
    // The counter has moved past inning 21 although nothing is played in 22. This is why the end
    // reports round 22 while Ann's innings played remain 21.
    EXPECT_EQ(g.state().Round_Number, 22);
    EXPECT_FALSE(g.Commit().committed) << "the game waits for the tie-break";
    BaseballEnd end;
    // A refused pick leaves the decision open, so the next call can still name a player who is
    // level.
    EXPECT_FALSE(g.Decide_Tie_Break(3, end)) << "an eliminated player cannot be picked";
    ASSERT_TRUE(g.Decide_Tie_Break(2, end));
    EXPECT_EQ(end.winner, 2);
    EXPECT_EQ(end.roundNumber, 22);
    EXPECT_EQ(g.state().Baseball_Innings_Played[1], 21);
    EXPECT_EQ(g.state().Baseball_Innings_Played[3], 9);
    // 2 x 9 in the first nine innings, 1 x 9 in the next nine and 2 x 3 in the last three: 33.
    EXPECT_EQ(g.state().Baseball_Runs[1], 18 + 9 + 6);
    EXPECT_EQ(g.Game_End_Awards(end, {false, true, true, true, false}, 0).achievements, std::vector<int>{9});
}

TEST(BaseballEnd, WinnerAchievementsAndComputerLevel) {
    struct Case {
        const char* name;
        std::string winner;
        std::string other;
        // 0 is a marker and not a score: it selects the pattern that adds up to 30, three innings
        // of 4 and six of 3.
        int runsPerInning; // the winner's; the other scores 1
        int cpuLevel;
        std::vector<int> achievements;
        int cpuWrites;
        std::vector<int> cpuAchievements;
    };
    // Awards depend on the winner's name as well as on the runs. 36 runs earn 7 and 8 for Ann but
    // nothing for "Computer" or the default name "Player 1". Beating the computer gives one level
    // write at both levels shown, but achievements only at level 7.
    const Case cases[] = {
        {"30 runs", "Ann", "Bob", 0, 0, {7}, 0, {}},
        {"36 runs", "Ann", "Bob", 4, 0, {7, 8}, 0, {}},
        {"beats level 7", "Ann", "Computer", 2, 7, {}, 1, {34, 33}},
        {"beats level 5", "Ann", "Computer", 2, 5, {}, 1, {}},
        {"computer wins", "Computer", "Ann", 4, 8, {}, 0, {}},
        {"reserved winner", "Player 1", "Bob", 4, 0, {}, 0, {}},
    };
    for (const Case& c : cases) {
        BaseballGame g;
        g.Start_New_Game({"", c.winner, c.other, "", ""}, {});
        BaseballCommitResult r;
        for (int i = 1; i <= 9; ++i) {
            // 30 runs: 3 a inning plus 3 in the first.
            const int runs = c.runsPerInning == 0 ? (i <= 3 ? 4 : 3) : c.runsPerInning;
            r = inning(g, {0, runs, 1, 0, 0});
        }
        ASSERT_TRUE(r.gameOver) << c.name;
        // The flags are indexed by player and decide whose statistics are written. Only row 1 is
        // set, so row 2 gets no write whether it won or lost.
        const GameEndAwards a = g.Game_End_Awards(r.end, {false, true, false, false, false}, c.cpuLevel);
        EXPECT_EQ(a.achievements, c.achievements) << c.name;
        EXPECT_EQ(a.cpuLevelWrites, c.cpuWrites) << c.name;
        EXPECT_EQ(a.cpuAchievements, c.cpuAchievements) << c.name;
        // "Player 1" still has records checked, although that name earns no achievements; only a
        // computer win switches the check off.
        EXPECT_EQ(r.end.checkRecords, c.winner != "Computer") << c.name;
        EXPECT_TRUE(a.stats[1].write) << c.name;
        EXPECT_FALSE(a.stats[2].write) << c.name << ": unticked";
        EXPECT_EQ(a.stats[1].bestA, 999) << c.name;
        EXPECT_EQ(a.stats[1].mostA, g.state().Baseball_Runs[1]) << c.name;
    }
}

TEST(BaseballEnd, SeriesResultsFollowTheRowNames) {
    // One object is kept for all three games, because the series results live in it. Each game
    // ends 18 to 9 for row 1.
    BaseballGame g;
    auto play = [&](const Boxes& boxes) {
        g.Start_New_Game(boxes, {});
        BaseballCommitResult r;
        for (int i = 1; i <= 9; ++i)
            r = inning(g, {0, 2, 1, 0, 0});
        return r;
    };
    play({"", "Ann", "Bob", "", ""});
    const auto r = play({"", "Ann", "Bob", "", ""});
    EXPECT_EQ(r.end.rows[1].wins, 2);
    EXPECT_EQ(r.end.rows[2].losses, 2);
    const auto r2 = play({"", "Ann", "Cid", "", ""});
    EXPECT_EQ(r2.end.rows[1].wins, 3);
    // Cid takes over row 2 after Bob's two losses and shows 1, not 3: results belong to the name,
    // not to the row.
    EXPECT_EQ(r2.end.rows[2].losses, 1);
}

TEST(BaseballComputer, ComputerTurnsFollowAtOnce) {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Computer", "Computer", ""}, {});
    EXPECT_FALSE(g.Current_Is_Computer());
    auto r = commit(g, 1);
    // The flag tells the caller that the next player is a computer, so that it can throw for that
    // player without waiting for input.
    EXPECT_TRUE(r.computerToThrow);
    g.Add_Runs(2);
    g.Add_Runs(3);
    EXPECT_EQ(g.Current_Cell_Runs(), 5);
    // Add_Runs collects 2 + 3 dart by dart in the running cell; the sum then goes through
    // Type_Digit and Commit, the same way as a person's entry.
    g.Type_Digit(g.Current_Cell_Runs());
    r = g.Commit();
    EXPECT_EQ(r.runs, 5);
    EXPECT_TRUE(r.computerToThrow);
    r = commit(g, 0);
    EXPECT_FALSE(r.computerToThrow);
}

TEST(BaseballComputer, FourComputersPlayToTheEnd) {
    BaseballGame g;
    g.Start_New_Game({"", "Computer", "Computer", "Computer", "Computer"}, {});
    ASSERT_TRUE(g.Current_Is_Computer());
    int commits = 0;
    BaseballCommitResult r;
    do {
        // The first of the four gets 2 runs an inning and the others 1, so the game ends 18 to 9
        // after nine innings. Equal runs would lead to extra innings and more commits.
        g.Add_Runs(commits % 4 == 0 ? 2 : 1);
        g.Type_Digit(g.Current_Cell_Runs());
        r = g.Commit();
        ++commits;
    } while (r.computerToThrow && commits < 200);
    EXPECT_TRUE(r.gameOver);
    EXPECT_EQ(commits, 36);
    EXPECT_FALSE(r.end.checkRecords);
}

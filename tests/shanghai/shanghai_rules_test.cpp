// Shanghai rules: dart judging, turn scoring with and without the multiplier, the mandatory treble
// round, the Shanghai finish, per-turn achievements, rounds and the game end, leader marks, the score
// correction, the stop list and the shuffled order.
#include "games/shanghai/shanghai_rules.h"
#include "games/shanghai/shanghai_save.h"
#include "platform/random_source.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Index 0 is left empty because players are numbered from 1.
std::array<std::string, 13> twoPlayers(const char* first = "Ann", const char* second = "Bob") {
    std::array<std::string, 13> b{};
    b[1] = first;
    b[2] = second;
    return b;
}

// A game in round `round` of a run from `start`, player `thrower` to throw, with the given scores.
ShanghaiGame gameAt(Shanghai_Settings o, int round, std::vector<int> scores, int thrower = 1,
                    std::vector<std::string> names = {"Ann", "Bob"}) {
    // The position is loaded as a saved game, so a test can begin in a late round without playing
    // the earlier ones. Marks, throws and turn history are not set here.
    ShanghaiSaveData d;
    d.options = o;
    // The target follows from the start and the round: start 5 in round 3 gives 5 + 3 - 1 = 7.
    // Both values go into the save and have to agree.
    d.currentNumber = std::to_string(o.First() + round - 1);
    d.round = round;
    d.currentPlayer = thrower;
    d.numberPlayers = static_cast<int>(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        d.names[i + 1] = names[i];
        // A player without a given score begins on 0.
        d.scores[i + 1] = i < scores.size() ? scores[i] : 0;
    }
    // The list of scores must not be empty, because the result of max_element is dereferenced. The
    // maximum may be negative when all the scores are.
    d.leaderScore = *std::max_element(scores.begin(), scores.end());
    ShanghaiGame g;
    g.Restore(d);
    return g;
}

// Plays one whole turn for the current player, numbering the darts from 1. An empty list ends the
// turn with no dart thrown, which the game accepts.
ShanghaiTurnResult turn(ShanghaiGame& g, std::vector<const char*> darts) {
    int i = 1;
    for (const char* d : darts)
        g.Dart_Landed(i++, d);
    return g.End_Turn();
}

// Keeps the ids in the order of the turn's effects, so comparing the result with a list also
// checks the order of the awards.
std::vector<int> achievementsOf(const ShanghaiTurnResult& r) {
    std::vector<int> ids;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement) ids.push_back(e.achievement);
    return ids;
}

// Only the start and the multiplier differ from the default options. The stop stays at 20, so
// start 19 gives the shortest game, two rounds.
Shanghai_Settings withStart(int start, bool multiplier = false) {
    Shanghai_Settings o = Shanghai_Game_Options();
    o.Start = QString::number(start);
    o.Multiplier = multiplier ? 1 : 0;
    return o;
}

} // namespace

TEST(ShanghaiTurn, DartJudging) {
    struct Case {
        const char* text;
        int target;
        int marks;
    };
    // The whole number has to match: S17 is no hit on 7, and T7 is no hit on 17. Both bulls, a
    // miss and an empty text give no marks.
    const Case cases[] = {{"S7", 7, 1}, {"D7", 7, 2}, {"T7", 7, 3},   {"S17", 7, 0}, {"T7", 17, 0},
                          {"SB", 7, 0}, {"DB", 7, 0}, {"Miss", 7, 0}, {"", 7, 0},    {"D20", 20, 2}};
    for (const auto& c : cases)
        EXPECT_EQ(Shanghai_Dart_Marks(c.text, c.target), c.marks) << c.text << " at " << c.target;
}

TEST(ShanghaiTurn, ScoringHistoryAndSounds) {
    struct Case {
        const char* name;
        bool multiplier;
        std::vector<const char*> darts;
        // Without the multiplier a hit is worth the target once, so S7 and T7 give 2 x 7 = 14.
        // With it the marks count, so the same darts give (1 + 3) x 7 = 28. The history line and
        // the sound use the marks in both cases.
        int gained;
        std::string history;
        std::string sound;
        // These awards look at the darts and not at the target: three T20 earn 23 although they
        // score nothing on 7, and DB counts as one of the three doubles for 26.
        std::vector<int> awards;
    };
    // Round 3 of a run from 5: the target is 7.
    const Case cases[] = {
        {"single, miss, treble", false, {"S7", "Miss", "T7"}, 14, "3) 1,0,3 = 14", "4 Marks", {}},
        {"the same with the multiplier", true, {"S7", "Miss", "T7"}, 28, "3) 1,0,3 = 28", "4 Marks", {}},
        {"three trebles, multiplier", true, {"T7", "T7", "T7"}, 63, "3) 3,3,3 = 63", "9 Marks", {23}},
        {"three trebles, no multiplier", false, {"T7", "T7", "T7"}, 21, "3) 3,3,3 = 21", "9 Marks", {23}},
        {"trebles of another number", false, {"T20", "T20", "T20"}, 0, "3) 0,0,0 = 0", "0 Marks", {23}},
        {"three doubles with the bull", false, {"DB", "D3", "D7"}, 7, "3) 0,0,2 = 7", "2 Marks", {26}},
        {"no dart at all", false, {}, 0, "3) 0,0,0 = 0", "0 Marks", {}},
    };
    for (const auto& c : cases) {
        ShanghaiGame g = gameAt(withStart(5, c.multiplier), 3, {10, 0});
        const ShanghaiTurnResult r = turn(g, c.darts);
        // The 10 is the score the player brought into the round, so the points must be added and
        // not replace it.
        EXPECT_EQ(g.state().Player_Score[1], 10 + c.gained) << c.name;
        EXPECT_EQ(r.historyLine, c.history) << c.name;
        EXPECT_EQ(g.state().Turn_History[1], c.history + "\r\n") << c.name;
        EXPECT_EQ(r.effects.back(), TurnEffect::Sound(c.sound, true)) << c.name;
        EXPECT_EQ(achievementsOf(r), c.awards) << c.name;
        // A finished turn counts as three darts even when none was thrown, which the last case
        // checks.
        EXPECT_EQ(g.state().Shanghai_Darts[1], 3) << c.name;
        EXPECT_FALSE(r.gameOver) << c.name;
        EXPECT_EQ(g.state().Current_Player, 2) << c.name;
    }
}

TEST(ShanghaiTurn, MandatoryTrebleRound) {
    struct Case {
        const char* name;
        bool multiplier;
        bool missZero;
        // Without a treble of the target the turn's points are lost and the old score is cut: 15
        // becomes 7.5 and is rounded up to 8. The history still shows what the darts were worth,
        // here (1 + 2) x 9 = 27 with the multiplier. With a treble the points are added, 40 + 9 =
        // 49.
        int before;
        std::vector<const char*> darts;
        int after;
        std::string history;
    };
    // Mandatory round 3 of a run from 7: the target is 9.
    const Case cases[] = {
        {"half, rounded up", true, false, 15, {"S9", "D9", "Miss"}, 8, "3) 1,2,0 = 27"},
        {"half without the multiplier", false, false, 15, {"S9", "D9", "Miss"}, 8, "3) 1,2,0 = 18"},
        {"half of an even score", false, false, 14, {}, 7, "3) 0,0,0 = 0"},
        {"zero", false, true, 40, {"S9"}, 0, "3) 1,0,0 = 9"},
        {"a treble scores normally", false, true, 40, {"T9"}, 49, "3) 3,0,0 = 9"},
    };
    for (const auto& c : cases) {
        Shanghai_Settings o = withStart(7, c.multiplier);
        o.Triple = 1;
        o.Triple_Round = 3;
        // A Miss option of 0 sets the score to zero, and 1 halves it.
        o.Miss = c.missZero ? 0 : 1;
        ShanghaiGame g = gameAt(o, 3, {c.before, 20});
        EXPECT_TRUE(g.Is_Mandatory_Round()) << c.name;
        const ShanghaiTurnResult r = turn(g, c.darts);
        EXPECT_EQ(g.state().Player_Score[1], c.after) << c.name;
        EXPECT_EQ(r.historyLine, c.history) << c.name;
        // The other player stands on 20, so the leader score must fall back to 20 when the cut
        // takes the thrower below it.
        EXPECT_EQ(g.state().Leader_Score, std::max(c.after, 20)) << c.name;
    }
}

TEST(ShanghaiTurn, ShanghaiWinsAtOnce) {
    for (const auto& darts :
         {std::vector<const char*>{"D5", "T5", "S5"}, {"S5", "D5", "T5"}, {"T5", "S5", "D5"}}) {
        // Player 2 throws it with the lower score and wins all the same.
        ShanghaiGame h = gameAt(withStart(5, true), 1, {200, 0, 50}, 2, {"Ann", "Bob", "Cy"});
        // One single, one double and one treble of the target, in whatever order, make 1 + 2 + 3 =
        // 6 marks, and 6 x 5 = 30 points with the multiplier.
        const ShanghaiTurnResult r = turn(h, darts);
        ASSERT_TRUE(r.gameOver);
        EXPECT_TRUE(r.over.shanghai);
        EXPECT_EQ(r.over.winner, 2);
        EXPECT_FALSE(r.over.tie);
        EXPECT_TRUE(r.over.checkRecords);
        EXPECT_EQ(h.state().Player_Score[2], 30); // the turn's points count first
        EXPECT_EQ(r.effects.back(), TurnEffect::Sound("Shanghai", true));
        EXPECT_EQ(h.state().Shanghai_Won_Game[2], 1);
        EXPECT_EQ(h.state().Shanghai_Lost_Game[1], 1);
        EXPECT_EQ(h.state().Shanghai_Lost_Game[3], 1);
        EXPECT_FALSE(h.state().Game_In_Progress);
        // Ending a turn once the game is over must not score again.
        EXPECT_EQ(h.End_Turn().scored, false);
        const GameEndPlan plan = h.Game_End({}, 0);
        ASSERT_FALSE(plan.steps.empty());
        // The Shanghai award has to be the last step of the plan, after the other things the game
        // end hands out.
        EXPECT_EQ(plan.steps.back(), EndStep::Award(20, "Bob"));
    }
    // Three singles, or a treble, double and a miss, are no Shanghai.
    ShanghaiGame g = gameAt(withStart(5), 1, {0, 0});
    EXPECT_FALSE(turn(g, {"T5", "T5", "T5"}).gameOver);
}

TEST(ShanghaiTurn, ScorelessTurnsAndReservedNames) {
    for (const char* name : {"Ann", "Computer", "Player 3", "Practice"}) {
        ShanghaiGame g = gameAt(withStart(1), 1, {0, 0}, 1, {name, "Bob"});
        // Four scoreless turns in a row give award 36 once, on the third turn, and the fourth does
        // not repeat it. Reserved names receive nothing.
        std::vector<int> awarded;
        for (int t = 1; t <= 4; ++t) {
            for (int id : achievementsOf(turn(g, {"Miss", "Miss", "Miss"})))
                awarded.push_back(id);
            // The second player's turn, whose awards are not collected.
            turn(g, {"Miss"});
        }
        EXPECT_EQ(awarded, std::string(name) == "Ann" ? std::vector<int>{36} : std::vector<int>{}) << name;
        const int target = g.state().Shanghai_Target;
        // A hit on the current target sets the scoreless count back to 0, for reserved names as
        // well. The temporary string lives until turn returns, so the pointer to its text stays
        // valid while the dart is judged.
        turn(g, {("S" + std::to_string(target)).c_str()});
        EXPECT_EQ(g.state().Scoreless_Turns[1], 0) << name;
    }
}

TEST(ShanghaiTurn, RoundsAndTheLastTurn) {
    Shanghai_Settings o = withStart(19);
    ShanghaiGame g;
    g.Start_New_Game(o, twoPlayers());
    EXPECT_EQ(g.state().Shanghai_Rounds, 2);
    EXPECT_EQ(g.state().Shanghai_Target, 19);
    turn(g, {"S19"});
    // The round moves on only when the last player has thrown, so the second turn reports the new
    // round and raises the target from 19 to 20.
    const ShanghaiTurnResult r1 = turn(g, {"D19"});
    EXPECT_TRUE(r1.newRound);
    EXPECT_EQ(g.state().Shanghai_Target, 20);
    EXPECT_EQ(g.state().Round_Number, 2);
    turn(g, {"S20"});
    const ShanghaiTurnResult last = turn(g, {"Miss"});
    ASSERT_TRUE(last.gameOver);
    EXPECT_FALSE(last.over.shanghai);
    EXPECT_EQ(g.state().Round_Number, 2); // stays at the last round
    // Without the multiplier D19 is worth 19, the same as S19, so only the S20 of the first player
    // makes the difference.
    EXPECT_EQ(last.over.winner, 1);       // 39 against 19
    for (const auto& e : last.effects)
        EXPECT_NE(e.kind, TurnEffect::Kind::Sound); // no marks sound after the last turn
}

TEST(ShanghaiGameEnd, HighestScoreTiesAndAverages) {
    struct Case {
        const char* name;
        std::vector<int> scores;
        int winner; // -1 tie
        // Players who tie for the top get neither a win nor a loss, but a player below them still
        // gets a loss. With all scores negative the highest still wins, so the search for the best
        // score cannot begin at 0.
        std::vector<int> won, lost;
    };
    const Case cases[] = {
        {"tie of two, third loses", {120, 95, 120}, -1, {0, 0, 0}, {0, 1, 0}},
        {"nobody scored", {0, 0}, -1, {0, 0}, {0, 0}},
        {"clear winner", {10, 30, 20}, 2, {0, 1, 0}, {1, 0, 1}},
        {"a corrected negative score below 0", {0, -5}, 1, {1, 0}, {0, 1}},
        {"all negative", {-10, -4}, 2, {0, 1}, {1, 0}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> names{"Ann", "Bob", "Cy"};
        // Cuts the names to the number of scores, so a case with two scores is a game of two
        // players.
        names.resize(c.scores.size());
        Shanghai_Settings o = withStart(19);
        // The last turn of the last round, by the last player, without a hit.
        ShanghaiGame g = gameAt(o, 2, c.scores, static_cast<int>(c.scores.size()), names);
        // The miss changes no score, so the result depends only on the numbers in the table.
        const ShanghaiTurnResult r = turn(g, {"Miss"});
        ASSERT_TRUE(r.gameOver) << c.name;
        EXPECT_EQ(g.state().Winner, c.winner) << c.name;
        EXPECT_EQ(r.over.tie, c.winner == -1) << c.name;
        for (size_t i = 0; i < c.won.size(); ++i) {
            const int p = static_cast<int>(i) + 1;
            EXPECT_EQ(g.state().Shanghai_Won_Game[p], c.won[i]) << c.name << " " << p;
            EXPECT_EQ(g.state().Shanghai_Lost_Game[p], c.lost[i]) << c.name << " " << p;
        }
    }

    struct Average {
        int hits, darts;
        double mpr;
        int marks;
    };
    // The average is hits per round of three darts, with only whole rounds counted: 10 darts are 3
    // rounds, so 10 hits give 3.33 as with 9 darts. With no darts the average and the marks are
    // both 0, even with 5 hits stored.
    const Average averages[] = {
        {7, 21, 1.0, 7}, {10, 9, 3.33, 10}, {10, 10, 3.33, 10}, {5, 0, 0.0, 0}, {0, 30, 0.0, 0}};
    for (const auto& a : averages) {
        ShanghaiSaveData d;
        d.options.Start = "19";
        d.currentNumber = "20";
        d.round = 2;
        d.currentPlayer = 2;
        d.names = {"", "Ann", "Bob"};
        d.marks[1] = a.hits;
        d.throws[1] = a.darts;
        d.throws[2] = 3;
        ShanghaiGame g;
        g.Restore(d);
        // The second player throws the last turn, so the first player's stored hits and darts
        // reach the average unchanged.
        const ShanghaiTurnResult r = turn(g, {});
        ASSERT_TRUE(r.gameOver);
        EXPECT_DOUBLE_EQ(r.over.rows[1].average, a.mpr) << a.hits << "/" << a.darts;
        EXPECT_EQ(g.state().Shanghai_Marks[1], a.marks) << a.hits << "/" << a.darts;
    }
}

TEST(ShanghaiGameEnd, StatisticsAndAwards) {
    struct Case {
        const char* name;
        std::vector<std::string> names;
        std::vector<int> scores;
        int level;
        // A score of 300 earns award 18, and 500 earns 18 and 19, while 299 earns nothing. The
        // computer and reserved names get no award for their score. A level step follows a decided
        // game against the computer, but not a tie.
        std::vector<EndStep> steps;
    };
    const Case cases[] = {
        {"high scores",
         {"Ann", "Bob"},
         {500, 300},
         0,
         {EndStep::Award(18, "Ann"), EndStep::Award(19, "Ann"), EndStep::Award(18, "Bob")}},
        {"299 earns nothing", {"Ann", "Bob"}, {299, 10}, 0, {}},
        {"beating the computer at 7",
         {"Ann", "Computer"},
         {100, 50},
         7,
         {EndStep::Level("Ann"), EndStep::Award(34, "Ann"), EndStep::Award(33, "Ann")}},
        {"beating the computer at 9", {"Ann", "Computer"}, {100, 50}, 9, {EndStep::Level("Ann")}},
        {"the computer wins", {"Ann", "Computer"}, {10, 350}, 8, {EndStep::Level("Computer")}},
        {"a tie against the computer", {"Ann", "Computer"}, {10, 10}, 8, {}},
        {"reserved players", {"Player 1", "Ann"}, {600, 10}, 0, {}},
    };
    for (const auto& c : cases) {
        ShanghaiGame g = gameAt(withStart(19), 2, c.scores, 2, c.names);
        const ShanghaiTurnResult r = turn(g, {"Miss"});
        ASSERT_TRUE(r.gameOver) << c.name;
        EXPECT_EQ(r.over.checkRecords, c.names[static_cast<size_t>(r.over.winner - 1)] != "Computer")
            << c.name;
        // The flags are indexed by player number with slot 0 unused, so here only the statistics
        // of player 1 are marked for writing. The second argument is the computer's level.
        const GameEndPlan plan = g.Game_End({false, true, false}, c.level);
        EXPECT_EQ(plan.steps, c.steps) << c.name;
        // Slot 0 is unused here too, so two players make three entries.
        ASSERT_EQ(plan.stats.size(), 3u) << c.name;
        EXPECT_TRUE(plan.stats[1].write);
        EXPECT_FALSE(plan.stats[2].write);
        EXPECT_EQ(plan.stats[1].bestA, 999);
        EXPECT_EQ(plan.stats[1].mostA, 0);
    }
    ShanghaiSaveData d;
    d.options.Start = "19";
    d.currentNumber = "20";
    d.round = 2;
    d.currentPlayer = 2;
    d.names = {"", "Ann", "Bob"};
    // Set directly because gameAt has no way to give marks and throws.
    d.marks = {0, 12, 3};
    d.throws = {0, 6, 3};
    ShanghaiGame g;
    g.Restore(d);
    turn(g, {"S20"});
    const GameEndPlan plan = g.Game_End({false, true, true}, 0);
    // Read as win, loss, hits and rounds: 6 darts are 2 rounds for the first player. The second
    // adds one hit and three darts in the last turn, 3 + 1 = 4 hits and 6 darts, and wins 20 to 0.
    EXPECT_EQ(plan.stats[1], (StatsHandOff{0, 1, 12, 2, 999, 999, 999, 0, true}));
    EXPECT_EQ(plan.stats[2], (StatsHandOff{1, 0, 4, 2, 999, 999, 999, 0, true}));
}

TEST(ShanghaiAids, ScoreCorrectionAndLeaderMarks) {
    struct Case {
        const char* text;
        ShanghaiEdit result;
        int score;
    };
    // Fractions are rounded down and not towards zero, so 45.7 gives 45 and -2.5 gives -3. An
    // empty text closes the box without a change, and text such as 12a or 1e9 is refused and
    // leaves the score at 30.
    const Case cases[] = {{"45.7", ShanghaiEdit::Taken, 45},  {"-2.5", ShanghaiEdit::Taken, -3},
                          {"", ShanghaiEdit::Closed, 30},     {"12a", ShanghaiEdit::Refused, 30},
                          {"1e9", ShanghaiEdit::Refused, 30}, {"9999", ShanghaiEdit::Taken, 9999}};
    for (const auto& c : cases) {
        ShanghaiGame g = gameAt(withStart(1), 2, {30, 40});
        EXPECT_EQ(g.Edit_Score(c.text), c.result) << c.text;
        EXPECT_EQ(g.state().Player_Score[1], c.score) << c.text;
    }
    ShanghaiGame g = gameAt(withStart(1), 2, {30, 40}, 2);
    EXPECT_FALSE(g.state().Leader_Mark[1]);
    EXPECT_TRUE(g.state().Leader_Mark[2]);
    // The correction goes to the player on turn, here the second. The leader score has to be
    // worked out from all the scores again, since it must be able to fall, here from 40 to 30.
    g.Edit_Score("20"); // the leader drops below the other player
    EXPECT_TRUE(g.state().Leader_Mark[1]);
    EXPECT_FALSE(g.state().Leader_Mark[2]);
    EXPECT_EQ(g.state().Leader_Score, 30);
    g.Edit_Score("30");
    EXPECT_TRUE(g.state().Leader_Mark[1]);
    EXPECT_TRUE(g.state().Leader_Mark[2]);
}

TEST(ShanghaiStart, StopListPlayersAndShuffle) {
    EXPECT_EQ(Shanghai_Stop_List(19), std::vector<int>{20});
    EXPECT_EQ(Shanghai_Stop_List(17), (std::vector<int>{18, 19, 20}));
    // A stop of 12 is kept only while it lies above the start. With start 19, or with 0 for no
    // choice, the third argument is the result.
    EXPECT_EQ(Shanghai_Stop_After_Start(19, 12, 20), 20);
    EXPECT_EQ(Shanghai_Stop_After_Start(5, 12, 20), 12);
    EXPECT_EQ(Shanghai_Stop_After_Start(5, 0, 15), 15);

    ShanghaiGame g;
    std::array<std::string, 13> boxes{};
    boxes[3] = "Cy";
    g.Start_New_Game(Shanghai_Game_Options(), boxes);
    // The last filled box sets the number of players, and empty boxes before it get reserved
    // names. With every box empty there are two players.
    EXPECT_EQ(g.state().Number_Of_Players, 3);
    EXPECT_EQ(g.state().Game_Player_Names[1], "Player 1");
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(g.state().Leader_Mark[i]); // everyone on 0 at the start
    g.Start_New_Game(Shanghai_Game_Options(), std::array<std::string, 13>{});
    EXPECT_EQ(g.state().Number_Of_Players, 2);

    {
        // Draws 3, 3 (thrown away), 1, 2 for three players.
        platform::ScopedRandomSequence seq({0.7f, 0.9f, 0.1f, 0.5f});
        // Each draw is 1 plus the whole part of the random value times 3: 0.7 gives 2.1 and so 3,
        // and 0.1 gives 0.3 and so 1. A position already drawn is skipped.
        EXPECT_EQ(Shanghai_Shuffle(3), (std::vector<int>{3, 1, 2}));
    }
    {
        // A sequence that never reaches some positions still ends with every position once.
        platform::ScopedRandomSequence seq({0.0f});
        // Each draw gives 1 here, so drawing until every position has turned up would never end.
        // The positions still open are filled in rising order.
        EXPECT_EQ(Shanghai_Shuffle(4), (std::vector<int>{1, 2, 3, 4}));
    }
    {
        // For two players 0.99 draws position 2 and 0.0 draws position 1, which swaps the names.
        platform::ScopedRandomSequence seq({0.99f, 0.0f});
        Shanghai_Settings o = Shanghai_Game_Options();
        o.Random = 1;
        ShanghaiGame h;
        h.Start_New_Game(o, twoPlayers());
        EXPECT_EQ(h.state().Game_Player_Names[1], "Bob");
        EXPECT_EQ(h.state().Game_Player_Names[2], "Ann");
    }
}

TEST(ShanghaiStart, TalliesFollowThePosition) {
    ShanghaiGame g = gameAt(withStart(19), 2, {50, 10}, 2);
    turn(g, {"Miss"});
    EXPECT_EQ(g.state().Shanghai_Wins[1], 1);
    g.Start_New_Game(withStart(19), twoPlayers());
    // The same name at the same position keeps its tallies into the next game, while the dart
    // count starts again.
    EXPECT_EQ(g.state().Shanghai_Wins[1], 1);
    EXPECT_EQ(g.state().Shanghai_Darts[1], 0);
    // After the swap each position has another name, so the win and the loss are dropped. They do
    // not move along with the players.
    g.Start_New_Game(withStart(19), twoPlayers("Bob", "Ann"));
    EXPECT_EQ(g.state().Shanghai_Wins[1], 0);
    EXPECT_EQ(g.state().Shanghai_Losses[2], 0);
    g.Unload();
    EXPECT_FALSE(g.state().Game_In_Progress);
}

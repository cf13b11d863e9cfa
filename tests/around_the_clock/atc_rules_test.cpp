// Around The Clock rules: target advance per dart, the finishing bull, undo and recount, end of turn
// (sounds, achievements, history, leader marks, markers), the number editor and the game end.
#include "games/around_the_clock/atc_rules.h"
#include "games/around_the_clock/atc_save.h"

#include <gtest/gtest.h>

namespace {

// Thirteen places let the boxes 1 to 12 be addressed by their own numbers; place 0 is unused and a
// box that is not named stays empty.
std::array<std::string, 13> boxes(std::initializer_list<std::pair<int, const char*>> named) {
    std::array<std::string, 13> b{};
    for (const auto& [i, name] : named)
        b[static_cast<size_t>(i)] = name;
    return b;
}

// A game of Ann and Bob (or the given players) with the thrower needing `target` at the turn's start.
AtcGame gameAt(int target, int thrower = 1, int players = 2) {
    // Restoring saved data puts the game in the middle of play without throwing the darts that
    // lead there. The scores are the numbers needed next: 1 for the others, then the thrower's is
    // overwritten.
    AtcSaveData d;
    d.numberPlayers = players;
    d.currentPlayer = thrower;
    for (int i = 1; i <= players; ++i) {
        d.names[i] = i == 1 ? "Ann" : i == 2 ? "Bob" : "P" + std::to_string(i);
        d.scores[i] = 1;
    }
    d.scores[thrower] = target;
    AtcGame g;
    g.Restore(d);
    return g;
}

void throwDarts(AtcGame& g, std::initializer_list<const char*> darts) {
    // Darts are numbered from 1 within the turn.
    int i = 1;
    for (const char* d : darts)
        g.Dart_Landed(i++, d);
}

// Keeps the order in which the turn awarded the achievements and skips other effects such as
// sounds.
std::vector<int> achievementsOf(const AtcTurnResult& r) {
    std::vector<int> ids;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement) ids.push_back(e.achievement);
    return ids;
}

} // namespace

TEST(AtcTurn, TargetAdvancesDartByDart) {
    struct Case {
        const char* name;
        int start;
        std::vector<const char*> darts;
        int live;      // target after the darts
        int finishing; // dart that wins at End Turn, 0 for none
    };
    // A dart counts only if it hits the number needed at that moment. With S2, S1, S2 from 1 the
    // first misses, the second moves the target to 2 and the third to 3. The target stays at 21
    // after the winning bull, so the finishing dart is what tells a win from merely needing the
    // bull.
    const Case cases[] = {
        {"three numbers in order, any ring", 1, {"S1", "D2", "T3"}, 4, 0},
        {"order matters, not the set", 1, {"S2", "S1", "S2"}, 3, 0},
        {"a number beyond the next is not remembered", 7, {"S8", "S7", "S9"}, 8, 0},
        {"S7 T8 D9 from 7", 7, {"S7", "T8", "D9"}, 10, 0},
        {"two-digit numbers", 12, {"T12", "S13", "D14"}, 15, 0},
        {"20 then outer bull wins with dart 2", 20, {"S20", "SB", ""}, 21, 2},
        {"bull before the 20 is a miss", 20, {"SB", "S20", "Miss"}, 21, 0},
        {"needing the bull: miss then bull", 21, {"Miss", "DB", "S5"}, 21, 2},
        {"needing the bull: the 20 does nothing", 21, {"S20", "S20", "S20"}, 21, 0},
        {"19 20 bull in one turn", 19, {"T19", "S20", "DB"}, 21, 3},
        {"nothing thrown", 5, {}, 5, 0},
    };
    for (const auto& c : cases) {
        AtcGame g = gameAt(c.start);
        int i = 1;
        for (const char* d : c.darts)
            g.Dart_Landed(i++, d);
        EXPECT_EQ(g.state().ATC_Target[1], c.live) << c.name;
        EXPECT_EQ(g.Finishing_Dart(), c.finishing) << c.name;
    }
}

TEST(AtcTurn, UndoRecountsFromTheTurnStart) {
    AtcGame g = gameAt(5);
    throwDarts(g, {"S5", "S6", "S7"});
    // Three hits from 5 lead to 8. Each undo gives the number of the dart it removed and counts
    // the remaining ones again, so the target falls to 7, 6 and 5; with no dart left the result is
    // 0.
    EXPECT_EQ(g.Shooting_Text(), "8");
    EXPECT_EQ(g.Undo(), 3);
    EXPECT_EQ(g.state().ATC_Target[1], 7);
    EXPECT_EQ(g.Undo(), 2);
    EXPECT_EQ(g.state().ATC_Target[1], 6);
    EXPECT_EQ(g.Undo(), 1);
    EXPECT_EQ(g.state().ATC_Target[1], 5);
    EXPECT_EQ(g.Undo(), 0);
}

TEST(AtcTurn, EndTurnSoundsHistoryAndCounts) {
    AtcGame g = gameAt(1);
    throwDarts(g, {"S1", "S2", "S3"});
    AtcTurnResult r = g.End_Turn();
    ASSERT_TRUE(r.scored);
    EXPECT_EQ(r.gained, 3);
    ASSERT_FALSE(r.effects.empty());
    EXPECT_EQ(r.effects[0], TurnEffect::Sound("3 Numbers", true));
    EXPECT_EQ(achievementsOf(r), std::vector<int>{5});
    EXPECT_EQ(r.historyLine, "P1> S1, S2, S3");
    // The label shows the number needed next, so hits on 1, 2 and 3 give 4.
    EXPECT_EQ(g.Score_Text(1), "4");
    EXPECT_EQ(g.state().ATC_Darts[1], 3);
    EXPECT_EQ(g.state().Current_Player, 2);
    EXPECT_EQ(g.state().Leader_Score, 4);

    // One dart: three darts counted, the line ends with two empty texts.
    g.Dart_Landed(1, "S1");
    r = g.End_Turn();
    EXPECT_EQ(r.historyLine, "P2> S1, , ");
    EXPECT_EQ(r.effects[0], TurnEffect::Sound("1 Numbers", true));
    EXPECT_EQ(g.state().ATC_Darts[2], 3);
    // The round ends when the last player's turn does; it is then that the round number rises and
    // a line of dashes closes the history.
    EXPECT_TRUE(r.newRound);
    EXPECT_EQ(g.state().Round_Number, 2);
    EXPECT_EQ(g.state().History.back(), std::string(33, '-'));
}

TEST(AtcTurn, ScorelessRunAndReservedNames) {
    struct Case {
        const char* name;
        bool reserved;
    };
    for (const Case c : {Case{"Ann", false}, Case{"Player 1", true}, Case{"Computer", true}}) {
        AtcSaveData d;
        d.names = {"", c.name, "Bob"};
        d.scores = {0, 1, 1};
        AtcGame g;
        g.Restore(d);
        std::vector<int> awarded;
        // Four turns without a hit bring the achievement a single time, and a reserved name never
        // gets it. The count of such turns goes on in either case.
        for (int turn = 1; turn <= 4; ++turn) {
            const AtcTurnResult mine = g.End_Turn(); // no number gained
            for (int id : achievementsOf(mine))
                awarded.push_back(id);
            // Bob's turn is ended as well, because otherwise the play would not come back to the
            // first player.
            g.End_Turn(); // Bob
        }
        EXPECT_EQ(awarded, c.reserved ? std::vector<int>{} : std::vector<int>{36}) << c.name;
        EXPECT_EQ(g.state().Scoreless_Turns[1], 4) << c.name;
        // A single hit sets the count back to 0.
        g.Dart_Landed(1, "S1");
        g.End_Turn();
        EXPECT_EQ(g.state().Scoreless_Turns[1], 0) << c.name;
    }
}

TEST(AtcTurn, LeaderMarksFollowTheHighestTarget) {
    AtcGame g = gameAt(1, 1, 3);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(g.state().Leader_Mark[i]); // all on 1 at the start
    // Ann reaches 3 and leads alone; when Bob reaches 3 as well, both are marked, and the third
    // player stays without a mark on 1.
    throwDarts(g, {"S1", "S2"});
    g.End_Turn();
    EXPECT_TRUE(g.state().Leader_Mark[1]);
    EXPECT_FALSE(g.state().Leader_Mark[2]);
    throwDarts(g, {"S1", "S2"});
    g.End_Turn();
    EXPECT_TRUE(g.state().Leader_Mark[1]);
    EXPECT_TRUE(g.state().Leader_Mark[2]);
    EXPECT_FALSE(g.state().Leader_Mark[3]);
}

TEST(AtcTurn, MarkersForPersonAndComputer) {
    struct Case {
        int target;
        bool computer;
        std::vector<AtcMarker> expected;
    };
    // Markers show the next three targets but stop at the bull, so 19 gives three, 20 gives two
    // and 21 just one. The sums keep the offset apart from the spot on the board, since the
    // computer's markers use another offset.
    const Case cases[] = {
        {19,
         false,
         {{1, 19, 13920 + 5600, -50 + 13630},
          {2, 20, 13920 + 7340, -50 + 2560},
          {3, 21, 13920 + 7330, -50 + 8210}}},
        {20, false, {{1, 20, 13920 + 7340, -50 + 2560}, {2, 21, 13920 + 7330, -50 + 8210}}},
        {21, false, {{1, 21, 13920 + 7330, -50 + 8210}}},
        {1,
         true,
         {{1, 1, 13900 + 9080, 10 + 2880},
          {2, 2, 13900 + 10680, 10 + 12800},
          {3, 3, 13900 + 7330, 10 + 13880}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ATC_Markers(c.target, c.computer), c.expected)
            << c.target << (c.computer ? " computer" : "");
}

TEST(AtcEditor, CorrectionOfTheThrowersNumber) {
    struct Case {
        const char* text;
        AtcEdit result;
        std::string label;
        std::string shooting;
    };
    // The thrower needed 5 and has hit 5 and 6 with the first two darts.
    const Case cases[] = {
        {"5", AtcEdit::Taken, "5", "7"},    {"9.", AtcEdit::Taken, "9", "9"},
        {"21", AtcEdit::Taken, "B", "B"},   {"0", AtcEdit::Invalid, "5", "7"},
        {"22", AtcEdit::Invalid, "5", "7"}, {"", AtcEdit::Closed, "5", "7"},
        {"20", AtcEdit::Taken, "20", "20"},
    };
    for (const auto& c : cases) {
        AtcGame g = gameAt(5);
        throwDarts(g, {"S5", "S6"});
        EXPECT_EQ(g.Edit_Score(c.text), c.result) << c.text;
        EXPECT_EQ(g.Score_Text(1), c.label) << c.text;
        EXPECT_EQ(g.Shooting_Text(), c.shooting) << c.text;
    }
    AtcGame g = gameAt(5);
    g.Edit_Score("21");
    EXPECT_EQ(g.Markers().size(), 1u);
    EXPECT_TRUE(g.state().Leader_Mark[1]);
    EXPECT_FALSE(g.state().Leader_Mark[2]);
    EXPECT_EQ(g.state().Leader_Score, 21);
    // A correction can also lower the leader: back on 1, Ann is level with Bob.
    g.Edit_Score("1"); // same as the leader: both marked
    EXPECT_TRUE(g.state().Leader_Mark[1]);
    EXPECT_TRUE(g.state().Leader_Mark[2]);
}

TEST(AtcStart, PlayersFromTheBoxes) {
    AtcGame g;
    // The highest filled box decides the number of players, so box 3 makes three and the empty box
    // 2 gets a default name.
    g.Start_New_Game(boxes({{1, "Ann"}, {3, "Cy"}}));
    EXPECT_EQ(g.state().Number_Of_Players, 3);
    EXPECT_EQ(g.state().Game_Player_Names[2], "Player 2");
    // One name still makes a game of two.
    g.Start_New_Game(boxes({{1, "Ann"}}));
    EXPECT_EQ(g.state().Number_Of_Players, 2);
    EXPECT_EQ(g.state().Game_Player_Names[2], "Player 2");
    g.Start_New_Game(boxes({{1, "Ann"}, {2, "Computer"}}));
    // The flag tells who throws after this turn: it is set when Ann's turn ends and the computer
    // follows, and not when the computer's turn ends.
    EXPECT_TRUE(g.End_Turn().computerNext);
    EXPECT_EQ(g.Markers()[0].left, 13900 + 9080); // the computer's markers
    EXPECT_FALSE(g.End_Turn().computerNext);
    g.Start_New_Game(boxes({{12, "Zed"}}));
    EXPECT_EQ(g.state().Number_Of_Players, 12);
    EXPECT_EQ(g.Markers().size(), 3u);
}

TEST(AtcGameEnd, WinnerStandingsAndAverages) {
    // Three players; player 2 wins in round 9 with the second dart after 8 full turns.
    AtcSaveData d;
    // Ann has thrown in nine rounds, 27 darts, and the other two in eight, 24 darts.
    d.numberPlayers = 3;
    d.round = 9;
    d.currentPlayer = 2;
    d.names = {"", "Ann", "Bob", "Cy"};
    d.scores = {0, 16, 20, 5};
    d.throws = {0, 27, 24, 24};
    AtcGame g;
    g.Restore(d);
    throwDarts(g, {"S20", "DB"});
    const AtcTurnResult r = g.End_Turn();
    ASSERT_TRUE(r.won);
    EXPECT_EQ(r.finishingDart, 2);
    EXPECT_EQ(g.state().Last_Dart_Count, 2);
    EXPECT_FALSE(g.state().Game_In_Progress);
    const auto& rows = r.gameOver.rows;
    ASSERT_EQ(rows.size(), 4u);
    // The winning turn adds two darts, not three, because the bull fell with the second: 24 + 2 =
    // 26.
    EXPECT_EQ(g.state().ATC_Darts[2], 26);
    // The average is numbers hit per three darts, rounded to two places: 21 * 3 / 26 = 2.42. Ann's
    // target of 16 means 15 numbers hit.
    EXPECT_DOUBLE_EQ(rows[2].average, 2.42);
    EXPECT_DOUBLE_EQ(rows[1].average, 1.67); // 15 numbers in 27 darts
    EXPECT_EQ(rows[2].wins, 1);
    EXPECT_EQ(rows[1].losses, 1);
    EXPECT_EQ(g.Score_Text(2), "B");
    EXPECT_EQ(g.Score_Text(1), "16"); // the label keeps the last target
    EXPECT_TRUE(r.gameOver.checkRecords);
    // Once the game is won, another end of turn must not score.
    EXPECT_EQ(g.End_Turn().scored, false);

    // The flags are indexed by player like the names; player 3 has false, so no statistics are
    // written for that player.
    const GameEndPlan plan = g.Game_End({false, true, true, false}, 8);
    ASSERT_EQ(plan.stats.size(), 4u);
    // The winner's 26 darts appear twice in the hand-off, while the loser has 999 in the second
    // place.
    EXPECT_EQ(plan.stats[2], (StatsHandOff{1, 0, 21, 26, 26, 999, 999, 0, true}));
    EXPECT_EQ(plan.stats[1], (StatsHandOff{0, 1, 15, 27, 999, 999, 999, 0, true}));
    EXPECT_FALSE(plan.stats[3].write);
    EXPECT_TRUE(plan.steps.empty()); // round 9, no computer
}

TEST(AtcGameEnd, PerfectGameComputerLevelsAndReservedWinners) {
    struct Case {
        const char* name;
        const char* winner;
        const char* other;
        int round;
        int level;
        std::vector<EndStep> steps;
    };
    // The awards for beating the computer come at level 8 but not at level 9, where the level step
    // alone remains. A computer or a reserved name as winner gets no steps, even in round 7.
    const Case cases[] = {
        {"perfect game", "Ann", "Bob", 7, 8, {EndStep::Award(6, "Ann")}},
        {"against the computer at 8",
         "Ann",
         "Computer",
         9,
         8,
         {EndStep::Level("Ann"), EndStep::Award(35, "Ann"), EndStep::Award(34, "Ann"),
          EndStep::Award(33, "Ann")}},
        {"against the computer at 9", "Ann", "Computer", 9, 9, {EndStep::Level("Ann")}},
        {"computer wins", "Computer", "Ann", 7, 8, {}},
        {"reserved winner", "Player 1", "Computer", 7, 8, {}},
    };
    for (const auto& c : cases) {
        AtcSaveData d;
        d.round = c.round;
        d.names = {"", c.winner, c.other};
        d.scores = {0, 21, 3};
        d.throws = {0, 18, 18};
        AtcGame g;
        g.Restore(d);
        g.Dart_Landed(1, "Miss");
        g.Dart_Landed(2, "Miss");
        // The bull comes with the third dart, so the whole turn counts and 18 becomes 21.
        g.Dart_Landed(3, "SB");
        const AtcTurnResult r = g.End_Turn();
        ASSERT_TRUE(r.won) << c.name;
        // Records are checked for a reserved name such as "Player 1" too, but not for the
        // computer.
        EXPECT_EQ(r.gameOver.checkRecords, std::string(c.winner) != "Computer") << c.name;
        EXPECT_EQ(g.state().ATC_Darts[1], 21) << c.name;
        EXPECT_EQ(g.Game_End({false, true, true}, c.level).steps, c.steps) << c.name;
    }
}

TEST(AtcGameEnd, PlayerWithoutDartsAndRunningTallies) {
    // A correction to 21 lets the first player win in round 1: the other threw no dart.
    AtcGame g;
    g.Start_New_Game(boxes({{1, "Ann"}, {2, "Bob"}}));
    g.Edit_Score("21");
    g.Dart_Landed(1, "DB");
    const AtcTurnResult r = g.End_Turn();
    ASSERT_TRUE(r.won);
    // Bob has thrown no dart, so his average must come out as 0 without a division by zero.
    EXPECT_EQ(r.gameOver.rows[2].average, 0.0);
    EXPECT_EQ(r.gameOver.rows[1].average, 63.0); // 21 in one dart

    g.Start_New_Game(boxes({{1, "Ann"}, {2, "Bob"}}));
    EXPECT_EQ(g.state().ATC_Wins[1], 1); // the tallies carry on while the screen stays open
    EXPECT_EQ(g.state().ATC_Losses[2], 1);
    // A tally belongs to the name at its position: Ann keeps her win, while Cy does not inherit
    // Bob's loss. Unloading the game clears the tallies.
    g.Start_New_Game(boxes({{1, "Ann"}, {2, "Cy"}}));
    EXPECT_EQ(g.state().ATC_Wins[1], 1);
    EXPECT_EQ(g.state().ATC_Losses[2], 0); // another player at position 2 starts afresh
    g.Unload();
    EXPECT_EQ(g.state().ATC_Wins[1], 0);
}

TEST(AtcEditor, TypedTextKeepsItsNumber) {
    struct Case {
        const char* typed;
        const char* kept;
    };
    // The entry is cut at the first character that cannot belong to a number, so "1x" keeps "1"
    // and "ab" keeps nothing. A trailing point stays, since a decimal may still be typed after it.
    const Case cases[] = {{"12a", "12"}, {"1x", "1"}, {"ab", ""}, {"21", "21"}, {"9.", "9."}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(game_rules::numericEntry(c.typed), c.kept) << c.typed;
}

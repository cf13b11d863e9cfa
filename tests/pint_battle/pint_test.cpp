// Pint Battle rules: darts against the chalk-board numbers, End Turn's scoring and penalties, the
// glass-full tests with the last chance and the tie, the glass and the fill adjuster, duplicate
// numbers, and what the game end hands on.
#include "games/pint_battle/pint_rules.h"
#include "games/pint_battle/pint_save.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// A random source that draws the given chalk-board numbers in turn (then repeats them).
std::function<float()> draws(std::vector<int> numbers) {
    // The position in the list lives behind a shared pointer because std::function copies its
    // callable. Copies of the source therefore go on from one common position instead of each
    // starting over.
    auto state = std::make_shared<std::pair<std::vector<int>, size_t>>(std::move(numbers), 0);
    return [state] {
        // The remainder makes the list repeat. The list must not be empty, or this divides by
        // zero.
        const int n = state->first[state->second++ % state->first.size()];
        // Each number takes a twentieth of the range from 0 to 1, and the extra 0.01 keeps the
        // value off the lower edge, where float rounding could give the number below. For example
        // 7 gives 0.31, and 0.31 * 20 = 6.2 lies inside the seventh step.
        return (static_cast<float>(n) - 1.0f) / 20.0f + 0.01f;
    };
}

// A game of Ann and Bob at the start of a turn: marks, darts counted, player to throw.
PintGame make(double ann, double bob, int current, int miss = 1, int count = 1,
              std::vector<int> chalk = {7, 12, 20}, std::array<std::string, 3> names = {"", "Ann", "Bob"}) {
    // The position is set up through Restore rather than by playing to it, so it passes the same
    // checks as a saved game. Index 0 of the names, marks and throws is unused because players
    // count from 1.
    PintSaveData d;
    d.options.Miss = miss;
    d.options.Marks = count;
    d.currentPlayer = current;
    d.names = names;
    d.marks = {0, ann, bob};
    // Both players start with 30 darts, so a full turn must show 33, and a glass filled by dart 1
    // must show 31.
    d.throws = {0, 30, 30};
    d.round = 11;
    PintGame g;
    g.Restore(d, draws(std::move(chalk)));
    return g;
}

// Keeps the order of the effects, so a comparison with a list also fails on an extra or repeated
// sound.
std::vector<std::string> sounds(const PintTurnResult& r) {
    std::vector<std::string> out;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Sound) out.push_back(e.sound);
    return out;
}

std::vector<int> achievements(const PintTurnResult& r) {
    std::vector<int> out;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement) out.push_back(e.achievement);
    return out;
}

} // namespace

// Options 1 to 3 are fixed glasses and option 4 reads the custom text, which must be a number from
// 9 to 999. A refused start must leave no game in progress.
TEST(PintStart, GlassSizesAndNames) {
    struct Case {
        const char* name;
        int count;
        const char* custom;
        int markCount; // 0: refused
    };
    const Case cases[] = {
        {"21", 1, "", 21},           {"30", 2, "", 30},           {"45", 3, "", 45},
        {"custom 9", 4, "9", 9},     {"custom 8", 4, "8", 0},     {"custom 999", 4, "999", 999},
        {"custom text", 4, "ab", 0}, {"custom 1e9", 4, "1e9", 0}, {"no option", 5, "", 0},
    };
    for (const Case& c : cases) {
        PintGame g;
        Pint_Settings o = Pint_Game_Options();
        o.Marks = c.count;
        o.Custom_Text = c.custom;
        // The blank names are deliberate: a successful start has to replace them with "Player 1"
        // and "Player 2".
        const bool started = g.Start_New_Game(o, {"", "", ""}, draws({1}));
        EXPECT_EQ(started, c.markCount != 0) << c.name;
        if (!started) {
            EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
            continue;
        }
        EXPECT_EQ(g.state().MarkCount, c.markCount) << c.name;
        // The glass is 6980 units high whatever its size, so one mark is worth 6980 / MarkCount,
        // about 332.4 for 21 marks.
        EXPECT_DOUBLE_EQ(g.state().BeerInc, 6980.0 / c.markCount) << c.name;
        EXPECT_EQ(g.state().Names[1], "Player 1") << c.name;
        EXPECT_EQ(g.state().Names[2], "Player 2") << c.name;
        EXPECT_EQ(g.state().Current_Player, 1) << c.name;
    }
}

// The number must match as a whole: T17 ends in 7 but does not hit a chalked 7. Bulls and a miss
// read as number 0, which is never on the chalk board.
TEST(PintDarts, HitsAgainstTheChalkBoard) {
    struct Case {
        const char* text;
        int number;
        PintDart result; // against 7
    };
    const Case cases[] = {
        {"S7", 7, PintDart::X1},     {"D7", 7, PintDart::X2},     {"T7", 7, PintDart::X3},
        {"T17", 17, PintDart::Miss}, {"S20", 20, PintDart::Miss}, {"SB", 0, PintDart::Miss},
        {"DB", 0, PintDart::Miss},   {"Miss", 0, PintDart::Miss},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PintGame::Number_Hit(c.text), c.number) << c.text;
        PintGame g = make(0, 0, 1, 1, 1, {7, 7, 7});
        EXPECT_EQ(g.Dart_Landed(1, c.text), c.result) << c.text;
    }
}

// Dart k is scored only against chalk number k, and a dart that is wrong or was not thrown costs
// the miss penalty. The glass is held at 0 after each dart, not once at the end. With a penalty of
// 3, S7, Miss, D20 gives 1, then 0, then 2, where a plain sum would give 1 - 3 + 2 = 0.
TEST(PintTurn, ScoringAndPenalties) {
    struct Case {
        const char* name;
        int miss;
        double before;
        std::vector<const char*> darts; // against 7, 12, 20
        double after;
        // Penalties count against the turn's marks too: a treble and two misses at penalty 1 make
        // 3 - 1 - 1 = 1. The value does not go below 0, as the rows that only lose marks show.
        int turnMarks;
        int scoreless;
    };
    const Case cases[] = {
        {"no darts, miss 2", 2, 5, {}, 0, 0, 1},
        {"no darts, miss 0", 0, 5, {}, 5, 0, 1},
        {"treble, wrong, unthrown", 1, 5, {"T7", "S11"}, 6, 1, 0},
        {"three trebles", 1, 0, {"T7", "T12", "T20"}, 9, 9, 0},
        {"penalty after a hit", 3, 0, {"S7", "Miss", "D20"}, 2, 2, 0},
        {"bulls miss", 1, 4, {"DB", "SB", "Miss"}, 1, 0, 1},
    };
    for (const Case& c : cases) {
        PintGame g = make(c.before, 0, 1, c.miss);
        // Darts fill the slots from 1 upwards. Slots the row does not reach stay unthrown, and
        // End_Turn has to charge them as misses.
        int d = 1;
        for (const char* t : c.darts)
            g.Dart_Landed(d++, t);
        const PintTurnResult r = g.End_Turn(draws({3}));
        EXPECT_EQ(g.state().Pint_Marks_Scored[1], c.after) << c.name;
        EXPECT_EQ(r.turnMarks, c.turnMarks) << c.name;
        EXPECT_EQ(sounds(r), std::vector<std::string>{std::to_string(c.turnMarks) + " Marks"}) << c.name;
        // Unthrown darts count as well, so even a turn without darts goes from 30 to 33. That
        // keeps marks per dart honest for a player who ends a turn early.
        EXPECT_EQ(g.state().Pint_Throws[1], 33) << c.name;
        EXPECT_EQ(g.state().Scoreless_Turns[1], c.scoreless) << c.name;
        EXPECT_EQ(g.state().Current_Player, 2) << c.name;
        // The source given to End_Turn supplies the next player's numbers, so 3 here proves that
        // they were drawn after the scoring against 7, 12 and 20.
        EXPECT_EQ(g.state().Chalk_Number[1], 3) << c.name << ": new numbers";
        EXPECT_EQ(g.state().Dart_Result[1], PintDart::None) << c.name;
        EXPECT_EQ(achievements(r), c.turnMarks == 9 ? std::vector<int>{17} : std::vector<int>{}) << c.name;
    }
}

// Eight empty turns give each player four. Achievement 36 comes at the third in a row and not
// again at the fourth, hence two entries. The round goes up once both have thrown, so 11 + 4 = 15.
TEST(PintTurn, ScorelessTurnsAndRounds) {
    PintGame g = make(0, 0, 1, 0);
    std::vector<int> got;
    for (int t = 0; t < 8; ++t) {
        const auto r = g.End_Turn(draws({1}));
        for (int a : achievements(r))
            got.push_back(a);
    }
    EXPECT_EQ(got, (std::vector<int>{36, 36})) << "each player's third scoreless turn";
    EXPECT_EQ(g.state().Round_Number, 15);
}

// 19 + 3 would be 22, but the glass stops at 21. Only the dart that filled it is counted, 30 + 1 =
// 31, and the two unthrown darts bring neither a penalty nor a throw.
TEST(PintTurn, GlassNeverPassesFull) {
    PintGame h = make(0, 19, 2);
    h.Dart_Landed(1, "T7");
    const auto r = h.End_Turn(draws({1}));
    EXPECT_EQ(r.outcome, PintOutcome::Player2Fills);
    EXPECT_EQ(h.state().Pint_Marks_Scored[2], 21);
    EXPECT_EQ(h.state().Pint_Throws[2], 31);
    EXPECT_EQ(r.end.winner, 2);
    EXPECT_EQ(h.state().Pint_Won[2], 1);
    EXPECT_EQ(h.state().Pint_Lost[1], 1);
}

// Player 2 still has a turn to come in the round, and three trebles pour at most 9 marks. From 12
// Bob can reach 21, so the game goes on. From 11 he gets to 20 at best, so player 1 wins at once.
TEST(PintTurn, PlayerOneFillsAndTheLastChance) {
    struct Case {
        const char* name;
        double bob;
        PintOutcome outcome;
        bool lastChance;
    };
    const Case cases[] = {
        {"Bob within reach", 12, PintOutcome::None, true},
        {"Bob out of reach", 11, PintOutcome::Player1Fills, false},
    };
    for (const Case& c : cases) {
        PintGame g = make(18, c.bob, 1);
        g.Dart_Landed(1, "S7");
        g.Dart_Landed(2, "D12");
        g.Dart_Landed(3, "Miss"); // not scored once the glass is full
        const auto r = g.End_Turn(draws({4}));
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        EXPECT_EQ(g.state().Pint_Marks_Scored[1], 21) << c.name;
        // The glass fills with dart 2, 18 + 1 + 2 = 21, so two darts are added and the third is
        // left out.
        EXPECT_EQ(g.state().Pint_Throws[1], 32) << c.name;
        EXPECT_EQ(r.lastChanceMessage, c.lastChance) << c.name;
        EXPECT_EQ(g.state().LastChance, c.lastChance) << c.name;
        EXPECT_EQ(r.gameOver, !c.lastChance) << c.name;
        EXPECT_EQ(sounds(r), std::vector<std::string>{"3 Marks"}) << c.name;
        if (c.lastChance) {
            EXPECT_EQ(g.state().Current_Player, 2) << c.name;
        } else {
            EXPECT_EQ(r.end.winner, 1) << c.name;
        }
    }
}

// Bob needs 3 more marks. Filling with any dart ties the game, while S7, S12 and an unthrown dart
// end at 18 + 1 + 1 - 1 = 19 and give player 1 the win. In the last row T7 already fills the
// glass, so the other trebles are not scored and achievement 17 for nine marks is not given.
TEST(PintTurn, LastChanceTurnEndsTheGame) {
    struct Case {
        const char* name;
        std::vector<const char*> darts;
        PintOutcome outcome;
        int winner;
        int throws;
        std::vector<int> achievements;
    };
    const Case cases[] = {
        {"fills with dart 1: tie", {"T7"}, PintOutcome::Tie, -1, 31, {16}},
        {"fills with dart 3: tie", {"S7", "S12", "S20"}, PintOutcome::Tie, -1, 33, {16}},
        {"two darts, not full", {"S7", "S12"}, PintOutcome::LastChanceMissed, 1, 33, {}},
        {"nine marks and a tie", {"T7", "T12", "T20"}, PintOutcome::Tie, -1, 31, {16}},
    };
    for (const Case& c : cases) {
        PintGame g = make(21, 18, 2);
        // The save data has no last-chance field. Restore has to work it out from player 1's full
        // glass while player 2 is to throw.
        ASSERT_TRUE(g.state().LastChance) << c.name << ": restored from the full glass";
        int d = 1;
        for (const char* t : c.darts)
            g.Dart_Landed(d++, t);
        const auto r = g.End_Turn(draws({1}));
        EXPECT_EQ(r.outcome, c.outcome) << c.name;
        EXPECT_TRUE(r.gameOver) << c.name;
        EXPECT_EQ(r.end.winner, c.winner) << c.name;
        EXPECT_EQ(r.end.gameOverPlayer, c.winner == -1 ? 2 : 1) << c.name;
        EXPECT_EQ(g.state().Pint_Throws[2], c.throws) << c.name;
        EXPECT_EQ(achievements(r), c.achievements) << c.name;
        EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
        // A tie has winner -1, counts as neither a win nor a loss for either player, and is kept
        // out of the record check.
        if (c.winner == -1) {
            EXPECT_FALSE(r.end.checkRecords) << c.name;
            for (int i = 1; i <= 2; ++i) {
                EXPECT_EQ(g.state().Pint_Won[i], 0) << c.name;
                EXPECT_EQ(g.state().Pint_Lost[i], 0) << c.name;
            }
        }
    }
}

// Undo returns the number of the dart it removed, or 0 when there is none. Dart_Number is the next
// dart to throw, so it falls back to the slot that was emptied.
TEST(PintTurn, UndoTakesBackTheLastDart) {
    PintGame g = make(0, 0, 1);
    EXPECT_EQ(g.Undo(), 0);
    g.Dart_Landed(1, "S7");
    g.Dart_Landed(2, "S12");
    EXPECT_EQ(g.Undo(), 2);
    EXPECT_EQ(g.state().Dart_Result[2], PintDart::None);
    EXPECT_EQ(g.state().Dart_Result[1], PintDart::X1);
    EXPECT_EQ(g.state().Dart_Number, 2);
}

// Glass_Height measures the empty part: 10400 for no marks and 10400 - 6980 = 3420 for a full
// glass. The slider runs the other way from the marks, so 7 marks in a glass of 21 stand at 21 - 7
// = 14, and slider 0 means full.
TEST(PintGlass, HeightsAndAdjuster) {
    PintGame g = make(0, 7, 1);
    EXPECT_DOUBLE_EQ(g.Glass_Height(g.state().Pint_Marks_Scored[1]), 10400);
    EXPECT_NEAR(g.Glass_Height(g.state().Pint_Marks_Scored[2]), 10400 - 7 * 6980.0 / 21, 1e-9);
    EXPECT_EQ(g.Slider_Value(7), 14);
    EXPECT_EQ(g.Marks_From_Slider(0), 21);
    EXPECT_EQ(g.Marks_From_Slider(g.Slider_Value(5)), 5);
    // Adjust_Fill works on the player to throw and takes values up to the glass size; 22 is
    // refused for a glass of 21.
    EXPECT_TRUE(g.Adjust_Fill(21));
    EXPECT_DOUBLE_EQ(g.Glass_Height(g.state().Pint_Marks_Scored[1]), 3420);
    EXPECT_FALSE(g.Adjust_Fill(22));
    // Set to full with no win test; a penalty on dart 1 brings it back below full.
    const auto r = g.End_Turn(draws({1}));
    EXPECT_EQ(r.outcome, PintOutcome::None);
    EXPECT_EQ(g.state().Pint_Marks_Scored[1], 18);
}

// Of equal numbers only the first marker is shown at the start, since they would lie on top of
// each other. The ticks then pass the place on among the markers that share it. With no duplicates
// the type is empty and Marker_At gives 0, for no marker.
TEST(PintBoard, DuplicateNumbersAndMarkerCycle) {
    struct Case {
        std::array<int, 4> numbers;
        const char* type;
        std::array<bool, 4> shown;
        std::vector<int> cycle; // markers at ticks 1..4
    };
    const Case cases[] = {
        {{0, 7, 7, 7}, "All", {false, true, false, false}, {1, 2, 3, 1}},
        {{0, 20, 20, 3}, "Left", {false, true, false, true}, {1, 2, 1, 2}},
        {{0, 5, 12, 5}, "Outer", {false, true, true, false}, {1, 3, 1, 3}},
        {{0, 4, 9, 9}, "Right", {false, true, true, false}, {2, 3, 2, 3}},
        {{0, 1, 2, 3}, "", {false, true, true, true}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PintDuplicates d = PintGame::Check_Duplicates(c.numbers);
        EXPECT_EQ(d.type, c.type) << c.type;
        EXPECT_EQ(d.shown, c.shown) << c.type;
        std::vector<int> got;
        for (int t = 1; t <= 4; ++t)
            got.push_back(PintGame::Marker_At(d.type, t));
        EXPECT_EQ(got, c.cycle) << c.type;
    }
}

TEST(PintEnd, AveragesStatisticsAndComputerLevel) {
    // Ann wins in round 1 before Bob threw: Bob has no darts, his average is 0.
    PintSaveData d;
    // The last chance must not arise here: the second player has 0 of 21 marks and cannot catch up
    // with 9.
    d.names = {"", "Ann", "Computer"};
    d.marks = {0, 18, 0};
    d.throws = {0, 0, 0};
    PintGame g;
    g.Restore(d, draws({7, 12, 20}));
    g.Dart_Landed(1, "T7");
    const auto r = g.End_Turn(draws({1}));
    ASSERT_EQ(r.outcome, PintOutcome::Player1Fills);
    // The average is marks per dart: 21 marks with the single dart thrown. The other player has no
    // darts, so a plain division would be by zero.
    EXPECT_EQ(r.end.rows[1].average, 21.0);
    EXPECT_EQ(r.end.rows[2].average, 0.0);
    EXPECT_EQ(r.end.statCaption, "MPD");
    EXPECT_TRUE(r.end.checkRecords);
    const GameEndAwards a = g.Game_End_Awards(r.end, {false, true, true}, 7);
    // bestA is the winner's number of darts. 999 stands for no result, so the loser does not get a
    // best value from a game that was not won.
    EXPECT_EQ(a.stats[1].bestA, 1);
    EXPECT_EQ(a.stats[2].bestA, 999);
    EXPECT_EQ(a.stats[1].totalA, 21);
    EXPECT_EQ(a.stats[2].totalB, 0);
    EXPECT_EQ(a.stats[1].bestB, 999);
    EXPECT_EQ(a.stats[1].mostA, 0);
    EXPECT_EQ(a.cpuLevelWrites, 1);
    // Beating the computer at level 7 writes the level once and gives both achievements, in this
    // order.
    EXPECT_EQ(a.cpuAchievements, (std::vector<int>{34, 33}));
    EXPECT_EQ(a.winnerName, "Ann");
}

// A win by the computer checks no records, writes no level and gives no achievements, but the
// human's loss still goes into the statistics.
TEST(PintEnd, WinnerComputerAndTie) {
    PintGame g = make(0, 19, 2, 1, 1, {7, 12, 20}, {"", "Ann", "Computer"});
    g.Dart_Landed(1, "D7");
    const auto r = g.End_Turn(draws({1}));
    ASSERT_TRUE(r.gameOver);
    EXPECT_FALSE(r.end.checkRecords);
    const GameEndAwards a = g.Game_End_Awards(r.end, {false, true, true}, 8);
    EXPECT_TRUE(a.achievements.empty());
    EXPECT_EQ(a.cpuLevelWrites, 0);
    EXPECT_TRUE(a.cpuAchievements.empty());
    EXPECT_TRUE(a.stats[1].write);

    PintGame t = make(21, 20, 2);
    t.Dart_Landed(1, "S7");
    const auto tie = t.End_Turn(draws({1}));
    const GameEndAwards ta = t.Game_End_Awards(tie.end, {false, true, true}, 8);
    EXPECT_EQ(ta.stats[1].wins, 0);
    EXPECT_EQ(ta.stats[1].loses, 0);
    // Player 2 filled the glass, yet a tie leaves the best value at 999, because only a win sets
    // one.
    EXPECT_EQ(ta.stats[2].bestA, 999);
    EXPECT_TRUE(ta.winnerName.empty());
    EXPECT_EQ(ta.cpuLevelWrites, 0);
}

// One game object plays all three games, as the running counts live in it between starts. Each
// game is won by player 1 with one treble, 18 + 3 = 21. Swapping Bob for Cid starts that seat's
// losses again, while Ann's wins go on to 3.
TEST(PintEnd, RunningCountsFollowTheNames) {
    PintGame g;
    auto play = [&](const std::array<std::string, 3>& boxes) {
        EXPECT_TRUE(g.Start_New_Game(Pint_Game_Options(), boxes, draws({7})));
        g.Adjust_Fill(18);
        g.Dart_Landed(1, "T7");
        return g.End_Turn(draws({7}));
    };
    play({"", "Ann", "Bob"});
    auto r = play({"", "Ann", "Bob"});
    EXPECT_EQ(r.end.rows[1].wins, 2);
    EXPECT_EQ(r.end.rows[2].losses, 2);
    r = play({"", "Ann", "Cid"});
    EXPECT_EQ(r.end.rows[1].wins, 3);
    EXPECT_EQ(r.end.rows[2].losses, 1);
}

// The flag tells whether the computer throws next. After its own turn the throw passes to Bob, so
// the flag must be off even though a computer is playing.
TEST(PintComputer, TheComputerThrowsItsOwnTurnOnly) {
    PintGame g = make(0, 0, 1, 1, 1, {7, 12, 20}, {"", "Computer", "Bob"});
    EXPECT_TRUE(g.Current_Is_Computer());
    const auto r = g.End_Turn(draws({1}));
    EXPECT_FALSE(r.computerToThrow);
}

// Only whole numbers from 1 to 20 move a marker. Clean_Marks_Text cuts the last character from a
// text that is not a number, which suits a box checked after each typed character.
TEST(PintBoard, MarkerNumbersAndCustomText) {
    struct Case {
        const char* text;
        int number; // 0: the marker stays where it is
    };
    const Case cases[] = {{"20", 20}, {"1", 1}, {"6", 6},  {"11", 11},
                          {"?", 0},   {"0", 0}, {"21", 0}, {"3.5", 0}};
    for (const Case& c : cases)
        EXPECT_EQ(PintGame::Marker_Number(c.text).value_or(0), c.number) << c.text;
    EXPECT_EQ(PintGame::Clean_Marks_Text("12a"), "12");
    EXPECT_EQ(PintGame::Clean_Marks_Text("a"), "");
    EXPECT_EQ(PintGame::Clean_Marks_Text("45"), "45");
}

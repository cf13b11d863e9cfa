// Practice: hits and misses against the round's targets, what Next Numbers, Undo, START and Clear
// Board count, the draw of every target type, the hit chart's cells and colours, and the target
// markers' places and sharing.
#include "competitions/practice_rules.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for the random source: it hands out the given numbers in order and starts over at the
// end. The list must not be empty, as the index is taken modulo its size.
std::function<float()> sequence(std::vector<float> values) {
    // The position lives behind a shared pointer because std::function may be copied when it is
    // passed on. Copies then go on from one common position instead of each starting at the first
    // number.
    auto state = std::make_shared<std::pair<std::vector<float>, size_t>>(std::move(values), 0);
    return [state] { return state->first[state->second++ % state->first.size()]; };
}

// A session running on the Specific type, so every target is `target`.
PracticeSession specific(const std::string& target) {
    // Type and target are chosen before Start, so the first round it draws already has them. The
    // random number has no say in this type's target.
    PracticeSession p;
    p.Choose_Type(7);
    p.Choose_Specific(target);
    p.Start(false, sequence({0.0f}));
    return p;
}

} // namespace

TEST(PracticeDarts, ADartHitsOnlyItsTargetExactly) {
    struct Case {
        const char* target;
        const char* mark;
        PracticeResult result;
    };
    // Target and mark must agree letter for letter. A double does not count for its single, the
    // two bulls are separate targets, and neither S20 nor a lower-case d20 matches its usual
    // spelling.
    const Case cases[] = {
        {"20", "20", PracticeResult::Hit},   {"20", "D20", PracticeResult::Miss},
        {"D20", "20", PracticeResult::Miss}, {"D20", "D20", PracticeResult::Hit},
        {"T5", "T5", PracticeResult::Hit},   {"B", "DB", PracticeResult::Miss},
        {"DB", "B", PracticeResult::Miss},   {"B", "B", PracticeResult::Hit},
        {"DB", "DB", PracticeResult::Hit},   {"20", "Miss", PracticeResult::Miss},
        {"20", "S20", PracticeResult::Miss}, {"d20", "D20", PracticeResult::Miss},
    };
    for (const Case& c : cases) {
        PracticeSession p = specific(c.target);
        // The result comes back at once, and the mark is kept under the dart's number whether it
        // hit or missed.
        EXPECT_EQ(p.Dart_Landed(2, c.mark), c.result) << c.target << " / " << c.mark;
        EXPECT_EQ(p.state().Turn_Dart_Text[2], c.mark);
        const auto cell = PracticeSession::Count_Cell(c.mark);
        // Looks in the cell of the mark, not of the target, so a hit wrongly counted for a miss
        // would show there. A mark without a cell, such as Miss, has nothing to look up and stands
        // as 0.
        const int hits = cell ? p.Hits(cell->first, cell->second) : 0;
        EXPECT_EQ(hits, c.result == PracticeResult::Hit ? 1 : 0) << c.target << " / " << c.mark;
    }
}

TEST(PracticeDarts, CountCellsByRowAndRing) {
    struct Case {
        const char* text;
        int row, ring; // -1: no cell
    };
    // The row is 20 minus the number, so 20 is row 0 and 1 is row 19, with the bulls in row 20.
    // The ring is 0 for a single, 1 for a double and 2 for a triple. There is no triple bull, and
    // a leading zero as in D05 is refused.
    const Case cases[] = {
        {"20", 0, 0},  {"D20", 0, 1},  {"T20", 0, 2},   {"1", 19, 0}, {"T1", 19, 2}, {"B", 20, 0},
        {"DB", 20, 1}, {"TB", -1, 0},  {"Miss", -1, 0}, {"?", -1, 0}, {"", -1, 0},   {"21", -1, 0},
        {"0", -1, 0},  {"S20", -1, 0}, {"D05", -1, 0},  {"T", -1, 0},
    };
    for (const Case& c : cases) {
        const auto cell = PracticeSession::Count_Cell(c.text);
        if (c.row < 0) {
            EXPECT_FALSE(cell.has_value()) << c.text;
        } else {
            // ASSERT ends the test here when there is no cell, as the next line dereferences it.
            ASSERT_TRUE(cell.has_value()) << c.text;
            EXPECT_EQ(*cell, std::make_pair(c.row, c.ring)) << c.text;
        }
    }
    EXPECT_EQ(PracticeSession::Row_Name(0), "20");
    EXPECT_EQ(PracticeSession::Chart_Row_Caption(20), "Bull");
}

TEST(PracticeRound, NextNumbersCountsTheThrownDartsAsTries) {
    PracticeSession p = specific("D16");
    EXPECT_TRUE(p.state().Game_In_Progress);
    EXPECT_EQ(p.Total_Caption(), "Total Darts Thrown: 0");
    // A round without darts counts nothing but still draws.
    EXPECT_TRUE(p.Next_Numbers(false, sequence({0.0f})));
    EXPECT_EQ(p.state().Total_Darts, 0);
    EXPECT_EQ(p.Type_Count_Caption(), "Current Target Thrown: 0");
    // One dart: one try at that dart's target; the others count nothing.
    p.Dart_Landed(1, "D16");
    // The hit was counted when the dart landed; its try and the totals are added here, when the
    // round closes.
    p.Next_Numbers(false, sequence({0.0f}));
    EXPECT_EQ(p.Tries(4, 1), 1);
    EXPECT_EQ(p.Hits(4, 1), 1);
    EXPECT_EQ(p.state().Total_Darts, 1);
    EXPECT_EQ(p.state().Type_Darts, 1);
    // Three darts, one a miss elsewhere: three tries at D16, the miss counts no hit anywhere.
    p.Dart_Landed(1, "D16");
    p.Dart_Landed(2, "16");
    p.Dart_Landed(3, "Miss");
    EXPECT_EQ(p.Darts_Thrown(), 3);
    p.Next_Numbers(false, sequence({0.0f}));
    // One try from the first round and three from the second make 4. The hits are one from each
    // round.
    EXPECT_EQ(p.Tries(4, 1), 4);
    EXPECT_EQ(p.Hits(4, 1), 2);
    // The dart in the single 16 was aimed at D16, so its try belongs to D16 and the single's cell
    // stays empty.
    EXPECT_EQ(p.Tries(4, 0), 0);
    EXPECT_EQ(p.Total_Caption(), "Total Darts Thrown: 4");
    // Darts count from 1 to 3. A closed round must leave neither marks nor results behind, or the
    // next round would count them again.
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(p.state().Turn_Dart_Text[static_cast<size_t>(k)], "");
        EXPECT_EQ(p.state().Target_Result[static_cast<size_t>(k)], PracticeResult::None);
    }
    // The settings panel open: Next Numbers does nothing.
    p.Dart_Landed(1, "D16");
    EXPECT_FALSE(p.Next_Numbers(true, sequence({0.0f})));
    EXPECT_EQ(p.state().Total_Darts, 4);
    EXPECT_EQ(p.state().Turn_Dart_Text[1], "D16");
}

TEST(PracticeRound, ChoosingATypeRestartsItsCountAtTheNextCountedDart) {
    PracticeSession p = specific("20");
    p.Dart_Landed(1, "20");
    p.Dart_Landed(2, "20");
    p.Next_Numbers(false, sequence({0.0f}));
    EXPECT_EQ(p.state().Type_Darts, 2);
    // Choosing a type does not clear the count itself. It stays at 2 until a round with darts is
    // counted, and then starts over.
    p.Choose_Type(1);
    p.Next_Numbers(false, sequence({0.0f})); // no dart: the count stays
    EXPECT_EQ(p.state().Type_Darts, 2);
    p.Dart_Landed(1, "1");
    p.Dart_Landed(2, "5");
    p.Dart_Landed(3, "1");
    p.Next_Numbers(false, sequence({0.0f}));
    // Three darts since the new type, while the total goes on: 2 + 3 = 5.
    EXPECT_EQ(p.state().Type_Darts, 3);
    EXPECT_EQ(p.state().Total_Darts, 5);
    // A new specific target is not a new type: the count goes on.
    p.Choose_Type(7);
    // The mark x names no place on the board, yet it counts as a thrown dart. This round was still
    // drawn under type 1, but its dart is counted for the newly chosen type.
    p.Dart_Landed(1, "x");
    p.Next_Numbers(false, sequence({0.0f}));
    EXPECT_EQ(p.state().Type_Darts, 1);
    p.Choose_Specific("B");
    p.Dart_Landed(1, "x");
    p.Next_Numbers(false, sequence({0.0f}));
    // 1 + 1: changing just the target leaves the running count alone.
    EXPECT_EQ(p.state().Type_Darts, 2);
}

TEST(PracticeRound, UndoTakesBackOnlyTheRunningRound) {
    PracticeSession p = specific("T19");
    p.Dart_Landed(1, "T19");
    p.Dart_Landed(2, "19");
    EXPECT_EQ(p.Undo(true), 0); // settings panel open
    // Undo takes the last dart first and answers its number; 0 means that nothing was taken back.
    EXPECT_EQ(p.Undo(false), 2);
    // Dart 2 had missed, so the hit of dart 1 must still stand. It goes with the next Undo.
    EXPECT_EQ(p.Hits(1, 2), 1);
    EXPECT_EQ(p.Undo(false), 1);
    EXPECT_EQ(p.Hits(1, 2), 0);
    EXPECT_EQ(p.state().Target_Result[1], PracticeResult::None);
    EXPECT_EQ(p.Undo(false), 0);
    p.Dart_Landed(1, "T19");
    p.Next_Numbers(false, sequence({0.0f}));
    // Once Next Numbers has counted the round, Undo cannot reach it, so the hit and its try stay.
    EXPECT_EQ(p.Undo(false), 0);
    EXPECT_EQ(p.Hits(1, 2), 1);
    EXPECT_EQ(p.Tries(1, 2), 1);
}

TEST(PracticeRound, StartAgainAndClearBoard) {
    PracticeSession p = specific("5");
    p.Dart_Landed(1, "5");
    p.Start(false, sequence({0.0f})); // counts the round like Next Numbers
    // The number 5 is in row 20 - 5 = 15.
    EXPECT_EQ(p.Tries(15, 0), 1);
    EXPECT_EQ(p.Hits(15, 0), 1);
    EXPECT_EQ(p.state().Total_Darts, 1);

    p.Dart_Landed(1, "5");
    // The dart thrown just before is dropped with the round: its hit is cleared and it is not
    // added to the totals, which stay at 1.
    p.Clear_Board(false, sequence({0.0f}));
    EXPECT_EQ(p.Tries(15, 0), 0);
    EXPECT_EQ(p.Hits(15, 0), 0);
    EXPECT_EQ(p.state().Total_Darts, 1); // the totals stay
    EXPECT_EQ(p.state().Type_Darts, 1);
    // Clear Board draws a new round after clearing, so the target is there again and play goes on.
    EXPECT_EQ(p.state().Round_Target[1], "5");
    EXPECT_TRUE(p.state().Game_In_Progress);

    // With the settings panel open Clear Board draws nothing: the targets stay empty.
    p.Clear_Board(true, sequence({0.0f}));
    EXPECT_EQ(p.state().Round_Target[1], "");
    EXPECT_EQ(p.state().Round_Target[3], "");
    EXPECT_TRUE(p.state().Game_In_Progress);
}

TEST(PracticeRound, CountsGoOnPastSixteenBits) {
    PracticeSession p = specific("20");
    // 11000 rounds of three darts make 33000, past the 32767 that a signed 16-bit count can hold.
    // Two of the three darts hit, and 22000 of 33000 is shown as 66.7.
    for (int i = 0; i < 11000; ++i) {
        p.Dart_Landed(1, "20");
        p.Dart_Landed(2, "20");
        p.Dart_Landed(3, "1");
        p.Next_Numbers(false, sequence({0.0f}));
    }
    EXPECT_EQ(p.state().Total_Darts, 33000);
    EXPECT_EQ(p.Tries(0, 0), 33000);
    EXPECT_EQ(p.Hits(0, 0), 22000);
    EXPECT_EQ(p.Chart()[0][0].text, "66.7");
}

TEST(PracticeDraw, EachTypeDrawsFromItsRolls) {
    // Rolls: a = Int(10 r) + 1, p = Int(21 r) + 1, then a third number where the type needs one.
    struct Case {
        int type;
        std::vector<float> rolls;
        const char* target;
        int used; // random numbers taken
    };
    // The first two rolls follow the formulas above: for type 2, 0.5 gives Int(10.5) + 1 = 11, so
    // D11, and 0.96 gives 21, the bull. In type 4 a first roll of 0.45 gives a double and 0.55 a
    // triple. As there is no triple bull, that case takes a third roll for its number. Type 5's
    // third roll fits Int(7 r) + 15: 0.3 gives 17, 0.8 gives 20 and 0.9 gives 21, which is B even
    // on a double or triple roll. Type 7 uses up two rolls although its target is fixed.
    const Case cases[] = {
        {1, {0.0f, 0.0f}, "1", 2},           {1, {0.0f, 0.99f}, "B", 2},
        {2, {0.9f, 0.5f}, "D11", 2},         {2, {0.9f, 0.96f}, "DB", 2},
        {3, {0.0f, 0.99f, 0.99f}, "T20", 3}, {3, {0.0f, 0.0f, 0.0f}, "T1", 3},
        {4, {0.0f, 0.3f}, "7", 2},           {4, {0.45f, 0.99f}, "DB", 2},
        {4, {0.55f, 0.99f, 0.5f}, "T11", 3}, {4, {0.99f, 0.99f}, "B", 2},
        {5, {0.0f, 0.0f, 0.0f}, "15", 3},    {5, {0.45f, 0.0f, 0.3f}, "D17", 3},
        {5, {0.55f, 0.0f, 0.8f}, "T20", 3},  {5, {0.45f, 0.0f, 0.9f}, "B", 3},
        {5, {0.55f, 0.0f, 0.99f}, "B", 3},   {7, {0.3f, 0.3f}, "T20", 2},
    };
    for (const Case& c : cases) {
        PracticeSession p;
        p.Choose_Type(c.type);
        auto used = std::make_shared<int>(0);
        auto seq = sequence(c.rolls);
        // The wrapper counts the numbers taken. A draw that took one more or one fewer would shift
        // the numbers for the draws after it.
        const std::string t = p.Draw([&] {
            ++*used;
            return seq();
        });
        EXPECT_EQ(t, c.target) << "type " << c.type;
        EXPECT_EQ(*used, c.used) << "type " << c.type;
    }
}

TEST(PracticeDraw, SequenceRunsOnAndRestartsWhenChosen) {
    PracticeSession p;
    p.Choose_Type(6);
    p.Start(false, sequence({0.5f}));
    std::vector<std::string> got;
    // Start has drawn the first round, so each pass reads the three targets before asking for the
    // next. Seven rounds give 21 targets, one more than the sequence is long.
    for (int round = 0; round < 7; ++round) {
        for (int k = 1; k <= 3; ++k)
            got.push_back(p.state().Round_Target[static_cast<size_t>(k)]);
        p.Next_Numbers(false, sequence({0.5f}));
    }
    EXPECT_EQ(got[0], "1");
    EXPECT_EQ(got[3], "4");
    EXPECT_EQ(got[18], "19");
    EXPECT_EQ(got[19], "20");
    // After 20 the sequence begins again at 1 in the middle of a round.
    EXPECT_EQ(got[20], "1");
    // Another type's rounds and Clear Board leave the position alone; choosing Sequence restarts it.
    p.Choose_Type(1);
    p.Next_Numbers(false, sequence({0.5f}));
    p.Choose_Type(6);
    p.Next_Numbers(false, sequence({0.5f}));
    EXPECT_EQ(p.state().Round_Target[1], "1");
    p.Clear_Board(false, sequence({0.5f}));
    // The round before took 1, 2 and 3, so the round that Clear Board draws goes on with 4.
    EXPECT_EQ(p.state().Round_Target[1], "4");
}

TEST(PracticeDraw, TypeCaptionsAndDefaults) {
    PracticeSession p;
    EXPECT_EQ(p.Type_Caption(), "Random");
    p.Choose_Type(5);
    EXPECT_EQ(p.Type_Caption(), "Cricket");
    EXPECT_EQ(p.Type_Description(), "Single numbers 15-20 including Bull.");
    p.Choose_Type(7);
    p.Choose_Specific("D8");
    // For the Specific type the caption is the target itself, not the name of the type.
    EXPECT_EQ(p.Type_Caption(), "D8");
    EXPECT_EQ(p.Type_Description(), "All targets will be D8.");
    p.Choose_Type(9); // no such option
    // A number outside the options is ignored and the type chosen before stays.
    EXPECT_EQ(p.state().Current_Target_Type, 7);
    EXPECT_EQ(PracticeSession::Option_Caption(6), "Sequence (1-20)");
    // Three targets a number, from 20 down to 1, fill places 0 to 59: the single of 1 is at 3 * 19
    // + 2 = 59. The two bulls follow, the double first.
    const auto& list = PracticeSession::Specific_Targets();
    EXPECT_EQ(list[0], "T20");
    EXPECT_EQ(list[2], "20");
    EXPECT_EQ(list[59], "1");
    EXPECT_EQ(list[60], "DB");
    EXPECT_EQ(list[61], "B");
    struct Case {
        const char* setting;
        int type;
    };
    // A setting that is empty, no number or outside 1 to 7 falls back to type 4. A leading blank
    // does no harm.
    const Case cases[] = {{"1", 1}, {"7", 7}, {"0", 4}, {"", 4}, {"abc", 4}, {"9", 4}, {"-2", 4}, {" 3", 3}};
    for (const Case& c : cases)
        EXPECT_EQ(PracticeSession::Default_Type(c.setting), c.type) << c.setting;
}

TEST(PracticeChart, CellsShowThePercentageAndItsBand) {
    struct Case {
        int tries, hits;
        const char* text;
        ChartBand band;
    };
    // The percentage is rounded to one decimal and loses its leading zero, so 1 of 200 is .5. A
    // rounded value may keep a bare point: 4 of 21 is 19.05 and shows as "19.", while an exact 20
    // has none. The band follows the rounded value: 399 of 1999 is 19.96, becomes "20." and is
    // Orange, the band that starts at 20. Without tries the cell is blank and Red, even when hits
    // are already counted.
    const Case cases[] = {
        {0, 0, "", ChartBand::Red},
        {0, 2, "", ChartBand::Red},
        {5, 0, "0", ChartBand::Red},
        {5, 5, "100", ChartBand::Green},
        {5, 1, "20", ChartBand::Orange},
        {5, 2, "40", ChartBand::Yellow},
        {5, 3, "60", ChartBand::Cyan},
        {5, 4, "80", ChartBand::Green},
        {3, 1, "33.3", ChartBand::Orange},
        {3, 2, "66.7", ChartBand::Cyan},
        {200, 1, ".5", ChartBand::Red},
        {21, 4, "19.", ChartBand::Red},
        {8, 1, "12.5", ChartBand::Red},
        {16, 1, "6.3", ChartBand::Red},
        {1999, 399, "20.", ChartBand::Orange},
        {6, 1, "16.7", ChartBand::Red},
        {7, 4, "57.1", ChartBand::Yellow},
        {40000, 20000, "50", ChartBand::Yellow},
    };
    for (const Case& c : cases) {
        const ChartCell cell = PracticeSession::Chart_Cell(c.tries, c.hits);
        EXPECT_EQ(cell.text, c.text) << c.hits << " of " << c.tries;
        EXPECT_EQ(cell.band, c.band) << c.hits << " of " << c.tries;
    }
    EXPECT_EQ(Chart_Band_Colour(ChartBand::Orange), (Rgb{255, 123, 26}));
}

TEST(PracticeChart, HitsShowOnlyWithTheirRoundsTries) {
    PracticeSession p = specific("DB");
    // The hit is in the count now, but with 0 tries there is no percentage to show yet.
    p.Dart_Landed(1, "DB");
    EXPECT_EQ(p.Chart()[20][1].text, ""); // hit counted, try not yet
    p.Next_Numbers(false, sequence({0.0f}));
    const auto chart = p.Chart();
    EXPECT_EQ(chart[20][1].text, "100");
    EXPECT_EQ(chart[20][0].text, "");
    EXPECT_EQ(chart[20][2].text, "");
}

TEST(PracticeMarkers, EachTargetHasItsPlace) {
    struct Case {
        const char* target;
        bool moves;
        MarkerTarget where; // beside a board number, or the bulls' own places
    };
    // The ring makes no difference beside a number: 20, D20 and T20 share one place. The bulls use
    // number 0 with a position of their own. An empty or unknown "?" target takes the place of B,
    // while 21 has no place and leaves the marker where it is.
    const Case cases[] = {
        {"20", true, {20, {}}},
        {"D20", true, {20, {}}},
        {"T20", true, {20, {}}},
        {"1", true, {1, {}}},
        {"T6", true, {6, {}}},
        {"11", true, {11, {}}},
        {"B", true, {0, {20900, 7510}}},
        {"DB", true, {0, {20895, 8130}}},
        {"?", true, {0, {20900, 7510}}},
        {"", true, {0, {20900, 7510}}},
        {"21", false, {}},
    };
    for (const Case& c : cases) {
        const auto where = PracticeSession::Marker_Target(c.target);
        EXPECT_EQ(where.has_value(), c.moves) << c.target;
        // A target without a place has nothing to compare; its empty expectation is just a filler.
        if (where && c.moves) {
            EXPECT_EQ(*where, c.where) << c.target;
        }
    }
}

TEST(PracticeMarkers, TargetsSharingAPlaceTakeTurns) {
    struct Case {
        // Place 0 is unused, so the index is the dart's number.
        std::array<std::string, 4> targets;
        const char* type;
        std::array<bool, 4> shown;
        std::vector<int> cycle; // markers shown at ticks 1, 2, 3, 4
    };
    // Targets share a place by number, not by ring: 20 and T20 do, B and DB do not. The first
    // marker of a sharing group starts out shown and the others are hidden. "Left" pairs darts 1
    // and 2, "Outer" 1 and 3, "Right" 2 and 3, and the ticks alternate within the pair. With "All"
    // the three take turns, so tick 4 is back at marker 1.
    const Case cases[] = {
        {{"", "20", "T20", "5"}, "Left", {false, true, false, true}, {1, 2, 1, 2}},
        {{"", "D7", "19", "7"}, "Outer", {false, true, true, false}, {1, 3, 1, 3}},
        {{"", "B", "DB", "B"}, "Outer", {false, true, true, false}, {1, 3, 1, 3}},
        {{"", "4", "9", "D9"}, "Right", {false, true, true, false}, {2, 3, 2, 3}},
        {{"", "B", "B", "B"}, "All", {false, true, false, false}, {1, 2, 3, 1}},
        {{"", "20", "1", "18"}, "", {false, true, true, true}, {0, 0, 0, 0}},
        {{"", "B", "DB", "D25"}, "", {false, true, true, true}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PracticeDuplicates d = PracticeSession::Check_Duplicates(c.targets);
        const std::string label = c.targets[1] + "," + c.targets[2] + "," + c.targets[3];
        EXPECT_EQ(d.type, c.type) << label;
        EXPECT_EQ(d.shown, c.shown) << label;
        // The timer is needed just when some markers share a place; without a shared place the
        // type is empty and Marker_At answers 0.
        EXPECT_EQ(d.timer, !std::string(c.type).empty()) << label;
        for (int tick = 1; tick <= 4; ++tick)
            EXPECT_EQ(PracticeSession::Marker_At(d.type, tick), c.cycle[static_cast<size_t>(tick - 1)])
                << label;
    }
}

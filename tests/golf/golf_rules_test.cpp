// Golf rules: strokes by key and picker, finishing a hole (empty cells, totals, sounds, hole
// achievements), the holes to play, the end of the game (ties, averages, statistics, awards).
#include "games/golf/golf_rules.h"

#include <gtest/gtest.h>

namespace {

// The usual options with only the choice of holes changed, so a test differs from a default game
// in that one point.
Golf_Settings holes(GolfHoles h) {
    Golf_Settings o = Golf_Game_Options();
    o.Holes = static_cast<int>(h);
    return o;
}

// Slot 0 is never a player, and an empty name marks a slot that does not play. The default is
// therefore a game of two, in slots 1 and 2.
GolfGame started(GolfHoles h, std::array<std::string, 5> names = {"", "Ann", "Bob", "", ""}) {
    GolfGame g;
    g.Start_New_Game(holes(h), names);
    return g;
}

// Every player plays the given stroke on every remaining hole.
GolfHoleResult playOut(GolfGame& g, const std::vector<std::vector<int>>& strokesPerPlayer) {
    // Counts the rounds played here from 0 and is not the game's hole number, so a row starts with
    // its first stroke in a Back 9 game too, where play opens on hole 10.
    size_t hole = 0;
    GolfHoleResult r;
    while (g.state().Game_In_Progress) {
        const int p = g.state().Current_Player;
        // There must be a row for each player, in slot order and without gaps, since slot p reads
        // row p - 1. No bounds are checked.
        const auto& row = strokesPerPlayer[static_cast<size_t>(p - 1)];
        // A short row repeats: {4, 5} plays 4, 5, 4, 5 and so on, and {4} plays 4 throughout.
        g.Key_Stroke(row[hole % row.size()]);
        r = g.Finish_Hole();
        // Moves on only when the last player has finished the hole, so all players use the same
        // position in their rows. The result returned is that of the final stroke, the one that
        // carries the end of the game.
        if (r.newRound) ++hole;
    }
    return r;
}

// Keeps the achievement numbers in the order they were earned and drops the other effects, so a
// test need not list the sounds.
std::vector<int> achievementsOf(const GolfHoleResult& r) {
    std::vector<int> ids;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement) ids.push_back(e.achievement);
    return ids;
}

} // namespace

TEST(GolfInput, StrokeColoursAndGraphicalBands) {
    struct Case {
        int stroke;
        bool coded;
        GolfColour colour;
    };
    // Without coding the colour is black whatever the stroke: 1 goes from green to black and 5
    // from red to black.
    const Case colours[] = {{1, true, GolfColour::Green},  {3, true, GolfColour::Green},
                            {4, true, GolfColour::Black},  {5, true, GolfColour::Red},
                            {5, false, GolfColour::Black}, {1, false, GolfColour::Black}};
    for (const auto& c : colours)
        EXPECT_EQ(Golf_Stroke_Colour(c.stroke, c.coded), c.colour) << c.stroke << c.coded;

    struct Band {
        double y;
        int stroke;
    };
    // The bands do not rise with the stroke: going up in y they give 5, 1, 4, 2 and 3. A band's
    // lower edge belongs to it, as 1649 is still 5 and 1650 is already 1.
    const Band bands[] = {{0, 5},    {1649, 5}, {1650, 1}, {2000, 1}, {2400, 4},
                          {3000, 4}, {3700, 2}, {4000, 2}, {4425, 3}, {6000, 3}};
    for (const auto& b : bands)
        EXPECT_EQ(Golf_Graphical_Stroke(b.y), b.stroke) << b.y;
}

TEST(GolfHole, KeysReplaceUntilEnterAndEmptyIsFive) {
    GolfGame g = started(GolfHoles::All18);
    g.Key_Stroke(3);
    g.Key_Stroke(1);
    // The second key overwrites the first: the cell holds 1, not 31 and not 4.
    EXPECT_EQ(g.Cell_Text(1, 1), "1");
    EXPECT_EQ(g.Total_Text(1), ""); // nothing scored before Enter
    GolfHoleResult r = g.Finish_Hole();
    EXPECT_EQ(r.strokes, 1);
    EXPECT_EQ(r.effects[0], TurnEffect::Sound("1 Shots", true));
    EXPECT_EQ(g.Total_Text(1), "1");
    EXPECT_EQ(g.state().Current_Player, 2);

    // Finishing without a stroke is allowed and counts as a 5, the highest stroke there is; the
    // cell and the sound then follow that 5.
    r = g.Finish_Hole(); // Bob leaves the cell empty
    EXPECT_EQ(r.strokes, 5);
    EXPECT_EQ(g.Cell_Text(2, 1), "5");
    EXPECT_EQ(r.effects[0], TurnEffect::Sound("5 Shots", true));
    // Slots 3 and 4 are empty, so Bob is the last to play and his finish closes the hole for
    // everyone.
    EXPECT_TRUE(r.newRound);
    EXPECT_EQ(g.state().Golf_Hole, 2);
    EXPECT_EQ(g.state().Round_Number, 2);
    // Strokes run up to 5, so 6 is refused and the false tells the caller that nothing was
    // entered.
    EXPECT_FALSE(g.Key_Stroke(6));
}

TEST(GolfHole, PickerCellsAndCorrections) {
    GolfGame g = started(GolfHoles::All18);
    // Four finishes by two players are two holes each, which leaves Ann to play hole 3 with a
    // total of 8.
    for (int i = 0; i < 4; ++i) { // holes 1 and 2 for both players
        g.Key_Stroke(4);
        g.Finish_Hole();
    }
    EXPECT_TRUE(g.Can_Pick(1, 1));
    EXPECT_TRUE(g.Can_Pick(1, 3));
    EXPECT_FALSE(g.Can_Pick(1, 4)); // beyond the current hole
    EXPECT_FALSE(g.Can_Pick(2, 1)); // another player's row
    EXPECT_FALSE(g.Can_Pick(3, 1)); // a slot that does not play
    // Hole 1 goes from 4 to 2, so the total drops from 8 to 6. The turn does not move, as the
    // current hole is still open.
    const GolfHoleResult corrected = g.Pick(1, 1, 2);
    EXPECT_FALSE(corrected.scored); // an earlier hole only changes the cell and the total
    EXPECT_EQ(g.Total_Text(1), "6");
    EXPECT_EQ(g.state().Current_Player, 1);
    // Picking on the current hole does what a key and Enter do together: the stroke is scored, 6 +
    // 3 = 9, and the turn goes to Bob.
    const GolfHoleResult finished = g.Pick(1, 3, 3);
    EXPECT_TRUE(finished.scored);
    EXPECT_EQ(g.Total_Text(1), "9");
    EXPECT_EQ(g.state().Current_Player, 2);

    GolfGame back = started(GolfHoles::Back9);
    EXPECT_EQ(back.state().Golf_Hole, 10);
    // In a Back 9 game the holes before 10 are not played, so being earlier than the current hole
    // is not enough to be picked.
    EXPECT_FALSE(back.Can_Pick(1, 9));
    EXPECT_TRUE(back.Can_Pick(1, 10));
}

TEST(GolfHole, HoleAchievements) {
    struct Case {
        const char* name;
        GolfHoles holes;
        std::vector<int> strokes; // player 1's holes in order; player 2 always 4
        std::vector<int> lastAwards;
        const char* player = "Ann";
    };
    // Only player 1's last hole is checked, so each row asks what that one stroke earns. Two 2s in
    // a row give 13, the third 5 in a row gives 36 and the fifth 1 gives 14. The row of four 5s
    // expects nothing, because 36 was given one hole earlier and is not repeated.
    const Case cases[] = {
        {"birdie birdie", GolfHoles::All18, {2, 2}, {13}},
        {"birdie after a par", GolfHoles::All18, {3, 2}, {}},
        {"birdies across hole 9 and 10 in All 18", GolfHoles::All18, {4, 4, 4, 4, 4, 4, 4, 4, 2, 2}, {13}},
        {"hole 10 of Back 9 has no previous hole", GolfHoles::Back9, {2}, {}},
        {"third five in a row", GolfHoles::All18, {5, 5, 5}, {36}},
        {"fourth five tests nothing", GolfHoles::All18, {5, 5, 5, 5}, {}},
        {"run restarts", GolfHoles::All18, {5, 5, 4, 5, 5}, {}},
        {"fifth hole in one", GolfHoles::All18, {1, 1, 1, 1, 1}, {14}},
        {"sixth hole in one earns nothing", GolfHoles::All18, {1, 1, 1, 1, 1, 1}, {}},
        {"reserved names earn nothing", GolfHoles::All18, {5, 5, 5}, {}, "Player 1"},
        {"the computer earns nothing", GolfHoles::All18, {2, 2}, {}, "Computer"},
    };
    for (const auto& c : cases) {
        GolfGame g = started(c.holes, {"", c.player, "Bob", "", ""});
        GolfHoleResult last;
        for (int s : c.strokes) {
            g.Key_Stroke(s);
            // Kept for player 1 only; the finish of player 2 below just moves the game on, and its
            // result is dropped.
            last = g.Finish_Hole();
            g.Key_Stroke(4);
            g.Finish_Hole();
        }
        EXPECT_EQ(achievementsOf(last), c.lastAwards) << c.name;
    }
}

TEST(GolfHole, HolesToPlayEndTheGame) {
    struct Case {
        GolfHoles holes;
        int rounds;
        int played;
    };
    const Case cases[] = {{GolfHoles::All18, 18, 18}, {GolfHoles::Front9, 9, 9}, {GolfHoles::Back9, 9, 9}};
    for (const auto& c : cases) {
        GolfGame g = started(c.holes);
        int finishes = 0;
        GolfHoleResult r;
        while (g.state().Game_In_Progress) {
            g.Key_Stroke(4);
            r = g.Finish_Hole();
            ++finishes;
        }
        EXPECT_TRUE(r.gameOver);
        // Every player finishes every hole once, so two players need 36 finishes for 18 holes and
        // 18 for nine.
        EXPECT_EQ(finishes, 2 * c.rounds) << static_cast<int>(c.holes);
        EXPECT_EQ(g.state().Golf_Holes_Played[1], c.played);
        // A finish after the end is harmless: it reports that nothing was scored.
        EXPECT_FALSE(g.Finish_Hole().scored);
    }
    // The option is read live: "Front 9" chosen after hole 9 lets the game run to 18.
    GolfGame g = started(GolfHoles::All18);
    // Twenty finishes by two players are ten holes, all left empty and so scored as 5. The game
    // then stands at hole 11, already past the hole where Front 9 would have ended it.
    for (int i = 0; i < 20; ++i)
        g.Finish_Hole();
    g.Set_Options(holes(GolfHoles::Front9));
    playOut(g, {{4}, {4}});
    EXPECT_EQ(g.state().Golf_Holes_Played[1], 18);
}

TEST(GolfGameEnd, WinnersTiesAndAverages) {
    struct Case {
        const char* name;
        GolfHoles holes;
        std::vector<std::vector<int>> strokes;
        int winner; // -1 tie
        std::vector<int> won, lost;
        std::vector<double> averages;
    };
    // The averages are strokes per hole, rounded to two places. {4, 5} over 18 holes is 9 * 4 + 9
    // * 5 = 81, or 4.5; {4, 4, 5} is 12 * 4 + 6 * 5 = 78, and 78 / 18 = 4.333 becomes 4.33. In a
    // tie the players who share the lowest score get neither a win nor a loss, but a third player
    // above them still gets a loss.
    const Case cases[] = {
        {"lowest wins", GolfHoles::All18, {{3}, {4}}, 1, {1, 0}, {0, 1}, {3.0, 4.0}},
        {"tie on 72", GolfHoles::All18, {{4}, {4}}, -1, {0, 0}, {0, 0}, {4.0, 4.0}},
        {"two share the lowest, third loses",
         GolfHoles::Front9,
         {{4}, {4}, {5}},
         -1,
         {0, 0, 0},
         {0, 0, 1},
         {4.0, 4.0, 5.0}},
        {"81 strokes average 4.5", GolfHoles::All18, {{4, 5}, {5}}, 1, {1, 0}, {0, 1}, {4.5, 5.0}},
        {"78 strokes average 4.33", GolfHoles::All18, {{4, 4, 5}, {5}}, 1, {1, 0}, {0, 1}, {4.33, 5.0}},
    };
    for (const auto& c : cases) {
        std::array<std::string, 5> names{"", "Ann", "Bob", "", ""};
        // A third player joins only where there is a row for him, since playOut would otherwise
        // read past the end of the strokes.
        if (c.strokes.size() == 3) names[3] = "Cy";
        GolfGame g = started(c.holes, names);
        const GolfHoleResult r = playOut(g, c.strokes);
        ASSERT_TRUE(r.gameOver) << c.name;
        const GolfState& s = g.state();
        EXPECT_EQ(s.Winner, c.winner) << c.name;
        EXPECT_EQ(r.over.tie, c.winner == -1) << c.name;
        // One row more than there are players: row 0 is unused, so that a row's index is the slot.
        ASSERT_EQ(r.over.rows.size(), c.averages.size() + 1) << c.name;
        for (size_t i = 0; i < c.averages.size(); ++i)
            EXPECT_DOUBLE_EQ(r.over.rows[i + 1].average, c.averages[i]) << c.name << " slot " << i + 1;
        for (size_t i = 0; i < c.won.size(); ++i) {
            const int p = static_cast<int>(i) + 1;
            EXPECT_EQ(s.Golf_Won_Game[p], c.won[i]) << c.name << " slot " << p;
            EXPECT_EQ(s.Golf_Lost_Game[p], c.lost[i]) << c.name << " slot " << p;
        }
        // Tallies follow the results; a tie changes none.
        EXPECT_EQ(s.Golf_Wins[1], c.won[0]) << c.name;
    }
}

TEST(GolfGameEnd, TableStatisticsAndAwards) {
    GolfGame g = started(GolfHoles::All18, {"", "Ann", "Computer", "", ""});
    // Ann plays 18 threes, 54 in all. The computer's row has ten strokes, so its one 5 falls on
    // hole 10 and the row then starts over with fours: 36 on the front nine and 37 on the back.
    playOut(g, {{3}, {4, 4, 4, 4, 4, 4, 4, 4, 4, 5}});
    const GolfState& s = g.state();
    EXPECT_EQ(s.Winner, 1);
    EXPECT_EQ(g.Total_Text(1), "54");
    EXPECT_EQ(s.Golf_Score_18[1], 54);
    EXPECT_EQ(s.Golf_Holes_In_One[1], 0);
    // The flags are one for each slot, with slot 0 unused. Only Ann's is set, and the computer's
    // statistics come back with write false.
    const GameEndPlan plan = g.Game_End({false, true, false, false, false}, 8);
    EXPECT_EQ(plan.stats[1], (StatsHandOff{1, 0, 54, 18, 27, 27, 54, 0, true}));
    EXPECT_EQ(plan.stats[2].bestA, 36); // 9 x 4
    EXPECT_EQ(plan.stats[2].bestB, 37); // 8 x 4 + 5
    EXPECT_FALSE(plan.stats[2].write);
    // The order matters, as the steps are compared as a list: the level comes first, then the
    // awards 15, 35, 34 and 33.
    EXPECT_EQ(plan.steps, (std::vector<EndStep>{EndStep::Level("Ann"), EndStep::Award(15, "Ann"),
                                                EndStep::Award(35, "Ann"), EndStep::Award(34, "Ann"),
                                                EndStep::Award(33, "Ann")}));

    struct Case {
        const char* name;
        GolfHoles holes;
        std::vector<std::vector<int>> strokes;
        StatsHandOff first;
        std::vector<EndStep> steps;
    };
    // Seventeen 3s and a 4 make 55, one stroke more than Ann's 54 above, and that win brings no
    // steps at all. A nine that was not played hands over 999 as its best, and so does the full
    // round after nine holes. In the front nine case {1, 4} gives five 1s and four 4s, 21 strokes
    // with five holes in one. The tie also has 54 strokes, so a low score without a win earns
    // nothing.
    const Case cases[] = {
        {"55 is not going pro",
         GolfHoles::All18,
         {{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 4}, {5}},
         {1, 0, 55, 18, 27, 28, 55, 0, true},
         {}},
        {"front nine only", GolfHoles::Front9, {{1, 4}, {5}}, {1, 0, 21, 9, 21, 999, 999, 5, true}, {}},
        {"back nine only", GolfHoles::Back9, {{2}, {5}}, {1, 0, 18, 9, 999, 18, 999, 0, true}, {}},
        {"tie earns nothing", GolfHoles::All18, {{3}, {3}}, {0, 0, 54, 18, 27, 27, 54, 0, true}, {}},
    };
    for (const auto& c : cases) {
        GolfGame h = started(c.holes);
        playOut(h, c.strokes);
        const GameEndPlan p = h.Game_End({false, true, true, false, false}, 8);
        EXPECT_EQ(p.stats[1], c.first) << c.name;
        EXPECT_EQ(p.steps, c.steps) << c.name;
        if (c.holes != GolfHoles::All18) {
            // The 18-hole score is kept for full rounds only; after nine holes it is still 0.
            EXPECT_EQ(h.state().Golf_Score_18[1], 0) << c.name;
        }
    }
}

TEST(GolfGameEnd, ComputerWinnerAndTallies) {
    GolfGame g = started(GolfHoles::Front9, {"", "Computer", "Ann", "", ""});
    g.Key_Stroke(3);
    // The computer sits in slot 1 here, so after its own finish a person is next; after Ann's
    // finish the turn wraps round to it.
    EXPECT_FALSE(g.Finish_Hole().computerNext);
    g.Key_Stroke(4);
    EXPECT_TRUE(g.Finish_Hole().computerNext); // the computer opens the next hole at once
    playOut(g, {{3}, {4}});
    EXPECT_EQ(g.state().Winner, 1);
    // A computer win hands out neither level nor awards, although its slot's flag is set.
    EXPECT_TRUE(g.Game_End({false, true, true, false, false}, 8).steps.empty());
    EXPECT_EQ(g.state().Golf_Losses[2], 1);
    g.Start_New_Game(holes(GolfHoles::Front9), {"", "Computer", "Ann", "", ""});
    EXPECT_EQ(g.state().Golf_Losses[2], 1); // same names in the same slots keep their tallies
    g.Start_New_Game(holes(GolfHoles::Front9), {"", "Ann", "Computer", "", ""});
    // The names have changed places, so the tallies start again: the loss Ann took in slot 2 must
    // not pass to the computer now sitting there.
    EXPECT_EQ(g.state().Golf_Losses[2], 0);
}

// The tournament bracket: the wiring read from the box tags, seeding at START, every winner and
// loser move of a whole double-elimination tournament by drop and by F4, the grand final with both
// champion paths and their achievements, the lock, and the key navigation.
#include "competitions/tournament_bracket.h"
#include "store/state_game.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::array<std::string, 9> players(std::vector<std::string> names) {
    std::array<std::string, 9> a{};
    for (size_t i = 0; i < names.size() && i < 8; ++i)
        a[i + 1] = names[i];
    return a;
}

std::function<float()> sequence(std::vector<float> values) {
    auto state = std::make_shared<std::pair<std::vector<float>, size_t>>(std::move(values), 0);
    return [state] { return state->first[state->second++ % state->first.size()]; };
}

// A bracket seeded with S1..S8 in order: round one is S1-S5 (boxes 0/1), S2-S6 (2/3), S3-S7 (4/5),
// S4-S8 (6/7).
TournamentBracket seeded() {
    TournamentBracket b;
    b.Start(players({"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"}), 2, false, {});
    return b;
}

std::vector<int> achievements(const TournamentBracket::MoveResult& r) {
    std::vector<int> out;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement) out.push_back(e.achievement);
    return out;
}

} // namespace

TEST(TournamentWiring, WinnerAndLoserOfEveryBoxGoWhereTheTagsSay) {
    struct Case {
        int box, next, losers, partner;
    };
    const Case cases[] = {
        {0, 12, 10, 1},   {1, 12, 10, 0},   {2, 13, 11, 3},   {3, 13, 11, 2},   {4, 14, 8, 5},
        {5, 14, 8, 4},    {6, 15, 9, 7},    {7, 15, 9, 6},    {8, 17, -1, 9},   {9, 17, -1, 8},
        {10, 19, -1, 11}, {11, 19, -1, 10}, {12, 20, 16, 13}, {13, 20, 16, 12}, {14, 21, 18, 15},
        {15, 21, 18, 14}, {16, 22, -1, 17}, {17, 22, -1, 16}, {18, 23, -1, 19}, {19, 23, -1, 18},
        {20, 24, 26, 21}, {21, 24, 26, 20}, {22, 27, -1, 23}, {23, 27, -1, 22}, {24, 28, -1, 25},
        {25, 28, -1, 24}, {26, 29, -1, 27}, {27, 29, -1, 26}, {28, -1, -1, 29}, {29, -1, -1, 28},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TournamentBracket::Next_Box(c.box), c.next) << "box " << c.box;
        EXPECT_EQ(TournamentBracket::Losers_Box(c.box), c.losers) << "box " << c.box;
        EXPECT_EQ(TournamentBracket::Partner_Box(c.box), c.partner) << "box " << c.box;
    }
}

TEST(TournamentWiring, OwnColoursFollowTheSides) {
    for (int box : {0, 7, 12, 15, 20, 21, 24, 28})
        EXPECT_EQ(TournamentBracket::Own_Colour(box), 0x00C0FFC0) << box;
    for (int box : {8, 11, 16, 19, 22, 23, 25, 26, 27, 29})
        EXPECT_EQ(TournamentBracket::Own_Colour(box), 0x00C0FFFF) << box;
    EXPECT_EQ(TournamentBracket::Box_Left(22), 12600);
}

TEST(TournamentWiring, OnlyTheNextBoxAcceptsADropAndSomeBoxesNoWinnerAtAll) {
    TournamentBracket b = seeded();
    for (int s = 0; s < TournamentBracket::Box_Count; ++s)
        for (int t = 0; t < TournamentBracket::Box_Count; ++t)
            EXPECT_EQ(b.Is_Valid_Drop(s, t), t == TournamentBracket::Next_Box(s)) << s << " -> " << t;
    // Filled only by the loser rule and the copy of the losers'-side champion.
    for (int t : {16, 18, 25, 26})
        for (int s = 0; s < TournamentBracket::Box_Count; ++s)
            EXPECT_FALSE(b.Is_Valid_Drop(s, t)) << s << " -> " << t;
}

TEST(TournamentWiring, KeysMoveThroughTheColumns) {
    struct Case {
        const char* key;
        int from, to;
    };
    const Case cases[] = {
        {"Up", 8, 7},    {"Down", 7, 8},   {"Up", 0, -1},    {"Down", 11, -1},
        {"Up", 29, 28},  {"Left", 22, 17}, {"Left", 25, 20}, {"Left", 29, 27},
        {"Left", 0, -1}, {"Left", 16, 8},  {"Right", 4, 14}, {"Right", 29, -1},
    };
    for (const Case& c : cases) {
        const std::string key = c.key;
        const int got = key == "Up"     ? TournamentBracket::Box_Above(c.from)
                        : key == "Down" ? TournamentBracket::Box_Below(c.from)
                        : key == "Left" ? TournamentBracket::Back_Box(c.from)
                                        : TournamentBracket::Next_Box(c.from);
        EXPECT_EQ(got, c.to) << key << " on box " << c.from;
    }
}

TEST(TournamentStart, SeedsFillTheFirstRoundAndCountThePlayers) {
    struct Case {
        const char* name;
        std::vector<std::string> boxes;
        int previous;
        int number;
        std::array<const char*, 8> firstRound; // boxes 0..7
    };
    const Case cases[] = {
        {"seven names", {"A", "B", "C", "D", "E", "F", "G"}, 2, 7, {"A", "E", "B", "F", "C", "G", "D", ""}},
        {"boxes 1, 2 and 5",
         {"A", "B", "", "", "E"},
         2,
         5,
         {"A", "E", "B", "", "Player 3", "", "Player 4", ""}},
        {"one name", {"A"}, 2, 2, {"A", "", "Player 2", "", "", "", "", ""}},
        {"no name keeps the number", {}, 3, 3, {"Player 1", "", "Player 2", "", "Player 3", "", "", ""}},
        {"eight", {"A", "B", "C", "D", "E", "F", "G", "H"}, 2, 8, {"A", "E", "B", "F", "C", "G", "D", "H"}},
    };
    for (const Case& c : cases) {
        TournamentBracket b;
        const auto r = b.Start(players(c.boxes), c.previous, false, {});
        EXPECT_EQ(r.numberOfPlayers, c.number) << c.name;
        for (int box = 0; box < 8; ++box)
            EXPECT_EQ(b.Box_Text(box), c.firstRound[box]) << c.name << " box " << box;
        for (int box = 8; box < 30; ++box)
            EXPECT_EQ(b.Box_Text(box), "") << c.name << " box " << box;
        EXPECT_TRUE(b.Running()) << c.name;
    }
}

TEST(TournamentStart, RandomOrderDrawsEachSeedOnceByRejection) {
    TournamentBracket b;
    // N = 4: draws give 3, 3 (again, rejected), 1, 4, 2.
    const auto r = b.Start(players({"A", "B", "C", "D"}), 2, true, sequence({0.5f, 0.6f, 0.1f, 0.9f, 0.3f}));
    EXPECT_EQ(r.seedEntry[1], 3);
    EXPECT_EQ(r.seedEntry[2], 1);
    EXPECT_EQ(r.seedEntry[3], 4);
    EXPECT_EQ(r.seedEntry[4], 2);
    EXPECT_EQ(b.Box_Text(0), "C");
    EXPECT_EQ(b.Box_Text(2), "A");
    EXPECT_EQ(b.Box_Text(4), "D");
    EXPECT_EQ(b.Box_Text(6), "B");
    // A generator stuck on one value still ends START with every seed placed.
    TournamentBracket stuck;
    const auto s = stuck.Start(players({"A", "B", "C"}), 2, true, sequence({0.0f}));
    EXPECT_EQ(s.seedEntry[1], 1);
    EXPECT_EQ(s.seedEntry[2], 2);
    EXPECT_EQ(s.seedEntry[3], 3);
}

// A whole tournament by drops: each row drops the box's name on its next box and says where the
// loser lands. Played in bracket order, so every box of the drawing is filled once.
TEST(TournamentMoves, AWholeTournamentFromTheLosersSide) {
    TournamentBracket b = seeded();
    struct Step {
        int from, to;
        int loserBox;       // -1: the loser leaves
        const char* winner; // the name that lands in `to`
        const char* loser;  // the name that lands in loserBox
    };
    const Step steps[] = {
        // Winners' round 1.
        {0, 12, 10, "S1", "S5"},
        {3, 13, 11, "S6", "S2"},
        {4, 14, 8, "S3", "S7"},
        {7, 15, 9, "S8", "S4"},
        // Losers' round 1.
        {8, 17, -1, "S7", ""},
        {10, 19, -1, "S5", ""},
        // Winners' round 2: losers drop to 16 and 18.
        {12, 20, 16, "S1", "S6"},
        {15, 21, 18, "S8", "S3"},
        // Losers' round 2 and 3.
        {16, 22, -1, "S6", ""},
        {19, 23, -1, "S5", ""},
        {23, 27, -1, "S5", ""},
        // Winners' final: the loser goes to the losers' final.
        {21, 24, 26, "S8", "S1"},
        // Losers' final: the winner fills box 29 and the grand-final box 25.
        {26, 29, -1, "S1", ""},
    };
    for (const Step& s : steps) {
        const auto r = b.Drop(s.from, s.to);
        ASSERT_TRUE(r.accepted) << s.from << " -> " << s.to;
        EXPECT_EQ(b.Box_Text(s.to), s.winner) << s.from << " -> " << s.to;
        EXPECT_EQ(r.winnerBox, s.to);
        EXPECT_EQ(r.loserBox, s.loserBox) << s.from << " -> " << s.to;
        if (s.loserBox >= 0) {
            EXPECT_EQ(b.Box_Text(s.loserBox), s.loser) << s.from << " -> " << s.to;
        }
        EXPECT_EQ(r.songOf, s.winner);
        EXPECT_FALSE(r.championDecided);
    }
    EXPECT_EQ(b.Box_Text(25), "S1");
    EXPECT_EQ(b.Finalist(), "S1");

    // Grand final: the losers'-side champion wins from box 25.
    const auto r = b.Drop(25, 28);
    ASSERT_TRUE(r.accepted);
    EXPECT_TRUE(r.championDecided);
    EXPECT_EQ(b.Champion(), "S1");
    EXPECT_EQ(achievements(r), std::vector<int>{TournamentBracket::Achievement_From_Losers});
    EXPECT_EQ(r.effects[0].player, "S1");
    EXPECT_TRUE(b.Locked());
    EXPECT_EQ(r.loserBox, -1);
    EXPECT_EQ(b.Box_Text(25), "S1"); // box 25 keeps its name

    // Locked: no drop, no F4, no typing changes anything.
    const auto before = b.Boxes();
    EXPECT_FALSE(b.Drop(24, 28).accepted);
    EXPECT_FALSE(b.Drop(0, 12).accepted);
    EXPECT_FALSE(b.Advance_Winner(1).accepted);
    EXPECT_FALSE(b.Type_Into(0, "X"));
    EXPECT_EQ(b.Boxes(), before);
}

// The grand final after the losers' final was entered by a drop or by F4: the champion's achievement
// depends only on the side the champion came from.
TEST(TournamentMoves, GrandFinalAwardsByTheChampionsSide) {
    struct Case {
        const char* name;
        bool losersFinalByF4;
        int championFrom; // 24 winners' side, 25 losers' side
        int achievement;
        const char* champion;
    };
    const Case cases[] = {
        {"winners' side, losers' final dropped", false, 24, TournamentBracket::Achievement_Unbeaten, "S1"},
        {"winners' side, losers' final by F4", true, 24, TournamentBracket::Achievement_Unbeaten, "S1"},
        {"losers' side, losers' final dropped", false, 25, TournamentBracket::Achievement_From_Losers, "S3"},
        {"losers' side, losers' final by F4", true, 25, TournamentBracket::Achievement_From_Losers, "S3"},
    };
    for (const Case& c : cases) {
        TournamentBracket b = seeded();
        for (auto [from, to] : {std::pair{0, 12}, {2, 13}, {12, 20}, {4, 14}, {6, 15}, {14, 21}, {20, 24}})
            ASSERT_TRUE(b.Drop(from, to).accepted) << c.name << ": " << from << " -> " << to;
        ASSERT_EQ(b.Box_Text(26), "S3") << c.name; // loser of the winners' final
        const auto f = c.losersFinalByF4 ? b.Advance_Winner(26) : b.Drop(26, 29);
        ASSERT_TRUE(f.accepted) << c.name;
        EXPECT_EQ(b.Box_Text(29), "S3") << c.name;
        EXPECT_EQ(b.Box_Text(25), "S3") << c.name;
        EXPECT_EQ(b.Finalist(), "S3") << c.name;
        const auto r = b.Drop(c.championFrom, 28);
        EXPECT_TRUE(r.championDecided) << c.name;
        EXPECT_EQ(b.Champion(), c.champion) << c.name;
        EXPECT_EQ(achievements(r), std::vector<int>{c.achievement}) << c.name;
        EXPECT_EQ(r.effects[0].player, c.champion) << c.name;
        EXPECT_TRUE(b.Locked()) << c.name;
    }
}

TEST(TournamentMoves, F4AdvancesTheWinnerAndSendsTheTrimmedLoser) {
    TournamentBracket b = seeded();
    b.Type_Into(2, " Ann ");
    b.Type_Into(3, "Bob  ");
    const auto r = b.Advance_Winner(2);
    ASSERT_TRUE(r.accepted);
    EXPECT_EQ(b.Box_Text(13), "Ann");
    EXPECT_EQ(b.Box_Text(11), "Bob");
    EXPECT_EQ(r.focusBox, 13);
    EXPECT_EQ(r.songOf, "Ann");

    // A drop sends the partner's text as it stands; a dragged empty box empties the destination.
    b.Type_Into(5, " Cy ");
    b.Type_Into(4, "");
    const auto d = b.Drop(4, 14);
    EXPECT_EQ(b.Box_Text(14), "");
    EXPECT_EQ(b.Box_Text(8), " Cy ");
    EXPECT_EQ(d.loserBox, 8);

    // Boxes without a next box: nothing happens.
    const auto before = b.Boxes();
    EXPECT_FALSE(b.Advance_Winner(29).accepted);
    EXPECT_FALSE(b.Advance_Winner(28).accepted);
    EXPECT_EQ(b.Boxes(), before);
}

TEST(TournamentMoves, F4IntoTheChampionBoxDecidesNothing) {
    TournamentBracket b = seeded();
    b.Drop(0, 12);
    b.Drop(12, 20);
    b.Drop(20, 24);
    const auto r = b.Advance_Winner(24);
    EXPECT_TRUE(r.accepted);
    EXPECT_EQ(b.Champion(), "S1");
    EXPECT_FALSE(r.championDecided);
    EXPECT_TRUE(r.effects.empty());
    EXPECT_FALSE(b.Locked());
}

TEST(TournamentMoves, AFinalistOfAnEarlierBracketDoesNotDecideTheAchievement) {
    TournamentBracket b = seeded();
    b.Type_Into(26, "S1"); // not typeable: only first-round boxes take typing
    EXPECT_EQ(b.Box_Text(26), "");
    // First bracket: S1 comes through the losers' side.
    b.Drop(0, 12);
    b.Drop(12, 20);
    b.Drop(21, 24); // S1 loses the winners' final (box 21 is empty here; its name leaves)
    EXPECT_EQ(b.Box_Text(26), "S1");
    b.Drop(26, 29);
    EXPECT_EQ(b.Finalist(), "S1");
    // START again: S1 now wins without losing.
    b.Start(players({"S1", "S2"}), 2, false, {});
    EXPECT_EQ(b.Finalist(), "");
    b.Drop(0, 12);
    b.Drop(12, 20);
    b.Drop(20, 24);
    const auto r = b.Drop(24, 28);
    EXPECT_EQ(achievements(r), std::vector<int>{TournamentBracket::Achievement_Unbeaten});
}

TEST(TournamentPublish, SharedStateFollowsTheBracket) {
    Running_Game g;
    TournamentBracket b;
    b.Start(players({"Ann", "", "Cy"}), 2, false, {});
    Publish_Tournament_Start(b, g);
    EXPECT_TRUE(g.Tournament_In_Progress);
    EXPECT_EQ(g.Number_Of_Players, 3);
    EXPECT_EQ(g.Game_Player_Names[1], "Ann");
    EXPECT_EQ(g.Game_Player_Names[2], "Player 2");
    EXPECT_EQ(g.Game_Player_Names[8], "Player 8");
}

// Cricket rules: mark transitions, marks and left-over points, the win test, history lines, marks per
// round, per-turn achievements and sounds, undo, the mark palette, score correction, game-end values.
#include "games/cricket/cricket_rules.h"
#include "games/cricket/cricket_save.h"

#include <gtest/gtest.h>

namespace {

using M = CricketMark;

// A game in round 1 with player 1 to throw and the given states (targets 0..6 = 20..15, bull).
CricketGame gameWith(std::array<M, 7> own = {}, std::array<M, 7> opponent = {}, int ownScore = 0,
                     int opponentScore = 0, int thrower = 1) {
    // The position is built as save data and restored, so any marks and scores can be set up
    // without playing towards them.
    CricketSaveData d;
    // Entry 0 is a filler: players are numbered from 1 throughout.
    d.names = {"", "Ann", "Bob"};
    d.currentPlayer = thrower;
    // The thrower's number and the other one's: 3 - 1 = 2 and 3 - 2 = 1. The own values therefore
    // go to whoever throws, also when that is player 2.
    const int o = thrower, x = 3 - thrower;
    for (int i = 0; i < 7; ++i) {
        d.states[o][i] = Cricket_Mark_Word(own[i]);
        d.states[x][i] = Cricket_Mark_Word(opponent[i]);
    }
    // A score of 0 is saved as an empty text, the same way the score box shows it.
    d.scores[o] = ownScore ? std::to_string(ownScore) : "";
    d.scores[x] = opponentScore ? std::to_string(opponentScore) : "";
    CricketGame g;
    g.Restore(d);
    return g;
}

// Lands the darts as numbers 1, 2, 3 and ends the turn. An empty list is a turn without darts,
// which passes the throw on unless it wins the game.
CricketTurnResult throwTurn(CricketGame& g, std::initializer_list<const char*> darts) {
    int i = 1;
    for (const char* d : darts)
        g.Dart_Landed(i++, d);
    return g.End_Turn();
}

// Keeps the achievement numbers in the order they were raised and drops the sounds, so tests can
// compare the list as a whole.
std::vector<int> achievements(const CricketTurnResult& r) {
    std::vector<int> ids;
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement) ids.push_back(e.achievement);
    return ids;
}

std::array<M, 7> allClosed() {
    std::array<M, 7> a;
    a.fill(M::Closed);
    return a;
}

} // namespace

TEST(CricketMarks, TransitionTable) {
    // left is the number of marks beyond those needed to close; whether they score is decided
    // elsewhere, as it depends on the opponent.
    struct Case {
        M before;
        int marks;
        M after;
        int left;
    };
    // The closed state remembers what the target held before: three marks on an empty one give
    // Closed, two on a single give SingleClosed, one on a double gives DoubleClosed. A double hit
    // with 6 marks needs 1 and leaves 5. A closed target keeps its state and leaves every mark
    // over.
    const Case cases[] = {
        {M::Empty, 1, M::Single, 0},
        {M::Empty, 2, M::Double, 0},
        {M::Empty, 3, M::Closed, 0},
        {M::Empty, 9, M::Closed, 6},
        {M::Single, 1, M::Double, 0},
        {M::Single, 2, M::SingleClosed, 0},
        {M::Single, 3, M::SingleClosed, 1},
        {M::Double, 1, M::DoubleClosed, 0},
        {M::Double, 2, M::DoubleClosed, 1},
        {M::Double, 6, M::DoubleClosed, 5},
        {M::Closed, 2, M::Closed, 2},
        {M::SingleClosed, 3, M::SingleClosed, 3},
        {M::DoubleClosed, 1, M::DoubleClosed, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Cricket_Advance(c.before, c.marks), (CricketTransition{c.after, c.left}))
            << Cricket_Mark_Word(c.before) << " + " << c.marks;
}

TEST(CricketMarks, WordsAndDartTargets) {
    // Each mark must survive the trip to its word and back, since saved games hold the words.
    for (M m : {M::Empty, M::Single, M::Double, M::Closed, M::SingleClosed, M::DoubleClosed})
        EXPECT_EQ(Cricket_Mark_From_Word(Cricket_Mark_Word(m)), m);
    EXPECT_FALSE(Cricket_Mark_From_Word("empty"));
    EXPECT_FALSE(Cricket_Mark_From_Word(""));
    struct Case {
        const char* text;
        int target;
    };
    // The target is 20 minus the number, whatever the multiplier: D15 gives 5. Both bulls give 6,
    // and numbers below 15, a miss and an empty text give -1.
    const Case cases[] = {{"T20", 0},  {"S19", 1}, {"D15", 5},   {"SB", 6}, {"DB", 6},
                          {"S14", -1}, {"T5", -1}, {"Miss", -1}, {"", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(Cricket_Target_Of_Dart(c.text), c.target) << c.text;
}

TEST(CricketScoring, MarksAndLeftOverPoints) {
    // own and opponent are the marks before the first turn; state20, score and marks are player
    // 1's after the last.
    struct Case {
        const char* name;
        std::array<M, 7> own, opponent;
        std::vector<std::vector<const char*>> turns; // player 1's turns (player 2 throws misses between)
        M state20;
        int score, marks;
    };
    std::array<M, 7> empty{};
    std::array<M, 7> closed20{};
    closed20[0] = M::Closed;
    // A turn's marks on a target are added up before the state advances once: three S20 give
    // Closed, whereas dart by dart they would end in DoubleClosed. Three T20 make 9 marks, 3 to
    // close and 6 * 20 = 120 points. Marks left over on a target the opponent has closed are
    // neither scored nor counted.
    const Case cases[] = {
        {"T20 on an empty 20 closes it", empty, empty, {{"T20"}}, M::Closed, 0, 3},
        {"T20 and S20 score 20", empty, empty, {{"T20", "S20"}}, M::Closed, 20, 4},
        {"S20 then T20", empty, empty, {{"S20"}, {"T20"}}, M::SingleClosed, 20, 4},
        {"three T20 score 120", empty, empty, {{"T20", "T20", "T20"}}, M::Closed, 120, 9},
        {"three S20 close without left-over", empty, empty, {{"S20", "S20", "S20"}}, M::Closed, 0, 3},
        {"D20 then D20", empty, empty, {{"D20"}, {"D20"}}, M::DoubleClosed, 20, 4},
        {"S20 S20 on a single", {M::Single}, empty, {{"S20", "S20"}}, M::SingleClosed, 0, 2},
        {"closed by both: nothing counts", closed20, closed20, {{"T20"}}, M::Closed, 0, 0},
        {"opponent closed: left-over does not count", empty, closed20, {{"T20", "S20"}}, M::Closed, 0, 3},
    };
    for (const auto& c : cases) {
        CricketGame g = gameWith(c.own, c.opponent);
        for (const auto& turn : c.turns) {
            int i = 1;
            for (const char* d : turn)
                g.Dart_Landed(i++, d);
            // Ends player 1's turn; the second call gives the throw back, or the next turn's darts
            // would go to player 2.
            g.End_Turn();
            g.End_Turn(); // player 2: no darts
        }
        EXPECT_EQ(g.state().Cricket_State[1][0], c.state20) << c.name;
        EXPECT_EQ(g.state().Score[1], c.score) << c.name;
        EXPECT_EQ(g.state().Cricket_Marks[1], c.marks) << c.name;
    }
    std::array<M, 7> bull{};
    bull[6] = M::Closed;
    // A bull already closed by player 1 and open for player 2: the double bull's two marks are
    // both left over, at 25 points each.
    CricketGame g = gameWith(bull);
    throwTurn(g, {"DB"});
    EXPECT_EQ(g.state().Score[1], 50);
}

TEST(CricketScoring, HistoryLinesAndRounds) {
    CricketGame g;
    // The second name is left empty to show that a default name is filled in.
    g.Start_New_Game({"", "Ann", ""});
    EXPECT_EQ(g.state().Game_Player_Names[2], "Player 2");
    // The line is not in throwing order: the 20 comes before both 19s although it was thrown
    // second.
    EXPECT_EQ(throwTurn(g, {"S19", "T20", "S19"}).historyLine, "P1> T20, S19, S19");
    // A miss and a 3 both hit no target, so the turn reads as blanked. Player 2's turn also
    // completes the round.
    const CricketTurnResult r2 = throwTurn(g, {"Miss", "S3"});
    EXPECT_EQ(r2.historyLine, "P2> Blanked");
    EXPECT_TRUE(r2.newRound);
    // Two darts on the same target keep the order in which they were thrown.
    EXPECT_EQ(throwTurn(g, {"SB", "DB"}).historyLine, "P1> SB, DB");
    EXPECT_EQ(g.state().History, (std::vector<std::string>{"P1> T20, S19, S19", "P2> Blanked",
                                                           std::string(33, '-'), "P1> SB, DB"}));
    EXPECT_EQ(g.state().Round_Number, 2);
    // Entry 0 is a filler and the rounds follow: T20 with two S19 makes 3 + 2 = 5 marks, SB with
    // DB makes 1 + 2 = 3.
    EXPECT_EQ(g.state().Cricket_Round_Marks[1], (std::vector<double>{0, 5, 3}));
    EXPECT_EQ(g.state().Cricket_Round_Marks[2], (std::vector<double>{0, 0}));
    // Holds the filler and round 1, as round 2 is still open. It stays 0 although the marks of
    // round 1 stand at 5 to 0.
    EXPECT_EQ(g.state().Cricket_Round_Diff, (std::vector<double>{0, 0}));
    // 8 marks over two rounds give 4.0.
    EXPECT_EQ(g.state().MPR_Text[1], "4.0");
    EXPECT_EQ(g.state().MPR_Text[2], "0.0");
    EXPECT_EQ(g.state().Current_Player, 2);
    // The darts are cleared when the throw passes on; only a won game leaves them in place.
    EXPECT_TRUE(g.state().Dart_Value[1].empty());
}

TEST(CricketScoring, EffectsInOrder) {
    CricketGame g;
    g.Start_New_Game({"", "Ann", "Bob"});
    const CricketTurnResult r = throwTurn(g, {"T20", "T20", "T20"});
    // The full list is compared, so both the order and the mix of sounds and achievements are
    // fixed. One turn may raise several achievements.
    EXPECT_EQ(r.effects, (std::vector<TurnEffect>{
                             TurnEffect::Sound("Point up", true), TurnEffect::Achievement(10, "Ann"),
                             TurnEffect::Sound("9 Marks", true), TurnEffect::Achievement(23, "Ann"),
                             TurnEffect::Achievement(11, "Ann")}));
    // 9 marks less the 3 that close the 20 leave 6 * 20 = 120.
    EXPECT_EQ(r.points, 120);
}

TEST(CricketScoring, PerTurnAchievements) {
    struct Case {
        const char* name;
        std::array<M, 7> own, opponent;
        std::vector<const char*> darts;
        std::vector<int> ids;
    };
    std::array<M, 7> empty{};
    // Marks that do not count earn nothing: treble 5s hit no target, and against a closed 20 only
    // three of the nine marks count. The bull row differs: 22 is raised even though both players
    // have closed the bull. Nine marks spread over two targets raise 11 alone.
    const Case cases[] = {
        {"T5 T5 T5 counts no marks", empty, empty, {"T5", "T5", "T5"}, {}},
        {"three doubles", empty, empty, {"D1", "D2", "D3"}, {26}},
        {"three bulls on a bull closed by both", allClosed(), allClosed(), {"SB", "DB", "SB"}, {22}},
        {"nine marks on two targets", empty, empty, {"T20", "T20", "T19"}, {11}},
        {"three equal trebles that do not all count", empty, allClosed(), {"T20", "T20", "T20"}, {}},
    };
    for (const auto& c : cases) {
        CricketGame g = gameWith(c.own, c.opponent);
        int i = 1;
        for (const char* d : c.darts)
            g.Dart_Landed(i++, d);
        // Compares the complete list, so an unexpected extra achievement fails the case too.
        EXPECT_EQ(achievements(g.End_Turn()), c.ids) << c.name;
    }
}

TEST(CricketScoring, ThirdBlankedTurnInARowTestsAchievement36Once) {
    CricketGame g;
    g.Start_New_Game({"", "Ann", "Bob"});
    std::vector<bool> tested;
    // The fourth turn is there to show that the achievement is raised at the third blank in a row
    // and not again while the run goes on.
    for (int turn = 1; turn <= 4; ++turn) {
        const auto ids = achievements(throwTurn(g, {"Miss", "S3", "S14"}));
        tested.push_back(ids == std::vector<int>{36});
        // Player 2 scores marks in between, which must not break player 1's run: blanks are
        // counted per player.
        throwTurn(g, {"S20"});
    }
    EXPECT_EQ(tested, (std::vector<bool>{false, false, true, false}));
}

TEST(CricketWin, ClosingAllWithEnoughPoints) {
    std::array<M, 7> sixClosed = allClosed();
    sixClosed[6] = M::Double; // bull needs one more mark
    struct Case {
        const char* name;
        int own, opponent;
        bool wins;
    };
    // Equal scores are enough to win. The single bull just closes the last target and leaves
    // nothing over, so the scores compared are the starting ones.
    const Case cases[] = {
        {"level scores win", 40, 40, true}, {"ahead wins", 50, 40, true}, {"behind goes on", 30, 40, false}};
    for (const auto& c : cases) {
        CricketGame g = gameWith(sixClosed, {}, c.own, c.opponent);
        const CricketTurnResult r = throwTurn(g, {"SB"});
        EXPECT_EQ(r.won, c.wins) << c.name;
        EXPECT_EQ(g.state().Game_In_Progress, !c.wins) << c.name;
    }
    // Closed while behind: later turns score on targets the opponent has not closed.
    CricketGame g = gameWith(allClosed(), {}, 10, 40);
    // Adds 20 to make 30, still behind 40, so the game goes on although every target is closed.
    EXPECT_FALSE(throwTurn(g, {"S20"}).won);
    EXPECT_EQ(g.state().Score[1], 30);
    // An empty turn for player 2, needed to bring the throw back to player 1.
    throwTurn(g, {});
    // 30 + 20 = 50 passes 40, and the win is found at the end of this turn.
    EXPECT_TRUE(throwTurn(g, {"S20"}).won);
}

TEST(CricketWin, PlayerOneWinsBeforePlayerTwoThrows) {
    // Only the 20 is still open, so the T20 thrown second closes the last target.
    std::array<M, 7> nearly = allClosed();
    nearly[0] = M::Empty;
    CricketGame g = gameWith(nearly);
    const CricketTurnResult r = throwTurn(g, {"S19", "T20"}); // winning dart is dart 2
    ASSERT_TRUE(r.won);
    const CricketState& s = g.state();
    // Only the darts up to the winning one are counted; no third dart was thrown.
    EXPECT_EQ(s.Cricket_Darts[1], 2);
    // Player 2 has no turn in this round, and 99 in his points marks that. The chart turns it into
    // "not thrown" with 0 points, as checked below.
    EXPECT_EQ(s.Cricket_Round_Points[2][1], 99);
    EXPECT_EQ(s.Cricket_Round_Marks[2][1], 0);
    // The round is not completed by the win, so its number stays.
    EXPECT_EQ(s.Round_Number, 1);
    EXPECT_TRUE(s.History.back().rfind("P1>", 0) == 0); // no separator
    EXPECT_EQ(s.Cricket_Winner_Flag[1], 1);
    EXPECT_EQ(s.Cricket_Loser_Flag[2], 1);
    EXPECT_EQ(s.Cricket_Wins[1], 1);
    EXPECT_EQ(s.Cricket_Losses[2], 1);
    EXPECT_EQ(s.Dart_Value[2], "T20"); // the darts stay on show
    const auto chart = g.Chart();
    // Stops the test if there is no round, since the next lines read the first entry.
    ASSERT_EQ(chart.size(), 1u);
    EXPECT_FALSE(chart[0].p2Thrown);
    EXPECT_EQ(chart[0].p2Points, 0);
}

TEST(CricketWin, PlayerTwoWinsAfterHisTurn) {
    std::array<M, 7> nearly = allClosed();
    // The 15 holds a single, so the first two S15 close it and the miss comes after the winning
    // dart.
    nearly[5] = M::Single;
    CricketGame g = gameWith(nearly, {}, 0, 0, 2);
    const CricketTurnResult r = throwTurn(g, {"S15", "S15", "Miss"});
    ASSERT_TRUE(r.won);
    // No new round starts after a win, yet the history still gets its separator because player 2
    // has thrown.
    EXPECT_FALSE(r.newRound);
    EXPECT_EQ(g.state().History.back(), std::string(33, '-'));
    EXPECT_EQ(g.state().Cricket_Darts[2], 3); // a miss counts as thrown
    EXPECT_TRUE(g.Chart()[0].p2Thrown);
}

TEST(CricketWin, WinWithoutADartKeepsMarksPerRoundReadable) {
    // Everything is closed at 0 to 0, so ending a turn without a dart already meets the win test.
    CricketGame g = gameWith(allClosed());
    const CricketTurnResult r = throwTurn(g, {});
    ASSERT_TRUE(r.won);
    EXPECT_EQ(g.state().Cricket_Darts[1], 0);
    // With no darts thrown there is nothing to divide by; the text and the average below must
    // still read 0.0.
    EXPECT_EQ(g.state().MPR_Text[1], "0.0");
    EXPECT_EQ(g.Game_Over_Rows()[1].average, 0.0);
}

TEST(CricketGameEnd, TableStatisticsAndAchievements) {
    struct Case {
        const char* name;
        std::string p2;
        int round;
        bool reserved;
        int level;
        std::vector<int> ach, cpu;
        int writes;
    };
    // Round 7 raises 12 and round 8 no longer does. Against "Computer", level 8 gives three
    // computer achievements and level 10 none, but each makes one level write. For a reserved
    // winner there are no achievements and no write.
    const Case cases[] = {
        {"round 7", "Bob", 7, false, 8, {12}, {}, 0},
        {"round 8", "Bob", 8, false, 8, {}, {}, 0},
        {"computer level 8", "Computer", 3, false, 8, {}, {35, 34, 33}, 1},
        {"computer level 10", "Computer", 3, false, 10, {}, {}, 1},
        {"reserved winner", "Computer", 7, true, 8, {}, {}, 0},
    };
    for (const auto& c : cases) {
        std::array<M, 7> nearly = allClosed();
        // The 20 lacks one mark, so a single S20 wins with the first dart at 0 to 0.
        nearly[0] = M::Double;
        CricketSaveData d;
        d.names = {"", "Ann", c.p2};
        d.round = c.round;
        d.marks = {0, 20, 5};
        // Three darts for each round already played: 18 in round 7.
        d.throws = {0, 3 * (c.round - 1), 3 * (c.round - 1)};
        for (int i = 0; i < 7; ++i)
            d.states[1][i] = Cricket_Mark_Word(nearly[i]);
        CricketGame g;
        g.Restore(d);
        ASSERT_TRUE(throwTurn(g, {"S20"}).won) << c.name;
        const GameEndAwards a = g.Game_End_Awards({false, true, true}, c.reserved, c.level);
        EXPECT_EQ(a.achievements, c.ach) << c.name;
        EXPECT_EQ(a.cpuAchievements, c.cpu) << c.name;
        EXPECT_EQ(a.cpuLevelWrites, c.writes) << c.name;
        // The winning dart is added to the earlier ones, so round 7 gives 18 + 1 = 19.
        const int darts = 3 * (c.round - 1) + 1;
        // 21 is the 20 marks restored plus the one that won the game.
        EXPECT_EQ(a.stats[1], (StatsHandOff{1, 0, 21, darts, darts, 999, 999, 0, true})) << c.name;
        EXPECT_EQ(a.stats[2].bestA, 999) << c.name;
        EXPECT_EQ(a.stats[2].loses, 1) << c.name;
        const auto rows = g.Game_Over_Rows();
        EXPECT_EQ(rows[1].wins, 1) << c.name;
        EXPECT_EQ(rows[2].losses, 1) << c.name;
    }
}

TEST(CricketTurn, UndoPaletteAndScoreBox) {
    CricketGame g;
    g.Start_New_Game({"", "Ann", "Bob"});
    g.Dart_Landed(1, "T20");
    g.Dart_Landed(2, "S19");
    // Returns the number of the dart taken back, here the last one landed.
    EXPECT_EQ(g.Undo(), 2);
    // The S19 must be gone from the turn that is then ended.
    EXPECT_EQ(throwTurn(g, {}).historyLine, "P1> T20");

    // Palette: sets the thrower's state only; nothing else changes and no win is found yet.
    for (int i = 0; i < 7; ++i)
        g.Set_Mark(i, M::Closed);
    // The throw has passed to player 2, so the palette changes his marks; player 1's 19 stays
    // empty, which also shows that the undone dart left no mark.
    EXPECT_EQ(g.state().Cricket_State[2][0], M::Closed);
    EXPECT_EQ(g.state().Cricket_State[1][1], M::Empty);
    EXPECT_EQ(g.state().Current_Player, 2);
    EXPECT_TRUE(g.state().Game_In_Progress);

    struct Case {
        const char* text;
        bool taken;
        const char* shown;
        bool pointUp;
    };
    // The rows run in order on one game, each starting from the score the one before left. 1000 is
    // refused and leaves 999. Entering 999 again is taken without a sound, while 7 gives one
    // although it is lower: a changed score other than 0 is what counts. "07" is shown as "7", and
    // 0 as an empty box.
    const Case cases[] = {{"999", true, "999", true},  {"1000", false, "999", false},
                          {"999", true, "999", false}, {"07", true, "7", true},
                          {"0", true, "", false},      {"-3", false, "", false},
                          {"", true, "", false}};
    for (const auto& c : cases) {
        const auto edit = g.Edit_Score(c.text);
        EXPECT_EQ(edit.taken, c.taken) << c.text;
        EXPECT_EQ(g.Score_Text(2), c.shown) << c.text;
        EXPECT_EQ(edit.effects.size(), c.pointUp ? 1u : 0u) << c.text; // never an achievement
    }
}

TEST(CricketTurn, NamesAndTalliesAcrossGames) {
    CricketGame g = gameWith(allClosed());
    // Wins for player 1 without a dart, giving him one win and player 2 one loss.
    throwTurn(g, {});
    g.Start_New_Game({"", "Ann", "Bob"});
    EXPECT_EQ(g.state().Cricket_Wins[1], 1);
    // Only the second name changes: that player's losses start again at 0 while Ann keeps her win.
    g.Start_New_Game({"", "Ann", "Ben"});
    EXPECT_EQ(g.state().Cricket_Wins[1], 1);
    EXPECT_EQ(g.state().Cricket_Losses[2], 0);
    EXPECT_EQ(g.state().MPR_Text[1], "0.0");
    // The per-round lists start over in a new game, holding just the filler at entry 0.
    EXPECT_EQ(g.state().Cricket_Round_Points[1], std::vector<double>{0});
}

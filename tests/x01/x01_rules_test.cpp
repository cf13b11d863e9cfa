// '01 rules: dart values, turn scoring under the in and out rules, bust and finish, the column wrap,
// legs and sets, the first thrower, score correction, statistics and achievements of a leg.
#include "games/x01/x01_rules.h"
#include "games/x01/x01_save.h"

#include <gtest/gtest.h>

namespace {

// Plays short games of '01 through X01Game and checks what each turn and each leg leaves behind. A
// game begins with Start_New_Game, or in mid-play by restoring save data; darts go in by position
// with Dart_Landed, and End_Turn scores them together and returns an X01TurnResult. A finishing
// turn also carries the leg's result, which Leg_Awards turns into statistics and achievements
// before Start_Next_Leg carries a match on. Turns pass from player to player, so the order of
// throwTurn calls decides who is throwing.
X01_Settings options(int start, bool doubleIn, bool doubleOut, int type = 1, int legs = 3, int sets = 3) {
    return {start, QString::fromLatin1(doubleIn ? "D" : "S"), QString::fromLatin1(doubleOut ? "D" : "S"), type,
            legs, sets};
}

// A two-player game where player 1 is to throw on the given score.
X01Game gameAt(int score, bool doubleIn, bool doubleOut, int start = 501) {
    // Fields not set here keep the defaults of X01SaveData, and the tests rely on those for two
    // players with player 1 to throw.
    X01SaveData d;
    d.options.Start_Value = start;
    d.options.Dart_In = QString::fromLatin1(doubleIn ? "D" : "S");
    d.options.Dart_Out = QString::fromLatin1(doubleOut ? "D" : "S");
    d.names = {"", "Ann", "Bob", "", ""};
    // Player 2 stays on the start value. Under double in, player 1 counts as in only when score is
    // below start.
    d.scores = {0, score, start, 0, 0};
    d.options.Game_Type = 1;
    X01Game g;
    g.Restore(d);
    return g;
}

// Throws for whoever is the current player, so two calls in a row are normally two players' turns.
// An empty list ends the turn without a dart.
X01TurnResult throwTurn(X01Game& g, std::initializer_list<const char*> darts) {
    int i = 1;
    for (const char* d : darts)
        g.Dart_Landed(i++, d);
    return g.End_Turn();
}

bool hasAchievement(const X01TurnResult& r, int id) {
    // Effects hold sounds as well as achievements, so the kind is checked before the number.
    for (const auto& e : r.effects)
        if (e.kind == TurnEffect::Kind::Achievement && e.achievement == id) return true;
    return false;
}

} // namespace

TEST(X01DartValue, ReadsBoardTexts) {
    struct Case {
        const char* text;
        int points;
        bool isDouble;
        bool invalid;
    };
    // DB counts as a double but SB does not, and the bull has no treble. An empty text is a valid
    // dart of 0 points, while numbers outside 1 to 20 are invalid.
    const Case cases[] = {
        {"", 0, false, false},     {"SB", 25, false, false}, {"DB", 50, true, false},
        {"S7", 7, false, false},   {"D16", 32, true, false}, {"T20", 60, false, false},
        {"t19", 57, false, false}, {"T21", 0, false, true},  {"D0", 0, false, true},
        {"X5", 0, false, true},    {"Miss", 0, false, true}, {"TB", 0, false, true},
    };
    for (const auto& c : cases) {
        const X01DartValue v = X01_Dart_Value(c.text);
        EXPECT_EQ(v.invalid, c.invalid) << c.text;
        // For an invalid text the points and the double flag carry no promise, so they are not
        // compared.
        if (c.invalid) continue;
        EXPECT_EQ(v.points, c.points) << c.text;
        EXPECT_EQ(v.isDouble, c.isDouble) << c.text;
    }
}

TEST(X01Turn, InOutBustAndFinishRules) {
    struct Case {
        const char* name;
        int score;
        bool doubleIn, doubleOut;
        std::vector<const char*> darts;
        X01TurnKind kind;
        int rest; // score of player 1 afterwards
    };
    // A bust gives back the whole turn: from 40, D19 leaves 2, S2 reaches zero on a single, and
    // the score returns to 40. Under double in, counting starts with the double itself: S20 is
    // dropped, D10 and S5 count 25, and 501 becomes 476.
    const Case cases[] = {
        {"single out finishes on a single", 3, false, false, {"S3"}, X01TurnKind::Finish, 0},
        {"single out leaves 1", 3, false, false, {"S2"}, X01TurnKind::Scored, 1},
        {"single out below zero busts", 3, false, false, {"S5"}, X01TurnKind::Bust, 3},
        {"double out finishes on a double", 40, false, true, {"D20"}, X01TurnKind::Finish, 0},
        {"double out on a single busts", 40, false, true, {"S20", "S20"}, X01TurnKind::Bust, 40},
        {"double then single to zero busts", 40, false, true, {"D19", "S2"}, X01TurnKind::Bust, 40},
        {"finishing double then misses", 40, false, true, {"D20", "Miss", "Miss"}, X01TurnKind::Finish, 0},
        {"double out finishes on the bull", 50, false, true, {"DB"}, X01TurnKind::Finish, 0},
        {"double out leaves 2", 3, false, true, {"S1"}, X01TurnKind::Scored, 2},
        {"double out leaving 1 busts", 3, false, true, {"S2"}, X01TurnKind::Bust, 3},
        {"double in: darts before the double count nothing",
         501,
         true,
         true,
         {"S20", "D10", "S5"},
         X01TurnKind::Scored,
         476},
        {"double in: no double scores nothing",
         501,
         true,
         true,
         {"S20", "S5", "S1"},
         X01TurnKind::Scoreless,
         501},
        {"double in: a player below the start value is in",
         400,
         true,
         true,
         {"S20", "S5", "S1"},
         X01TurnKind::Scored,
         374},
        {"double in, single out", 501, true, false, {"DB", "T20"}, X01TurnKind::Scored, 391},
        {"no dart thrown", 100, false, true, {}, X01TurnKind::Scoreless, 100},
    };
    for (const auto& c : cases) {
        // The start value stays 501, which is why the player on 400 is already in and the ones on
        // 501 are not.
        X01Game g = gameAt(c.score, c.doubleIn, c.doubleOut);
        int i = 1;
        for (const char* d : c.darts)
            g.Dart_Landed(i++, d);
        const X01TurnResult r = g.End_Turn();
        EXPECT_EQ(r.kind, c.kind) << c.name;
        EXPECT_EQ(g.Player_Score(1), c.rest) << c.name;
        // A finishing turn counts the darts up to the last one that was not a miss; others count 3.
        int lastThrown = 0;
        for (size_t k = 0; k < c.darts.size(); ++k)
            if (std::string(c.darts[k]) != "Miss") lastThrown = static_cast<int>(k) + 1;
        // D20, Miss, Miss counts 1 dart, while the lone S5 that busts counts 3.
        EXPECT_EQ(g.state().Player_Darts[1], c.kind == X01TurnKind::Finish ? lastThrown : 3) << c.name;
        if (c.kind != X01TurnKind::Finish) {
            EXPECT_EQ(g.state().Current_Player, 2) << c.name;
        }
    }
}

TEST(X01Turn, PlainTurnStrikesTheRowAndPassesTheTurn) {
    X01Game g;
    g.Start_New_Game(options(501, false, true), {"", "Ann", "Bob", "", ""});
    const X01TurnResult r = throwTurn(g, {"T20", "T20", "T20"});
    EXPECT_EQ(r.kind, X01TurnKind::Scored);
    EXPECT_EQ(r.total, 180);
    const auto& col = g.state().Column[1];
    // The old score stays in its row, struck out, and the new one goes in the row below: 501 - 180
    // = 321.
    EXPECT_TRUE(col[0].struck);
    EXPECT_EQ(col[1].text(), "321");
    EXPECT_EQ(g.state().Player_Row[1], 1);
    EXPECT_EQ(g.state().Player_Points[1], 180);
    EXPECT_EQ(g.state().Current_Player, 2);
    EXPECT_TRUE(hasAchievement(r, 23));
    // The sound has to come after the achievement, and its leading space is part of the text.
    EXPECT_EQ(r.effects.back(), TurnEffect::Sound(" 180 Points", true));
    EXPECT_EQ(g.Player_PPD_Text(1), "60.0");
    // End_Turn empties the dart values, so the next player starts with none.
    EXPECT_TRUE(g.state().Dart_Value[1].empty());
}

TEST(X01Turn, BustMarksTheRowRedUntilTheNextScoringTurn) {
    X01Game g = gameAt(40, false, true);
    const X01TurnResult r = throwTurn(g, {"S20", "S20"});
    ASSERT_EQ(r.kind, X01TurnKind::Bust);
    EXPECT_TRUE(g.state().Column[1][0].bust);
    // Compares the whole list, so a bust may give nothing besides its sound.
    EXPECT_EQ(r.effects, std::vector<TurnEffect>{TurnEffect::Sound("Bust", false)});
    throwTurn(g, {"S1"}); // player 2
    throwTurn(g, {"S10"});
    // The red mark belongs to the row the bust was thrown from. The next scoring turn clears it
    // and writes 40 - 10 = 30 in the following row.
    EXPECT_FALSE(g.state().Column[1][0].bust);
    EXPECT_EQ(g.state().Column[1][1].text(), "30");
}

TEST(X01Turn, PerTurnAchievementsOnlyOnPlainTurns) {
    struct Case {
        const char* name;
        int score;
        std::vector<const char*> darts;
        std::vector<int> ids;
    };
    // The order of the numbers matters, because whole lists are compared: three DB are three
    // doubles first (26) and three bulls second (22).
    const Case cases[] = {
        {"three doubles", 501, {"D1", "D2", "D3"}, {26}},
        {"three bulls", 501, {"SB", "DB", "SB"}, {22}},
        {"three doubles on the bull", 501, {"DB", "DB", "DB"}, {26, 22}},
        {"three equal trebles", 501, {"T19", "T19", "T19"}, {23}},
        {"finishing turn awards none", 60, {"D10", "D10", "D10"}, {}},
        {"bust awards none", 20, {"D10", "D10", "D10"}, {}},
    };
    for (const auto& c : cases) {
        X01Game g = gameAt(c.score, false, true);
        int i = 1;
        for (const char* d : c.darts)
            g.Dart_Landed(i++, d);
        const X01TurnResult r = g.End_Turn();
        std::vector<int> ids;
        for (const auto& e : r.effects)
            if (e.kind == TurnEffect::Kind::Achievement) ids.push_back(e.achievement);
        EXPECT_EQ(ids, c.ids) << c.name;
    }
}

TEST(X01Turn, ThreeScorelessTurnsInARowTestAchievement36Once) {
    // Double in with both players on 501 keeps player 1 out, so each S5 is a scoreless turn.
    X01Game g = gameAt(501, true, true);
    std::vector<int> counts;
    for (int turn = 1; turn <= 4; ++turn) {
        const X01TurnResult r = throwTurn(g, {"S5"}); // not in: counts nothing
        EXPECT_EQ(r.kind, X01TurnKind::Scoreless);
        counts.push_back(hasAchievement(r, 36) ? 1 : 0);
        throwTurn(g, {"S1"}); // player 2
    }
    // The third scoreless turn in a row gives the achievement, and the fourth must not give it
    // again.
    EXPECT_EQ(counts, (std::vector<int>{0, 0, 1, 0}));

    // A bust in between starts the count again.
    X01Game h = gameAt(30, false, true);
    // The comma runs the two turns in order, player 1 first. Player 2's S1 only passes the turn
    // back.
    throwTurn(h, {}), throwTurn(h, {"S1"});
    throwTurn(h, {}), throwTurn(h, {"S1"});
    // T20 from 30 goes below zero. The empty turn after it is then the first of a new count, not
    // the third of the old one.
    EXPECT_EQ(throwTurn(h, {"T20"}).kind, X01TurnKind::Bust), throwTurn(h, {"S1"});
    EXPECT_FALSE(hasAchievement(throwTurn(h, {}), 36));
}

TEST(X01Turn, TwelfthTurnWrapsTheColumn) {
    X01Game g;
    // The start value has to be high enough that twelve turns do not finish the leg.
    g.Start_New_Game(options(901, false, true), {"", "Ann", "Bob", "", ""});
    for (int turn = 1; turn <= 11; ++turn) {
        throwTurn(g, {"S20"});
        throwTurn(g, {"S1"});
    }
    // The column has rows 0 to 11 and play starts in row 0, so eleven turns fill it. The twelfth
    // score has no row left and goes back to row 0.
    EXPECT_EQ(g.state().Player_Row[1], 11);
    const X01TurnResult r = throwTurn(g, {"T20", "T20", "T20"});
    EXPECT_TRUE(r.columnWrapped);
    EXPECT_TRUE(hasAchievement(r, 23));
    const auto& col = g.state().Column[1];
    EXPECT_EQ(col[0].text(), std::to_string(901 - 220 - 180));
    EXPECT_FALSE(col[0].struck);
    // The wrap must clear old scores and strike marks alike, or they would show below the new top
    // row.
    for (int row = 1; row < 12; ++row)
        EXPECT_FALSE(col[row].hasValue || col[row].struck) << row;
    EXPECT_EQ(g.state().Player_Row[1], 0);
    EXPECT_EQ(g.Player_Score(1), 501);
}

TEST(X01Turn, FinishFromTheLastRowShowsZeroInRowZero) {
    X01Game g;
    g.Start_New_Game(options(301, false, false), {"", "Ann", "Bob", "", ""});
    for (int turn = 1; turn <= 11; ++turn) {
        throwTurn(g, {"S20"});
        throwTurn(g, {"S1"});
    }
    // 301 - 11 * 20 = 81, and T20, S20, S1 take exactly that. Single out lets the S1 finish.
    ASSERT_EQ(g.Player_Score(1), 81);
    const X01TurnResult r = throwTurn(g, {"T20", "S20", "S1"});
    ASSERT_EQ(r.kind, X01TurnKind::Finish);
    EXPECT_EQ(g.state().Column[1][0].text(), "0");
    for (int row = 1; row < 12; ++row)
        EXPECT_FALSE(g.state().Column[1][row].hasValue) << row;
    // The points of the leg survive the clearing of the column: 220 from the first eleven turns
    // plus 81.
    EXPECT_EQ(r.leg->legPoints[1], 301);
}

TEST(X01Turn, UnreadableDartRecordsNothing) {
    X01Game g = gameAt(100, false, true);
    g.Dart_Landed(1, "T20");
    g.Dart_Landed(2, "Q7");
    // One unreadable dart rejects the whole turn, so the valid T20 before it is not scored either,
    // no darts are counted and player 1 stays to throw.
    EXPECT_EQ(g.End_Turn().kind, X01TurnKind::Unreadable);
    EXPECT_EQ(g.Player_Score(1), 100);
    EXPECT_EQ(g.state().Player_Darts[1], 0);
    EXPECT_EQ(g.state().Current_Player, 1);
}

TEST(X01Turn, UndoTakesBackTheLastDart) {
    X01Game g = gameAt(100, false, true);
    g.Dart_Landed(1, "T20");
    g.Dart_Landed(2, "S5");
    g.Dart_Landed(3, "Miss");
    // Undo returns the position of the dart it took back, and 0 once none are left. A miss takes
    // up a position like any other dart.
    EXPECT_EQ(g.Undo(), 3);
    EXPECT_EQ(g.Undo(), 2);
    EXPECT_EQ(g.Undo(), 1);
    EXPECT_EQ(g.Undo(), 0);
    EXPECT_EQ(g.Darts_Thrown(), 0);
}

TEST(X01Turn, PlayerArraysHoldFourPlayers) {
    X01Game g;
    g.Start_New_Game(options(501, true, true), {"", "A", "B", "C", "D"});
    // Under double in, the first three players throw a single and stay out, which brings the turn
    // to player 4.
    for (int p = 1; p <= 3; ++p)
        throwTurn(g, {"S1"});
    ASSERT_EQ(g.state().Current_Player, 4);
    const X01TurnResult r = throwTurn(g, {"D20", "S1"});
    // D20 opens and counts itself, so the S1 after it counts too: 40 + 1.
    EXPECT_EQ(r.total, 41);
    EXPECT_TRUE(g.state().Player_Is_In[4]);
    // After the last player the turn goes back to player 1, and that step opens round 2.
    EXPECT_TRUE(r.newRound);
    EXPECT_EQ(g.state().Round_Number, 2);
    EXPECT_EQ(g.state().Current_Player, 1);
}

TEST(X01Start, PlayerBoxesGiveNamesAndPlayers) {
    struct Case {
        const char* name;
        int type;
        std::array<std::string, 5> boxes;
        int players;
        std::array<std::string, 5> names;
        bool twoOnly;
    };
    // The highest filled box gives the number of players, with a minimum of two, and empty boxes
    // get "Player n". A game with legs takes two players only, so the name in box 3 is dropped and
    // reported.
    const Case cases[] = {
        {"empty first box",
         1,
         {"", "", "Ann", "", ""},
         2,
         {"", "Player 1", "Ann", "Player 3", "Player 4"},
         false},
        {"only box 4", 1, {"", "", "", "", "Dan"}, 4, {"", "Player 1", "Player 2", "Player 3", "Dan"}, false},
        {"all empty",
         1,
         {"", "", "", "", ""},
         2,
         {"", "Player 1", "Player 2", "Player 3", "Player 4"},
         false},
        {"three with legs", 2, {"", "A", "B", "C", ""}, 2, {"", "A", "B", "Player 3", "Player 4"}, true},
    };
    for (const auto& c : cases) {
        X01Game g;
        const auto report = g.Start_New_Game(options(501, false, true, c.type), c.boxes);
        EXPECT_EQ(g.state().Number_Of_Players, c.players) << c.name;
        EXPECT_EQ(g.state().Game_Player_Names, (std::array<std::string, 6>{c.names[0], c.names[1], c.names[2],
                                                                           c.names[3], c.names[4], ""}))
            << c.name;
        EXPECT_EQ(report.twoPlayersOnly, c.twoOnly) << c.name;
        EXPECT_EQ(report.boxes[1], c.names[1]) << c.name;
        if (c.twoOnly) {
            EXPECT_TRUE(report.boxes[3].empty() && report.boxes[4].empty()) << c.name;
        }
    }
}

TEST(X01Start, FirstThrowerByLegAndSet) {
    struct Case {
        int legs, sets, leg, set, first;
    };
    // Without legs player 1 starts. With legs only, odd legs go to player 1 and even ones to
    // player 2. With sets, player 1 starts when leg and set are both odd or both even: leg 4 of
    // set 2 gives 1, leg 3 of set 2 gives 2.
    const Case cases[] = {
        {0, 0, 1, 1, 1}, {0, 0, 2, 1, 1}, {3, 0, 1, 1, 1}, {3, 0, 2, 1, 2}, {3, 0, 3, 1, 1},
        {3, 3, 1, 1, 1}, {3, 3, 2, 1, 2}, {3, 3, 3, 2, 2}, {3, 3, 4, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(X01Game::First_Thrower(c.legs, c.sets, c.leg, c.set), c.first)
            << c.legs << "/" << c.sets << " leg " << c.leg << " set " << c.set;
}

TEST(X01Start, WinsStayWhileTheNameStays) {
    X01Game g;
    g.Start_New_Game(options(40, false, true), {"", "Ann", "Bob", "", ""});
    throwTurn(g, {"D20"}); // Ann wins the game
    EXPECT_EQ(g.state().Player_Wins[1], 1);
    EXPECT_EQ(g.state().Player_Losses[2], 1);
    // Wins and losses are kept slot by slot. "Ann" is unchanged and keeps her win, while "bob"
    // counts as a new player and starts from 0.
    g.Start_New_Game(options(40, false, true), {"", "Ann", "bob", "", ""}); // a change of case counts
    EXPECT_EQ(g.state().Player_Wins[1], 1);
    EXPECT_EQ(g.state().Player_Losses[2], 0);
}

TEST(X01Leg, OneGameEndsAtOnceAndCountsOnlyThrownDarts) {
    X01Game g;
    g.Start_New_Game(options(501, false, true), {"", "Ann", "Bob", "", ""});
    for (int turn = 1; turn <= 4; ++turn) {
        throwTurn(g, {"T20"});
        throwTurn(g, {"S1"});
    }
    throwTurn(g, {"T20", "T20", "T20"});
    throwTurn(g, {"S1"});
    // Four turns of 60 and one of 180 make 420, and 501 - 420 = 81. T15 and D18 then take 45 + 36.
    ASSERT_EQ(g.Player_Score(1), 81); // 15 darts so far
    const X01TurnResult fin = throwTurn(g, {"T15", "D18"});
    ASSERT_EQ(fin.kind, X01TurnKind::Finish);
    ASSERT_TRUE(fin.leg);
    EXPECT_EQ(fin.leg->legCase, X01LegCase::OneGame);
    EXPECT_TRUE(fin.leg->matchOver);
    EXPECT_TRUE(fin.leg->message.empty());
    EXPECT_FALSE(g.state().Game_In_Progress);
    // Five full turns count 15 darts, and the finishing turn adds only the 2 thrown.
    EXPECT_EQ(fin.leg->legDarts[1], 17);
    EXPECT_EQ(fin.leg->roundNumber, 6);
    // The average is rounded to two decimals, which is what makes an exact comparison possible.
    EXPECT_EQ(fin.leg->rows[1].average, 29.47); // 501 / 17
    EXPECT_EQ(fin.leg->rows[2].wins, 0);
    EXPECT_EQ(fin.leg->rows[2].losses, 1);
    EXPECT_EQ(fin.leg->legPoints[2], 5);
}

TEST(X01Leg, FinishOnTheSecondDartOfRoundFive) {
    X01Game g = gameAt(501, false, true);
    // Rebuild: four rounds for player 1 (12 darts) reaching 100, then T20 D20 and a third miss.
    X01SaveData d;
    d.names = {"", "Ann", "Bob", "", ""};
    d.scores = {0, 100, 501, 0, 0};
    // The 12 darts and 401 points belong to the 100 left of 501. The finish adds 2 darts and 100
    // points, for 14 darts and 501 points.
    d.throws = {0, 12, 12, 0, 0};
    d.points = {0, 401, 0, 0, 0};
    d.round = 5;
    d.options.Game_Type = 1;
    g.Restore(d);
    const X01TurnResult fin = throwTurn(g, {"T20", "D20", "Miss"});
    ASSERT_EQ(fin.kind, X01TurnKind::Finish);
    EXPECT_EQ(fin.leg->legDarts[1], 14);
    // The flags are indexed by player number and choose whose statistics are to be written.
    const GameEndAwards a = g.Leg_Awards(*fin.leg, {false, true, true, false, false}, false, 0);
    // 999 stands where there is no best out to hand over. The start value is 501, so only the
    // second of the two best-out fields gets Ann's 14 darts.
    EXPECT_EQ(a.stats[1], (StatsHandOff{1, 0, 501, 14, 999, 14, 999, 0, true}));
    EXPECT_EQ(a.stats[2], (StatsHandOff{0, 1, 0, 12, 999, 999, 999, 0, true}));
    EXPECT_EQ(a.achievements, std::vector<int>{3});
    EXPECT_EQ(a.cpuLevelWrites, 0);
}

TEST(X01Leg, LegsOnlyMatchOfBestOfThree) {
    X01Game g;
    g.Start_New_Game(options(40, false, true, 2, 3), {"", "Ann", "Bob", "", ""});
    const X01TurnResult leg1 = throwTurn(g, {"D20"});
    ASSERT_TRUE(leg1.leg);
    EXPECT_EQ(leg1.leg->legCase, X01LegCase::LegOver);
    EXPECT_EQ(leg1.leg->message, "Ann wins the Leg.");
    EXPECT_EQ(leg1.leg->title, "Leg Over");
    // The text already includes the leg just won, before Start_Next_Leg is called.
    EXPECT_EQ(leg1.leg->legsTextAtMessage, "1 Legs 0");
    EXPECT_TRUE(leg1.leg->nextLeg);
    g.Start_Next_Leg();
    EXPECT_EQ(g.state().Current_Player, 2);
    // Start_Next_Leg has added leg 1 to the match totals: 1 dart and 40 points.
    EXPECT_EQ(g.state().Match_Darts[1], 1);
    EXPECT_EQ(g.state().Match_Points[1], 40);
    EXPECT_EQ(g.state().Player_Legs[1], 1);
    // Player 2 opens leg 2, so this turn is needed before Ann can throw again.
    throwTurn(g, {"S1"});
    const X01TurnResult leg2 = throwTurn(g, {"D20"});
    EXPECT_EQ(leg2.leg->legCase, X01LegCase::MatchByLegs);
    EXPECT_EQ(leg2.leg->message, "Ann wins the Game.");
    EXPECT_EQ(leg2.leg->legsTextAtMessage, "2 Legs 0");
    EXPECT_FALSE(g.state().Game_In_Progress);
    EXPECT_EQ(leg2.leg->rows[1].average, 40.0); // 80 points in 2 darts over the match
}

TEST(X01Leg, LegsAndSetsCounters) {
    X01Game g;
    g.Start_New_Game(options(40, false, true, 3, 3, 3), {"", "Ann", "Bob", "", ""});
    throwTurn(g, {"D20"}); // leg 1 to Ann
    g.Start_Next_Leg();
    ASSERT_EQ(g.state().Current_Player, 2);
    throwTurn(g, {"S1"});
    const X01TurnResult set1 = throwTurn(g, {"D20"}); // Ann's second leg: set 1
    EXPECT_EQ(set1.leg->legCase, X01LegCase::SetOver);
    EXPECT_EQ(set1.leg->message, "Ann wins the Set.");
    EXPECT_EQ(set1.leg->legsTextAtMessage, "2 Legs 0");
    // Unlike the legs, the set just won is not in the text yet. It shows only after
    // Start_Next_Leg.
    EXPECT_EQ(set1.leg->setsTextAtMessage, "0 Sets 0");
    g.Start_Next_Leg();
    EXPECT_EQ(g.Legs_Text(), "0 Legs 0");
    EXPECT_EQ(g.Sets_Text(), "1 Sets 0");
    // Legs won go back to 0 for the new set, but LegNumber runs on through the match. The first
    // thrower is worked out from that running number.
    EXPECT_EQ(g.state().LegNumber, 3);
    EXPECT_EQ(g.state().SetNumber, 2);
    EXPECT_EQ(g.state().Current_Player, 2); // leg 3 (odd) in set 2 (even)
}

TEST(X01Leg, EvenBestOfCountAtHalfGoesOn) {
    X01SaveData d;
    d.options.Start_Value = 40;
    d.names = {"", "Ann", "Bob", "", ""};
    d.scores = {0, 40, 40, 0, 0};
    d.options.Game_Type = 2;
    d.options.Legs = 4;
    // Ann brings one leg, so the D20 gives her 2 of 4. A third would be needed to win.
    d.legs = {0, 1, 0};
    X01Game g;
    g.Restore(d);
    const X01TurnResult r = throwTurn(g, {"D20"});
    EXPECT_EQ(r.leg->legCase, X01LegCase::LegOver); // 2 of 4 is no majority yet
    EXPECT_TRUE(r.leg->nextLeg);
}

TEST(X01Leg, AwardsForComputerLevelsAndReservedWinners) {
    struct Case {
        const char* name;
        std::string winner;
        bool reserved;
        int level;
        std::vector<int> cpu;
        int writes;
    };
    // Beating level 8 also gives the achievements of levels 7 and 6, but level 9 gives none of
    // them. A reserved winner gets no achievements and no level write.
    const Case cases[] = {
        {"level 8", "Ann", false, 8, {35, 34, 33}, 1},
        {"level 7", "Ann", false, 7, {34, 33}, 1},
        {"level 6", "Ann", false, 6, {33}, 1},
        {"level 9", "Ann", false, 9, {}, 1},
        {"custom", "Ann", false, 0, {}, 1},
        {"reserved winner", "Player 1", true, 8, {}, 0},
    };
    for (const auto& c : cases) {
        X01Game g;
        // Under double in and double out, a single D20 both opens and finishes the leg.
        g.Start_New_Game(options(40, true, true), {"", c.winner, "Computer", "", ""});
        const X01TurnResult r = throwTurn(g, {"D20"});
        ASSERT_TRUE(r.leg) << c.name;
        const GameEndAwards a = g.Leg_Awards(*r.leg, {false, true, true, false, false}, c.reserved, c.level);
        EXPECT_EQ(a.cpuAchievements, c.cpu) << c.name;
        EXPECT_EQ(a.cpuLevelWrites, c.writes) << c.name;
        EXPECT_EQ(a.achievements, c.reserved ? std::vector<int>{} : std::vector<int>{27}) << c.name;
        // The win goes into the statistics for a reserved winner as well.
        EXPECT_EQ(a.stats[1].wins, 1) << c.name;
    }
    X01Game g;
    g.Start_New_Game(options(40, false, true), {"", "Computer", "Ann", "", ""});
    // A leg won by the computer player is not put to the record check.
    EXPECT_FALSE(throwTurn(g, {"D20"}).leg->checkRecords);
}

TEST(X01Leg, BestOutStatisticsBy301And501) {
    for (int start : {301, 501, 701}) {
        // The restored game holds no earlier darts, so the D20 makes a leg of 1 dart, and that is
        // the best out expected below.
        X01Game g = gameAt(40, false, true, start);
        const X01TurnResult r = throwTurn(g, {"D20"});
        const GameEndAwards a = g.Leg_Awards(*r.leg, {false, true, false, false, false}, false, 0);
        // Each best-out field belongs to one start value, bestA to 301 and bestB to 501. A 701 leg
        // leaves both at 999.
        EXPECT_EQ(a.stats[1].bestA, start == 301 ? 1 : 999) << start;
        EXPECT_EQ(a.stats[1].bestB, start == 501 ? 1 : 999) << start;
        EXPECT_TRUE(a.stats[1].write);
        EXPECT_FALSE(a.stats[2].write);
    }
}

TEST(X01ScoreEdit, TakesOnlyScoresTheGameCanHave) {
    struct Case {
        const char* text;
        bool doubleOut;
        bool taken;
        int score;
    };
    // Decimals are cut off, not rounded: 37.9 becomes 37. A score of 1 is taken only under single
    // out, since no double can finish it. Zero, negative numbers and scores above the start value
    // are refused.
    const Case cases[] = {
        {"37.9", true, true, 37}, {"2", true, true, 2},    {"1", true, false, 0},  {"1", false, true, 1},
        {"501", true, true, 501}, {"502", true, false, 0}, {"0", false, false, 0}, {"-5", false, false, 0},
        {"12a", true, false, 0},  {"", true, false, 0},
    };
    for (const auto& c : cases) {
        X01Game g = gameAt(501, false, c.doubleOut);
        throwTurn(g, {"S1"}), throwTurn(g, {"S1"}); // player 1's current row is now row 1 (500)
        ASSERT_TRUE(g.Can_Edit_Row(1, 1));
        EXPECT_EQ(g.Edit_Score(c.text), c.taken) << c.text;
        // A refused text must leave the 500 in place.
        EXPECT_EQ(g.Player_Score(1), c.taken ? c.score : 500) << c.text;
    }
    X01Game g = gameAt(501, false, true);
    EXPECT_FALSE(g.Can_Edit_Row(1, 0)); // never row 0
    throwTurn(g, {"S1"});
    // Row 1 of player 1 does hold a score now, but the turn has passed to player 2.
    EXPECT_FALSE(g.Can_Edit_Row(1, 1)); // not the thrower's column
    EXPECT_FALSE(g.Can_Edit_Row(2, 1)); // no text in that row
}

TEST(X01Ppd, PointsPerDart) {
    X01Game g = gameAt(501, false, true);
    // Before the first dart there is nothing to divide by, and the text must still be a plain
    // zero.
    EXPECT_EQ(g.Player_PPD_Text(1), "0.0");
    throwTurn(g, {"S20", "S20", "S20"});
    EXPECT_EQ(g.Player_PPD_Text(1), "20.0");
}

TEST(X01Start, MatchLabels) {
    struct Case {
        int type;
        bool in, out;
        const char* inOut;
        const char* header;
        const char* screen;
    };
    // The game type decides which parts appear, even though 5 legs and 3 sets are passed in each
    // case. The screen text is the header text with a space at both ends, and it stays empty for
    // type 1.
    const Case cases[] = {{1, false, true, "S | D", "", ""},
                          {2, true, true, "D | D", "Legs: 5", " Legs: 5 "},
                          {3, false, false, "S | S", "Legs: 5 Sets: 3", " Legs: 5 Sets: 3 "}};
    for (const auto& c : cases) {
        X01Game g;
        g.Start_New_Game(options(501, c.in, c.out, c.type, 5, 3), {"", "Ann", "Bob", "", ""});
        EXPECT_EQ(g.In_Out_Text(), c.inOut) << c.type;
        EXPECT_EQ(g.Header_Legs_Sets_Text(), c.header) << c.type;
        EXPECT_EQ(g.Screen_Legs_Sets_Text(), c.screen) << c.type;
        // A count the type does not use is held as 0, whatever the options say.
        EXPECT_EQ(g.state().TotalLegs, c.type == 1 ? 0 : 5) << c.type;
        EXPECT_EQ(g.state().TotalSets, c.type == 3 ? 3 : 0) << c.type;
    }
}

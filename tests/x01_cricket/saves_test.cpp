// Saved games of '01 and Cricket: the line format, round trips through the games, damaged and missing
// files.
#include "games/x01_cricket/cricket_rules.h"
#include "games/x01_cricket/cricket_save.h"
#include "games/x01_cricket/x01_cricket_files.h"
#include "games/x01_cricket/x01_rules.h"
#include "games/x01_cricket/x01_save.h"
#include "platform/app_error.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
using M = CricketMark;

// A two-player game of 501 in its fourth round, the record the '01 tests start from before
// changing a few fields. Index 0 of each array is unused, so indexes 1 to 4 match the player
// numbers. Scores and points agree: 501 - 240 = 261 for Ann and 501 - 200 = 301 for Bob. Slots 3
// and 4 are filled too, because the format writes names for four players whatever numberPlayers
// says.
X01SaveData annAndBob() {
    X01SaveData d;
    d.description = "Ann vs Bob";
    d.value = "501";
    d.dartIn = "S";
    d.dartOut = "D";
    d.round = 4;
    d.currentPlayer = 2;
    d.numberPlayers = 2;
    d.names = {"", "Ann", "Bob", "Player 3", "Player 4"};
    d.scores = {0, 261, 301, 501, 501};
    d.points = {0, 240, 200, 0, 0};
    d.throws = {0, 9, 9, 0, 0};
    d.gameType = 1;
    return d;
}

// Cuts each line at its first ": ", so a value that contains the separator does no harm. A line
// without it comes back whole, since find then returns npos.
std::vector<std::string> keysOf(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const auto& l : lines)
        keys.push_back(l.substr(0, l.find(": ")));
    return keys;
}

// rfind with position 0 can match only at the very start of a line, which makes it a starts-with
// test. Ending the prefix just before the round number therefore counts the rows of all rounds.
int countPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

} // namespace

TEST(X01SaveFormat, WritesTheFortyEightLinesInOrder) {
    const auto lines = Write_X01_Save(annAndBob());
    // An assertion that ends the test, because the checks below read fixed positions up to the
    // last line.
    ASSERT_EQ(lines.size(), 48u);
    const std::vector<std::string> expectedStart{"Description: Ann vs Bob",
                                                 "Value: 501",
                                                 "Dart In: S",
                                                 "Dart Out: D",
                                                 "Round: 4",
                                                 "Current Player: 2",
                                                 "Number Players: 2",
                                                 "Player 1 Name: Ann",
                                                 "Player 2 Name: Bob",
                                                 "Player 3 Name: Player 3",
                                                 "Player 4 Name: Player 4",
                                                 "Player 1 Score: 261",
                                                 "Player 2 Score: 301"};
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), lines.begin()));
    // Names and scores run field by field over the players, but the match values are grouped by
    // player, four lines each: 27 to 30 for player 1, 31 to 34 for player 2, and so on to 42. The
    // five lines from 43 on concern the whole game and complete the 48.
    const auto keys = keysOf(lines);
    EXPECT_EQ(keys[27], "Match 1 Points");
    EXPECT_EQ(keys[30], "Player 1 Losses");
    EXPECT_EQ(keys[31], "Match 2 Points");
    EXPECT_EQ(keys[42], "Player 4 Losses");
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 43, keys.end()),
              (std::vector<std::string>{"Game Type", "Legs", "Sets", "LegNumber", "SetNumber"}));
}

// The match fields get values of their own here, so that one dropped on writing or reading shows
// up in the comparison.
TEST(X01SaveFormat, ReadsBackInAnyOrder) {
    X01SaveData d = annAndBob();
    d.matchPoints = {0, 501, 300, 0, 0};
    d.matchThrows = {0, 18, 18, 0, 0};
    d.wins = {0, 1, 0, 0, 0};
    d.losses = {0, 0, 1, 0, 0};
    d.legs = {0, 1, 0};
    d.gameType = 2;
    d.legsText = "5";
    d.legNumber = 2;
    auto lines = Write_X01_Save(d);
    EXPECT_EQ(Read_X01_Save(lines), d);
    // The reader has to go by key and not by position, and has to pass over a key it doesn't know.
    std::reverse(lines.begin(), lines.end());
    lines.insert(lines.begin() + 3, "Unknown Key: 7");
    EXPECT_EQ(Read_X01_Save(lines), d);
}

// Damage is caught in two stages. Read_X01_Save throws SaveFormatError where a plain number can't
// be read, while a value that reads well but fits no possible game gets through and is refused by
// Restore with std::invalid_argument.
TEST(X01SaveFormat, DamagedValues) {
    struct Case {
        const char* name;
        std::string line;
        bool formatError;
    };
    const Case cases[] = {
        {"round not a number", "Round: four", true},
        {"throws not a number", "Player 1 Throws: x", true},
        {"match values read their leading number", "Match 1 Throws: 12 darts", false},
        {"game type outside 1 to 3", "Game Type: 7", false},
        {"current player not playing", "Current Player: 3", false},
        {"score above the start value", "Player 1 Score: 600", false},
        {"score no game can have", "Player 1 Score: 1", false},
        {"legs not a number", "Legs: many", false},
    };
    for (const auto& c : cases) {
        auto lines = Write_X01_Save(annAndBob());
        // The damaged line follows the good one with the same key, so each case relies on the last
        // of two duplicates being the one that counts.
        lines.push_back(c.line);
        if (c.formatError) {
            EXPECT_THROW(Read_X01_Save(lines), SaveFormatError) << c.name;
            continue;
        }
        const X01SaveData d = Read_X01_Save(lines);
        X01Game g;
        // The case that must load is picked by its name, so a renamed or added case starting with
        // "match" changes which branch runs. Its value, "12 darts", is read as 12.
        if (std::string(c.name).rfind("match", 0) == 0) {
            EXPECT_EQ(d.matchThrows[1], 12) << c.name;
            EXPECT_NO_THROW(g.Restore(d)) << c.name;
        } else {
            EXPECT_THROW(g.Restore(d), std::invalid_argument) << c.name;
            // The game is new in each case, so this shows that a refused record doesn't leave a
            // half-started game behind.
            EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
        }
    }
}

TEST(X01SaveGame, RestoresTheStateBetweenTurns) {
    X01SaveData d = annAndBob();
    d.names[3] = "Cy"; // names of slots above the number of players are not restored
    X01Game g;
    const auto report = g.Restore(d);
    EXPECT_EQ(report.boxes, (std::array<std::string, 5>{"", "Ann", "Bob", "", ""}));
    const X01State& s = g.state();
    EXPECT_TRUE(s.Loaded_Game);
    EXPECT_EQ(s.Round_Number, 4);
    EXPECT_EQ(s.Current_Player, 2);
    EXPECT_EQ(s.Number_Of_Players, 2);
    EXPECT_EQ(s.Column[1][0].text(), "261");
    EXPECT_EQ(s.Column[2][0].text(), "301");
    EXPECT_FALSE(s.Column[3][0].hasValue); // columns 3 and 4 of a two-player game stay empty
    // Points per dart come from the saved totals: 240 points / 9 darts = 26.67.
    EXPECT_EQ(g.Player_PPD_Text(1), "26.67");
    EXPECT_EQ(g.Save_Data().scores[2], 301);

    // Play on, save, restore into a new game: the same state comes back.
    g.Dart_Landed(1, "T20");
    // Bob's single T20 takes him from 301 to 241, so the state saved next differs from the one
    // that was loaded.
    g.End_Turn();
    X01SaveData saved = g.Save_Data();
    // Both records get the same description, which leaves the comparison to the state of the game.
    saved.description = "x";
    X01Game h;
    h.Restore(Read_X01_Save(Write_X01_Save(saved)));
    X01SaveData again = h.Save_Data();
    again.description = "x";
    EXPECT_EQ(again, saved);
}

// Whether a player is in is judged by the score: Ann still stands at 501, although the base record
// gives her 240 points and 9 throws. T20 is no double, so her turn scores nothing.
TEST(X01SaveGame, DoubleInPlayerAtTheStartValueIsStillNotIn) {
    X01SaveData d = annAndBob();
    d.dartIn = "D";
    d.scores = {0, 501, 501, 0, 0};
    d.currentPlayer = 1;
    X01Game g;
    g.Restore(d);
    g.Dart_Landed(1, "T20");
    EXPECT_EQ(g.End_Turn().kind, X01TurnKind::Scoreless);
}

// A start value of 40 lets one D20 win the leg. The points and throws of the current leg are zero
// while the match totals are not, so the test can tell the two apart.
TEST(X01SaveGame, MatchInLegTwoCarriesOn) {
    X01SaveData d = annAndBob();
    d.value = "40";
    d.scores = {0, 40, 40, 0, 0};
    d.currentPlayer = 1;
    d.gameType = 2;
    d.legsText = "5";
    d.legs = {0, 1, 0};
    d.legNumber = 2;
    d.matchPoints = {0, 40, 20, 0, 0};
    d.matchThrows = {0, 1, 3, 0, 0};
    d.points = {0, 0, 0, 0, 0};
    d.throws = {0, 0, 0, 0, 0};
    X01Game g;
    g.Restore(d);
    EXPECT_EQ(g.state().TotalLegs, 5);
    // The average in a match uses the match totals, 40 points / 1 dart; the leg itself has no
    // throws yet.
    EXPECT_EQ(g.Player_PPD_Text(1), "40.0");
    g.Dart_Landed(1, "D20");
    const X01TurnResult r = g.End_Turn();
    // r.leg is dereferenced below, so the test must stop here if the turn didn't end the leg.
    ASSERT_TRUE(r.leg);
    // Ann had one leg and now has two of five, which wins the leg but not yet the match.
    EXPECT_EQ(r.leg->legCase, X01LegCase::LegOver);
    EXPECT_EQ(r.leg->legsTextAtMessage, "2 Legs 0");
    g.Start_Next_Leg();
    EXPECT_EQ(g.state().LegNumber, 3);
    EXPECT_FALSE(g.state().Loaded_Game);
    EXPECT_EQ(g.state().Current_Player, 1);
    // One dart from the saved match total plus the D20.
    EXPECT_EQ(g.state().Match_Darts[1], 2);
}

// The length grows with the finished turns. To the 28 fixed lines come two for each turn of player
// 1 (points and marks) and three for each turn of player 2 (points, marks and the difference).
// Round 3 with player 2 to throw gives 28 + 3 * 2 + 2 * 3 = 40.
TEST(CricketSaveFormat, LinesByRoundAndThrower) {
    struct Case {
        int round, thrower;
        int total, p1Rows, p2Rows;
    };
    const Case cases[] = {{1, 1, 28, 0, 0}, {1, 2, 30, 1, 0}, {3, 2, 40, 3, 2}, {3, 1, 38, 2, 2}};
    for (const auto& c : cases) {
        CricketSaveData d;
        d.round = c.round;
        d.currentPlayer = c.thrower;
        for (int p = 1; p <= 2; ++p)
            d.states[p].fill("Empty");
        const auto lines = Write_Cricket_Save(d);
        EXPECT_EQ(static_cast<int>(lines.size()), c.total) << c.round << "/" << c.thrower;
        EXPECT_EQ(countPrefix(lines, "Player 1 Graph Points R-"), c.p1Rows);
        EXPECT_EQ(countPrefix(lines, "Player 1 Graph Marks R-"), c.p1Rows);
        EXPECT_EQ(countPrefix(lines, "Player 2 Graph Points R-"), c.p2Rows);
        EXPECT_EQ(countPrefix(lines, "Player 2 Graph Marks R-"), c.p2Rows);
        EXPECT_EQ(countPrefix(lines, "Player Diff-"), c.p2Rows);
        if (c.total == 28) {
            EXPECT_EQ(lines.back(), "Player 2 B: Empty");
        }
    }
}

// Turns alternate from player 1, so five of them end in round 3 with player 2 to throw. That
// leaves the graph rows uneven, three for player 1 and two for player 2, which the round trip has
// to keep.
TEST(CricketSaveGame, RoundTripThroughTheGame) {
    CricketGame g;
    g.Start_New_Game({"", "Ann", "Bob"});
    const char* turns[][3] = {{"T20", "T20", "S19"},
                              {"T19", "T19", "Miss"},
                              {"T18", "S20", "DB"},
                              {"T19", "T19", "S16"},
                              {"T20", "", ""}};
    for (const auto& t : turns) {
        for (int i = 0; i < 3; ++i)
            g.Dart_Landed(i + 1, t[i]);
        g.End_Turn();
    }
    ASSERT_EQ(g.state().Current_Player, 2);
    ASSERT_LT(g.state().Cricket_Round_Diff[2], 0); // player 2 leads after round 2
    CricketSaveData saved = g.Save_Data();
    saved.description = "Ann vs Bob";
    auto lines = Write_Cricket_Save(saved);
    // The difference is player 1 minus player 2. After round 2 player 1 has 60 + 20 = 80 and
    // player 2 has 57 + 114 = 171, hence -91. The hyphen before the 2 belongs to the key.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Player Diff-2: -91"), lines.end());
    std::reverse(lines.begin(), lines.end()); // any order loads the same game
    CricketGame h;
    h.Restore(Read_Cricket_Save(lines));
    const CricketState& a = g.state();
    const CricketState& b = h.state();
    EXPECT_EQ(b.Round_Number, a.Round_Number);
    EXPECT_EQ(b.Current_Player, 2);
    EXPECT_EQ(b.Score, a.Score);
    EXPECT_EQ(b.MPR_Text, a.MPR_Text);
    EXPECT_EQ(b.Cricket_Darts, a.Cricket_Darts);
    EXPECT_EQ(b.Cricket_Marks, a.Cricket_Marks);
    EXPECT_EQ(b.Cricket_State, a.Cricket_State);
    EXPECT_EQ(b.Cricket_Round_Points, a.Cricket_Round_Points);
    EXPECT_EQ(b.Cricket_Round_Marks, a.Cricket_Round_Marks);
    EXPECT_EQ(b.Cricket_Round_Diff, a.Cricket_Round_Diff);
    EXPECT_TRUE(b.History.empty()); // not saved
}

TEST(CricketSaveGame, EmptyScoresWordsAndDamage) {
    CricketSaveData d;
    d.names = {"", "Ann", "Bob"};
    // Words are matched to marks on loading. "empty", the blank and "Bogus" all end up as Empty,
    // so an unknown word doesn't make the save unreadable.
    d.states[1] = {"Closed", "empty", "", "Single", "DoubleClosed", "Bogus", "SingleClosed"};
    const auto lines = Write_Cricket_Save(d);
    EXPECT_EQ(lines[4], "Player 1 Name: Ann");
    // A score not yet set is written as nothing after the separator and must come back as empty
    // text, not as 0.
    EXPECT_EQ(lines[6], "Player 1 Score: ");
    CricketGame g;
    g.Restore(Read_Cricket_Save(lines));
    EXPECT_EQ(g.Score_Text(1), "");
    EXPECT_EQ(g.state().Cricket_State[1], (std::array<M, 7>{M::Closed, M::Empty, M::Empty, M::Single,
                                                            M::DoubleClosed, M::Empty, M::SingleClosed}));

    struct Case {
        const char* line;
        bool formatError;
    };
    // The round inside a key is checked as well as the value: -1 and 99999 are format errors
    // although the values beside them are plain numbers. The last two cases are refused with
    // std::invalid_argument instead.
    const Case cases[] = {{"Player 1 Throws: abc", true},
                          {"Player Diff--1: 4", true},
                          {"Round: x", true},
                          {"Player 1 Graph Marks R-99999: 1", true},
                          {"Current Player: 3", false},
                          {"Player 2 Score: lots", false}};
    for (const auto& c : cases) {
        auto damaged = lines;
        damaged.push_back(c.line);
        if (c.formatError) {
            EXPECT_THROW(Read_Cricket_Save(damaged), SaveFormatError) << c.line;
        } else {
            CricketGame h;
            EXPECT_THROW(h.Restore(Read_Cricket_Save(damaged)), std::invalid_argument) << c.line;
        }
    }
}

// Adds nothing to ProgramFolderTest, which supplies path, readFile and writeFile; it only gives
// these tests their own suite name.
class SaveFiles : public ProgramFolderTest {};

TEST_F(SaveFiles, WrittenSavesRestoreAndBadOnesAreRefused) {
    const QString name = QStringLiteral("01 12-17-26 08-05 PM.save");
    const QString file = path(QStringLiteral("Saves/") + name);
    File_IO::Write_Save_File(file, QStringLiteral("Ann vs Bob"), X01_Save_Game_Lines(annAndBob()));
    EXPECT_EQ(readFile(QStringLiteral("Saves/") + name).size(), 48);
    X01Game g;
    // Restoring takes the bare file name and looks in Saves, whereas writing was given the full
    // path.
    Restore_X01_Game(g, name);
    EXPECT_EQ(g.state().Current_Player, 2);
    EXPECT_EQ(g.Player_Score(1), 261);

    struct Case {
        const char* name;
        QString file;
        long number;
    };
    writeFile(QStringLiteral("Saves/01 01-01-26 01-00 AM.save"), {"Round: four"});
    writeFile(QStringLiteral("Saves/01 01-01-26 02-00 AM.save"), {"Game Type: 9"});
    // A name that leads out of the folder is reported just like a missing file. Damage gives one
    // number whether the text can't be read or the game is impossible, so callers needn't tell the
    // two stages apart.
    const Case cases[] = {
        {"missing", QStringLiteral("01 01-01-20 01-00 AM.save"), 53},
        {"outside the folder", QStringLiteral("../Data/x.save"), 53},
        {"damaged value", QStringLiteral("01 01-01-26 01-00 AM.save"), 13},
        {"damaged game", QStringLiteral("01 01-01-26 02-00 AM.save"), 13},
    };
    for (const auto& c : cases) {
        // g still holds the good game, and the copy lets each failed load be checked for leaving
        // it untouched.
        X01Game before = g;
        try {
            Restore_X01_Game(g, c.file);
            // Records the failure without leaving the loop, so the comparison below still runs.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.number) << c.name;
            EXPECT_EQ(e.source, QStringLiteral("Load_01_Game in frm01")) << c.name;
        }
        EXPECT_EQ(g.Save_Data(), before.Save_Data()) << c.name; // nothing changed
    }

    CricketGame cg;
    cg.Start_New_Game({"", "Ann", "Bob"});
    cg.Dart_Landed(1, "T20");
    cg.End_Turn();
    const QString cname = QStringLiteral("Cricket 12-17-26 08-05 PM.save");
    File_IO::Write_Save_File(path(QStringLiteral("Saves/") + cname), QStringLiteral("d"),
                             Cricket_Save_Game_Lines(cg.Save_Data()));
    CricketGame restored;
    Restore_Cricket_Game(restored, cname);
    // Three marks from the T20 close the 20, which stands at index 0 of the states.
    EXPECT_EQ(restored.state().Cricket_State[1][0], M::Closed);
    EXPECT_EQ(restored.state().Current_Player, 2);
    EXPECT_THROW(Restore_Cricket_Game(restored, QStringLiteral("Cricket 01-01-20 01-00 AM.save")), AppError);
}

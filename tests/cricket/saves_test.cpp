// Saved games of Cricket: the line format, round trips through the game, damaged and missing files.
#include "games/core/save_values.h"
#include "games/cricket/cricket_files.h"
#include "games/cricket/cricket_rules.h"
#include "games/cricket/cricket_save.h"
#include "platform/app_error.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {
using M = CricketMark;

// Counts the lines that begin with the prefix. Searching backwards from position 0 can match only
// at the very start, so the same words further along a line do not count.
int countPrefix(const std::vector<std::string>& lines, const std::string& prefix) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.rfind(prefix, 0) == 0; }));
}

} // namespace

TEST(CricketSaveFormat, LinesByRoundAndThrower) {
    struct Case {
        int round, thrower;
        int total, p1Rows, p2Rows;
    };
    // A finished turn leaves one graph row for its player. In round r with player 1 to throw, both
    // players have r - 1 rows; with player 2 to throw, player 1 already has r. A row of player 1
    // takes two lines (points and marks), a row of player 2 three (the difference as well), on top
    // of 28 fixed lines. Round 3 with player 2 to throw gives 28 + 3 * 2 + 2 * 3 = 40.
    const Case cases[] = {{1, 1, 28, 0, 0}, {1, 2, 30, 1, 0}, {3, 2, 40, 3, 2}, {3, 1, 38, 2, 2}};
    for (const auto& c : cases) {
        CricketSaveData d;
        d.round = c.round;
        d.currentPlayer = c.thrower;
        // Players count from 1 here, so slot 0 is left as it is.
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

TEST(CricketSaveGame, RoundTripThroughTheGame) {
    CricketGame g;
    g.Start_New_Game({"", "Ann", "Bob"});
    // Ann's first T20 closes 20, the second scores 60, and her S20 in round 2 brings her to 80.
    // Bob's first T19 closes 19 and the next three score 57 each, 171 in all, because Ann has only
    // one mark there. The difference after round 2 is therefore 80 - 171 = -91. The fifth turn
    // leaves round 3 half played, so the save has to cope with player 1 having one row more than
    // player 2.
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
    // State words are matched exactly: the lower-case "empty", the blank one and "Bogus" must all
    // load as Empty instead of making the whole save fail.
    d.states[1] = {"Closed", "empty", "", "Single", "DoubleClosed", "Bogus", "SingleClosed"};
    const auto lines = Write_Cricket_Save(d);
    EXPECT_EQ(lines[4], "Player 1 Name: Ann");
    // An unset score still gets its line, with nothing after the colon, and loads back as empty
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
    const Case cases[] = {{"Player 1 Throws: abc", true},
                          {"Player Diff--1: 4", true},
                          {"Round: x", true},
                          {"Player 1 Graph Marks R-99999: 1", true},
                          {"Current Player: 3", false},
                          {"Player 2 Score: lots", false}};
    for (const auto& c : cases) {
        // Each case adds a single bad line to a save that has just loaded, so a throw can come
        // only from that line. A valid "Round" line is still present, which shows that a bad
        // repeat is not passed over.
        auto damaged = lines;
        damaged.push_back(c.line);
        if (c.formatError) {
            EXPECT_THROW(Read_Cricket_Save(damaged), SaveFormatError) << c.line;
        } else {
            // These lines hold a value that does not suit the game, and reading or restoring may
            // be the step that refuses it, so both run inside the check.
            CricketGame h;
            EXPECT_THROW(h.Restore(Read_Cricket_Save(damaged)), std::invalid_argument) << c.line;
        }
    }
}

// Gives the file tests a suite name of their own on top of the program folder fixture.
class SaveFiles : public ProgramFolderTest {};

TEST_F(SaveFiles, WrittenCricketSaveRestoresAndAMissingOneIsRefused) {
    CricketGame cg;
    cg.Start_New_Game({"", "Ann", "Bob"});
    cg.Dart_Landed(1, "T20");
    cg.End_Turn();
    const QString cname = QStringLiteral("Cricket 12-17-26 08-05 PM.save");
    // The save is written by its path under Saves but restored below by its bare file name, so
    // both sides have to agree on the folder.
    File_IO::Write_Save_File(path(QStringLiteral("Saves/") + cname), QStringLiteral("d"),
                             Cricket_Save_Game_Lines(cg.Save_Data()));
    CricketGame restored;
    Restore_Cricket_Game(restored, cname);
    // Index 0 is the 20, closed by the three marks of the single T20.
    EXPECT_EQ(restored.state().Cricket_State[1][0], M::Closed);
    EXPECT_EQ(restored.state().Current_Player, 2);
    EXPECT_THROW(Restore_Cricket_Game(restored, QStringLiteral("Cricket 01-01-20 01-00 AM.save")), AppError);
}

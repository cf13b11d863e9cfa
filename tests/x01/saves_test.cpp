// Saved games of '01: the line format, round trips through the game, damaged and missing files.
#include "games/x01/x01_files.h"
#include "games/x01/x01_rules.h"
#include "games/x01/x01_save.h"
#include "platform/app_error.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Follows a saved game of '01 from X01SaveData to text lines, through a file, and back into a
// running X01Game. Most tests start from the valid two-player position built here, change a field
// or append a line, and pass the result through Read_X01_Save, X01Game::Restore or both. Bad input
// is expected to stop at one of two stages: text that cannot be read as a value fails in the
// reader, and values no game can have fail in Restore. Loading from the folder turns both into an
// AppError and must leave the running game as it was.
X01SaveData annAndBob() {
    X01SaveData d;
    d.description = "Ann vs Bob";
    d.options.Start_Value = 501;
    d.options.Dart_In = QStringLiteral("S");
    d.options.Dart_Out = QStringLiteral("D");
    d.round = 4;
    d.currentPlayer = 2;
    d.numberPlayers = 2;
    d.names = {"", "Ann", "Bob", "Player 3", "Player 4"};
    // Slot 0 is unused, so that indexes equal player numbers. Scores and points have to agree with
    // the start value: 501 - 240 = 261 for Ann and 501 - 200 = 301 for Bob.
    d.scores = {0, 261, 301, 501, 501};
    d.points = {0, 240, 200, 0, 0};
    d.throws = {0, 9, 9, 0, 0};
    d.options.Game_Type = 1;
    return d;
}

// Cuts each line at its first ": ". A line without that separator comes back whole, because find
// then returns npos.
std::vector<std::string> keysOf(const std::vector<std::string>& lines) {
    std::vector<std::string> keys;
    for (const auto& l : lines)
        keys.push_back(l.substr(0, l.find(": ")));
    return keys;
}

} // namespace

TEST(X01SaveFormat, WritesTheFortyEightLinesInOrder) {
    const auto lines = Write_X01_Save(annAndBob());
    // This has to stop the test on failure, since the keys are indexed by fixed positions below.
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
    // Compares only the first 13 lines, values included. The lines after them are checked by key
    // alone.
    EXPECT_TRUE(std::equal(expectedStart.begin(), expectedStart.end(), lines.begin()));
    const auto keys = keysOf(lines);
    // From index 27 each player has a block of four lines, so player p starts at 27 + 4 * (p - 1).
    // Player 4's block is 39 to 42, and the five match lines fill 43 to 47.
    EXPECT_EQ(keys[27], "Match 1 Points");
    EXPECT_EQ(keys[30], "Player 1 Losses");
    EXPECT_EQ(keys[31], "Match 2 Points");
    EXPECT_EQ(keys[42], "Player 4 Losses");
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 43, keys.end()),
              (std::vector<std::string>{"Game Type", "Legs", "Sets", "LegNumber", "SetNumber"}));
}

TEST(X01SaveFormat, ReadsBackInAnyOrder) {
    X01SaveData d = annAndBob();
    d.matchPoints = {0, 501, 300, 0, 0};
    d.matchThrows = {0, 18, 18, 0, 0};
    d.wins = {0, 1, 0, 0, 0};
    d.losses = {0, 0, 1, 0, 0};
    d.legs = {0, 1, 0};
    d.options.Game_Type = 2;
    d.options.Legs = 5;
    d.legNumber = 2;
    auto lines = Write_X01_Save(d);
    EXPECT_EQ(Read_X01_Save(lines), d);
    // With the lines reversed, only a reader that goes by key gives the same data. The unknown key
    // must be skipped without an error.
    std::reverse(lines.begin(), lines.end());
    lines.insert(lines.begin() + 3, "Unknown Key: 7");
    EXPECT_EQ(Read_X01_Save(lines), d);
}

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
        {"legs not a number", "Legs: many", true},
    };
    for (const auto& c : cases) {
        auto lines = Write_X01_Save(annAndBob());
        // The valid line for the same key is still there, so these cases rely on the later line
        // replacing the earlier one.
        lines.push_back(c.line);
        if (c.formatError) {
            EXPECT_THROW(Read_X01_Save(lines), SaveFormatError) << c.name;
            continue;
        }
        const X01SaveData d = Read_X01_Save(lines);
        X01Game g;
        // The case's name picks the branch: a name starting with "match" is expected to restore.
        // Renaming that case would send it to the refusing branch.
        if (std::string(c.name).rfind("match", 0) == 0) {
            EXPECT_EQ(d.matchThrows[1], 12) << c.name;
            EXPECT_NO_THROW(g.Restore(d)) << c.name;
        } else {
            // The text was readable, so it is Restore that refuses the value, and it must do so
            // before the game counts as in progress.
            EXPECT_THROW(g.Restore(d), std::invalid_argument) << c.name;
            EXPECT_FALSE(g.state().Game_In_Progress) << c.name;
        }
    }
}

// The option lines of saves the program did not write read back as a game takes them, and are
// written again in the program's own spelling.
TEST(X01SaveFormat, OptionLinesReadAsTheGameTakesThem) {
    struct Case {
        const char* line;
        const char* written; // the line written back
    };
    const Case cases[] = {
        {"Value: 301", "Value: 301"},
        {"Value: 301 points", "Value: 301"},
        {"Value: 300.5", "Value: 300"}, // half to even
        {"Value: many", "Value: 0"},
        {"Dart In: D", "Dart In: D"},
        {"Dart In: d", "Dart In: S"}, // a letter of no choice: the shipped choice
        {"Dart Out: S", "Dart Out: S"},
        {"Dart Out: X", "Dart Out: D"},
        {"Game Type: 3", "Game Type: 3"},
        {"Legs: 7", "Legs: 7"},
        {"Legs:  5.5 ", "Legs: 6"},
        {"Sets: 1e1", "Sets: 10"},
    };
    for (const Case& c : cases) {
        auto lines = Write_X01_Save(annAndBob());
        lines.push_back(c.line);
        const auto again = Write_X01_Save(Read_X01_Save(lines));
        // The key is compared together with its colon, so "Legs" cannot match a longer key such as
        // "LegNumber".
        const std::string key = std::string(c.line).substr(0, std::string(c.line).find(':'));
        const auto at = std::find_if(again.begin(), again.end(),
                                     [&](const std::string& l) { return l.rfind(key + ":", 0) == 0; });
        ASSERT_NE(at, again.end()) << c.line;
        EXPECT_EQ(*at, c.written) << c.line;
        // The input held this key twice. Writing it again must leave a single line.
        EXPECT_EQ(std::count_if(again.begin(), again.end(),
                                [&](const std::string& l) { return l.rfind(key + ":", 0) == 0; }),
                  1)
            << c.line;
    }
    // A game takes any text but "S" as a double: a double-in game from such a line is double in.
    X01SaveData d = annAndBob();
    d.options.Dart_Out = QStringLiteral("X");
    // Player 2 is to throw with 3 left. S3 reaches zero on a single, which would finish under
    // single out, so a bust shows that "X" was taken as double out.
    d.scores = {0, 3, 3, 0, 0};
    X01Game g;
    g.Restore(d);
    g.Dart_Landed(1, "S3");
    EXPECT_EQ(g.End_Turn().kind, X01TurnKind::Bust);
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
    // 240 points in 9 darts give 26.67.
    EXPECT_EQ(g.Player_PPD_Text(1), "26.67");
    EXPECT_EQ(g.Save_Data().scores[2], 301);

    // Play on, save, restore into a new game: the same state comes back.
    g.Dart_Landed(1, "T20");
    g.End_Turn();
    X01SaveData saved = g.Save_Data();
    // Both descriptions are set to the same text, so that the comparison depends on the state of
    // the game alone.
    saved.description = "x";
    X01Game h;
    h.Restore(Read_X01_Save(Write_X01_Save(saved)));
    X01SaveData again = h.Save_Data();
    again.description = "x";
    EXPECT_EQ(again, saved);
}

TEST(X01SaveGame, DoubleInPlayerAtTheStartValueIsStillNotIn) {
    X01SaveData d = annAndBob();
    d.options.Dart_In = QStringLiteral("D");
    // A score equal to the start value means the player has not hit the opening double yet, so the
    // T20 below counts nothing.
    d.scores = {0, 501, 501, 0, 0};
    d.currentPlayer = 1;
    X01Game g;
    g.Restore(d);
    g.Dart_Landed(1, "T20");
    EXPECT_EQ(g.End_Turn().kind, X01TurnKind::Scoreless);
}

TEST(X01SaveGame, MatchInLegTwoCarriesOn) {
    X01SaveData d = annAndBob();
    // With a start value of 40, one D20 finishes a leg.
    d.options.Start_Value = 40;
    d.scores = {0, 40, 40, 0, 0};
    d.currentPlayer = 1;
    d.options.Game_Type = 2;
    d.options.Legs = 5;
    d.legs = {0, 1, 0};
    d.legNumber = 2;
    d.matchPoints = {0, 40, 20, 0, 0};
    d.matchThrows = {0, 1, 3, 0, 0};
    d.points = {0, 0, 0, 0, 0};
    d.throws = {0, 0, 0, 0, 0};
    X01Game g;
    g.Restore(d);
    EXPECT_EQ(g.state().TotalLegs, 5);
    // The leg has no darts yet, so the 40.0 comes from the match totals: 40 points in 1 dart.
    EXPECT_EQ(g.Player_PPD_Text(1), "40.0");
    g.Dart_Landed(1, "D20");
    const X01TurnResult r = g.End_Turn();
    ASSERT_TRUE(r.leg);
    // Ann now has 2 of 5 legs, one short of the majority of 3, so the match goes on.
    EXPECT_EQ(r.leg->legCase, X01LegCase::LegOver);
    EXPECT_EQ(r.leg->legsTextAtMessage, "2 Legs 0");
    g.Start_Next_Leg();
    EXPECT_EQ(g.state().LegNumber, 3);
    EXPECT_FALSE(g.state().Loaded_Game);
    // Leg 3 is odd, so player 1 throws first again.
    EXPECT_EQ(g.state().Current_Player, 1);
    // One dart from the restored match total plus the D20 of leg 2.
    EXPECT_EQ(g.state().Match_Darts[1], 2);
}

class SaveFiles : public ProgramFolderTest {};

TEST_F(SaveFiles, WrittenSavesRestoreAndBadOnesAreRefused) {
    const QString name = QStringLiteral("01 12-17-26 08-05 PM.save");
    const QString file = path(QStringLiteral("Saves/") + name);
    // The description is passed apart from the game lines, and the file still has the 48 lines of
    // the format.
    File_IO::Write_Save_File(file, QStringLiteral("Ann vs Bob"), X01_Save_Game_Lines(annAndBob()));
    EXPECT_EQ(readFile(QStringLiteral("Saves/") + name).size(), 48);
    X01Game g;
    // Takes the bare file name and looks in the Saves folder itself. A name that leads out of that
    // folder is reported like a missing file, with 53.
    Restore_X01_Game(g, name);
    EXPECT_EQ(g.state().Current_Player, 2);
    EXPECT_EQ(g.Player_Score(1), 261);

    struct Case {
        const char* name;
        QString file;
        long number;
    };
    // One line each is enough: the first fails while it is read, the second when the game is
    // restored. Callers see 13 for both.
    writeFile(QStringLiteral("Saves/01 01-01-26 01-00 AM.save"), {"Round: four"});
    writeFile(QStringLiteral("Saves/01 01-01-26 02-00 AM.save"), {"Game Type: 9"});
    const Case cases[] = {
        {"missing", QStringLiteral("01 01-01-20 01-00 AM.save"), 53},
        {"outside the folder", QStringLiteral("../Data/x.save"), 53},
        {"damaged value", QStringLiteral("01 01-01-26 01-00 AM.save"), 13},
        {"damaged game", QStringLiteral("01 01-01-26 02-00 AM.save"), 13},
    };
    for (const auto& c : cases) {
        // The same game is used for all cases, so a copy is taken before each load to show that a
        // failed one changes nothing.
        X01Game before = g;
        try {
            Restore_X01_Game(g, c.file);
            // Records the failure without leaving the loop, so the state check and the remaining
            // cases still run.
            ADD_FAILURE() << c.name << ": no error";
        } catch (const AppError& e) {
            EXPECT_EQ(e.number, c.number) << c.name;
            EXPECT_EQ(e.source, QStringLiteral("Load_01_Game in frm01")) << c.name;
        }
        EXPECT_EQ(g.Save_Data(), before.Save_Data()) << c.name; // nothing changed
    }
}

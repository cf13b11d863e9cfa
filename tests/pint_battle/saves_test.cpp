// Saved games of Pint Battle: the line format, round trips through the game, damaged values.
#include "games/core/save_values.h"
#include "games/core/shared_state.h"
#include "games/pint_battle/pint_files.h"
#include "platform/app_error.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"
#include "support/saved_game_helpers.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

using saved_game_helpers::draws;

// The full custom glass with player 2 to throw makes one position test the format, the custom size
// and the last chance together.
TEST(PintSaveFormat, LinesRoundTripAndLastChance) {
    PintGame g;
    PintSaveData d;
    d.description = "Ann vs Bob";
    d.options = {2, 4, 0, "25"};
    d.round = 6;
    d.currentPlayer = 2;
    d.names = {"", "Ann", "Bob"};
    d.marks = {0, 25, 17};
    d.throws = {0, 17, 15};
    const auto lines = Write_Pint_Save(d);
    const std::vector<std::string> expected{
        "Description: Ann vs Bob", "Pint Miss: 2",       "Pint Marks: 4",
        "Pint Custom: 25",         "Round: 6",           "Current Player: 2",
        "Number Players: 2",       "Player 1 Name: Ann", "Player 2 Name: Bob",
        "Player 1 Marks: 25",      "Player 2 Marks: 17", "Player 1 Throws: 17",
        "Player 2 Throws: 15"};
    EXPECT_EQ(lines, expected);
    // Lines are found by their label and not by their place, so a file in reverse order must read
    // the same.
    std::vector<std::string> reversed(lines.rbegin(), lines.rend());
    EXPECT_EQ(Read_Pint_Save(reversed), d);
    // The chalk numbers are not part of the file. Restore draws new ones from the source it is
    // given, here 1, 2 and 3.
    g.Restore(Read_Pint_Save(lines), draws({1, 2, 3}));
    EXPECT_TRUE(g.state().LastChance);
    EXPECT_EQ(g.state().MarkCount, 25);
    EXPECT_EQ(g.state().Miss, 2);
    EXPECT_EQ(g.state().Chalk_Number[3], 3);
    // The game does not keep the description, so it is copied over before the comparison.
    // Everything else has to come back from the game itself.
    PintSaveData again = g.Save_Data();
    again.description = d.description;
    EXPECT_EQ(again, d);
    // The custom box's text is kept as it was typed.
    const PintSaveData typed = Read_Pint_Save({"Pint Custom: 025"});
    EXPECT_EQ(typed.options.Custom_Text, QStringLiteral("025"));
    EXPECT_EQ(Write_Pint_Save(typed)[3], "Pint Custom: 025");
    // A number field that holds text stops the read with an error instead of quietly becoming 0,
    // which would change the game.
    EXPECT_THROW(Read_Pint_Save({"Pint Miss: one"}), SaveFormatError);
    EXPECT_THROW(Read_Pint_Save({"Player 1 Marks: lots"}), SaveFormatError);
}

// These saves are well formed as text but describe games that cannot exist, so it is Restore that
// has to refuse them. The default data is a valid game with a glass of 21, which is why 22 marks
// are one too many.
TEST(PintSaveFormat, ImpossibleGamesAreRefused) {
    PintSaveData d;
    d.names = {"", "Ann", "Bob"};
    struct Bad {
        const char* name;
        std::function<void(PintSaveData&)> change;
    };
    const Bad bad[] = {
        // A custom glass of 0 marks would divide by zero when the glass is drawn.
        {"custom glass empty",
         [](PintSaveData& s) {
             s.options = {1, 4, 0, ""};
         }},
        {"custom glass 8",
         [](PintSaveData& s) {
             // Glass option 4 takes its size from the text. 8 is just below the smallest custom
             // glass of 9, the same limit that a new game keeps.
             s.options = {1, 4, 0, "8"};
         }},
        {"miss 5", [](PintSaveData& s) { s.options.Miss = 5; }},
        {"glass size 0", [](PintSaveData& s) { s.options.Marks = 0; }},
        {"marks above the glass", [](PintSaveData& s) { s.marks[1] = 22; }},
        {"negative marks", [](PintSaveData& s) { s.marks[2] = -1; }},
        {"player 3", [](PintSaveData& s) { s.currentPlayer = 3; }},
    };
    for (const Bad& b : bad) {
        // Each row changes its own copy, so the one damaged value is the only reason for the
        // refusal.
        PintSaveData s = d;
        b.change(s);
        PintGame g;
        EXPECT_THROW(g.Restore(s, draws({1})), std::invalid_argument) << b.name;
        // The check must come before the game is marked as running. Otherwise a caller that
        // catches the error would be left with a half-restored game in progress.
        EXPECT_FALSE(g.state().Game_In_Progress) << b.name;
    }
}

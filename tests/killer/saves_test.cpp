// Saved games of Killer: the line format, round trips through the game, damaged values.
#include "games/core/save_values.h"
#include "games/core/shared_state.h"
#include "games/killer/killer_files.h"
#include "platform/app_error.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

// Fixes the text line by line, since saved games depend on the keys, their order and the form of
// the values. The target is written as a letter, ticks as 0 or 1, and a player as name, number,
// lives, marks, Killer and lives taken.
TEST(KillerSaveFormat, LinesAndKeys) {
    KillerSaveData d;
    d.description = "Ann vs Bob +1";
    d.round = 4;
    d.currentPlayer = 2;
    d.numberPlayers = 3;
    d.options.Lives = 4;
    d.options.Target = 1;
    d.options.Marks = 1;
    d.options.Hits = 5;
    d.options.Friendly_Fire = 1;
    d.options.Honeymoon = 1;
    d.honeymoonUsed = true;
    d.firstOut = 3;
    d.names = {"", "Ann", "Bob", "Player 3"};
    d.numbers = {0, 5, 17, 20};
    d.lives = {0, 4, 2, 1};
    d.marks = {0, 5, 3, 0};
    d.killer = {false, true, false, false};
    d.taken = {0, 3, 0, 0};
    const auto lines = Write_Killer_Save(d);
    const std::vector<std::string> expected{"Description: Ann vs Bob +1",
                                            "Round: 4",
                                            "Current Player: 2",
                                            "Number Players: 3",
                                            "Lives: 4",
                                            "Target: T",
                                            "Marks: 1",
                                            "Hits: 5",
                                            "Friendly Fire: 1",
                                            "Honeymoon: 1",
                                            "Honeymoon Used: 1",
                                            "First Out: 3",
                                            "Player 1: Ann|5|4|5|1|3",
                                            "Player 2: Bob|17|2|3|0|0",
                                            "Player 3: Player 3|20|1|0|0|0"};
    EXPECT_EQ(lines, expected);
    // Compares whole saves, so a field that was written but not read back would show up here.
    EXPECT_EQ(Read_Killer_Save(lines), d);
    // Keys are told apart by the colon and blank; a short player line is passed over.
    const KillerSaveData r =
        Read_Killer_Save({"Honeymoon Used: 1", "Honeymoon: 0", "Player 10: Zed|9|1|0|0|0",
                          "Player 1: Ann|5|3", "Number Players: 10"});
    // The lines may come in any order: the number of players stands last here, after the line of
    // player 10.
    EXPECT_TRUE(r.honeymoonUsed);
    EXPECT_FALSE(r.options.Honeymoon);
    EXPECT_EQ(r.names[1], "");
    EXPECT_EQ(r.names[10], "Zed");
    // A full player line with a bad number is an error, unlike a short one, which is skipped.
    EXPECT_THROW(Read_Killer_Save({"Player 1: Ann|x|3|0|0|0"}), SaveFormatError);
    EXPECT_THROW(Read_Killer_Save({"Lives: three"}), SaveFormatError);
}

// Plays a game into the third turn, saves it halfway through that turn and loads it again.
TEST(KillerSaveFormat, SavesTheStartOfTheTurn) {
    std::array<std::string, 13> boxes{};
    boxes[1] = "Ann";
    boxes[2] = "";
    boxes[3] = "Cid";
    std::array<std::string, 13> numbers{};
    numbers[1] = "5";
    numbers[2] = "17";
    numbers[3] = "20";
    Killer_Settings o = Killer_Game_Options();
    o.Lives = 2;
    o.Honeymoon = true;
    KillerGame g;
    ASSERT_TRUE(g.Start_New_Game(o, boxes, numbers, false, [] { return 0.0f; }).message.empty());
    // Ann becomes a Killer and puts Player 2 onto the honeymoon life.
    g.Dart_Landed(1, "D5");
    g.Dart_Landed(2, "D17");
    // Player 2 goes from 2 lives to 1 with the dart before, and this one takes the last and brings
    // the honeymoon life, so the save must show firstOut 2.
    g.Dart_Landed(3, "D17");
    g.End_Turn();
    g.End_Turn(); // Player 2
    // Cid's turn, two darts thrown, then saved.
    g.Dart_Landed(1, "D20");
    g.Dart_Landed(2, "S1");
    // D20 has already made Cid a Killer in the running game. Save_Data gives the state before the
    // turn's darts, so the loaded game begins the turn afresh and no dart counts twice.
    const KillerSaveData d = g.Save_Data();
    EXPECT_EQ(d.currentPlayer, 3);
    EXPECT_EQ(d.firstOut, 2);
    EXPECT_TRUE(d.honeymoonUsed);
    EXPECT_EQ(d.marks[3], 0) << "the darts of the turn are not saved";
    EXPECT_FALSE(d.killer[3]);
    EXPECT_EQ(d.options.Hits, 1);
    EXPECT_EQ(Write_Killer_Save(d)[7], "Hits: 1");
    EXPECT_EQ(d.names[2], "Player 2");

    KillerGame loaded;
    // Goes through the text and not just the struct, so anything the format drops would be missing
    // from the loaded game.
    loaded.Restore(Read_Killer_Save(Write_Killer_Save(d)));
    EXPECT_EQ(loaded.state().Current_Player, 3);
    EXPECT_TRUE(loaded.state().Turn_Dart_Text[1].empty());
    EXPECT_EQ(loaded.state().Lives_Left[2], 1);
    EXPECT_EQ(loaded.Row_View(2).lives, KillerRowView::Lives::Heart);
    // The honeymoon life is not given again.
    loaded.End_Turn();
    // Cid's turn ended without a dart, so Ann throws, still a Killer from the save. D17 takes
    // Player 2 from 1 to 0; had the used honeymoon been lost in saving, a life would be given back
    // here.
    loaded.Dart_Landed(1, "D17");
    EXPECT_EQ(loaded.state().Lives_Left[2], 0);
    EXPECT_EQ(loaded.Save_Data().names, d.names);
}

// The option lines read back as they always were: the target as its letter (any other text a
// double), a tick only as 1, the hits only with Marks.
TEST(KillerSaveFormat, OptionLinesReadBack) {
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        // Hits is 1 whenever Marks reads as off, whatever the Hits line says.
        int target, marks, hits, friendlyFire;
    };
    // "Triple" begins with T and still reads as a double. "Marks: 5" is no tick, so the 4 hits
    // beside it are dropped too.
    const Case cases[] = {
        {"trebles, marks", {"Target: T", "Marks: 1", "Hits: 4", "Friendly Fire: 1"}, 1, 1, 4, 1},
        {"doubles", {"Target: D", "Marks: 0", "Hits: 4"}, 0, 0, 1, 0},
        {"a word is no letter", {"Target: Triple"}, 0, 0, 1, 0},
        {"ticks other than 1", {"Target: T", "Marks: 5", "Hits: 4", "Friendly Fire: 2"}, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const KillerSaveData d = Read_Killer_Save(c.lines);
        EXPECT_EQ(d.options.Target, c.target) << c.name;
        EXPECT_EQ(d.options.Marks, c.marks) << c.name;
        EXPECT_EQ(d.options.Hits, c.hits) << c.name;
        EXPECT_EQ(d.options.Friendly_Fire, c.friendlyFire) << c.name;
    }
    // An odd target or tick falls back to a default, but lives that are no number refuse the save.
    EXPECT_THROW(Read_Killer_Save({"Lives: three"}), SaveFormatError);
}

// These saves have well-formed values but make no playable game. Reading the text throws
// SaveFormatError; this check belongs to Restore and throws std::invalid_argument.
TEST(KillerSaveFormat, ImpossibleGamesAreRefused) {
    KillerSaveData d;
    d.numberPlayers = 2;
    d.names = {"", "Ann", "Bob"};
    d.numbers = {0, 5, 17};
    d.lives = {0, 3, 3};
    struct Bad {
        const char* name;
        std::function<void(KillerSaveData&)> change;
    };
    const Bad bad[] = {
        {"one player", [](KillerSaveData& s) { s.numberPlayers = 1; }},
        {"no players line", [](KillerSaveData& s) { s.numberPlayers = 0; }},
        {"same number", [](KillerSaveData& s) { s.numbers[2] = 5; }},
        {"number 0", [](KillerSaveData& s) { s.numbers[2] = 0; }},
        {"lives 6", [](KillerSaveData& s) { s.options.Lives = 6; }},
        {"one alive", [](KillerSaveData& s) { s.lives[2] = 0; }},
    };
    for (const Bad& b : bad) {
        // Works on a copy, so each case differs from the good game in one thing only.
        KillerSaveData s = d;
        b.change(s);
        KillerGame g;
        EXPECT_THROW(g.Restore(s), std::invalid_argument) << b.name;
        // A refused save must not leave a half-loaded game running.
        EXPECT_FALSE(g.state().Game_In_Progress) << b.name;
    }
    // A saved player without lives: the first player with lives throws.
    d.currentPlayer = 2;
    d.numberPlayers = 3;
    d.names[3] = "Cid";
    d.numbers[3] = 20;
    // Two players are left with lives, which is enough for Restore to accept the game although
    // player 1 is out.
    d.lives = {0, 0, 1, 2};
    d.currentPlayer = 1;
    KillerGame g;
    g.Restore(d);
    EXPECT_EQ(g.state().Current_Player, 2);
}

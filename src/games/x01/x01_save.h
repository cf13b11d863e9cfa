#pragma once
// The '01 saved-game file as data: 48 key and value lines ("Value: 501"), written in a fixed order
// and read back in any order; the game's options are its declared ones (X01_Options). save_files.h
// reads and writes the file itself.
#include "games/core/save_values.h"
#include "games/x01/x01_settings.h"

#include <array>
#include <string>
#include <vector>

struct X01SaveData {
    std::string description;
    X01_Settings options = X01_Game_Options(); // game type 0 when no line named it
    int round = 1;
    int currentPlayer = 1;
    int numberPlayers = 2;
    std::array<std::string, 5> names{}; // players 1..4
    std::array<int, 5> scores{};
    std::array<int, 3> legs{}; // players 1 and 2
    std::array<int, 3> sets{};
    std::array<double, 5> points{};
    std::array<int, 5> throws{};
    std::array<double, 5> matchPoints{};
    std::array<int, 5> matchThrows{};
    std::array<int, 5> wins{};
    std::array<int, 5> losses{};
    int legNumber = 1;
    int setNumber = 1;
    bool operator==(const X01SaveData&) const = default;
};

// The file's lines, in the order the program writes them.
std::vector<std::string> Write_X01_Save(const X01SaveData& data);

// Reads the lines back. Keys match case-sensitively at the start of a line ("Round: 4"); unknown
// lines are skipped; a later line overrides an earlier one. A value that must be a whole number
// and is not throws SaveFormatError naming the key.
X01SaveData Read_X01_Save(const std::vector<std::string>& lines);

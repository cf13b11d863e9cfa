#pragma once
// The Baseball saved-game file as data: key and value lines ("Current Inning: 5"), written in a
// fixed order and read back in any order; the option line is its declared option's (its save key,
// Baseball_Options).
#include "games/baseball/baseball_settings.h"

#include <array>
#include <string>
#include <vector>

struct BaseballSaveData {
    std::string description;
    Baseball_Settings options;
    int currentInning = 1;
    int round = 1;
    int holdInnings = 0;
    bool extraInnings = false;
    int currentPlayer = 1;
    int numberPlayers = 2;
    // Players 1..4 (0 unused).
    std::array<std::string, 5> names{};
    std::array<int, 5> scores{}; // the row total as shown
    std::array<int, 5> holdTotals{};
    std::array<int, 5> totalInnings{};
    std::array<std::string, 5> tags{}; // "" or "Out"
    std::array<bool, 5> playing{};
    // The lit digit of columns 1..currentInning ("" for a cell not played yet).
    std::array<std::array<std::string, 10>, 5> innings{};
    bool operator==(const BaseballSaveData&) const = default;
};

// The file's lines in the order the program writes them; players 3 and 4 only when they play.
std::vector<std::string> Write_Baseball_Save(const BaseballSaveData& data);
// Reads the lines back (any order, later lines override). Throws SaveFormatError (save_values.h) for a
// whole-number value that is not one or does not fit, or a flag that is neither "True" nor "False".
BaseballSaveData Read_Baseball_Save(const std::vector<std::string>& lines);

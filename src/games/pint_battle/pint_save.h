#pragma once
// The Pint Battle saved-game file as data: thirteen key and value lines ("Player 1 Marks: 12"),
// written in a fixed order and read back in any order; the miss, marks and custom lines are its
// declared options' (Pint_Options), the custom line the custom box's text as it stands.
#include "games/pint_battle/pint_rules.h"

#include <array>
#include <string>
#include <vector>

struct PintSaveData {
    std::string description;
    Pint_Settings options = Pint_Game_Options();
    int round = 1;
    int currentPlayer = 1;
    int numberPlayers = 2;
    std::array<std::string, 3> names{};
    std::array<double, 3> marks{};
    std::array<int, 3> throws{};
    bool operator==(const PintSaveData&) const = default;
};

std::vector<std::string> Write_Pint_Save(const PintSaveData& data);
// Reads the lines back (any order). Throws SaveFormatError (save_values.h) for a number that is not
// one; the rules judge the option values (miss 0..3, glass size 1..4).
PintSaveData Read_Pint_Save(const std::vector<std::string>& lines);

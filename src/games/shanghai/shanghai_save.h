#pragma once
// The Shanghai saved-game file as data: 13 option and game lines and four lines a player, written in
// a fixed order and read back in any order; the option lines are its declared options' (their save
// keys, Shanghai_Options).
#include "games/shanghai/shanghai_settings.h"

#include <array>
#include <string>
#include <vector>

struct ShanghaiSaveData {
    std::string description;
    Shanghai_Settings options = Shanghai_Game_Options();
    std::string currentNumber = "1";
    int leaderScore = 0;
    int round = 1;
    int currentPlayer = 1;
    int numberPlayers = 2;
    std::array<std::string, 13> names{};
    std::array<int, 13> scores{};
    std::array<int, 13> throws{};
    std::array<int, 13> marks{};
    bool operator==(const ShanghaiSaveData&) const = default;
};

std::vector<std::string> Write_Shanghai_Save(const ShanghaiSaveData& data);
// Throws SaveFormatError (save_values.h) for a value that must be a number and is not, and for an
// option its control cannot show.
ShanghaiSaveData Read_Shanghai_Save(const std::vector<std::string>& lines);

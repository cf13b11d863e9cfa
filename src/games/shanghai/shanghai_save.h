#pragma once
// The Shanghai saved-game file as data: 13 option and game lines and four lines a player, written in
// a fixed order and read back in any order. The key of the mandatory round option is spelled
// "Madantory" in every saved file. Plain C++, no Qt.
#include <array>
#include <string>
#include <vector>

struct ShanghaiSaveData {
    std::string description;
    int random = 0;
    int multiplier = 0;
    int tripleRound = 0;
    std::string tripleRoundText = "1"; // the mandatory round's list entry
    bool missZero = true;              // "Miss: True" for the miss value "0"
    std::string startText = "1";
    std::string stopText = "20";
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
// Throws SaveFormatError (save_values.h) for a value that must be a number and is not.
ShanghaiSaveData Read_Shanghai_Save(const std::vector<std::string>& lines);

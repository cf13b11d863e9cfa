#pragma once
// The Around The Clock saved-game file as data: key and value lines ("Round: 3"), 5 + 3 x N lines
// for N players, written in a fixed order and read back in any order. Plain C++, no Qt.
#include <array>
#include <string>
#include <vector>

struct AtcSaveData {
    std::string description;
    int leaderScore = 0;
    int round = 1;
    int currentPlayer = 1;
    int numberPlayers = 2;
    std::array<std::string, 13> names{}; // players 1..12
    std::array<int, 13> scores{};        // target at the start of the turn, 1..21 (21 the bull)
    std::array<int, 13> throws{};
    bool operator==(const AtcSaveData&) const = default;
};

// Names, scores and throws of players 1 and 2 always, of 3 to 12 up to the number of players.
std::vector<std::string> Write_ATC_Save(const AtcSaveData& data);
// Reads the lines back (any order, later lines win, unknown lines skipped). Throws SaveFormatError
// (save_values.h) for a value that must be a number and is not.
AtcSaveData Read_ATC_Save(const std::vector<std::string>& lines);

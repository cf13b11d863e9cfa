#pragma once
// The Cricket saved-game file as data: key and value lines ("Round: 3"), the per-round chart rows
// included, written in a fixed order and read back in any order. Plain C++, no Qt.
#include <array>
#include <string>
#include <vector>

struct CricketSaveData {
    std::string description;
    int round = 1;
    int currentPlayer = 1;
    int numberPlayers = 2;
    std::array<std::string, 3> names{};  // players 1 and 2
    std::array<std::string, 3> scores{}; // captions: empty for 0
    std::array<double, 3> marks{};
    std::array<int, 3> throws{};
    std::array<std::string, 3> mprs{};
    std::array<std::array<std::string, 7>, 3> states{}; // state words, targets 0..6
    // Per-round rows indexed from 1 (element 0 unused).
    std::array<std::vector<double>, 3> graphPoints{};
    std::array<std::vector<double>, 3> graphMarks{};
    std::vector<double> diff;
    bool operator==(const CricketSaveData&) const = default;
};

// Rows written for a game in round R: player 1's rows up to R when player 2 is to throw, else R - 1;
// player 2's rows and the differences up to R - 1.
std::vector<std::string> Write_Cricket_Save(const CricketSaveData& data);
// Reads the lines back (any order, later lines override). Throws SaveFormatError (save_values.h) for a
// value that must be a number and is not, or a row index that is negative or beyond 10000.
CricketSaveData Read_Cricket_Save(const std::vector<std::string>& lines);

#pragma once
// The Golf saved-game file as data: key and value lines ("Current Hole: 12"), written in a fixed
// order and read back in any order; the option lines are its declared options' (Golf_Options).
#include "games/golf/golf_settings.h"

#include <array>
#include <string>
#include <vector>

struct GolfSaveData {
    std::string description;
    Golf_Settings options = Golf_Game_Options(); // its holes and colour coding
    int currentHole = 1;
    int startHole = 1;
    int currentPlayer = 1;
    int numberPlayers = 2;
    std::array<std::string, 5> names{};
    std::array<int, 5> scores{};
    std::array<int, 5> holesInOne{};
    std::array<std::array<std::string, 19>, 5> cells{}; // [slot][hole]: "1".."5" or empty
    bool operator==(const GolfSaveData&) const = default;
};

// Players 1 and 2 always, 3 and 4 up to the number of players; hole lines of every playing slot from
// the start hole to the current hole.
std::vector<std::string> Write_Golf_Save(const GolfSaveData& data);
// Reads the lines back; hole lines of slot 3 count only while the number of players read so far is
// above 2, of slot 4 only while it is 4 or more. Throws SaveFormatError (save_values.h) for a value that
// must be a number and is not.
GolfSaveData Read_Golf_Save(const std::vector<std::string>& lines);

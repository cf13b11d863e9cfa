#pragma once
// The Killer saved-game file as data: key and value lines ("Lives: 3", "Player 2: Ann|17|2|0|1|3"),
// written in a fixed order and read back in any order. It holds the state at the start of the
// current turn; the option lines are its declared options'.
#include "games/killer/killer_rules.h"

#include <array>
#include <string>
#include <vector>

struct KillerSaveData {
    std::string description;
    int round = 1;
    int currentPlayer = 1;
    int numberPlayers = 0; // 0 when no line named it
    Killer_Settings options =
        Killer_Game_Options(); // its saved options (Killer_Options' save keys); Random is not saved
    bool honeymoonUsed = false;
    int firstOut = 0;
    // Players 1..12 (0 unused): name, number and the turn-start values.
    std::array<std::string, 13> names{};
    std::array<int, 13> numbers{};
    std::array<int, 13> lives{};
    std::array<int, 13> marks{};
    std::array<bool, 13> killer{};
    std::array<int, 13> taken{};
    bool operator==(const KillerSaveData&) const = default;
};

std::vector<std::string> Write_Killer_Save(const KillerSaveData& data);
// Reads the lines back. A player line with fewer than six fields is passed over. Throws
// SaveFormatError (save_values.h) for a number that is not one. A target other than "T" reads as "D".
KillerSaveData Read_Killer_Save(const std::vector<std::string>& lines);

#pragma once
// The record check at the end of a game: the players' results are compared with the hall of fame,
// every beaten record takes the player's name and today's date, one announcement line is collected
// per new record (New_Record_Messages, New_Record_Count), and the records file is saved.
#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Validation {

// One player's values for the game's records, in the order of its record rows; none: that row is
// not tested for the player.
using Record_Values = std::vector<std::optional<float>>;

// What the check reads of the finishing game's screen.
struct Record_Screen {
    // Captions of the screen's player labels lblPlayer(1..12): the holder written for a new record.
    std::array<QString, 16> Player_Captions{};
    // The values each player (1..15) reached, as the game works them out.
    std::array<Record_Values, 16> Values{};
    // The average column of the end-of-game table, rows 1..15: what a record of the best row reads.
    std::array<double, 16> Averages{};
};

// Tests the records of the game whose statistics word is `Game`, row by row in its order: for the
// player at Index, for every player whose name is not reserved, or for the best row of the end-of-game
// table (the screen's Averages, "Computer" passed over, the first on a tie), as the game's records say.
// New_Record_Count is the number of lines of the check; it may exceed six.
void CheckRecords(int Index, const QString& Game, const Record_Screen& screen);

// A value above 0 beats a slot that is not set, or one whose value it is below (Lower) or above
// (Higher). A tie never beats a record.
bool Is_Lower_Record(int Slot, float Value);
bool Is_Higher_Record(int Slot, float Value);

// A quotient rounded to at most two decimals the way a record keeps it: formatted "0.0#", read back.
float Two_Decimals(double quotient);

} // namespace Validation

#pragma once
// The record check at the end of a game: the finishing player's results are compared with the hall
// of fame, every beaten record takes the player's name and today's date, one announcement line is
// collected per new record (New_Record_Messages, New_Record_Count), and the records file is saved.
#include <QString>
#include <array>

namespace Validation {

// What the check reads of the finishing game's screen.
struct Record_Screen {
    // Captions of the screen's player labels lblPlayer(1..12): the holder written for a new record.
    std::array<QString, 16> Player_Captions{};
    // '01 only: the start value box (cbo01) and the points-per-dart labels lblMarksAve(1..4).
    QString Start_Value;
    std::array<QString, 6> Points_Per_Dart{};
};

// Tests the records of the game word ("'01", "ATC", "Baseball", "Cricket", "Golf", "PintBattle",
// "Shanghai", "Killer") for the player at Index (Golf: every player whose name is not reserved;
// Killer: the non-"Computer" player with the most lives taken). The per-game result tables of Globals
// must be filled first. New_Record_Count is the number of lines of the check; it may exceed six
// (Golf). A Pint Battle player without darts is not tested.
void CheckRecords(int Index, const QString& Game, const Record_Screen& screen);

// Slot 13 (most lives taken) for the Killer game; adds one to count when it is set.
void Check_Killer_Record(int& count, const Record_Screen& screen);

// A value above 0 beats a slot that is not set, or one whose value it is below (Lower) or above
// (Higher). A tie never beats a record.
bool Is_Lower_Record(int Slot, float Value);
bool Is_Higher_Record(int Slot, float Value);

} // namespace Validation

#pragma once
// The records (lines 1..store::Record_Slot_Count(); entry 0 unused) and their announcements. The
// tables have the size of the installed list of games (store/games.h resets them when installed).
#include "store/game_slots.h"

#include <QString>
#include <QStringList>
#include <vector>

struct Records_State {
    static std::size_t Record_Table_Size() { return std::size_t(store::Record_Slot_Count()) + 1; }

    std::vector<QString> Record_Names = std::vector<QString>(Record_Table_Size());
    std::vector<double> Record_Values = std::vector<double>(Record_Table_Size());
    std::vector<QString> Record_Holders = std::vector<QString>(Record_Table_Size());
    std::vector<QString> Record_Dates = std::vector<QString>(Record_Table_Size()); // "m-d-yyyy"
    QStringList New_Record_Messages; // one line per new record of the last check, from 0
    int New_Record_Count = 0;
};

extern Records_State G_Records;

#pragma once
// The players' names of the last fill of a first player box.
#include <QStringList>

struct Players_State {
    int Player_Count = 0;     // names of the last fill of a first player box
    QStringList Player_Names; // entries 1..Player_Count (entry 0 unused)
};

extern Players_State G_Players;

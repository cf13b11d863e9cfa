#pragma once
// The players' names of the last fill of a first player box and the player setup's reservation.
#include <QStringList>

struct Players_State {
    int Player_Count = 0;     // names of the last fill of a first player box
    QStringList Player_Names; // entries 1..Player_Count (entry 0 unused)
    bool Selected_Player_Reserved = false;
};

extern Players_State G_Players;

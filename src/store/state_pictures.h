#pragma once
// Pictures: backgrounds by slot (store/games.h resets them when a list is installed) and image sets.
#include "store/game_slots.h"

#include <QString>
#include <array>
#include <vector>

struct Pictures_State {
    template <class T> static std::vector<T> Slot_Table() {
        return std::vector<T>(std::size_t(store::Slot_Count()));
    }

    std::vector<QString> Background_Files = Slot_Table<QString>(); // by sound slot (store::kOtherSlot unused)
    std::array<QString, 101> Image_Set_Files{};                    // slots 1..100
    int Image_Set_Count = 0;
    QString Images_Title;
    QString Default_Image_Set;
    int Display_Interval = 0; // minutes; 0 never, 99 after every game
    int Close_Delay = 0;      // seconds
};

extern Pictures_State G_Pictures;

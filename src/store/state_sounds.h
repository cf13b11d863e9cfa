#pragma once
// Sounds by slot ([section slot][row], slots 0..store::Slot_Count() - 1; store/games.h resets them
// when a list is installed) and the sound switches.
#include "store/game_slots.h"

#include <QString>
#include <array>
#include <vector>

struct Sounds_State {
    template <class T> static std::vector<T> Slot_Table() {
        return std::vector<T>(std::size_t(store::Slot_Count()));
    }

    std::vector<std::array<QString, 11>> Sound_Files =
        Slot_Table<std::array<QString, 11>>(); // path + "X" when on
    std::vector<std::array<QString, 11>> Sound_Events = Slot_Table<std::array<QString, 11>>(); // event name
    bool Mute_Sounds = false;
    bool Play_Victory_Song = false;
    bool Sound_Playing = false;
};

extern Sounds_State G_Sounds;

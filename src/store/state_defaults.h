#pragma once
// The games' default options (typed, each in its game's folder: <game>_settings.h) and the
// ladder's swap rule, as Data/Settings.txt holds them.
#include "store/game_settings.h"

struct Game_Defaults {
    store::Game_Settings Game_Settings;
    int Ladder_Swap = 0; // 0 swap, 1 swap and drop, 2 manual
};

extern Game_Defaults G_Defaults;

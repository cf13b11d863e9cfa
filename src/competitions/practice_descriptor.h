#pragma once
// Practice as an entry of the Games menu (see store/game_descriptor.h); its line in the one list
// is game_list/game_list.h.
#include "store/game_descriptor.h"

extern const store::Game_Descriptor Practice_Descriptor;

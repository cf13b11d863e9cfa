#pragma once
// Copies the Around The Clock game state into the program's shared state, where the other parts of
// the program read it (records check, computer opponent, statistics, end-of-game window). The screen
// calls this after every step that changes the game.
#include "games/around_the_clock/atc_rules.h"
#include "store/globals.h"

void Publish_ATC(const AtcGame& game, Globals& g = G);

#pragma once
// Copies the Golf game state into the program's shared state, where the other parts of the program
// read it (records check, computer opponent, statistics, end-of-game window). The screen calls this
// after every step that changes the game.
#include "games/golf/golf_rules.h"
#include "store/globals.h"

void Publish_Golf(const GolfGame& game, Globals& g = G);

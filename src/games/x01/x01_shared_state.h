#pragma once
// Copies the '01 game state into the program's shared state, where the other parts of the program
// read it (computer opponent, statistics, end-of-game windows). The screen calls this
// after every step that changes the game.
#include "games/x01/x01_rules.h"
#include "store/state_game.h"

void Publish_X01(const X01Game& game, Running_Game& g = G_Game);

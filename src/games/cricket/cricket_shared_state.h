#pragma once
// Copies the Cricket game state into the program's shared state, where the other parts of the program
// read it (computer opponent, statistics, end-of-game windows). The screen calls this
// after every step that changes the game.
#include "games/cricket/cricket_rules.h"
#include "store/state_game.h"

void Publish_Cricket(const CricketGame& game, Running_Game& g = G_Game);

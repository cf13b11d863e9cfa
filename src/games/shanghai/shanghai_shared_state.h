#pragma once
// Copies the Shanghai game state into the program's shared state, where the other parts of the program
// read it (computer opponent, statistics, end-of-game window). The screen calls this
// after every step that changes the game.
#include "games/shanghai/shanghai_rules.h"
#include "store/state_game.h"

void Publish_Shanghai(const ShanghaiGame& game, Running_Game& g = G_Game);

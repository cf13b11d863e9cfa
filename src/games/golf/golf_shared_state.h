#pragma once
// Copies the Golf game state into the program's shared state, where the other parts of the program
// read it (computer opponent, statistics, end-of-game window). The screen calls this
// after every step that changes the game.
#include "games/golf/golf_rules.h"
#include "store/records_check.h"
#include "store/state_game.h"

// The running Golf game's own value in the shared state: the hole being played (1..18, 19 once the
// last is done), which the computer's darts aim at.
struct Golf_Running {
    int Golf_Hole = 0;
};
extern Golf_Running G_Golf;

void Publish_Golf(const GolfGame& game, Running_Game& g = G_Game, Golf_Running& golf = G_Golf);

// A player's values for the game's records: the 18-hole total (0 when not "All 18"), the holes in one.
Validation::Record_Values Golf_Record_Values(const GolfState& state, int player);

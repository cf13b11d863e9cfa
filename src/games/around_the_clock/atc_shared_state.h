#pragma once
// Copies the Around The Clock game state into the program's shared state, where the other parts of
// the program read it (computer opponent, statistics, end-of-game window). The screen
// calls this after every step that changes the game.
#include "games/around_the_clock/atc_rules.h"
#include "store/records_check.h"
#include "store/state_game.h"

void Publish_ATC(const AtcGame& game, Running_Game& g = G_Game);

// A player's value for the game's record: the darts of the game (best out).
Validation::Record_Values ATC_Record_Values(const AtcState& state, int player);

#pragma once
// Copies the '01 and Cricket game state into the program's shared state, where the other parts of
// the program read it (records check, computer opponent, statistics, end-of-game windows). The
// screens call these after every step that changes the game.
#include "games/x01_cricket/cricket_rules.h"
#include "games/x01_cricket/game_results.h"
#include "games/x01_cricket/x01_rules.h"
#include "store/globals.h"

void Publish_X01(const X01Game& game, Globals& g = G);
void Publish_Cricket(const CricketGame& game, Globals& g = G);

// End-of-game table rows 1..n; the '01 game also sets the count and the caption of the average
// column, the Cricket window has its own (pass an empty caption and setCount false).
void Publish_Game_Over(const std::vector<GameOverRow>& rows, int winner, bool setCount,
                       const QString& caption, Globals& g = G);
// The statistics hand-off of one player before File_IO::Update_Stats.
void Publish_Stats(const StatsHandOff& stats, Globals& g = G);

#pragma once
// The Baseball saved games on disk, and the hand-over of its state and results to the program's
// shared state. Writing goes through the shared save steps of the store (description, overwrite
// question, temporary file, remembered for deletion at the game's end). Loading refuses a missing,
// unreadable or damaged file with an AppError, so the screen reports it instead of starting a game
// silently.
#include "games/baseball/baseball_rules.h"
#include "games/baseball/baseball_save.h"
#include "games/baseball/baseball_shared_state.h"
#include "games/core/save_files.h"
#include "store/state_game.h"

#include <QString>

struct Game_Over_Report;

// Its saved games (games/core/save_files.h): "Baseball" files, failures shown under "Save_Game_Baseball in
// frmBaseBall" and "Load_Baseball_Game in frmBaseBall"; the save prompt proposes "<player 1> vs <player 2>";
// nothing is saved without a running game.
extern const Game_Save_File<BaseballGame, BaseballSaveData> Baseball_Save_File;

// The running game's values in the shared state (players, round, per-game result arrays).
void Publish_Baseball(const BaseballGame& game, Running_Game& g = G_Game, Baseball_Running& baseball = G_Baseball);

// What the end of a game reports (Publish_Game_Over_Report): the end-of-game table and the record
// check ("Baseball" for the winner unless "Computer").
Game_Over_Report Baseball_Game_Over_Report(const BaseballGame& game, const BaseballEnd& end);

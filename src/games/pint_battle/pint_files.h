#pragma once
// The Pint Battle saved games on disk, and the hand-over of its state and results to the program's
// shared state. Writing goes through the shared save steps of the store (description, overwrite
// question, temporary file, remembered for deletion at the game's end). Loading refuses a missing,
// unreadable or damaged file with an AppError, so the screen reports it instead of starting a game
// silently.
#include "games/core/save_files.h"
#include "games/pint_battle/pint_rules.h"
#include "games/pint_battle/pint_save.h"
#include "store/records_check.h"
#include "store/state_game.h"

#include <QString>
#include <functional>

struct Game_Over_Report;

// Its saved games (games/core/save_files.h): "PintBattle" files, failures shown under "Save_Game_PintBattle
// in frmPintBattle" and "Load_PintBattle_Game in frmPintBattle"; the save prompt proposes "<player 1> vs
// <player 2>"; nothing is saved without a running game.
extern const Game_Save_File<PintGame, PintSaveData> Pint_Save_File;

// The running game's values in the shared state (players, round, per-game result arrays).
void Publish_Pint(const PintGame& game, Running_Game& g = G_Game);

// What the end of a game reports (Publish_Game_Over_Report): the end-of-game table and the record
// check ("PintBattle" for a winner unless "Computer", never on a tie).
Game_Over_Report Pint_Game_Over_Report(const PintGame& game, const PintEnd& end);

// A player's value for the marks per dart record: marks per dart to two decimals; none without darts.
Validation::Record_Values Pint_Record_Values(double marks, int throws);

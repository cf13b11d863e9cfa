#pragma once
// The Killer saved games on disk, and the hand-over of its state and results to the program's
// shared state. Writing goes through the shared save steps of the store (description, overwrite
// question, temporary file, remembered for deletion at the game's end). Loading refuses a missing,
// unreadable or damaged file with an AppError, so the screen reports it instead of starting a game
// silently.
#include "games/core/save_files.h"
#include "games/killer/killer_rules.h"
#include "games/killer/killer_save.h"
#include "store/state_game.h"

#include <QString>

struct Game_Over_Report;

// Its saved games (games/core/save_files.h): "Killer" files, failures shown under "Save_Game_Killer in
// frmKiller" and "Load_Killer_Game in frmKiller"; the save prompt proposes "<player 1> vs <player 2>", with
// more players " +n"; nothing is saved without a running game.
extern const Game_Save_File<KillerGame, KillerSaveData> Killer_Save_File;

// The running game's values in the shared state (players, round, per-game result arrays).
void Publish_Killer(const KillerGame& game, Running_Game& g = G_Game);

// What the end of a game reports (Publish_Game_Over_Report): the end-of-game table and the record
// check ("Killer" always).
Game_Over_Report Killer_Game_Over_Report(const KillerEnd& end);

#pragma once
// The Golf saved games on disk. Saving goes through the shared save steps of the store
// (description, overwrite question, temporary file, remembered for deletion at the game's end).
// Loading refuses a missing, unreadable or damaged file with an AppError, so the screen reports it
// instead of starting a new game silently.
#include "games/core/save_files.h"
#include "games/golf/golf_save.h"

#include <QString>

class GolfGame;

// Its saved games (games/core/save_files.h): "Golf" files, failures shown under "Save_Game_Golf in frmGolf"
// and "Load_Golf_Game in frmGolf"; the save prompt proposes "<player 1> vs <player 2>".
extern const Game_Save_File<GolfGame, GolfSaveData> Golf_Save_File;

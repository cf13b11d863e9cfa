#pragma once
// The Around The Clock saved games on disk. Saving goes through the shared save steps of the store
// (description, overwrite question, temporary file, remembered for deletion at the game's end).
// Loading refuses a missing, unreadable or damaged file with an AppError, so the screen reports it
// instead of starting a new game silently.
#include "games/around_the_clock/atc_save.h"
#include "games/core/save_files.h"

#include <QString>

class AtcGame;

// Its saved games (games/core/save_files.h): "ATC" files, failures shown under "Save_Game_ATC in frmATC"
// and "Load_ATC_Game in frmATC"; the save prompt proposes "<player 1> vs <player 2>".
extern const Game_Save_File<AtcGame, AtcSaveData> ATC_Save_File;

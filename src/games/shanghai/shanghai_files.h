#pragma once
// The Shanghai saved games on disk. Saving goes through the shared save steps of the store
// (description, overwrite question, temporary file, remembered for deletion at the game's end).
// Loading refuses a missing, unreadable or damaged file with an AppError, so the screen reports it
// instead of starting a new game silently.
#include "games/core/save_files.h"
#include "games/shanghai/shanghai_save.h"

#include "store/records_check.h"

#include <QString>

class ShanghaiGame;

// Its saved games (games/core/save_files.h): "Shanghai" files, failures shown under "Save_Game_Shanghai in
// frmShanghai" and "Load_Shanghai_Game in frmShanghai"; the save prompt proposes "<player 1> vs <player 2>".
extern const Game_Save_File<ShanghaiGame, ShanghaiSaveData> Shanghai_Save_File;

// A player's values for the game's records: the score, then the marks per round (whole rounds of
// three darts) to two decimals; none for the marks under one round.
Validation::Record_Values Shanghai_Record_Values(int score, int marks, int darts);

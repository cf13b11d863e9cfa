/*
 * Binds the shared saved-game handling to Golf's writer and reader and its two error captions.
 */
#include "games/golf/golf_files.h"

#include "games/core/save_files.h"
#include "games/golf/golf_rules.h"

const Game_Save_File<GolfGame, GolfSaveData> Golf_Save_File{
    QStringLiteral("Golf"), QStringLiteral("Save_Game_Golf in frmGolf"),
    QStringLiteral("Load_Golf_Game in frmGolf"), Write_Golf_Save, Read_Golf_Save};

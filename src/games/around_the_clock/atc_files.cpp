/*
 * Ties the game's save writer and reader to the shared save-file steps, with the names used for
 * failures.
 */
#include "games/around_the_clock/atc_files.h"

#include "games/around_the_clock/atc_rules.h"
#include "games/core/save_files.h"

const Game_Save_File<AtcGame, AtcSaveData> ATC_Save_File{
    QStringLiteral("ATC"), QStringLiteral("Save_Game_ATC in frmATC"),
    QStringLiteral("Load_ATC_Game in frmATC"), Write_ATC_Save, Read_ATC_Save};

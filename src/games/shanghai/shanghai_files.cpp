/*
 * Ties the save-file reader and writer to the shared save steps and turns a player's totals into
 * record values.
 */
#include "games/shanghai/shanghai_files.h"

#include "games/core/save_files.h"
#include "games/shanghai/shanghai_rules.h"

const Game_Save_File<ShanghaiGame, ShanghaiSaveData> Shanghai_Save_File{
    QStringLiteral("Shanghai"), QStringLiteral("Save_Game_Shanghai in frmShanghai"),
    QStringLiteral("Load_Shanghai_Game in frmShanghai"), Write_Shanghai_Save, Read_Shanghai_Save};

Validation::Record_Values Shanghai_Record_Values(int score, int marks, int darts) {
    // Whole division drops a part round: 8 darts are 2 rounds, so 7 marks give 3.5.
    const int rounds = darts / 3;
    if (rounds < 1) return {float(score), std::nullopt};
    return {float(score), Validation::Two_Decimals(marks / static_cast<double>(rounds))};
}

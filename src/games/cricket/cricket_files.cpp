/*
 * Connects the Cricket save format to the shared save helpers, for writing as well as reading.
 */
#include "games/cricket/cricket_files.h"

#include "games/core/save_files.h"
#include "games/cricket/cricket_rules.h"

QStringList Cricket_Save_Game_Lines(const CricketSaveData& data) {
    return Save_Game_Lines(Write_Cricket_Save(data));
}

CricketSaveData Load_Cricket_Save_File(const QString& fileName, const QString& procedure) {
    return Parse_Save_File(fileName, procedure, Read_Cricket_Save);
}

void Restore_Cricket_Game(CricketGame& game, const QString& fileName) {
    const QString procedure = QStringLiteral("Load_Cricket_Game in frmCricket");
    // The file is read completely before the game is passed on, so a failed load cannot leave it
    // half restored.
    Restore_Saved_Game(game, Load_Cricket_Save_File(fileName, procedure), procedure);
}

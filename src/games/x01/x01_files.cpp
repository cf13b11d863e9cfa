/*
 * Connects the '01 save format to the shared save-file steps, for writing the lines, parsing a
 * file and restoring a game from it.
 */
#include "games/x01/x01_files.h"

#include "games/core/save_files.h"

QStringList X01_Save_Game_Lines(const X01SaveData& data) {
    return Save_Game_Lines(Write_X01_Save(data));
}

X01SaveData Load_X01_Save_File(const QString& fileName, const QString& procedure) {
    return Parse_Save_File(fileName, procedure, Read_X01_Save);
}

X01Game::StartReport Restore_X01_Game(X01Game& game, const QString& fileName) {
    const QString procedure = QStringLiteral("Load_01_Game in frm01");
    // The file is parsed completely before the game is handed over, so a parse failure cannot
    // touch the running game.
    return Restore_Saved_Game(game, Load_X01_Save_File(fileName, procedure), procedure);
}

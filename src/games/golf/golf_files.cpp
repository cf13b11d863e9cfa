#include "games/golf/golf_files.h"

#include "games/core/save_files.h"
#include "games/golf/golf_rules.h"
#include "store/saves.h"

namespace {

const QString kLoad = QStringLiteral("Load_Golf_Game in frmGolf");

} // namespace

QStringList Golf_Save_Game_Lines(const GolfSaveData& data) {
    return Save_Game_Lines(Write_Golf_Save(data));
}

bool Save_Game_Golf(const GolfGame& game, const QDateTime& when) {
    const auto& names = game.state().Game_Player_Names;
    return File_IO::Save_Game_File(QStringLiteral("Golf"), Versus_Description(names[1], names[2]),
                                   Golf_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_Golf in frmGolf"), when);
}

GolfSaveData Load_Golf_Save_File(const QString& fileName) {
    return Parse_Save_File(fileName, kLoad, Read_Golf_Save);
}

void Restore_Golf_Game(GolfGame& game, const QString& fileName) {
    Restore_Saved_Game(game, Load_Golf_Save_File(fileName), kLoad);
}

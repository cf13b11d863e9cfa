#include "games/around_the_clock/atc_files.h"

#include "games/around_the_clock/atc_rules.h"
#include "games/core/save_files.h"
#include "store/saves.h"

namespace {

const QString kLoad = QStringLiteral("Load_ATC_Game in frmATC");

} // namespace

QStringList ATC_Save_Game_Lines(const AtcSaveData& data) {
    return Save_Game_Lines(Write_ATC_Save(data));
}

bool Save_Game_ATC(const AtcGame& game, const QDateTime& when) {
    const auto& names = game.state().Game_Player_Names;
    return File_IO::Save_Game_File(QStringLiteral("ATC"), Versus_Description(names[1], names[2]),
                                   ATC_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_ATC in frmATC"), when);
}

AtcSaveData Load_ATC_Save_File(const QString& fileName) {
    return Parse_Save_File(fileName, kLoad, Read_ATC_Save);
}

void Restore_ATC_Game(AtcGame& game, const QString& fileName) {
    Restore_Saved_Game(game, Load_ATC_Save_File(fileName), kLoad);
}

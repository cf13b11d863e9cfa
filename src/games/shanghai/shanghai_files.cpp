#include "games/shanghai/shanghai_files.h"

#include "games/core/save_files.h"
#include "games/shanghai/shanghai_rules.h"
#include "store/saves.h"

namespace {

const QString kLoad = QStringLiteral("Load_Shanghai_Game in frmShanghai");

} // namespace

QStringList Shanghai_Save_Game_Lines(const ShanghaiSaveData& data) {
    return Save_Game_Lines(Write_Shanghai_Save(data));
}

bool Save_Game_Shanghai(const ShanghaiGame& game, const QDateTime& when) {
    const auto& names = game.state().Game_Player_Names;
    return File_IO::Save_Game_File(QStringLiteral("Shanghai"), Versus_Description(names[1], names[2]),
                                   Shanghai_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_Shanghai in frmShanghai"), when);
}

ShanghaiSaveData Load_Shanghai_Save_File(const QString& fileName) {
    return Parse_Save_File(fileName, kLoad, Read_Shanghai_Save);
}

void Restore_Shanghai_Game(ShanghaiGame& game, const QString& fileName) {
    Restore_Saved_Game(game, Load_Shanghai_Save_File(fileName), kLoad);
}

Validation::Record_Values Shanghai_Record_Values(int score, int marks, int darts) {
    const int rounds = darts / 3;
    if (rounds < 1) return {float(score), std::nullopt};
    return {float(score), Validation::Two_Decimals(marks / static_cast<double>(rounds))};
}

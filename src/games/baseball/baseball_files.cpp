#include "games/baseball/baseball_files.h"

#include "games/baseball/baseball_descriptor.h"
#include "games/core/save_files.h"
#include "games/core/shared_state.h"
#include "store/saves.h"
#include "store/state_game.h"

namespace {

const QString kLoad = QStringLiteral("Load_Baseball_Game in frmBaseBall");

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

QStringList Baseball_Save_Game_Lines(const BaseballSaveData& data) {
    return Save_Game_Lines(Write_Baseball_Save(data));
}

QString Baseball_Save_Description(const BaseballGame& game) {
    return Versus_Description(game.state().Names[1], game.state().Names[2]);
}

bool Save_Game_Baseball(const BaseballGame& game, const QDateTime& when) {
    if (!game.state().Game_In_Progress) return false;
    return File_IO::Save_Game_File(QStringLiteral("Baseball"), Baseball_Save_Description(game),
                                   Baseball_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_Baseball in frmBaseBall"), when);
}

BaseballSaveData Load_Baseball_Save_File(const QString& fileName) {
    return Parse_Save_File(fileName, kLoad, Read_Baseball_Save);
}

void Restore_Baseball_Game(BaseballGame& game, const QString& fileName) {
    Restore_Saved_Game(game, Load_Baseball_Save_File(fileName), kLoad);
}

void Publish_Baseball(const BaseballGame& game, Running_Game& g, Baseball_Running& baseball) {
    const BaseballState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Current_Player = s.Current_Player;
    for (int k = 1; k <= Baseball_Max_Players; ++k) {
        g.Game_Player_Names[static_cast<size_t>(k)] = q(s.Names[k]);
    }
    baseball.Baseball_Inning = s.Baseball_Inning;
    baseball.Baseball_Extra_Innings = s.Baseball_Extra_Innings;
    baseball.Baseball_Winner = s.Baseball_Winner;
}

Game_Over_Report Baseball_Game_Over_Report(const BaseballGame& game, const BaseballEnd& end) {
    const BaseballState& s = game.state();
    return Game_Over_Report::Of(Baseball_Descriptor, end.rows, end.winner, q(end.statCaption))
        .Records(end.checkRecords, end.winner, Record_Screen_Of(end.rows))
        .Record_Values(int(s.Baseball_Runs.size()) - 1, [&](int p) { // most runs, most innings
            return Validation::Record_Values{float(s.Baseball_Runs[size_t(p)]),
                                             float(s.Baseball_Innings_Played[size_t(p)])};
        });
}

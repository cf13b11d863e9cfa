/*
 * Connects the Baseball rules with the save files, the shared state and the end-of-game report.
 * The rules object is only read here: its state is copied out after conversion to Qt types, and
 * the saving itself is left to the functions bundled in Baseball_Save_File.
 */
#include "games/baseball/baseball_files.h"

#include "games/baseball/baseball_descriptor.h"
#include "games/core/save_files.h"
#include "games/core/shared_state.h"
#include "store/state_game.h"

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

const Game_Save_File<BaseballGame, BaseballSaveData> Baseball_Save_File{
    QStringLiteral("Baseball"),
    QStringLiteral("Save_Game_Baseball in frmBaseBall"),
    QStringLiteral("Load_Baseball_Game in frmBaseBall"),
    Write_Baseball_Save,
    Read_Baseball_Save,
    Versus_Of_Players<BaseballGame>,
    Game_Running<BaseballGame>};

void Publish_Baseball(const BaseballGame& game, Running_Game& g, Baseball_Running& baseball) {
    const BaseballState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Current_Player = s.Current_Player;
    // Every slot is copied, not just those in play, so names from an earlier game do not linger;
    // resetBoard gives unused slots "Player 3" and the like.
    for (int k = 1; k <= Baseball_Max_Players; ++k) {
        g.Game_Player_Names[static_cast<size_t>(k)] = q(s.Names[k]);
    }
    baseball.Baseball_Inning = s.Baseball_Inning;
    baseball.Baseball_Extra_Innings = s.Baseball_Extra_Innings;
    baseball.Baseball_Winner = s.Baseball_Winner;
}

Game_Over_Report Baseball_Game_Over_Report(const BaseballGame& game, const BaseballEnd& end) {
    const BaseballState& s = game.state();
    // Call this after the game has finished, because finishGame is what fills in the final runs
    // and innings. Slot 0 is unused, hence the size less one as the number of players.
    return Game_Over_Report::Of(Baseball_Descriptor, end.rows, end.winner, q(end.statCaption))
        .Records(end.checkRecords, end.winner, Record_Screen_Of(end.rows))
        .Record_Values(int(s.Baseball_Runs.size()) - 1, [&](int p) { // most runs, most innings
            return Validation::Record_Values{float(s.Baseball_Runs[size_t(p)]),
                                             float(s.Baseball_Innings_Played[size_t(p)])};
        });
}

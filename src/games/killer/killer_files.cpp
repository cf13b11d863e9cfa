/*
 * Connects KillerGame with the shared save steps, the shared running-game state and the
 * end-of-game report. It only reads the game and converts its strings to QString; the rules stay
 * in KillerGame.
 */
#include "games/killer/killer_files.h"

#include "games/core/save_files.h"
#include "games/core/shared_state.h"
#include "games/killer/killer_descriptor.h"
#include "store/state_game.h"

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

const Game_Save_File<KillerGame, KillerSaveData> Killer_Save_File{
    QStringLiteral("Killer"),
    QStringLiteral("Save_Game_Killer in frmKiller"),
    QStringLiteral("Load_Killer_Game in frmKiller"),
    Write_Killer_Save,
    Read_Killer_Save,
    [](const KillerGame& game) {
        // Four players give the first two names followed by " +2".
        const KillerState& s = game.state();
        QString text = Versus_Description(s.Names[1], s.Names[2]);
        if (s.Number_Of_Players > 2) text += QStringLiteral(" +") + QString::number(s.Number_Of_Players - 2);
        return text;
    },
    Game_Running<KillerGame>};

// Copies the name slots up to Killer_Max_Players, not just those in play: the unused ones are
// empty in the state and so clear names left by a larger game.
void Publish_Killer(const KillerGame& game, Running_Game& g) {
    const KillerState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Current_Player = s.Current_Player;
    for (int i = 1; i <= Killer_Max_Players; ++i)
        g.Game_Player_Names[static_cast<size_t>(i)] = q(s.Names[i]);
}

Game_Over_Report Killer_Game_Over_Report(const KillerEnd& end) {
    // The record is the best row of the end-of-game table: no values of its own.
    return Game_Over_Report::Of(Killer_Descriptor, end.rows, end.winner, q(end.statCaption))
        .Records(true, end.winner, Record_Screen_Of(end.rows));
}

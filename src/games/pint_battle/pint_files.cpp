/*
 * Connects the Pint Battle rules to saved games, the shared running-game state and the end-of-game
 * report. It reads the game through its const state and changes nothing in it.
 */
#include "games/pint_battle/pint_files.h"

#include "games/core/save_files.h"
#include "games/core/shared_state.h"
#include "games/pint_battle/pint_descriptor.h"
#include "store/state_game.h"

namespace {

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

} // namespace

const Game_Save_File<PintGame, PintSaveData> Pint_Save_File{
    QStringLiteral("PintBattle"),
    QStringLiteral("Save_Game_PintBattle in frmPintBattle"),
    QStringLiteral("Load_PintBattle_Game in frmPintBattle"),
    Write_Pint_Save,
    Read_Pint_Save,
    Versus_Of_Players<PintGame>,
    Game_Running<PintGame>};

void Publish_Pint(const PintGame& game, Running_Game& g) {
    const PintState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Number_Of_Players = 2;
    g.Current_Player = s.Current_Player;
    for (int i = 1; i <= 2; ++i) {
        g.Game_Player_Names[static_cast<size_t>(i)] = q(s.Names[i]);
    }
}

Game_Over_Report Pint_Game_Over_Report(const PintGame& game, const PintEnd& end) {
    const PintState& s = game.state();
    // A tie arrives with winner -1, so the first test already keeps it out of the record check.
    return Game_Over_Report::Of(PintBattle_Descriptor, end.rows, end.winner, q(end.statCaption))
        .Records(end.winner > 0 && end.checkRecords, end.winner, Record_Screen_Of(end.rows))
        .Record_Values(int(s.Pint_Throws.size()) - 1, [&](int p) {
            return Pint_Record_Values(s.Pint_Marks_Scored[size_t(p)], s.Pint_Throws[size_t(p)]);
        });
}

// Without darts there is no average, and the early return also avoids dividing by zero. With
// darts, 21 marks in 9 throws give 2.33.
Validation::Record_Values Pint_Record_Values(double marks, int throws) {
    if (throws <= 0) return {std::nullopt};
    return {Validation::Two_Decimals(marks / throws)};
}

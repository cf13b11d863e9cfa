/*
 * Copies the running flag, current player, player count and names into the shared state,
 * converting names to QString; scores and marks stay behind.
 */
#include "games/cricket/cricket_shared_state.h"

#include "store/state_game.h"

void Publish_Cricket(const CricketGame& game, Running_Game& g) {
    const CricketState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    for (int p = 1; p <= 2; ++p) {
        g.Game_Player_Names[p] = QString::fromStdString(s.Game_Player_Names[p]);
    }
}

/*
 * Copies the running flag, thrower, player count and four names from the game; other fields of g
 * stay as they were.
 */
#include "games/x01/x01_shared_state.h"

#include "store/state_game.h"

void Publish_X01(const X01Game& game, Running_Game& g) {
    const X01State& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    for (int p = 1; p <= 4; ++p) {
        g.Game_Player_Names[p] = QString::fromStdString(s.Game_Player_Names[p]);
    }
}

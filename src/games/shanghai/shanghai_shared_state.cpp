/*
 * Hands over the in-progress flag, the current player, the player count and the names; scores and
 * round stay in the game.
 */
#include "games/shanghai/shanghai_shared_state.h"

#include "games/core/shared_state.h"
#include "store/state_game.h"

void Publish_Shanghai(const ShanghaiGame& game, Running_Game& g) {
    const ShanghaiState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    Publish_Player_Names(s.Game_Player_Names, ShanghaiGame::Max_Players, g);
}

/*
 * Copies the parts of a Golf game that other code reads into the shared values, and picks out a
 * player's two record figures.
 */
#include "games/golf/golf_shared_state.h"

#include "games/core/shared_state.h"
#include "store/state_game.h"

Golf_Running G_Golf;

void Publish_Golf(const GolfGame& game, Running_Game& g, Golf_Running& golf) {
    const GolfState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    golf.Golf_Hole = s.Golf_Hole;
    Publish_Player_Names(s.Game_Player_Names, 4, g);
}

Validation::Record_Values Golf_Record_Values(const GolfState& state, int player) {
    // A slot outside Golf_Score_18 gives an empty result instead of an index past the array.
    if (player < 0 || static_cast<size_t>(player) >= state.Golf_Score_18.size()) return {};
    const auto p = static_cast<size_t>(player);
    return {static_cast<float>(state.Golf_Score_18[p]), static_cast<float>(state.Golf_Holes_In_One[p])};
}

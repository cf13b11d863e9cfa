/*
 * Copies the running game's basic values and names into the shared state, and supplies the dart
 * count as the record value.
 */
#include "games/around_the_clock/atc_shared_state.h"

#include "games/core/shared_state.h"
#include "store/state_game.h"

void Publish_ATC(const AtcGame& game, Running_Game& g) {
    const AtcState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    Publish_Player_Names(s.Game_Player_Names, ATC_Max_Players, g);
}

Validation::Record_Values ATC_Record_Values(const AtcState& state, int player) {
    // The negative test precedes the cast, which would turn -1 into a huge index.
    if (player < 0 || static_cast<size_t>(player) >= state.ATC_Darts.size()) return {};
    return {static_cast<float>(state.ATC_Darts[static_cast<size_t>(player)])};
}

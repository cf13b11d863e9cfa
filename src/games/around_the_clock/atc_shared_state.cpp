#include "games/around_the_clock/atc_shared_state.h"

#include "games/core/shared_state.h"

void Publish_ATC(const AtcGame& game, Globals& g) {
    const AtcState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    Publish_Player_Names(s.Game_Player_Names, ATC_Max_Players, g);
    g.ATC_Darts = s.ATC_Darts;
}

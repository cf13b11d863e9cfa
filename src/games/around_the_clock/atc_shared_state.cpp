#include "games/around_the_clock/atc_shared_state.h"

#include "games/core/shared_state.h"

void Publish_ATC(const AtcGame& game, Globals& g) {
    const AtcState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Loaded_Game = s.Loaded_Game;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    g.Leader_Score = s.Leader_Score;
    g.Last_Dart_Count = s.Last_Dart_Count;
    Publish_Player_Names(s.Game_Player_Names, ATC_Max_Players, g);
    g.ATC_Target = s.ATC_Target;
    g.ATC_Darts = s.ATC_Darts;
    g.ATC_Won_Game = s.ATC_Won_Game;
    g.ATC_Lost_Game = s.ATC_Lost_Game;
    g.ATC_Wins = s.ATC_Wins;
    g.ATC_Losses = s.ATC_Losses;
}

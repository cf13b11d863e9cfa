#include "games/x01/x01_shared_state.h"

void Publish_X01(const X01Game& game, Globals& g) {
    const X01State& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Loaded_Game = s.Loaded_Game;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    for (int p = 1; p <= 4; ++p) {
        g.Game_Player_Names[p] = QString::fromStdString(s.Game_Player_Names[p]);
        g.Player_Row[p] = s.Player_Row[p];
        g.Player_Darts[p] = s.Player_Darts[p];
        g.Player_Points[p] = s.Player_Points[p];
        g.Player_Won_Leg[p] = s.Player_Won_Leg[p];
        g.Player_Lost_Leg[p] = s.Player_Lost_Leg[p];
        g.Player_Wins[p] = s.Player_Wins[p];
        g.Player_Losses[p] = s.Player_Losses[p];
        g.Player_Legs[p] = s.Player_Legs[p];
        g.Player_Sets[p] = s.Player_Sets[p];
        g.Player_Is_In[p] = s.Player_Is_In[p];
    }
    g.Last_Dart_Double = s.Last_Dart_Double;
    g.Last_Dart_Count = s.Last_Dart_Count;
}

#include "games/cricket/cricket_shared_state.h"

void Publish_Cricket(const CricketGame& game, Globals& g) {
    const CricketState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    for (int p = 1; p <= 2; ++p) {
        g.Game_Player_Names[p] = QString::fromStdString(s.Game_Player_Names[p]);
        g.Cricket_Darts[p] = s.Cricket_Darts[p];
        g.Cricket_Marks[p] = s.Cricket_Marks[p];
        g.Cricket_Winner_Flag[p] = s.Cricket_Winner_Flag[p];
        g.Cricket_Loser_Flag[p] = s.Cricket_Loser_Flag[p];
        g.Cricket_Wins[p] = s.Cricket_Wins[p];
        g.Cricket_Losses[p] = s.Cricket_Losses[p];
    }
    for (int i = 0; i < Cricket_Targets; ++i) {
        g.Cricket_State_P1[i] = QString::fromStdString(Cricket_Mark_Word(s.Cricket_State[1][i]));
        g.Cricket_State_P2[i] = QString::fromStdString(Cricket_Mark_Word(s.Cricket_State[2][i]));
    }
    g.Cricket_Round_Points_P1 = s.Cricket_Round_Points[1];
    g.Cricket_Round_Points_P2 = s.Cricket_Round_Points[2];
    g.Cricket_Round_Marks_P1 = s.Cricket_Round_Marks[1];
    g.Cricket_Round_Marks_P2 = s.Cricket_Round_Marks[2];
    g.Cricket_Round_Diff = s.Cricket_Round_Diff;
}

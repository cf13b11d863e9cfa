/*
 * Copies game state, end-of-game rows and statistics into the program's globals, one way only:
 * nothing here reads the globals back into a game. The copies do not follow later changes, so a
 * publish call is needed again after the source changes. Player slots count from 1, and slot 0 is
 * left alone.
 */
#include "games/x01_cricket/x01_shared_state.h"

void Publish_X01(const X01Game& game, Globals& g) {
    const X01State& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Loaded_Game = s.Loaded_Game;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    // All four slots are written whatever the number of players, so a two-player game also
    // overwrites what an earlier game left in slots 3 and 4.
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

void Publish_Cricket(const CricketGame& game, Globals& g) {
    const CricketState& s = game.state();
    g.Game_In_Progress = s.Game_In_Progress;
    g.Current_Player = s.Current_Player;
    g.Number_Of_Players = s.Number_Of_Players;
    g.Round_Number = s.Round_Number;
    // Cricket fills two slots only; names 3 and 4 keep what they held, so readers must go by
    // Number_Of_Players.
    for (int p = 1; p <= 2; ++p) {
        g.Game_Player_Names[p] = QString::fromStdString(s.Game_Player_Names[p]);
        g.Cricket_Darts[p] = s.Cricket_Darts[p];
        g.Cricket_Marks[p] = s.Cricket_Marks[p];
        g.Cricket_Winner_Flag[p] = s.Cricket_Winner_Flag[p];
        g.Cricket_Loser_Flag[p] = s.Cricket_Loser_Flag[p];
        g.Cricket_Wins[p] = s.Cricket_Wins[p];
        g.Cricket_Losses[p] = s.Cricket_Losses[p];
    }
    // Targets count from 0 although players count from 1. The state is published as a word per
    // target, in a separate list for each player.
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

void Publish_Game_Over(const std::vector<GameOverRow>& rows, int winner, bool setCount,
                       const QString& caption, Globals& g) {
    // Entry 0 of rows is unused, so three entries mean two players. The loop also stops at the end
    // of the names list, and slots after the last row keep their old contents.
    const int n = static_cast<int>(rows.size()) - 1;
    for (int i = 1; i <= n && i < static_cast<int>(g.GameOver_Names.size()); ++i) {
        g.GameOver_Names[i] = QString::fromStdString(rows[i].name);
        g.GameOver_Wins[i] = rows[i].wins;
        g.GameOver_Losses[i] = rows[i].losses;
        g.GameOver_Average[i] = rows[i].average;
        g.GameOver_Stats_On[i] = rows[i].statsOn ? QStringLiteral("on") : QStringLiteral("off");
    }
    g.GameOver_Winner = winner;
    // Without setCount the count and caption of an earlier call stay in force, while the rows and
    // the winner are replaced either way.
    if (setCount) {
        g.GameOver_Count = n;
        g.GameOver_Stat_Caption = caption;
    }
}

void Publish_Stats(const StatsHandOff& st, Globals& g) {
    g.Stats_Wins = st.wins;
    g.Stats_Loses = st.loses;
    g.Stats_TotalA = st.totalA;
    g.Stats_TotalB = st.totalB;
    g.Stats_BestA = st.bestA;
    g.Stats_BestB = st.bestB;
    g.Stats_BestC = st.bestC;
    g.Stats_MostA = st.mostA;
}

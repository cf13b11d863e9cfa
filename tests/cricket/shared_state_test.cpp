// The game state reaches the program's shared state for the other parts of the program.
#include "games/core/shared_state.h"
#include "games/cricket/cricket_shared_state.h"

#include <gtest/gtest.h>

// T20 is three marks and D19 two, so one turn gives player 1 an average of 5.0 marks a round.
TEST(SharedState, CricketTurnAndGameOverTable) {
    CricketGame g;
    g.Start_New_Game({"", "Ann", "Bob"});
    g.Dart_Landed(1, "T20");
    g.Dart_Landed(2, "D19");
    g.End_Turn();
    Globals globals;
    Publish_Cricket(g, globals);
    EXPECT_EQ(globals.Current_Player, 2);

    Endgame::Game_Over_Table table;
    Publish_Game_Over(g.Game_Over_Rows(), 1, false, QString(), table);
    EXPECT_EQ(table.Names[2], QStringLiteral("Bob"));
    EXPECT_EQ(table.Average[1], 5.0);
    EXPECT_EQ(table.Stats_On[1], QStringLiteral("on"));
    EXPECT_EQ(table.Count, 0);
    StatsHandOff st;
    st.totalA = 7;
    Publish_Stats(st, globals);
    // Only totalA is set by hand, so the 999 below is a starting value that has to come through
    // publishing unchanged.
    EXPECT_EQ(globals.Stats_TotalA, 7);
    EXPECT_EQ(globals.Stats_BestC, 999);
}

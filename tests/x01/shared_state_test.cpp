// The game state reaches the program's shared state for the other parts of the program.
#include "games/x01/x01_shared_state.h"
#include "store/state_game.h"

#include <gtest/gtest.h>

TEST(SharedState, X01ValuesOfAllFourPlayers) {
    X01_Settings o = X01_Game_Options();
    o.Dart_In = QStringLiteral("D");
    X01Game g;
    g.Start_New_Game(o, {"", "A", "B", "C", "D"});
    for (int p = 1; p <= 3; ++p)
        g.End_Turn();
    g.Dart_Landed(1, "D20");
    g.End_Turn(); // player 4 gets in
    Running_Game globals;
    Publish_X01(g, globals);
    EXPECT_EQ(g.state().Player_Darts[4], 3);
    EXPECT_EQ(globals.Game_Player_Names[4], QStringLiteral("D"));
    EXPECT_EQ(globals.Current_Player, 1);
    EXPECT_TRUE(globals.Game_In_Progress);

    // The hint of the next thrower is built from the same state.
    CheckoutEngine e([] { return std::optional<std::vector<std::string>>(); });
    EXPECT_EQ(e.Computer_Target(g.Checkout_Input(), 1), "D20"); // player 1 is not in yet
}

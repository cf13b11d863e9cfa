// The games' typed settings as the shared state holds them: reset with the shared state, kept and
// restored with a copy of it, each game's object staying where it is; the settings screen reaches the same values
// through the key table.
#include "../support/shared_state_reset.h"
#include "competitions/tournament_settings.h"
#include "games/golf/golf_settings.h"
#include "games/killer/killer_settings.h"
#include "store/settings_keys.h"
#include "store/state_snapshot.h"
#include "support/shared_state_reset.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(GameSettingsTest, ResetCopyAndRestoreKeepEachGamesObjectInPlace) {
    Reset_Shared_State();
    Golf_Settings& golf = Golf_Defaults();
    Tournament_Settings& tournament = Tournament_Defaults();
    golf.Holes = 2;
    Killer_Defaults().Lives = 5;
    tournament.Name = QStringLiteral("Friday Cup");

    const Shared_State kept = Shared_State::Now();
    EXPECT_EQ(Golf_Defaults(kept.Defaults).Holes, 2);
    EXPECT_EQ(Tournament_Defaults(kept.Defaults).Name, QStringLiteral("Friday Cup"));
    EXPECT_NE(&Golf_Defaults(kept.Defaults), &golf) << "a copy holds its own objects";

    golf.Holes = 3;
    tournament.Name = QStringLiteral("Other");
    EXPECT_EQ(Golf_Defaults(kept.Defaults).Holes, 2) << "the copy is not shared";
    kept.Restore();
    EXPECT_EQ(&Golf_Defaults(), &golf);
    EXPECT_EQ(golf.Holes, 2);
    EXPECT_EQ(tournament.Name, QStringLiteral("Friday Cup"));
    EXPECT_EQ(Killer_Defaults().Lives, 5);

    Reset_Shared_State();
    EXPECT_EQ(&Golf_Defaults(), &golf);
    EXPECT_EQ(golf.Holes, 0);
    EXPECT_TRUE(tournament.Name.isEmpty());
    EXPECT_EQ(Killer_Defaults().Lives, 0);
}

// The games' typed settings as the shared state holds them: reset with G, kept and restored with a
// copy of G, each game's object staying where it is; the settings screen reaches the same values
// through the key table.
#include "competitions/tournament_settings.h"
#include "games/golf/golf_settings.h"
#include "games/killer/killer_settings.h"
#include "store/globals.h"
#include "store/settings_keys.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(GameSettingsTest, ResetCopyAndRestoreKeepEachGamesObjectInPlace) {
    G = Globals{};
    Golf_Settings& golf = Golf_Defaults();
    Tournament_Settings& tournament = Tournament_Defaults();
    golf.Holes = 2;
    Killer_Defaults().Lives = 5;
    tournament.Name = QStringLiteral("Friday Cup");

    const Globals kept = G;
    EXPECT_EQ(Golf_Defaults(kept).Holes, 2);
    EXPECT_EQ(Tournament_Defaults(kept).Name, QStringLiteral("Friday Cup"));
    EXPECT_NE(&Golf_Defaults(kept), &golf) << "a copy holds its own objects";

    golf.Holes = 3;
    tournament.Name = QStringLiteral("Other");
    EXPECT_EQ(Golf_Defaults(kept).Holes, 2) << "the copy is not shared";
    G = kept;
    EXPECT_EQ(&Golf_Defaults(), &golf);
    EXPECT_EQ(golf.Holes, 2);
    EXPECT_EQ(tournament.Name, QStringLiteral("Friday Cup"));
    EXPECT_EQ(Killer_Defaults().Lives, 5);

    G = Globals{};
    EXPECT_EQ(&Golf_Defaults(), &golf);
    EXPECT_EQ(golf.Holes, 0);
    EXPECT_TRUE(tournament.Name.isEmpty());
    EXPECT_EQ(Killer_Defaults().Lives, 0);
}

TEST(GameSettingsTest, KeyTableReachesTheTypedValues) {
    G = Globals{};
    store::Setting_Number("Golf", "Golf Avatar") = 1;
    store::Setting_Words("Tournament", "Tournament Name") = QStringLiteral("Cup");
    EXPECT_EQ(Golf_Defaults().Avatar, 1);
    EXPECT_EQ(Tournament_Defaults().Name, QStringLiteral("Cup"));
    EXPECT_EQ(&store::Setting_Number("Killer", "Random"), &Killer_Defaults().Random);

    // A key of another kind, another section or none at all is a fault of the caller.
    EXPECT_THROW(store::Setting_Number("Tournament", "Tournament Name"), std::logic_error);
    EXPECT_THROW(store::Setting_Words("Golf", "Golf Holes"), std::logic_error);
    EXPECT_THROW(store::Setting_Number("ATC", "Lives"), std::logic_error);
    EXPECT_THROW(store::Setting_Number("Golf", "Lives"), std::logic_error);
    G = Globals{};
}

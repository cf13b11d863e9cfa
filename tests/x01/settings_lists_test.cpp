// The lists of '01's panel on the settings screen.
#include "games/x01/x01_settings.h"

#include <gtest/gtest.h>

TEST(X01Settings, ListsOfThePanel) {
    EXPECT_EQ(X01_Start_Values(),
              (QStringList{"101", "201", "301", "401", "501", "601", "701", "801", "901"}));
    EXPECT_EQ(X01_Legs_Values().size(), 17);
    EXPECT_EQ(X01_Legs_Values().last(), QStringLiteral("35"));
    EXPECT_EQ(X01_Sets_Values(), (QStringList{"3", "5", "7", "9", "11", "13"}));
}

// The target list and the descriptions of Practice's panel on the settings screen.
#include "competitions/practice_settings.h"

#include <gtest/gtest.h>

TEST(PracticeSettings, TargetsAndDescriptions) {
    const QStringList targets = Practice_Targets();
    ASSERT_EQ(targets.size(), 62);
    EXPECT_EQ(targets.mid(0, 4), (QStringList{"T20", "D20", "20", "T19"}));
    EXPECT_EQ(targets.mid(58), (QStringList{"D1", "1", "DB", "B"}));
    EXPECT_EQ(Practice_Description(7, QStringLiteral("D5")), QStringLiteral("All targets will be D5."));
    EXPECT_EQ(Practice_Description(1, QString()), QStringLiteral("Doubles or Triples will NOT count."));
}

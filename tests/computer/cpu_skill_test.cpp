// Skill levels: with a fixed seed, the computer's three-dart average at treble 20 over many visits
// lies in a band for each level, and no level plays worse than the one below it.
#include "../support/shared_state_reset.h"
#include "cpu_test_support.h"
#include "support/shared_state_reset.h"

#include "games/x01/x01_aim.h"
#include "computer/cpu_skill.h"

#include <gtest/gtest.h>

using namespace CPU_Player;

namespace {

TEST(CpuSkillTest, LevelGivesEveryZoneOneSize) {
    struct Case {
        int level, size;
    };
    const Case cases[] = {{1, 5000}, {2, 4500}, {5, 3000}, {9, 1000}, {10, 500}, {0, 5000}, {11, 500}};
    for (const Case& c : cases)
        EXPECT_EQ(Level_Zone_Size(c.level), c.size) << "level " << c.level;
}

TEST(CpuSkillTest, PopupCaption) {
    EXPECT_EQ(Level_Caption(0), QStringLiteral("Custom"));
    EXPECT_EQ(Level_Caption(1), QStringLiteral("Level 1"));
    EXPECT_EQ(Level_Caption(10), QStringLiteral("Level 10"));
}

TEST(CpuSkillTest, ThreeDartAverageRisesWithTheLevel) {
    // Long-run averages of this scatter at T20, with a margin of several standard errors of 2000
    // visits (the spread grows with the level, as trebles come in).
    struct Band {
        int level;
        double low, high;
    };
    const Band bands[] = {
        {1, 47.5, 52.5}, {2, 50.0, 55.0}, {3, 52.0, 57.5}, {4, 53.5, 59.0},   {5, 57.0, 62.5},
        {6, 63.5, 69.5}, {7, 73.5, 80.0}, {8, 88.5, 96.5}, {9, 113.5, 123.0}, {10, 145.0, 156.0},
    };
    constexpr int kVisits = 2000;
    double previous = 0.0;
    for (const Band& b : bands) {
        Reset_Shared_State();
        cpu_test::Use_Level(b.level);
        cpu_test::Scoped_Seed seed(20261217);
        const Turn_Context context{};
        long total = 0;
        for (int visit = 0; visit < kVisits; ++visit)
            for (int dart = 1; dart <= 3; ++dart)
                total += cpu_test::Mark_Points(x01_AI(context, dart, "T20")->mark);
        const double average = static_cast<double>(total) / kVisits;
        EXPECT_GE(average, b.low) << "level " << b.level;
        EXPECT_LE(average, b.high) << "level " << b.level;
        EXPECT_GT(average, previous) << "level " << b.level << " plays worse than the level below";
        previous = average;
    }
    Reset_Shared_State();
}

} // namespace

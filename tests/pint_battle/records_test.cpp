// What a finished Pint Battle hands to the record check: marks per dart to two decimals, nothing for
// a player without darts.
#include "games/pint_battle/pint_files.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(PintRecordValues, MarksPerDartRoundedAndNoneWithoutDarts) {
    struct Case {
        const char* name;
        double marks;
        int throws;
        std::optional<float> mpd;
    };
    const Case cases[] = {
        {"rounded to two decimals", 17, 12, 1.42f},
        {"one decimal", 5, 2, 2.5f},
        {"no darts", 5, 0, std::nullopt},
        {"no marks", 0, 9, 0.0f},
    };
    for (const Case& c : cases) {
        const Validation::Record_Values v = Pint_Record_Values(c.marks, c.throws);
        ASSERT_EQ(v.size(), 1u) << c.name;
        EXPECT_EQ(v[0], c.mpd) << c.name;
    }
}

} // namespace

// What a finished '01 leg hands to the record check: points per dart as its label shows it, and the
// darts of the leg only for the best out of its own start value.
#include "games/x01/x01_records.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(X01RecordValues, PointsPerDartAndTheBestOutOfTheLegsStart) {
    using V = std::optional<float>;
    struct Case {
        const char* name;
        const char* pointsPerDart;
        int start;
        int darts;
        V ppd, out301, out501;
    };
    const Case cases[] = {
        {"301", "25.47", 301, 18, 25.47f, 18.0f, std::nullopt},
        {"501 with a decimal comma", "20,5", 501, 24, 20.5f, std::nullopt, 24.0f},
        {"701 has only points per dart", "30", 701, 25, 30.0f, std::nullopt, std::nullopt},
        {"an empty label", "", 301, 9, 0.0f, 9.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        const Validation::Record_Values v =
            X01_Record_Values(QString::fromLatin1(c.pointsPerDart), c.start, c.darts);
        ASSERT_EQ(v.size(), 3u) << c.name;
        EXPECT_EQ(v[0], c.ppd) << c.name;
        EXPECT_EQ(v[1], c.out301) << c.name;
        EXPECT_EQ(v[2], c.out501) << c.name;
    }
}

} // namespace

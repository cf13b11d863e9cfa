// What a finished Shanghai game hands to the record check: the score, and the marks per whole round
// of three darts to two decimals (none under one round).
#include "games/shanghai/shanghai_files.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(ShanghaiRecordValues, ScoreAndMarksPerWholeRound) {
    struct Case {
        const char* name;
        int score, marks, darts;
        std::optional<float> mpr;
    };
    const Case cases[] = {
        {"rounds counted whole", 250, 20, 11, 6.67f},
        {"one round", 57, 3, 3, 3.0f},
        {"under one round", 40, 4, 2, std::nullopt},
        {"no darts", 0, 0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        const Validation::Record_Values v = Shanghai_Record_Values(c.score, c.marks, c.darts);
        ASSERT_EQ(v.size(), 2u) << c.name;
        EXPECT_EQ(v[0], std::optional<float>(float(c.score))) << c.name;
        EXPECT_EQ(v[1], c.mpr) << c.name;
    }
}

} // namespace

/*
 * Checks the conversions between text and numbers: reading a leading number, telling a wholly
 * numeric text from one with other characters, rounding halves to the even neighbour and printing
 * averages.
 */
#include "games/core/number_text.h"

#include <gtest/gtest.h>

using namespace number_text;

TEST(NumberText, LeadingNumberAndNumericTest) {
    struct Case {
        const char* text;
        double value;
        bool numeric;
    };
    const Case cases[] = {
        {"12", 12, true},   {" 12a", 12, false}, {"a12", 0, false}, {"-3.5", -3.5, true}, {"", 0, false},
        {"1e2", 100, true}, {" 7 ", 7, true},    {".5", 0.5, true}, {"-", 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << c.text;
        EXPECT_EQ(isNumeric(c.text), c.numeric) << c.text;
    }
}

TEST(NumberText, RoundingAndAverageFormat) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(wholePart(37.9), 37);
    struct Case {
        double value;
        const char* text;
    };
    // At least one decimal is kept and at most two: 2.999 rounds to 3.00 and loses one zero. 2.675
    // must give 2.68 although the nearest double lies just below it.
    const Case cases[] = {{20, "20.0"}, {2.5, "2.5"},          {2.333, "2.33"}, {2.675, "2.68"},
                          {0, "0.0"},   {35.785713f, "35.79"}, {2.999, "3.0"}};
    for (const auto& c : cases)
        EXPECT_EQ(formatAverage(c.value), c.text) << c.value;
    EXPECT_EQ(shortestReal(3), "3");
    EXPECT_EQ(shortestReal(-40), "-40");
    EXPECT_EQ(shortestReal(2.5), "2.5");
}

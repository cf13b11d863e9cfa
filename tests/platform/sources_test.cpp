/*
 * Checks unit and colour conversions directly, then random numbers and time through free functions
 * whose source a scoped object replaces until its block ends.
 */
#include "platform/clock_source.h"
#include "platform/random_source.h"
#include "platform/units.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Units, TwipsAndColourNumbers) {
    EXPECT_EQ(pixelsToTwips(480), 7200);
    struct Case {
        int twips;
        int pixels;
    };
    // Fifteen twips make a pixel, rounded to nearest: 7/15 is 0.47 and gives 0, 8/15 is 0.53 and
    // gives 1.
    const Case cases[] = {{7200, 480}, {15, 1}, {7, 0}, {8, 1}, {0, 0}, {-8, -1}, {720, 48}};
    for (const Case& c : cases)
        EXPECT_EQ(twipsToPixels(c.twips), c.pixels) << c.twips;

    EXPECT_EQ(colorFromNumber(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(colorFromNumber(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(colorFromNumber(int32_t(0x80C0FFC0)), QColor(0xC0, 0xFF, 0xC0)); // high byte ignored
    // Red is the low byte, so the hex pairs come out reversed.
    EXPECT_EQ(colorToNumber(QColor(0x12, 0x34, 0x56)), 0x563412);
    // Alpha is dropped.
    EXPECT_EQ(colorToNumber(QColor(255, 0, 0, 10)), 0xFF);
    for (int32_t n : {0, 0xF5F5F5, 0x7878FF, 0x123456})
        EXPECT_EQ(colorToNumber(colorFromNumber(n)), n);
}

TEST(RandomSource, DefaultStaysInRangeAndFixedSequencesRepeat) {
    Randomize();
    for (int i = 0; i < 10000; ++i) {
        const float r = Rnd();
        ASSERT_GE(r, 0.0f);
        ASSERT_LT(r, 1.0f);
    }
    {
        ScopedRandomSequence seq({0.25f, 0.99f});
        EXPECT_EQ(Rnd(), 0.25f);
        EXPECT_EQ(Rnd(), 0.99f);
        // The third draw wraps to the first value, while drawn() keeps counting.
        EXPECT_EQ(Rnd(), 0.25f);
        EXPECT_EQ(seq.source().drawn(), 3);
    }
    EXPECT_LT(Rnd(), 1.0f);
}

TEST(ClockSource, FixedClockMovesOnlyWhenAskedOrSlept) {
    const QDateTime start(QDate(2026, 3, 7), QTime(23, 59, 59));
    ScopedFixedClock clock(start);
    const qint64 t0 = monotonicMs();
    EXPECT_EQ(now(), start);
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(), 86399.0);
    // 23:59:59 plus 1.5 s is 0.5 s into the next day; monotonicMs() doesn't wrap there.
    sleepMs(1500); // passes midnight without waiting
    EXPECT_EQ(now(), start.addMSecs(1500));
    EXPECT_DOUBLE_EQ(secondsSinceMidnight(), 0.5);
    EXPECT_EQ(monotonicMs() - t0, 1500);
}

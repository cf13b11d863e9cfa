// The turn arrow steps 15 twips down at a time and jumps back to rest after 13 steps.
#include "games/core/ui/turn_arrow.h"
#include "platform/ui/twips.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

TEST(TurnArrowTest, StepsDownThenBackToRest) {
    using platform::ui::px;
    using platform::ui::twips;
    constexpr int rest = 3500;
    QLabel arrow;
    arrow.move(30, px(rest));
    int offset = 0;
    for (int step = 1; step <= 13; ++step) {
        const int before = arrow.y();
        turn_arrow::Step(arrow, offset, rest);
        EXPECT_EQ(arrow.y(), px(twips(before) + 15)) << step;
        EXPECT_EQ(arrow.x(), 30);
    }
    EXPECT_GT(arrow.y(), px(rest));
    turn_arrow::Step(arrow, offset, rest);
    EXPECT_EQ(arrow.y(), px(rest)) << "the fourteenth step is back at rest";
    EXPECT_EQ(offset, 0);
}

} // namespace

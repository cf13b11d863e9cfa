// The lists of Shanghai's panel on the settings screen: the stop list after a start is chosen.
#include "games/shanghai/shanghai_settings.h"

#include <gtest/gtest.h>

TEST(ShanghaiSettings, StopListStaysAboveTheStart) {
    struct Case {
        const char* name;
        int start, keep;
        const char* stop;
        const char* first;
        int count;
    };
    // The entries run from start + 1 to 20, so there are 20 - start of them: 15 for start 5 and
    // one for start 19. A keep of 0 stands for no stop chosen.
    const Case cases[] = {
        {"a stop above the new start survives", 5, 12, "12", "6", 15},
        {"a stop at or below the start moves to start + 1", 15, 12, "16", "16", 5},
        {"equal values move too", 12, 12, "13", "13", 8},
        {"no stop chosen yet", 1, 0, "2", "2", 19},
        {"last possible start", 19, 0, "20", "20", 1},
    };
    for (const Case& c : cases) {
        const Shanghai_Stop_Choice r = Shanghai_Stop_Choice_For(c.start, c.keep);
        EXPECT_EQ(r.stop, QString::fromLatin1(c.stop)) << c.name;
        // The size is asserted first because first() and last() need a list that is not empty.
        ASSERT_EQ(r.entries.size(), c.count) << c.name;
        EXPECT_EQ(r.entries.first(), QString::fromLatin1(c.first)) << c.name;
        EXPECT_EQ(r.entries.last(), QStringLiteral("20")) << c.name;
    }
}

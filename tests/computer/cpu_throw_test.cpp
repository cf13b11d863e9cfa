// The computer's throw: aim points, scatter with fixed random sequences, landing segment and mark
// text, Last_Throw_Ring, and the hand-off of the dart to the game screen.
#include "../support/shared_state_reset.h"
#include "cpu_test_support.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "support/shared_state_reset.h"

#include "computer/cpu_skill.h"
#include "computer/cpu_throw.h"
#include "platform/app_error.h"
#include "platform/random_source.h"

#include <gtest/gtest.h>

using namespace CPU_Player;
using cpu_test::Recording_Screen;

namespace {

// Checks the path of one throw: an aim text becomes a point, two random numbers scatter it, the
// landing point becomes ring, number and mark, and the screen, if there is one, takes the dart.
// Coordinates are twips with the board centre at (7170, 7200), and y grows downwards. Throw_At
// starts from an aim text and CPU_Turn from a point, so the ring limits can be probed from the
// centre. The aim point, zone sizes and last ring code live in the shared G_Cpu, which is why the
// fixture resets shared state around each test.
class CpuThrowTest : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Shared_State(); }
    void TearDown() override { Reset_Shared_State(); }
};

// ---------------------------------------------------------------------------------------------
// Aim points

TEST_F(CpuThrowTest, AimPointsFromTheTable) {
    struct Case {
        const char* aim;
        int x, y;
    };
    const Case cases[] = {
        {"T20", 7170, 4140}, {"S20", 7170, 3185},  {"D20", 7170, 2235}, {"T1", 8100, 4290},
        {"D11", 2205, 7200}, {"S5", 5940, 3375},   {"T6", 10230, 7200}, {"D3", 7170, 12165},
        {"S16", 3915, 9555}, {"T19", 6225, 10125}, {"D12", 4245, 3180}, {"B", 7170, 7200},
        {"SB", 7170, 7200},  {"DB", 7170, 7200},   {"Miss", 0, 0},
    };
    for (const Case& c : cases) {
        // Values that no row expects, so a point left unwritten shows up. This matters for "Miss",
        // whose expected (0, 0) could otherwise be a leftover.
        G_Cpu.CPU_Target_X = 1;
        G_Cpu.CPU_Target_Y = 2;
        Set_Target_Position(c.aim);
        EXPECT_EQ(G_Cpu.CPU_Target_X, c.x) << c.aim;
        EXPECT_EQ(G_Cpu.CPU_Target_Y, c.y) << c.aim;
    }
}

TEST_F(CpuThrowTest, UnknownAimTextKeepsThePreviousPoint) {
    // The match is exact: lower case, a leading space, a leading zero, a bare number and numbers
    // outside 1 to 20 are not recognised. Unlike "Miss", such texts leave the point alone.
    const char* texts[] = {"", "T21", "20", "t20", "X5", "S", "T01", "D0", "s5", "Bull", " T20", "miss"};
    for (const char* text : texts) {
        G_Cpu.CPU_Target_X = 1234;
        G_Cpu.CPU_Target_Y = 5678;
        Set_Target_Position(text);
        EXPECT_EQ(G_Cpu.CPU_Target_X, 1234) << '"' << text << '"';
        EXPECT_EQ(G_Cpu.CPU_Target_Y, 5678) << '"' << text << '"';
    }
}

TEST_F(CpuThrowTest, EveryAimPointScoresItsOwnTextWithTheSmallestZone) {
    // With zone 2 a dart lands within 2 twips of its aim point, so each point must lie well inside
    // the segment and ring it names.
    cpu_test::Scoped_Seed seed(7);
    Turn_Context context;
    const QStringList bulls = {"SB", "DB", "B"};
    for (int n = 1; n <= 20; ++n) {
        for (const char* ring : {"T", "S", "D"}) {
            const QString aim = QString::fromLatin1(ring) + QString::number(n);
            // Several throws for each point, so that it is tried with different angles and
            // distances from the seeded generator.
            for (int i = 0; i < 8; ++i)
                EXPECT_EQ(Throw_At(context, aim, 2, 1).mark, aim) << aim.toStdString();
        }
    }
    // The three bull texts share the centre as their aim point, so even "SB" lands in the inner
    // bull.
    for (const QString& aim : bulls)
        EXPECT_EQ(Throw_At(context, aim, 2, 1).mark, QStringLiteral("DB")) << aim.toStdString();
}

TEST_F(CpuThrowTest, FirstUnknownAimAfterStartUpIsAMiss) {
    platform::ScopedRandomSequence sequence({0.3, 0.9});
    Turn_Context context;
    // "T25" names no aim point, so the throw starts from what the reset left there. That point is
    // off the board, which gives a miss and ring code 5.
    const Throw_Result t = Throw_At(context, "T25", G_Cpu.T_Zone, 1);
    EXPECT_EQ(t.mark, QStringLiteral("Miss"));
    EXPECT_EQ(G_Cpu.Last_Throw_Ring, 5);
}

// ---------------------------------------------------------------------------------------------
// Scatter: fixed random pairs (angle, distance) and the exact landing point and mark text

TEST_F(CpuThrowTest, ScatterLandsWhereTheRandomNumbersSay) {
    struct Case {
        const char* name;
        int aim_x, aim_y, zone;
        float r1, r2;
        int x, y;
        const char* ring;
        const char* mark;
    };
    // The first number is the angle as a part of a full turn, clockwise from straight up: 0.25 is
    // right, 0.5 down, 0.75 left. The distance is half the zone times the second number, plus 1.
    // With zone 500 and 0.999 that is 250 * 0.999 + 1 = 250.75, so a dart to the right lands at x
    // = 7420.75, rounded to 7421. With zone 20000 one step of 0.0001 is one twip, which lets the
    // rows stop on either side of each ring limit.
    const Case cases[] = {
        // Aimed at T20 (7170, 4140), about 3060 twips above the centre.
        {"level 10, straight up, shortest", 7170, 4140, 500, 0.0, 0.0, 7170, 4139, "T", "T20"},
        {"level 10, straight up, farthest", 7170, 4140, 500, 0.0, 0.999, 7170, 3889, "SO", "S20"},
        {"level 10, straight down, farthest", 7170, 4140, 500, 0.5, 0.999, 7170, 4391, "SI", "S20"},
        {"level 10, to the right", 7170, 4140, 500, 0.25, 0.999, 7421, 4140, "T", "T20"},
        {"level 1, to the left onto the 12", 7170, 4140, 5000, 0.75, 0.999, 4671, 4140, "SO", "S12"},
        {"treble ring outer edge 3177", 7170, 4140, 500, 0.0, 0.464, 7170, 4023, "T", "T20"},
        {"just past the treble ring", 7170, 4140, 500, 0.0, 0.468, 7170, 4022, "SO", "S20"},
        // Half a twip goes to the even neighbour.
        {"half twip rounds down to even", 7170, 4140, 6, 0.25, 0.5, 7172, 4140, "T", "T20"},
        {"half twip rounds up to even", 7170, 4140, 10, 0.25, 0.5, 7174, 4140, "T", "T20"},
        // A zone of 0 or less is taken as 2.
        {"zone 0 acts as 2", 7170, 4140, 0, 0.0, 0.999, 7170, 4138, "T", "T20"},
        {"zone -5 acts as 2", 7170, 4140, -5, 0.5, 0.999, 7170, 4142, "T", "T20"},
        {"miss point stays a miss", 0, 0, 2, 0.6, 0.4, 0, 0, "Miss", "Miss"},
        // Ring limits of the to-scale board, straight up from the centre.
        {"bull at 180", 7170, 7200, 20000, 0.0, 0.0179, 7170, 7020, "DB", "DB"},
        {"outer bull at 181", 7170, 7200, 20000, 0.0, 0.018, 7170, 7019, "SB", "SB"},
        {"outer bull at 471", 7170, 7200, 20000, 0.0, 0.047, 7170, 6729, "SB", "SB"},
        {"inner single at 472", 7170, 7200, 20000, 0.0, 0.0471, 7170, 6728, "SI", "S20"},
        {"inner single at 2921", 7170, 7200, 20000, 0.0, 0.2920, 7170, 4279, "SI", "S20"},
        {"treble at 2922", 7170, 7200, 20000, 0.0, 0.2921, 7170, 4278, "T", "T20"},
        {"outer single at 4806", 7170, 7200, 20000, 0.0, 0.4805, 7170, 2394, "SO", "S20"},
        {"double at 4807", 7170, 7200, 20000, 0.0, 0.4806, 7170, 2393, "D", "D20"},
        {"double at 5076", 7170, 7200, 20000, 0.0, 0.5075, 7170, 2124, "D", "D20"},
        {"miss at 5077", 7170, 7200, 20000, 0.0, 0.5076, 7170, 2123, "Miss", "Miss"},
        {"straight right is the 6", 7170, 7200, 20000, 0.25, 0.4, 11171, 7200, "SO", "S6"},
        {"straight down is the 3", 7170, 7200, 20000, 0.5, 0.3, 7170, 10201, "T", "T3"},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so that the throw starts with this row's own pair, angle first.
        platform::ScopedRandomSequence sequence({c.r1, c.r2});
        Turn_Context context;
        const Throw_Result t = CPU_Turn(context, c.aim_x, c.aim_y, c.zone, 1);
        // For the miss point only ring and mark are compared; the zeros in that row do not state a
        // landing point.
        if (c.aim_x != 0) {
            EXPECT_EQ(t.x, c.x) << c.name;
            EXPECT_EQ(t.y, c.y) << c.name;
        }
        EXPECT_EQ(t.ring, QString::fromLatin1(c.ring)) << c.name;
        EXPECT_EQ(t.mark, QString::fromLatin1(c.mark)) << c.name;
    }
}

TEST_F(CpuThrowTest, FarthestDartAtTrebleTwentyByLevel) {
    // The farthest a dart can land from T20 at each level: straight up (towards the double and off
    // the board) and to the right (onto the 1 and then the 18).
    struct Case {
        int level;
        const char* up;
        const char* right;
    };
    const Case cases[] = {
        {1, "Miss", "S18"}, {2, "Miss", "S18"}, {3, "D20", "S18"}, {4, "D20", "S18"}, {5, "S20", "S1"},
        {6, "S20", "S1"},   {7, "S20", "S1"},   {8, "S20", "T1"},  {9, "S20", "T1"},  {10, "S20", "T20"},
    };
    for (const Case& c : cases) {
        cpu_test::Use_Level(c.level);
        // Two pairs for two throws: the first goes straight up, the second to the right, so the
        // throws must keep this order. At level 5, zone 3000, the distance is 1500 * 0.999 + 1 =
        // 1499.5. Added to the 3060 twips between centre and T20 this gives about 4560, still
        // short of the double ring at 4807. Level 2, zone 4500, reaches about 5309 and leaves the
        // board beyond 5076.
        platform::ScopedRandomSequence sequence({0.0f, 0.999f, 0.25f, 0.999f});
        EXPECT_EQ(Throw_At({}, "T20", G_Cpu.T_Zone, 1).mark, QString::fromLatin1(c.up))
            << "level " << c.level;
        EXPECT_EQ(Throw_At({}, "T20", G_Cpu.T_Zone, 2).mark, QString::fromLatin1(c.right))
            << "level " << c.level;
    }
}

TEST_F(CpuThrowTest, AngleIsDrawnBeforeDistance) {
    // (0.25, 0.1) throws 251 twips to the right; the other order would throw 626 twips at 36 degrees.
    platform::ScopedRandomSequence sequence({0.25, 0.1});
    Turn_Context context;
    const Throw_Result t = CPU_Turn(context, 7170, 7200, 5000, 1);
    // 2500 * 0.1 + 1 = 251 twips, added to the centre's x of 7170.
    EXPECT_EQ(t.x, 7421);
    EXPECT_EQ(t.y, 7200);
}

TEST_F(CpuThrowTest, WeakestLevelAtTrebleTwentyNeverReachesTheBull) {
    // A 5000 zone lands up to 2501 twips from T20; the outer bull's edge lies 2589 twips away.
    cpu_test::Scoped_Seed seed(2024);
    Turn_Context context;
    // Seen from the centre, a circle of 2501 twips around T20 spans at most about 55 degrees to
    // each side. Segments are 18 degrees wide and the 20 takes the first 9, so the third neighbour
    // on each side, the 4 and the 9, is the last one touched.
    const QList<int> reachable = {20, 1, 18, 4, 5, 12, 9};
    for (int i = 0; i < 20000; ++i) {
        const Throw_Result t = Throw_At(context, "T20", 5000, 1);
        // Fatal checks end the test at the first stray dart instead of repeating the failure
        // through thousands of throws.
        ASSERT_NE(t.ring, QStringLiteral("DB"));
        ASSERT_NE(t.ring, QStringLiteral("SB"));
        // Darts over the top of the board are expected here, as 3060 + 2501 is more than 5076, so
        // the number is checked only for darts that hit.
        if (t.ring != u"Miss") {
            ASSERT_TRUE(reachable.contains(t.number)) << t.mark.toStdString();
        }
    }
}

TEST_F(CpuThrowTest, BestLevelStaysWithinAQuarterZone) {
    cpu_test::Scoped_Seed seed(99);
    Turn_Context context;
    bool single_seen = false;
    for (int i = 0; i < 5000; ++i) {
        const Throw_Result t = Throw_At(context, "T20", 500, 1);
        const double dx = t.x - 7170.0, dy = t.y - 4140.0;
        // Half of 500 plus 1 gives at most 251 twips. Rounding x and y to whole twips can add up
        // to about 0.7, which the limit of 252 covers.
        ASSERT_LE(dx * dx + dy * dy, 252.0 * 252.0);
        // 251 twips sideways at 3060 from the centre is under 5 degrees, inside the 9 degrees that
        // the 20 has on each side.
        ASSERT_EQ(t.number, 20);
        single_seen = single_seen || t.mark == u"S20";
    }
    // T20 lies 3060 twips out in a ring from 2922 to 3177, so 118 twips outwards or 139 inwards
    // already make a single. Without one in 5000 throws the scatter would be too narrow.
    EXPECT_TRUE(single_seen) << "the treble ring is only 255 twips deep";
}

// ---------------------------------------------------------------------------------------------
// Last_Throw_Ring

TEST_F(CpuThrowTest, LastThrowRingByRing) {
    struct Case {
        const char* ring;
        int code;
    };
    // Both bulls and a miss share code 5, so the code alone cannot tell them apart.
    const Case cases[] = {{"D", 1}, {"T", 2}, {"SI", 3}, {"SO", 4}, {"DB", 5}, {"SB", 5}, {"Miss", 5}};
    for (const Case& c : cases)
        EXPECT_EQ(Ring_Number(c.ring), c.code) << c.ring;

    // Through a throw: the double ring straight up from the centre.
    platform::ScopedRandomSequence sequence({0.0, 0.49});
    Turn_Context context;
    // 10000 * 0.49 + 1 = 4901 twips from the centre, between the double ring's limits 4807 and
    // 5076.
    CPU_Turn(context, 7170, 7200, 20000, 1);
    EXPECT_EQ(G_Cpu.Last_Throw_Ring, 1);
}

// ---------------------------------------------------------------------------------------------
// Hand-off to the game screens

TEST_F(CpuThrowTest, TheScreenTakesEachDartWithTheAimsCount) {
    Recording_Screen screen;
    platform::ScopedRandomSequence sequence({0.0, 0.0});
    // The context holds a pointer, so the screen has to outlive it.
    Turn_Context context{&screen};
    const Throw_Result t = CPU_Turn(context, 7170, 4140, 500, 2);
    // A distance number of 0 still moves the dart 1 twip, hence 4139 and not 4140. The dart count
    // reaches the screen unchanged.
    EXPECT_EQ(screen.calls, QStringList{"dart 2 T20 7170 4139"});
    EXPECT_EQ(t.ring, QStringLiteral("T"));
    EXPECT_EQ(t.number, 20);
    EXPECT_TRUE(t.delivered);
}

TEST_F(CpuThrowTest, WithoutAScreenTheDartIsOnlyComputed) {
    platform::ScopedRandomSequence sequence({0.0, 0.0});
    // An empty context has no screen, yet the mark is returned and the ring code is stored, here 2
    // for the treble.
    const Throw_Result t = CPU_Turn(Turn_Context{}, 7170, 4140, 500, 1);
    EXPECT_EQ(t.mark, QStringLiteral("T20"));
    EXPECT_EQ(G_Cpu.Last_Throw_Ring, 2);
}

TEST_F(CpuThrowTest, ThrowLeavesCurrentGameAlone) {
    G_Game.Current_Game = QStringLiteral("  Cricket");
    Recording_Screen screen;
    platform::ScopedRandomSequence sequence({0.0, 0.0});
    Turn_Context context{&screen};
    CPU_Turn(context, 7170, 4140, 500, 1);
    // The two leading spaces must survive as well, so trimming the shared name during a throw
    // would be noticed.
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  Cricket"));
}

TEST_F(CpuThrowTest, BaseballRunsByTargetAndRing) {
    struct Case {
        const char* target;
        const char* ring;
        int number;
        int runs;
    };
    // A single, double or treble brings 1, 2 or 3 runs, but only on the target number: a treble 16
    // against target 7 brings none. For target "B" only the bull rings count, 1 for "SB" and 2 for
    // "DB", whatever number comes with them. An empty target brings no runs.
    const Case cases[] = {
        {"7", "SI", 7, 1},  {"7", "SO", 7, 1}, {"7", "D", 7, 2},    {"7", "T", 7, 3},
        {"7", "T", 16, 0},  {"7", "DB", 7, 0}, {"7", "Miss", 7, 0}, {"B", "SB", 3, 1},
        {"B", "DB", 20, 2}, {"B", "T", 20, 0}, {"", "T", 20, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Baseball_Runs(c.target, c.ring, c.number), c.runs) << c.target << " " << c.ring << c.number;
}

TEST_F(CpuThrowTest, FailureIsReportedAndEndsTheDart) {
    Recording_Screen screen;
    screen.fail_delivery = true;
    platform::ScopedRandomSequence sequence({0.0, 0.0});
    Turn_Context context{&screen};
    CPU_Turn(context, 7170, 4140, 500, 1);
    // The screen logs the dart before it throws, so the dart comes first and the report second.
    // The exception does not leave CPU_Turn, and one without a number of its own is reported as 0.
    EXPECT_EQ(screen.calls,
              (QStringList{"dart 1 T20 7170 4139", "error CPU_Turn in CPU_Player 0 board gone"}));
    EXPECT_EQ(G_Cpu.Last_Throw_Ring, 2) << "what was written before the failure stays";
}

TEST_F(CpuThrowTest, ApplicationErrorKeepsItsNumber) {
    // Replaces the recording hand-off, so no dart line is logged and the error report is the
    // single entry.
    struct Failing : Recording_Screen {
        void Take_Computer_Dart(const Throw_Result&, int) override {
            throw AppError(340, QStringLiteral("frm01"),
                           QStringLiteral("Control array element does not exist"));
        }
    } screen;
    platform::ScopedRandomSequence sequence({0.0, 0.0});
    Turn_Context context{&screen};
    CPU_Turn(context, 7170, 4140, 500, 1);
    // The number 340 is passed on in place of 0, while the "frm01" given with it does not appear
    // in the report.
    EXPECT_EQ(screen.calls,
              QStringList{"error CPU_Turn in CPU_Player 340 Control array element does not exist"});
}

} // namespace

// The aim routines of '01, Around The Clock, Golf, Shanghai, Pint Battle and Baseball: what each
// dart aims at with which zone, and whole turns thrown with fixed random numbers.
#include "../support/shared_state_reset.h"
#include "cpu_test_support.h"
#include "games/golf/golf_shared_state.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "support/shared_state_reset.h"

#include "games/around_the_clock/atc_aim.h"
#include "games/baseball/baseball_aim.h"
#include "games/golf/golf_aim.h"
#include "games/pint_battle/pint_aim.h"
#include "games/shanghai/shanghai_aim.h"
#include "games/x01/x01_aim.h"
#include "platform/random_source.h"

#include <gtest/gtest.h>

#include <optional>

using namespace CPU_Player;
using cpu_test::Recording_Screen;

namespace {

// Four different values, so a zone picked for the wrong ring shows up in the compared text.
constexpr int kD = 1100, kS = 1200, kT = 1300, kB = 1400;

// The aim routines take their zones from the shared G_Cpu, not from an argument, so the fixture
// loads it before each test. SetUp resets first and fills the zones after, and TearDown resets
// again so that no test relies on what another left behind.
class CpuAimTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Shared_State();
        G_Cpu.D_Zone = kD;
        G_Cpu.S_Zone = kS;
        G_Cpu.T_Zone = kT;
        G_Cpu.B_Zone = kB;
    }
    void TearDown() override { Reset_Shared_State(); }
};

// "-" stands for no dart.
std::string Describe(const std::optional<Aim>& aim) {
    return aim ? aim->text.toStdString() + "/" + std::to_string(aim->zone) : std::string("-");
}

// Builds the expected text in the same form as the overload above, so T20 with the treble zone
// reads "T20/1300" on both sides and one comparison covers target and zone.
std::string Describe(const QString& text, int zone) {
    return text.toStdString() + "/" + std::to_string(zone);
}

// ---------------------------------------------------------------------------------------------
// '01

TEST_F(CpuAimTest, X01ZoneByFirstLetter) {
    struct Case {
        const char* target;
        std::string expected;
    };
    // The first letter picks the zone, except that both bulls take the bull zone: DB gives 1400,
    // not the 1100 of D16. The match is case-sensitive, and a bare number, a bare B or an empty
    // target gives no aim.
    const Case cases[] = {
        {"T20", Describe("T20", kT)},
        {"T17", Describe("T17", kT)},
        {"S20", Describe("S20", kS)},
        {"S7", Describe("S7", kS)},
        {"SB", Describe("SB", kB)},
        {"D16", Describe("D16", kD)},
        {"D1", Describe("D1", kD)},
        {"DB", Describe("DB", kB)},
        {"Miss", Describe("Miss", 2)},
        {"t20", "-"},
        {"20", "-"},
        {"B", "-"},
        {"", "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(x01_Aim(c.target)), c.expected) << '"' << c.target << '"';
}

TEST_F(CpuAimTest, X01CheckoutDartsLandAsAimed) {
    // (0, 0) throws 1 twip straight up from the aim point; the outer bull aim is the centre.
    struct Case {
        const char* target;
        float r1, r2;
        const char* mark;
    };
    // The first draw is the direction as a fraction of a full turn from straight up, the second
    // the distance as a fraction of half the zone, plus 1 twip. For D20 that is half a turn,
    // straight down towards the centre, and 0.9 * 550 + 1 = 496. For SB, 0.5 * 700 + 1 = 351 twips
    // leaves the inner bull, while 1 twip stays in it.
    const Case cases[] = {
        {"T20", 0, 0, "T20"},         {"T19", 0, 0, "T19"}, {"D16", 0, 0, "D16"}, {"D8", 0, 0, "D8"},
        {"DB", 0, 0, "DB"},           {"S7", 0, 0, "S7"},   {"SB", 0, 0, "DB"},   {"SB", 0, 0.5f, "SB"},
        {"D20", 0.5f, 0.9f, "S20"}, // short of the double by 496 twips
        {"Miss", 0.3f, 0.9f, "Miss"},
    };
    for (const Case& c : cases) {
        Recording_Screen screen;
        platform::ScopedRandomSequence sequence({c.r1, c.r2});
        const auto t = x01_AI({&screen}, 3, c.target);
        // Has to be an ASSERT, because the lines below dereference the result.
        ASSERT_TRUE(t) << c.target;
        EXPECT_EQ(t->mark, QString::fromLatin1(c.mark)) << c.target;
        // The expected call is built from the returned throw, so the screen must get the same mark
        // and coordinates as the caller.
        EXPECT_EQ(screen.calls,
                  QStringList{QStringLiteral("dart 3 %1 %2 %3").arg(c.mark).arg(t->x).arg(t->y)})
            << c.target;
    }
}

TEST_F(CpuAimTest, X01TargetWithAnotherFirstLetterThrowsNothing) {
    Recording_Screen screen;
    // Marker values: a rejected target must leave the last aim point alone, and must be turned
    // down before a random number is drawn, so that later throws keep their place in the sequence.
    G_Cpu.CPU_Target_X = 11;
    G_Cpu.CPU_Target_Y = 22;
    platform::ScopedRandomSequence sequence({0.1f, 0.2f});
    EXPECT_FALSE(x01_AI({&screen}, 1, "t20"));
    EXPECT_TRUE(screen.calls.isEmpty());
    EXPECT_EQ(sequence.source().drawn(), 0);
    EXPECT_EQ(G_Cpu.CPU_Target_X, 11);
    EXPECT_EQ(G_Cpu.CPU_Target_Y, 22);
}

// ---------------------------------------------------------------------------------------------
// Around The Clock, Shanghai, Pint Battle

TEST_F(CpuAimTest, AtcAimsAtTheSingleOfItsTarget) {
    EXPECT_EQ(Describe(ATC_Aim("1")), Describe("S1", kS));
    EXPECT_EQ(Describe(ATC_Aim("20")), Describe("S20", kS));
    EXPECT_EQ(Describe(ATC_Aim("B")), Describe("SB", kB));
}

TEST_F(CpuAimTest, AtcEachDartAimsAtTheTargetAsItThenStands) {
    Recording_Screen screen;
    // Two draws per dart, used in order. The last pair moves the bull dart 351 twips up from the
    // centre at y 7200 to 6849, which makes it SB; with 0, 0 it would be DB.
    platform::ScopedRandomSequence sequence({0, 0, 0, 0, 0, 0.5f});
    const Turn_Context context{&screen};
    EXPECT_EQ(ATC_AI(context, 1, "3")->mark, QStringLiteral("S3"));
    EXPECT_EQ(ATC_AI(context, 2, "4")->mark, QStringLiteral("S4"));
    EXPECT_EQ(ATC_AI(context, 3, "B")->mark, QStringLiteral("SB"));
    EXPECT_EQ(screen.calls,
              (QStringList{"dart 1 S3 7170 11219", "dart 2 S4 10425 4814", "dart 3 SB 7170 6849"}));
}

TEST_F(CpuAimTest, ShanghaiThrowsDoubleTrebleSingle) {
    struct Case {
        int dart;
        std::string expected;
    };
    // The dart number alone picks the ring; numbers outside 1 to 3 give no aim.
    const Case cases[] = {
        {1, Describe("D5", kD)}, {2, Describe("T5", kT)}, {3, Describe("S5", kS)}, {4, "-"}, {0, "-"}};
    for (const Case& c : cases)
        EXPECT_EQ(Describe(Shanghai_Aim(5, c.dart)), c.expected) << "dart " << c.dart;

    Recording_Screen screen;
    // Two zeros serve all three darts, six draws in total, so each dart lands 1 twip above its aim
    // point. The single is aimed halfway between double and treble: y 3374 lies midway between
    // 2474 and 4274.
    platform::ScopedRandomSequence sequence({0, 0});
    const Turn_Context context{&screen};
    for (int dart = 1; dart <= 3; ++dart)
        Shanghai_AI(context, 5, dart);
    EXPECT_EQ(screen.calls,
              (QStringList{"dart 1 D5 5655 2474", "dart 2 T5 6225 4274", "dart 3 S5 5940 3374"}));
}

TEST_F(CpuAimTest, PintBattleAimsAtTheNumberDrawnForTheDart) {
    EXPECT_EQ(Describe(PintBattle_Aim("17")), Describe("S17", kS));
    Recording_Screen screen;
    platform::ScopedRandomSequence sequence({0, 0});
    const Turn_Context context{&screen};
    PintBattle_AI(context, 1, "9");
    PintBattle_AI(context, 2, "9");
    EXPECT_EQ(screen.calls, (QStringList{"dart 1 S9 3900 4859", "dart 2 S9 3900 4859"}));
}

// ---------------------------------------------------------------------------------------------
// Golf

TEST_F(CpuAimTest, GolfAimsByDartAndTheLastRing) {
    struct Case {
        int dart;
        int last_ring;
        std::string expected;
    };
    // Dart 1 ignores the last ring. Dart 2 is thrown only after ring 4 or 5 and dart 3 only after
    // ring 5, so ring 4 still allows a second dart but not a third.
    const Case cases[] = {
        {1, 0, Describe("D7", kD)},
        {1, 5, Describe("D7", kD)},
        {2, 1, "-"},
        {2, 2, "-"},
        {2, 3, "-"},
        {2, 4, Describe("T7", kT)},
        {2, 5, Describe("T7", kT)},
        {3, 1, "-"},
        {3, 4, "-"},
        {3, 5, Describe("S7", kS)},
        {4, 5, "-"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(Golf_Aim(7, c.dart, c.last_ring)), c.expected)
            << "dart " << c.dart << " after ring " << c.last_ring;
}

TEST_F(CpuAimTest, GolfThrowsUntilARingEndsTheHole) {
    // All zones 2000, hole 7. Toward the centre by 600 twips from the double gives the outer single.
    // The screen here keeps every ring as thrown (the Golf screen's own counting of other numbers is
    // in its tests).
    struct Case {
        const char* name;
        std::vector<float> randoms;
        QStringList marks; // the darts the screen receives
    };
    const Case cases[] = {
        {"double with dart 1 ends the hole", {0, 0}, {"D7"}},
        {"outer single then treble", {0.1f, 0.599f, 0, 0}, {"S7", "T7"}},
    };
    for (const Case& c : cases) {
        // Replaces the fixture's zones: half of 2000 times 0.599, plus 1, gives the 600 twips. The
        // direction 0.1 is 36 degrees, which points from the 7 back to the centre.
        G_Cpu.D_Zone = G_Cpu.S_Zone = G_Cpu.T_Zone = G_Cpu.B_Zone = 2000;
        G_Golf.Golf_Hole = 7;
        // A 5 would let darts 2 and 3 through, so the first case passes only if dart 1 overwrites
        // it with its own ring.
        G_Cpu.Last_Throw_Ring = 5; // left over from the hole before
        Recording_Screen screen;
        platform::ScopedRandomSequence sequence(c.randoms);
        const Turn_Context context{&screen};
        QStringList thrown;
        // All three darts are offered; one that is refused returns nothing and leaves no mark.
        for (int dart = 1; dart <= 3; ++dart)
            if (const auto t = Golf_AI(context, G_Golf.Golf_Hole, dart)) thrown << t->mark;
        EXPECT_EQ(thrown, c.marks) << c.name;
        EXPECT_EQ(screen.calls.size(), c.marks.size()) << c.name;
    }
}

// ---------------------------------------------------------------------------------------------
// Baseball

TEST_F(CpuAimTest, BaseballAimsByInningTarget) {
    struct Case {
        const char* target;
        int dart;
        std::string expected;
    };
    // The bull is aimed at as plain "B" with every dart. Of the numbers here, 7 gets singles
    // throughout, while 16 and 20 get a treble with dart 1 and singles after it.
    const Case cases[] = {
        {"B", 1, Describe("B", kB)},    {"B", 3, Describe("B", kB)},    {"7", 1, Describe("S7", kS)},
        {"7", 2, Describe("S7", kS)},   {"16", 1, Describe("T16", kT)}, {"16", 2, Describe("S16", kS)},
        {"16", 3, Describe("S16", kS)}, {"20", 1, Describe("T20", kT)}, {"19", 3, Describe("S19", kS)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Describe(Baseball_Aim(c.target, c.dart)), c.expected) << c.target << " dart " << c.dart;
}

TEST_F(CpuAimTest, BaseballTurnAimsAtTheInningsTarget) {
    // The target is the trimmed caption of the screen's inning label (the Baseball screen adds the
    // runs; its tests hold that).
    struct Case {
        const char* name;
        QStringList innings;
        int inning;
        QStringList marks; // dart 1 to 3
    };
    // The inning is a position on the page shown, counted from 1, not the number to hit: inning 2
    // of the page starting at 10 reads " 11 ", which is trimmed to 11 and gives T11 first.
    const Case cases[] = {
        {"seventh inning of the first page: singles of 7",
         {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
         7,
         {"S7", "S7", "S7"}},
        {"bull inning: three bulls",
         {"10", "11", "12", "13", "14", "15", "19", "20", "B"},
         9,
         {"DB", "DB", "DB"}},
        {"treble then singles",
         {"10", " 11 ", "12", "13", "14", "15", "16", "17", "18"},
         2,
         {"T11", "S11", "S11"}},
    };
    for (const Case& c : cases) {
        Recording_Screen screen;
        screen.innings = c.innings;
        platform::ScopedRandomSequence sequence({0, 0});
        const Turn_Context context{&screen};
        QStringList thrown;
        for (int dart = 1; dart <= 3; ++dart)
            if (const auto t = Baseball_AI(context, c.inning, dart)) thrown << t->mark;
        EXPECT_EQ(thrown, c.marks) << c.name;
        EXPECT_EQ(screen.calls.size(), 3) << c.name;
    }
}

TEST_F(CpuAimTest, AimFailureIsReportedWithTheRoutinesName) {
    // Only the caption lookup is replaced, so the inherited recording still logs the error call.
    // The exception must stay inside Baseball_AI: the caller gets an empty result, and the error
    // is the only call, with no dart beside it.
    struct Failing : Recording_Screen {
        QString Inning_Caption(int) override { throw std::runtime_error("no inning label"); }
    } screen;
    platform::ScopedRandomSequence sequence({0, 0});
    EXPECT_FALSE(Baseball_AI({&screen}, 4, 1));
    EXPECT_EQ(screen.calls, QStringList{"error Baseball_AI in CPU_Player 0 no inning label"});
}

} // namespace

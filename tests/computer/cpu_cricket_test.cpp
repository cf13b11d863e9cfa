// The computer's Cricket aim: the choice of number and single or treble, the projected marks and
// score of the working copy, and whole turns thrown with exact darts.
#include "../support/shared_state_reset.h"
#include "cpu_test_support.h"
#include "store/state_computer.h"
#include "store/state_game.h"
#include "support/shared_state_reset.h"

#include "games/cricket/cricket_aim.h"
#include "platform/random_source.h"

#include <gtest/gtest.h>

using namespace CPU_Player;
using cpu_test::Recording_Screen;

namespace {

// Checks how the computer plans Cricket, first through tables for the single functions and then
// through turns of three darts. The shared Forecast() links them: it holds both players' working
// copies and the projected score, a dart that lands updates it, and the next dart is chosen from
// the result. Targets keep one fixed order, so index 0 is the 20, index 5 the 15 and index 6 the
// bull. Since these values are shared, the fixture resets them before and after each test, and the
// turn fixture sets its zone sizes only after that reset.
class CpuCricketTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Reset_Shared_State();
        Forecast() = {};
    }
    void TearDown() override { Reset_Shared_State(); }
};

// A copy from one letter per target 20, 19, 18, 17, 16, 15, bull: "." Empty, "s" Single, "d" Double,
// "C" Closed, "S" SingleClosed, "D" DoubleClosed.
Cricket_Copy Copy(const char* code) {
    // The text must have at least seven characters, because the loop reads seven without looking
    // for its end. A letter without a case of its own becomes Empty, and entries past the bull
    // keep their initial value. For example, "CsD...." gives Closed, Single, DoubleClosed and then
    // Empty four times.
    Cricket_Copy copy{};
    for (int i = 0; i < 7; ++i) {
        switch (code[i]) {
        case 's':
            copy[i] = "Single";
            break;
        case 'd':
            copy[i] = "Double";
            break;
        case 'C':
            copy[i] = "Closed";
            break;
        case 'S':
            copy[i] = "SingleClosed";
            break;
        case 'D':
            copy[i] = "DoubleClosed";
            break;
        default:
            copy[i] = "Empty";
            break;
        }
    }
    return copy;
}

// The ending of the text decides, so a plain "Double" is still open. Empty text counts as open
// too.
TEST_F(CpuCricketTest, ClosedMeansEndingInClosed) {
    EXPECT_TRUE(Is_Cricket_Closed("Closed"));
    EXPECT_TRUE(Is_Cricket_Closed("SingleClosed"));
    EXPECT_TRUE(Is_Cricket_Closed("DoubleClosed"));
    EXPECT_FALSE(Is_Cricket_Closed("Double"));
    EXPECT_FALSE(Is_Cricket_Closed("Empty"));
    EXPECT_FALSE(Is_Cricket_Closed(""));
}

// The cases fix an order of preference. Behind means a projected score strictly below the
// opponent's. Then the first number the opponent has closed and the computer has not is defended,
// next comes scoring on an owned number the opponent still has open, and last the first number
// open for both. When level or ahead, the first number open in the computer's own copy is filled.
TEST_F(CpuCricketTest, ChoiceOfTarget) {
    struct Case {
        const char* name;
        const char* own;
        const char* opponent;
        int projected, opponent_score, dart;
        const char* aim; // "-": no dart
    };
    // Worked example for "defend the first number in board order": own "C......" against "CC.C..."
    // at 0 to 20. The 20 is closed by both, while the 19 and 17 are closed by the opponent alone.
    // The 19 comes first, it is dart 1 and the computer has no mark there, so the aim is T19. A
    // later dart or an existing mark would turn the treble into a single.
    const Case cases[] = {
        {"level start aims at the single 20", ".......", ".......", 0, 0, 1, "S20"},
        {"level, 20 closed in the copy: single 19", "C......", ".......", 0, 0, 2, "S19"},
        {"level with an owned number still fills the next", "C......", "C......", 40, 40, 1, "S19"},
        {"behind, defend 20 with the treble on dart 1", ".......", "C......", 0, 20, 1, "T20"},
        {"behind, defend 20 with the single on dart 2", ".......", "C......", 0, 20, 2, "S20"},
        {"behind, defend 20 with the single when marked", "s......", "C......", 0, 20, 1, "S20"},
        {"behind, a closed variant counts as closed", ".......", "D......", 0, 20, 1, "T20"},
        {"behind, defend the first number in board order", "C......", "CC.C...", 0, 20, 1, "T19"},
        {"behind, the bull is defended with the bull", "CCCCCC.", "......C", 0, 20, 1, "B"},
        {"behind, nothing to defend: score on an owned number", "C.C....", "C......", 0, 20, 1, "S18"},
        {"behind, all owned numbers shut: first open for both", "C......", "C......", 0, 20, 1, "S19"},
        {"behind, everything closed by the computer: score", "CCCCCCC", "CCC....", 10, 20, 1, "S17"},
        {"behind, everything closed by both: no dart", "CCSCDCC", "CCCCCCS", 10, 20, 1, "-"},
        {"ahead with everything closed: no dart", "CCCCCCC", "C......", 50, 20, 1, "-"},
        {"ahead, only the bull open", "CCCCCC.", ".......", 50, 20, 1, "B"},
        {"level is not behind: no treble", ".......", "C......", 20, 20, 1, "S20"},
    };
    for (const Case& c : cases) {
        const auto choice =
            Cricket_Target_Choice(Copy(c.own), Copy(c.opponent), c.projected, c.opponent_score, c.dart);
        // An empty choice means no dart is thrown, and "-" stands for it so that both outcomes
        // compare as text.
        const QString aim = choice ? Cricket_Aim_Text(choice->index, choice->letter) : QStringLiteral("-");
        EXPECT_EQ(aim, QString::fromLatin1(c.aim)) << c.name;
    }
}

TEST_F(CpuCricketTest, ProjectedMarksAndPoints) {
    struct Case {
        const char* name;
        const char* own_before;
        const char* opponent;
        const char* aim;
        const char* mark;
        const char* own_after;
        int points;
    };
    // A number needs three marks to close, and marks beyond the third score its value while the
    // opponent has it open. Double plus treble on the 18 makes five marks, two of them extra, so
    // 36 points. The bull counts 25 a mark: Double plus "DB" is four marks and scores 25. A mark
    // on another number than the aim changes neither marks nor score.
    const Case cases[] = {
        {"empty + single", "Empty", "Empty", "S20", "S20", "Single", 0},
        {"empty + double", "Empty", "Empty", "S20", "D20", "Double", 0},
        {"empty + treble", "Empty", "Empty", "T20", "T20", "Closed", 0},
        {"single + single", "Single", "Empty", "S19", "S19", "Double", 0},
        {"single + double", "Single", "Empty", "S19", "D19", "Closed", 0},
        {"single + treble", "Single", "Empty", "S19", "T19", "Closed", 19},
        {"double + single", "Double", "Empty", "S18", "S18", "Closed", 0},
        {"double + double", "Double", "Empty", "S18", "D18", "Closed", 18},
        {"double + treble", "Double", "Empty", "T18", "T18", "Closed", 36},
        {"closed + single", "Closed", "Double", "S17", "S17", "Closed", 17},
        {"closed + double", "Closed", "Double", "S17", "D17", "Closed", 34},
        {"closed + treble", "Closed", "Single", "S17", "T17", "Closed", 51},
        {"single-closed scores while the opponent is open", "SingleClosed", "Empty", "S16", "S16",
         "SingleClosed", 16},
        {"single-closed scores nothing once the opponent closed", "SingleClosed", "Closed", "S16", "S16",
         "SingleClosed", 0},
        {"extra marks score nothing on a number the opponent closed", "Double", "DoubleClosed", "T15", "T15",
         "Closed", 0},
        {"outer bull marks the bull", "Empty", "Empty", "B", "SB", "Single", 0},
        {"bull closes and scores 25", "Double", "Empty", "B", "DB", "Closed", 25},
        {"bull on a closed bull scores 50", "Closed", "Empty", "B", "DB", "Closed", 50},
        {"outer bull on a closed bull scores 25", "Closed", "Single", "B", "SB", "Closed", 25},
        {"another number changes nothing", "Empty", "Empty", "T17", "S7", "Empty", 0},
        {"a neighbour changes nothing", "Closed", "Empty", "S20", "T1", "Closed", 0},
        {"a miss changes nothing", "Single", "Empty", "S20", "Miss", "Single", 0},
        {"a bull on a number aim changes nothing", "Single", "Empty", "S20", "DB", "Single", 0},
        {"a failed dart changes nothing", "Single", "Empty", "S20", "", "Single", 0},
    };
    for (const Case& c : cases) {
        const QString aim = QString::fromLatin1(c.aim);
        // Turns the aim into its place in the copy: "S20" gives 20 - 20 = 0, "T15" gives 5, and
        // the bull has no number to subtract, so it is set to 6.
        const int index = aim == u"B" ? 6 : 20 - aim.mid(1).toInt();
        Cricket_Copy own{};
        Cricket_Copy opponent{};
        own[index] = c.own_before;
        opponent[index] = c.opponent;
        // Set again for each case, since the update adds to the shared score. Starting from 100
        // rather than 0 shows that points are added and do not replace the score.
        Forecast().CPU_Projected_Score = 100;
        Update_Cricket_Marks(own, opponent, aim, c.mark, index);
        EXPECT_EQ(own[index], QString::fromLatin1(c.own_after)) << c.name;
        EXPECT_EQ(Forecast().CPU_Projected_Score, 100 + c.points) << c.name;
        EXPECT_EQ(opponent[index], QString::fromLatin1(c.opponent))
            << c.name << ": the opponent's copy is never changed";
    }
}

TEST_F(CpuCricketTest, TurnStartsFromTheRealGame) {
    Cricket_Copy p1 = Copy("CsD....");
    Cricket_Copy p2 = Copy("......C");
    // Index 8 lies past the seven targets. The forecast was emptied in SetUp, so text found there
    // afterwards could only come from this turn's start.
    p1[8] = "not a target";
    // The score arrives as caption text, and the spaces around the 37 must not disturb the
    // reading.
    Begin_Cricket_Turn(p1, p2, " 37 ");
    EXPECT_EQ(Forecast().CPU_Copy_P1[0], QStringLiteral("Closed"));
    EXPECT_EQ(Forecast().CPU_Copy_P1[2], QStringLiteral("DoubleClosed"));
    EXPECT_EQ(Forecast().CPU_Copy_P2[6], QStringLiteral("Closed"));
    EXPECT_EQ(Forecast().CPU_Copy_P1[8], QString()) << "only targets 0 to 6 are copied";
    EXPECT_EQ(Forecast().CPU_Projected_Score, 37);

    struct Case {
        const char* caption;
        int value;
    };
    // Halves go to the even neighbour, so 12.5 becomes 12 but 13.5 becomes 14. An empty caption
    // reads as 0.
    const Case cases[] = {{"0", 0}, {"", 0}, {"12.5", 12}, {"13.5", 14}, {"120", 120}};
    for (const Case& c : cases)
        EXPECT_EQ(Score_Label_Value(c.caption), c.value) << '"' << c.caption << '"';
}

// Whole turns with zone 2 everywhere: every dart lands on its aim (the bull aim scores "DB").
class CpuCricketTurnTest : public CpuCricketTest {
  protected:
    void SetUp() override {
        // Must run first, because the reset inside it would otherwise come after the zones are
        // set.
        CpuCricketTest::SetUp();
        G_Cpu.D_Zone = G_Cpu.S_Zone = G_Cpu.T_Zone = G_Cpu.B_Zone = 2;
    }
    // Plays darts 1 to 3 in order against a fixed opponent score and returns their marks, with "-"
    // where no dart was thrown. The forecast is not reset between darts, so each choice sees what
    // the earlier ones changed. With zone 2 the random values shift a dart by less than its
    // segment allows, so they do not affect the marks.
    QStringList Turn(int opponent_score) {
        platform::ScopedRandomSequence sequence({0.4f, 0.3f});
        QStringList marks;
        for (int dart = 1; dart <= 3; ++dart) {
            const auto t = Cricket_AI({&screen}, dart, opponent_score);
            marks << (t ? t->mark : QStringLiteral("-"));
        }
        return marks;
    }
    Recording_Screen screen;
};

TEST_F(CpuCricketTurnTest, LevelStartClosesTheTwentyWithSingles) {
    G_Game.Current_Player = 1;
    Forecast().CPU_Copy_P1 = Copy(".......");
    Forecast().CPU_Copy_P2 = Copy(".......");
    // The 20 goes from Empty to Single, Double and Closed. Exactly three marks leave none over, so
    // the score stays 0.
    EXPECT_EQ(Turn(0), (QStringList{"S20", "S20", "S20"}));
    EXPECT_EQ(Forecast().CPU_Copy_P1, Copy("C......"));
    EXPECT_EQ(Forecast().CPU_Projected_Score, 0);
    ASSERT_EQ(screen.calls.size(), 3);
    // Only the start is compared, as the landing point follows. The space after S20 makes sure the
    // mark ends there.
    EXPECT_TRUE(screen.calls[2].startsWith(QStringLiteral("dart 3 S20 "))) << screen.calls[2].toStdString();
}

TEST_F(CpuCricketTurnTest, BehindAsPlayerTwoDefendsThenMovesOn) {
    // For player 2 the roles swap: the second copy is the computer's own and the first is the
    // opponent's.
    G_Game.Current_Player = 2;
    Forecast().CPU_Copy_P1 = Copy("C......");
    Forecast().CPU_Copy_P2 = Copy(".......");
    Forecast().CPU_Projected_Score = 0;
    // The treble closes the 20 without an extra mark, so the score stays 0 against 40. Both now
    // have the 20 closed, nothing is left to defend or score on, and the next two darts go to the
    // 19, the first number open for both.
    EXPECT_EQ(Turn(40), (QStringList{"T20", "S19", "S19"}));
    EXPECT_EQ(Forecast().CPU_Copy_P2, Copy("Cd....."));
    EXPECT_EQ(Forecast().CPU_Copy_P1, Copy("C......"));
}

TEST_F(CpuCricketTurnTest, ProjectedScorePlansTheNextDart) {
    // Behind by 40 with the 20 owned: two singles on the 20 bring it level, so the third dart goes
    // back to filling the 19.
    G_Game.Current_Player = 1;
    Forecast().CPU_Copy_P1 = Copy("C......");
    Forecast().CPU_Copy_P2 = Copy(".......");
    // The score runs 10, 30, 50 against 50, and level no longer counts as behind.
    Forecast().CPU_Projected_Score = 10;
    EXPECT_EQ(Turn(50), (QStringList{"S20", "S20", "S19"}));
    EXPECT_EQ(Forecast().CPU_Projected_Score, 50);
    EXPECT_EQ(Forecast().CPU_Copy_P1, Copy("Cs....."));
}

TEST_F(CpuCricketTurnTest, LeadingWithEverythingClosedThrowsNothing) {
    G_Game.Current_Player = 1;
    Forecast().CPU_Copy_P1 = Copy("CCCCCCC");
    Forecast().CPU_Copy_P2 = Copy(".......");
    Forecast().CPU_Projected_Score = 80;
    EXPECT_EQ(Turn(0), (QStringList{"-", "-", "-"}));
    // No choice also means no hand-off, so the screen sees neither a dart nor an error.
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(CpuCricketTurnTest, OnlyPlayersOneAndTwoThrow) {
    // Values on either side of the two valid players. The emptied forecast has no closed number,
    // so it is the player number that keeps the darts back.
    for (int player : {0, 3}) {
        G_Game.Current_Player = player;
        EXPECT_EQ(Turn(0), (QStringList{"-", "-", "-"})) << "player " << player;
    }
    EXPECT_TRUE(screen.calls.isEmpty());
}

TEST_F(CpuCricketTurnTest, FailedDeliveryLeavesTheForecastAlone) {
    G_Game.Current_Player = 1;
    Forecast().CPU_Copy_P1 = Copy(".......");
    Forecast().CPU_Copy_P2 = Copy(".......");
    // The screen throws on each dart it is handed. No marks are booked, so the 20 is still Empty
    // for the next dart.
    screen.fail_delivery = true;
    Turn(0);
    EXPECT_EQ(Forecast().CPU_Copy_P1, Copy("......."));
    // Counted rather than compared as a whole list, because the log also holds the three darts
    // recorded before each failure. A failure ends its own dart but not the turn, hence three
    // reports.
    EXPECT_EQ(screen.calls.count(QStringLiteral("error CPU_Turn in CPU_Player 0 board gone")), 3);
}

} // namespace

/*
 * Checks the Cricket game-over chart twice: first as plain geometry and text worked out from the
 * round columns, then in the real window. The window tests fill the shared game-over table and
 * build matching columns, queue a script, and then show the window; the script runs while the
 * window is open and has to close it. The table, the services and the chart setting are shared by
 * the whole program, so each test sets what it depends on before showing the window.
 */
#include "cricket_ui/cricket_fixture.h"

#include "games/cricket/cricket_chart.h"
#include "games/cricket/cricket_settings.h"
#include "games/cricket/ui/frm_game_over_cricket.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/endgame_services.h"
#include "shell/game_over_table.h"
#include "store/globals.h"

#include <QGroupBox>
#include <QRadioButton>

using namespace platform::ui;
namespace cc = cricket_chart;

namespace {

// The game-over table of a finished game of n rounds, and its chart columns.
std::vector<CricketChartColumn>
fillGame(int rounds, int winner, const QStringList& names = {QStringLiteral("Anna"), QStringLiteral("Bob")}) {
    // Rows are numbered from 1 in the shared table, while the list of names starts at 0.
    Endgame::Table().Winner = winner;
    for (int r = 1; r <= 2; ++r) {
        Endgame::Table().Names[size_t(r)] = names[r - 1];
        Endgame::Table().Wins[size_t(r)] = r == winner ? 1 : 0;
        Endgame::Table().Losses[size_t(r)] = r == winner ? 0 : 1;
        Endgame::Table().Stats_On[size_t(r)] = QStringLiteral("on");
    }
    Endgame::Table().Average[1] = 2.5;
    Endgame::Table().Average[2] = 2.33;
    std::vector<CricketChartColumn> columns;
    for (int i = 1; i <= rounds; ++i)
        columns.push_back(
            {.round = i, .p1Points = 20, .p2Points = 15, .p1Marks = 3, .p2Marks = 2, .diff = 5});
    // When player 1 wins, the game ends before player 2 throws in the last round, so that column
    // is replaced by one without a turn for player 2. This needs at least one round, as back() on
    // an empty list is undefined.
    if (winner == 1)
        columns.back() = {.round = rounds, .p1Points = 20, .p1Marks = 3, .diff = 5, .p2Thrown = false};
    return columns;
}

// Replaces the program's end-of-game services with a single callback that records each picture
// show.
class CricketWindowTest : public CricketScreenTest {
  protected:
    void SetUp() override {
        CricketScreenTest::SetUp();
        G.Play_Victory_Song = false;
        Endgame::Reset_Services();
        Endgame::Services services;
        services.showPictureShow = [this] { pictureShows << QStringLiteral("shown"); };
        Endgame::Set_Services(services);
    }
    void TearDown() override {
        // The callback holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        Endgame::Reset_Services();
        CricketScreenTest::TearDown();
    }
    QStringList pictureShows;
};

} // namespace

TEST(CricketChartLayout, ColumnsBarsAndPoints) {
    std::vector<CricketChartColumn> rounds(3);
    const int marks1[3] = {9, 1, 0}, marks2[3] = {0, 4, 7};
    for (int i = 0; i < 3; ++i) {
        rounds[size_t(i)].round = i + 1;
        rounds[size_t(i)].p1Marks = marks1[i];
        rounds[size_t(i)].p2Marks = marks2[i];
    }
    rounds[2].p2Thrown = false; // player 1 won in round 3
    // Points and marks are given although player 2 did not throw, to prove that the layout goes by
    // p2Thrown and shows 0 and an empty bar.
    rounds[2].p2Points = 99;
    rounds[0].diff = 40;
    rounds[1].diff = -40;

    const cc::Layout bars = cc::Layout_Chart(rounds, false);
    EXPECT_DOUBLE_EQ(bars.columnWidth, 4980);
    // The columns share a width of 14940 twips, so three get 4980 each, and every left edge is
    // 1545 plus a multiple of that.
    const double lefts[3] = {1545, 6525, 11505};
    for (int i = 0; i < 3; ++i)
        EXPECT_DOUBLE_EQ(bars.columns[size_t(i)].left, lefts[i]) << "column " << i + 1;
    // A bar is 0.4 of its column wide; the first starts 0.1 into the column and the second at the
    // middle: 1545 + 498 = 2043 and 1545 + 2490 = 4035. All bars stand on 9120, so top plus height
    // gives that sum: 3435 + 5685 for nine marks, 8475 + 645 for one.
    struct BarCase {
        const char* name;
        cc::Rect bar;
        cc::Rect expected;
    } const barCases[] = {
        {"9 marks", bars.columns[0].bar1, {2043, 3435, 1992, 5685}},
        {"1 mark", bars.columns[1].bar1, {7023, 8475, 1992, 645}},
        {"0 marks", bars.columns[0].bar2, {4035, 9120, 1992, 0}},
        {"not thrown", bars.columns[2].bar2, {13995, 9120, 1992, 0}},
    };
    for (const BarCase& c : barCases)
        EXPECT_EQ(c.bar, c.expected) << c.name;
    EXPECT_TRUE(bars.segments.empty());

    // The lead is shown without a sign; which player it belongs to is told by the lead value
    // alone, so 40 and -40 give the same text.
    struct LeadCase {
        int column;
        const char* text;
        cc::Lead lead;
    } const leads[] = {{0, "40", cc::Lead::Player1}, {1, "40", cc::Lead::Player2}, {2, "0", cc::Lead::None}};
    for (const LeadCase& c : leads) {
        EXPECT_EQ(bars.columns[size_t(c.column)].leadText, c.text) << "column " << c.column + 1;
        EXPECT_EQ(bars.columns[size_t(c.column)].lead, c.lead) << "column " << c.column + 1;
    }
    EXPECT_EQ(bars.columns[2].p2Text, "0") << "player 2 did not throw the final round";

    const cc::Layout line = cc::Layout_Chart(rounds, true);
    // Line points lie at the middle of the column, at the height where the top of the bar would
    // be: zero marks on the base line at 9120, nine marks at 3435.
    EXPECT_EQ(line.columns[2].point1, (cc::Point{13995, 9120}));
    EXPECT_EQ(line.columns[0].point1, (cc::Point{1545 + 2490, 3435}));
    EXPECT_FALSE(line.columns[2].point2.has_value());
    // Player 1: two segments; player 2: one (no point in its final round).
    int p1 = 0, p2 = 0;
    for (const cc::Segment& s : line.segments)
        (s.player == 1 ? p1 : p2)++;
    EXPECT_EQ(p1, 2);
    EXPECT_EQ(p2, 1);
}

TEST(CricketChartLayout, SettingAndNumberTexts) {
    // Only the exact word "Line" selects the line chart; any other text, a different case
    // included, means bars.
    EXPECT_TRUE(cc::Is_Line_Chart("Line"));
    EXPECT_FALSE(cc::Is_Line_Chart("line"));
    EXPECT_FALSE(cc::Is_Line_Chart("Bar"));
    struct Case {
        double v;
        const char* text;
    } const cases[] = {{40, "40"}, {2.5, "2.5"}, {2.33, "2.33"}, {0, "0"}, {-0.0, "0"}, {1234567, "1234567"}};
    for (const Case& c : cases)
        EXPECT_EQ(cc::Number_Text(c.v), c.text) << c.v;
}

TEST(CricketChartLayout, FontShrinkingStopsAtItsFloor) {
    // A text 40 twips wide a point: 32.25 pt is 1290 wide.
    auto widthAt = [](double size) { return size * 40; };
    struct Case {
        const char* name;
        double width;
        double size;
        bool shrunk;
        // Sizes go down from 32.25 in steps of 0.5. For a width of 1000, 25.25 pt still needs 1010
        // and 24.75 pt needs 990, so it stops there. For a width of 100 the last size not below 6
        // is 6.25, which needs 250 and so does not fit.
        bool fits;
    } const cases[] = {
        {"fits at once", 1500, 32.25, false, true},
        {"shrinks in half points", 1000, 24.75, true, true},
        {"stops at the floor", 100, 6.25, true, false},
    };
    for (const Case& c : cases) {
        const cc::Fit f = cc::Fit_Font(widthAt, c.width, 32.25, 32.25, 6);
        EXPECT_DOUBLE_EQ(f.size, c.size) << c.name;
        EXPECT_EQ(f.shrunk, c.shrunk) << c.name;
        EXPECT_EQ(f.fits, c.fits) << c.name;
    }
    EXPECT_DOUBLE_EQ(cc::Fit_Name(widthAt, 26, 2880, 8), 26);
    // At 200 twips a point, 14 pt needs 2800 of the 2880 available. In the next case even 8 pt is
    // far too wide, and the floor itself is returned.
    EXPECT_DOUBLE_EQ(cc::Fit_Name([](double s) { return s * 200; }, 26, 2880, 8), 14);
    EXPECT_DOUBLE_EQ(cc::Fit_Name([](double s) { return s * 2000; }, 26, 2880, 8), 8);
}

TEST_F(CricketWindowTest, ShowsRowsTicksChartAndSwitchesKinds) {
    std::vector<CricketChartColumn> rounds =
        fillGame(3, 1, {QStringLiteral("Anna"), QStringLiteral("Computer")});
    rounds[1].diff = -10;
    Cricket_Defaults().Graph = QStringLiteral("Line");
    // The script must be queued before the window is shown, because the checks run while that call
    // is in progress.
    ModalScript script;
    script.then<frmGameOverCricket>([&](frmGameOverCricket& w) {
        EXPECT_EQ(w.lblPlayerAve[1]->text(), "2.5");
        EXPECT_EQ(w.lblPlayerAve[2]->text(), "2.33");
        EXPECT_TRUE(w.Tick_Shows_On(1));
        EXPECT_FALSE(w.Tick_Shows_On(2)) << "the computer gets no statistics";
        EXPECT_FALSE(w.imgGameOverCheck[2]->isEnabled());
        // Calling the handler directly goes past the disabled picture, so the handler itself has
        // to refuse the computer's row.
        w.imgGameOverCheck_Click(2);
        EXPECT_EQ(Endgame::Table().Stats_On[2], "on") << "a reserved row's entry stays";
        EXPECT_TRUE(w.optType[0]->isChecked());
        ASSERT_EQ(w.columns().size(), 3u);
        EXPECT_EQ(w.Chart_Rounds_Drawn, 3);
        // The second column starts at 1545 + 4980 twips, the same place the layout test expects.
        EXPECT_EQ(twips(w.columns()[1].round->x()), 6525);
        EXPECT_EQ(w.columns()[1].lead->text(), "10");
        EXPECT_EQ(w.columns()[1].lead->palette().color(QPalette::Window), fromBgr(0xFF));
        EXPECT_EQ(w.columns()[2].p2->text(), "0");
        // Two segments for player 1 and one for player 2, who has no point in the last round.
        EXPECT_EQ(w.chart().segments.size(), 3u);

        // Choosing a kind both stores the setting and redraws the chart at once.
        w.optType[1]->click();
        EXPECT_EQ(Cricket_Defaults().Graph, "Bar");
        EXPECT_FALSE(w.chart().line);
        EXPECT_TRUE(w.chart().segments.empty());
        EXPECT_EQ(w.columns().size(), 3u) << "the previous drawing's cells are gone";
        w.optType[0]->click();
        EXPECT_EQ(Cricket_Defaults().Graph, "Line");
        w.imgGameOverCheck_Click(1);
        EXPECT_EQ(Endgame::Table().Stats_On[1], "off");
        key(Qt::Key_Escape, &w);
    });
    G.Display_Interval = 99;
    frmGameOverCricket::Show_Game_Over_Cricket(rounds);
    settle();
    // Nothing left in the script proves that the window did open; otherwise the checks inside it
    // would have been skipped unnoticed.
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(pictureShows.size(), 1) << "picture show after the window has closed";
    EXPECT_EQ(G.New_Record_Count, 0);
}

TEST_F(CricketWindowTest, LongGameShrinksCellsAndNeverLoopsBelowTheFloor) {
    // 400 rounds leave 14940 / 400 = 37.35 twips a column, too narrow for the seven digits set
    // below at any allowed font size. The cell then goes blank and keeps its number in the tool
    // tip.
    std::vector<CricketChartColumn> rounds = fillGame(400, 2);
    rounds[0].p1Points = 1234567;
    Cricket_Defaults().Graph = QStringLiteral("bar"); // case counts: bars
    ModalScript script;
    script.then<frmGameOverCricket>([&](frmGameOverCricket& w) {
        EXPECT_TRUE(w.optType[1]->isChecked());
        ASSERT_EQ(w.columns().size(), 400u);
        QLabel* first = w.columns()[0].p1;
        EXPECT_GE(first->font().pointSizeF(), frmGameOverCricket::kSmallestCellFont);
        EXPECT_TRUE(first->text().isEmpty()) << "too wide even at the smallest size";
        EXPECT_EQ(first->toolTip(), "1234567");
        EXPECT_EQ(w.chart().columns[399].p2Text, "15") << "player 2 won: its last round is its own";
        w.lblClose_Click();
    });
    frmGameOverCricket::Show_Game_Over_Cricket(rounds);
    settle();
    EXPECT_EQ(script.remaining(), 0);
}

TEST_F(CricketWindowTest, FortyRoundsFitRoundOneToItsColumn) {
    const std::vector<CricketChartColumn> rounds = fillGame(40, 1);
    ModalScript script;
    script.then<frmGameOverCricket>([&](frmGameOverCricket& w) {
        // 14940 / 40 = 373.5 twips a column, and a bar takes 0.4 of that, 149.4.
        EXPECT_DOUBLE_EQ(w.chart().columnWidth, 373.5);
        EXPECT_DOUBLE_EQ(w.chart().columns[0].bar1.width, 149.4);
        // Unlike the 400-round game, these short texts must shrink from the starting size and
        // still be shown.
        for (QLabel* cell : {w.columns()[0].round, w.columns()[0].p1, w.columns()[0].p2}) {
            EXPECT_LT(cell->font().pointSizeF(), 32.25) << cell->toolTip().toStdString();
            EXPECT_FALSE(cell->text().isEmpty());
        }
        w.lblClose_Click();
    });
    frmGameOverCricket::Show_Game_Over_Cricket(rounds);
    settle();
}

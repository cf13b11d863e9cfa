// Checkout engine: search routes, the out chart and its usability rules, set-up darts, the plan of a
// turn with its hint, the computer's aim, and the shipped Data/OutChart.txt.
#include "games/x01/checkout_engine.h"
#include "games/x01/out_chart_file.h"
#include "platform/text_file.h"
#include "support/program_folder_fixture.h"

#include <QFile>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// A file that cannot be read gives an empty list, which callers must treat as a failure of their
// own. The lines are turned into std::string because the chart code takes them in that form.
std::vector<std::string> shippedChartLines() {
    const auto lines = platform::readTextLines(QStringLiteral(VANTOREL_ASSETS_DIR "/Data/OutChart.txt"));
    std::vector<std::string> out;
    if (lines)
        for (const QString& l : *lines)
            out.push_back(l.toStdString());
    return out;
}

// The reader keeps its own copy of the lines, since the engine calls it later, when the argument
// of this function is gone.
CheckoutEngine::ChartReader chartOf(std::vector<std::string> lines) {
    return [lines]() { return std::optional<std::vector<std::string>>(lines); };
}

// An empty optional stands for a missing file, which differs from a file without lines: it is what
// raises the missing notice.
CheckoutEngine::ChartReader noChartFile() {
    return []() { return std::optional<std::vector<std::string>>(); };
}

// The result of the search is not returned separately; a score without a checkout shows up as an
// empty list.
std::vector<std::string> route(CheckoutEngine& e, int score, int darts) {
    CheckoutRoute r;
    e.Find_Checkout(score, darts, r);
    return r.used();
}

// The score is the one at the start of the turn; darts already thrown are not taken off it here.
// For 32 with S16 thrown, pass 32, and the engine works out the 16 that remain.
CheckoutInput input(int score, std::vector<std::string> thrown = {}, bool doubleIn = false,
                    bool doubleOut = true, int start = 501) {
    CheckoutInput in;
    in.score = score;
    in.startValue = start;
    in.doubleIn = doubleIn;
    in.doubleOut = doubleOut;
    // Darts count from 1 in the input, so the first one thrown goes into slot 1. More than three
    // are dropped.
    for (size_t i = 0; i < thrown.size() && i < 3; ++i)
        in.thrown[i + 1] = thrown[i];
    return in;
}

using V = std::vector<std::string>;

// The expected route with three, two and one dart in hand. An empty list means that no checkout is
// possible with that many.
struct RouteCase {
    int score;
    V three, two, one;
};
// Routes use as few darts as they can and end on a double, with DB counting as one. For example 99
// needs three, 60 + 7 + 32, so its two-dart column is empty, while 100 = 60 + 40 is the same with
// three darts as with two. The scores with three empty columns cannot be finished in a turn.
const RouteCase kRouteExamples[] = {
    {170, {"T20", "T20", "DB"}, {}, {}},
    {167, {"T20", "T19", "DB"}, {}, {}},
    {160, {"T20", "T20", "D20"}, {}, {}},
    {150, {"T20", "DB", "D20"}, {}, {}},
    {121, {"T20", "T7", "D20"}, {}, {}},
    {110, {"T20", "DB"}, {"T20", "DB"}, {}},
    {101, {"T17", "DB"}, {"T17", "DB"}, {}},
    {100, {"T20", "D20"}, {"T20", "D20"}, {}},
    {99, {"T20", "7", "D16"}, {}, {}},
    {81, {"T15", "D18"}, {"T15", "D18"}, {}},
    {80, {"D20", "D20"}, {"D20", "D20"}, {}},
    {61, {"T7", "D20"}, {"T7", "D20"}, {}},
    {60, {"20", "D20"}, {"20", "D20"}, {}},
    {41, {"1", "D20"}, {"1", "D20"}, {}},
    {40, {"D20"}, {"D20"}, {"D20"}},
    {25, {"9", "D8"}, {"9", "D8"}, {}},
    {3, {"1", "D1"}, {"1", "D1"}, {}},
    {159, {}, {}, {}},
    {162, {}, {}, {}},
    {163, {}, {}, {}},
    {165, {}, {}, {}},
    {166, {}, {}, {}},
    {168, {}, {}, {}},
    {169, {}, {}, {}},
    {1, {}, {}, {}},
};

// Shared by the test without a chart and the one with the shipped chart, so both sources must
// agree on these scores.
void expectRouteExamples(CheckoutEngine& e, const char* label) {
    for (const auto& c : kRouteExamples) {
        EXPECT_EQ(route(e, c.score, 3), c.three) << label << " " << c.score << " with 3 darts";
        EXPECT_EQ(route(e, c.score, 2), c.two) << label << " " << c.score << " with 2 darts";
        EXPECT_EQ(route(e, c.score, 1), c.one) << label << " " << c.score << " with 1 dart";
    }
}

} // namespace

TEST(CheckoutDarts, ValuesNamesAndColours) {
    struct Case {
        const char* text;
        int value;
        bool isDouble;
    };
    // -1 marks text that is no dart, which has to stay distinct from 0 for a miss. Blanks, case
    // and a leading zero are tolerated. T25 is refused because the bull has no treble.
    const Case cases[] = {
        {"MISS", 0, false}, {"miss", 0, false}, {"DB", 50, true},  {"SB", 25, false}, {" b ", 25, false},
        {"D20", 40, true},  {"t19", 57, false}, {"S7", 7, false},  {"7", 7, false},   {"07", 7, false},
        {"", -1, false},    {"T25", -1, false}, {"D0", -1, false}, {"X5", -1, false}, {"?", -1, false},
        {"123", -1, false}, {"-", -1, false},
    };
    for (const auto& c : cases) {
        // Starts as true so that a call which forgets to reset the flag is caught.
        bool d = true;
        EXPECT_EQ(Checkout_Dart_Value(c.text, d), c.value) << c.text;
        EXPECT_EQ(d, c.isDouble) << c.text;
    }
    struct Name {
        int v;
        const char* name;
    };
    // A score of 20 or less is named as a single. Above that a treble is preferred to a double: 24
    // is T8 and not D12, while 22 is not divisible by three and becomes D11. 41 and 61 cannot be
    // hit with one dart and give an empty name.
    const Name names[] = {{7, "7"},    {25, "B"},   {24, "T8"},  {30, "T10"}, {36, "T12"},
                          {22, "D11"}, {32, "D16"}, {40, "D20"}, {50, "DB"},  {57, "T19"},
                          {41, ""},    {0, ""},     {61, ""}};
    for (const auto& n : names)
        EXPECT_EQ(Single_Dart_Name(n.v), n.name) << n.v;
    EXPECT_EQ(Double_Name(50), "DB");
    EXPECT_EQ(Double_Name(32), "D16");
    EXPECT_EQ(Normalise_Target("B"), "SB");
    EXPECT_EQ(Normalise_Target("20"), "S20");
    EXPECT_EQ(Normalise_Target("T20"), "T20");
    EXPECT_TRUE(Same_Dart("7", "s7"));
    EXPECT_FALSE(Same_Dart("", ""));
    // A lower-case "t20" does not match "T20", although "s7" matches "7". The hint depends on this
    // comparison to decide whether the planned dart was hit.
    EXPECT_FALSE(Same_Dart("t20", "T20"));
    EXPECT_EQ(Target_Colour("T20"), 0xFF);
    EXPECT_EQ(Target_Colour("DB"), 0xFFFF);
    EXPECT_EQ(Target_Colour("20"), 0xFF00);
}

// The first search that needs the chart finds no file, sets the notice and goes on by calculation.
// Taking the notice clears it.
TEST(CheckoutSearch, RoutesWithoutAChart) {
    CheckoutEngine e(noChartFile());
    expectRouteExamples(e, "search");
    EXPECT_TRUE(e.Take_Missing_Notice());
    EXPECT_FALSE(e.Take_Missing_Notice()); // reported once
}

TEST(CheckoutSearch, ShippedChartKeepsEveryExample) {
    const auto lines = shippedChartLines();
    ASSERT_FALSE(lines.empty());
    CheckoutEngine e(chartOf(lines));
    expectRouteExamples(e, "shipped chart");
    EXPECT_FALSE(e.Take_Missing_Notice());
}

TEST(CheckoutSearch, SetupDarts) {
    struct Case {
        int score, left;
        const char* dart;
    };
    // With too few darts to finish, the dart should leave a double: T15 from 81 leaves 36, T7 from
    // 61 leaves 40. The chart below declares 50 to have no checkout, so even with three darts in
    // hand the answer is T16, which leaves 2.
    const Case cases[] = {{81, 1, "T15"},  {61, 1, "T7"},   {3, 1, "1"},   {1, 1, "1"},
                          {200, 3, "T20"}, {169, 3, "T20"}, {50, 3, "T16"}};
    CheckoutEngine e(chartOf({"50|-|-|-"}));
    for (const auto& c : cases)
        EXPECT_EQ(e.Setup_Shot(c.score, c.left), c.dart) << c.score << "/" << c.left;
}

TEST(OutChartRules, UsableAndUnusableLines) {
    struct Case {
        const char* name;
        V lines;
        int score, darts;
        V expected;
    };
    // An unusable line is dropped and the search supplies the route: T20 and D10 make 80, not 100,
    // so T20, D20 comes out instead. A line of dashes is usable, however, and its "no checkout"
    // stands without a search. The chart does not cover 30, so its line of dashes is skipped and
    // D15 is found.
    const Case cases[] = {
        {"chart route with three darts", {"60|20|20|D10"}, 60, 3, {"20", "20", "D10"}},
        {"chart route too long for two darts", {"60|20|20|D10"}, 60, 2, {"20", "D20"}},
        {"no checkout although DB would finish", {"50|-|-|-"}, 50, 3, {}},
        {"invalid dart", {"100|T20|D25|-"}, 100, 3, {"T20", "D20"}},
        {"wrong sum", {"100|T20|D10|-"}, 100, 3, {"T20", "D20"}},
        {"not ending on a double", {"100|T20|20|-"}, 100, 3, {"T20", "D20"}},
        {"dart after a gap", {"100|T20|-|D20"}, 100, 3, {"T20", "D20"}},
        {"missing fields", {"100|T20"}, 100, 3, {"T20", "D20"}},
        {"small letters pass", {"100|t20|D20|-"}, 100, 3, {"t20", "D20"}},
        {"blanks around darts", {"100| T20 | D20 |-"}, 100, 3, {"T20", "D20"}},
        {"later line replaces", {"100|T20|D20|-", "100|-|-|-"}, 100, 3, {}},
        {"score outside the chart skipped", {"30|-|-|-"}, 30, 3, {"D15"}},
        {"score read from four characters", {"100 points|T19|D18|-|"}, 100, 2, {"T20", "D20"}},
        {"score text with four digits", {"60.4|20|D20|-"}, 60, 2, {"20", "D20"}},
    };
    for (const auto& c : cases) {
        // An engine reads its chart once, so each case needs its own.
        CheckoutEngine e(chartOf(c.lines));
        EXPECT_EQ(route(e, c.score, c.darts), c.expected) << c.name;
    }
}

TEST(CheckoutHint, FollowsTheDartsOfTheTurn) {
    struct Case {
        const char* name;
        CheckoutInput in;
        bool startOfTurn;
        std::array<std::string, 4> shown;
    };
    // The slot number is the number of the dart, and slot 0 is not used. After S20 from 100, 80 is
    // left and the new plan D20, D20 fills slots 2 and 3. With double in, a first D20 leaves 101 -
    // 40 = 61, so T7, D20 follows. If S5 comes first it does not count, and after the D20 the 61
    // cannot be finished with one dart.
    const Case cases[] = {
        {"below 40 at the start", input(32), true, {}},
        {"after S16 from 32", input(32, {"S16"}), false, {"", "", "D8", ""}},
        {"100 at the start", input(100), true, {"", "T20", "D20", ""}},
        {"planned dart hit", input(100, {"T20"}), false, {"", "", "D20", ""}},
        {"other dart: new plan", input(100, {"S20"}), false, {"", "", "D20", "D20"}},
        {"bust within the turn", input(30, {"T20"}), false, {}},
        {"checked out", input(40, {"D20"}), false, {}},
        {"no route: no hint", input(169), true, {}},
        {"single out: never", input(100, {}, false, false), true, {}},
        {"double in, not in", input(101, {}, true, true, 101), true, {}},
        {"double in, first double", input(101, {"D20"}, true, true, 101), false, {"", "", "T7", "D20"}},
        {"double in, single first", input(101, {"S5", "D20"}, true, true, 101), false, {}},
    };
    for (const auto& c : cases) {
        CheckoutEngine e(noChartFile());
        const CheckoutHint h = e.Show_Outs(c.in, c.startOfTurn);
        EXPECT_EQ(h.text, c.shown) << c.name;
        bool any = false;
        for (const auto& t : c.shown)
            any = any || !t.empty();
        // The label has to appear exactly when at least one slot has text.
        EXPECT_EQ(h.showOutLabel, any) << c.name;
    }
    CheckoutEngine e(noChartFile());
    const CheckoutHint h = e.Show_Outs(input(100), true);
    // Colours sit in the same slots as the darts: the treble in slot 1, the double in slot 2.
    EXPECT_EQ(h.colour[1], 0xFF);
    EXPECT_EQ(h.colour[2], 0xFFFF);
}

TEST(CheckoutComputer, TargetsForEachDart) {
    struct Case {
        const char* name;
        CheckoutInput in;
        int dart;
        const char* target;
    };
    // Targets carry a prefix, so the planned "20" becomes "S20" and "B" becomes "SB". Without a
    // route the computer throws the set-up dart, and once the turn is bust or finished it aims at
    // "Miss". In single out, 45 is finished with T15 at once, whereas from 59 the S20 leaves 39,
    // which is T13.
    const Case cases[] = {
        {"planned first dart", input(100), 1, "T20"},
        {"planned second dart", input(100, {"T20"}), 2, "D20"},
        {"no route: set-up dart", input(169), 1, "T20"},
        {"above the chart", input(301), 1, "T20"},
        {"bust: miss", input(30, {"T20"}), 2, "Miss"},
        {"checked out: miss", input(40, {"D20"}), 2, "Miss"},
        {"not in yet", input(501, {}, true, true), 1, "D20"},
        {"single out 45", input(45, {}, false, false), 1, "T15"},
        {"single out 20", input(20, {}, false, false), 1, "S20"},
        {"single out 25", input(25, {}, false, false), 1, "SB"},
        {"single out 50", input(50, {}, false, false), 1, "DB"},
        {"single out 61", input(61, {}, false, false), 1, "T20"},
        {"single out 59", input(59, {}, false, false), 1, "S20"},
        {"planned single", input(60), 1, "S20"},
        {"planned bull", input(65), 1, "SB"},
    };
    for (const auto& c : cases) {
        CheckoutEngine e(noChartFile());
        EXPECT_EQ(e.Computer_Target(c.in, c.dart), c.target) << c.name;
    }
    CheckoutEngine e(chartOf({"50|-|-|-"}));
    // The chart's dashes rule out DB for 50, so the computer follows with the set-up dart: 50 - 48
    // leaves 2.
    EXPECT_EQ(e.Computer_Target(input(50), 1), "T16");
    // Chart text is passed on in its own spelling, both to the computer's aim and to the hint.
    CheckoutEngine lower(chartOf({"100|t20|d20|-"}));
    EXPECT_EQ(lower.Computer_Target(input(100), 1), "t20");
    EXPECT_EQ(lower.Show_Outs(input(100), true).text[2], "d20");
    // "t20" never counts as hit, so the plan is searched again and the chart's "d20" is gone.
    EXPECT_EQ(lower.Show_Outs(input(100, {"T20"}), false).text[2], "D20");
}

// Fewest darts that finish a score, found by trying every dart: 0 when three darts cannot.
static int fewestDarts(int score) {
    // Kept apart from the engine's own functions on purpose of comparison: the two lists come from
    // plain arithmetic, 62 dart values in all and the 21 doubles that may end a leg. Lengths are
    // tried in rising order, so the first match is the smallest number. For 99 the loops find 60 +
    // 7 + 32 and return 3; for 169 they find nothing and return 0.
    std::vector<int> any{25, 50};
    std::vector<int> doubles{50};
    for (int n = 1; n <= 20; ++n) {
        any.insert(any.end(), {n, 2 * n, 3 * n});
        doubles.push_back(2 * n);
    }
    for (int d : doubles)
        if (d == score) return 1;
    for (int a : any)
        for (int d : doubles)
            if (a + d == score) return 2;
    for (int a : any)
        for (int b : any)
            for (int d : doubles)
                if (a + b + d == score) return 3;
    return 0;
}

// Checks the shipped chart line by line against the brute-force count above, then passes the same
// line through the real parser. A route must add up, end on a double, use the fewest darts and be
// accepted by OutChart.
TEST(ShippedOutChart, EveryRouteIsValid) {
    const auto lines = shippedChartLines();
    std::set<int> seen;
    for (const std::string& line : lines) {
        std::vector<std::string> f;
        size_t start = 0, bar;
        // Splits at the bars; what follows the last one is added after the loop, so a bar at the
        // end of a line would make a fifth field.
        while ((bar = line.find('|', start)) != std::string::npos)
            f.push_back(line.substr(start, bar - start)), start = bar + 1;
        f.push_back(line.substr(start));
        // Ends the test on a malformed line, because fields 1 to 3 are indexed below.
        ASSERT_EQ(f.size(), 4u) << line;
        const int score = std::stoi(f[0]);
        EXPECT_TRUE(score >= 40 && score <= 170) << line;
        EXPECT_TRUE(seen.insert(score).second) << "twice: " << line;
        const int fewest = fewestDarts(score);
        // Dashes claim that the score cannot be finished, so the brute-force search must find
        // nothing either.
        if (f[1] == "-") {
            EXPECT_EQ(fewest, 0) << "a checkout exists: " << line;
            EXPECT_TRUE(f[2] == "-" && f[3] == "-") << line;
            continue;
        }
        int count = 0, sum = 0;
        bool lastDouble = false;
        while (count < 3 && f[count + 1] != "-") {
            bool d = false;
            const int v = Checkout_Dart_Value(f[count + 1], d);
            EXPECT_GT(v, 0) << line;
            // Lower-case darts would pass the parser, but would never compare as hit against the
            // thrown "T20".
            for (char ch : f[count + 1])
                EXPECT_FALSE(ch >= 'a' && ch <= 'z') << "capitals: " << line;
            sum += v;
            lastDouble = d;
            ++count;
        }
        // Counting stopped at the first dash, so a dart after a gap is caught here.
        for (int k = count; k < 3; ++k)
            EXPECT_EQ(f[k + 1], "-") << line;
        EXPECT_EQ(sum, score) << line;
        EXPECT_TRUE(lastDouble) << "ends on a double: " << line;
        EXPECT_EQ(count, fewest) << "fewest darts: " << line;
        OutChart chart;
        // The line is parsed alone, so a refusal can be traced to it. The lookup returns the
        // number of darts in the route.
        chart.parse({line});
        CheckoutRoute r;
        EXPECT_EQ(chart.lookup(score, r), count) << "usable: " << line;
    }
    // Together with the range and duplicate checks above, 170 - 40 + 1 = 131 different scores
    // leave no gap.
    EXPECT_EQ(seen.size(), 131u); // every score from 40 to 170
}

class CheckoutChartFile : public ProgramFolderTest {};

// Follows three engines over one program folder whose chart is first the shipped one, then edited,
// then deleted. The chart is read when a search first needs it and not when the engine is made, so
// the order of searches and file changes matters.
TEST_F(CheckoutChartFile, ProgramFolderChartIsReadOnceAndAMissingOneReportedOnce) {
    CheckoutEngine shipped = Make_Checkout_Engine();
    EXPECT_EQ(route(shipped, 99, 3), (V{"T20", "7", "D16"}));
    EXPECT_TRUE(shipped.Out_Chart_Loaded());
    EXPECT_FALSE(shipped.Take_Missing_Notice());

    writeFile("Data/OutChart.txt", {"60|20|20|D10"});
    EXPECT_EQ(route(shipped, 60, 3), (V{"20", "D20"})); // read once: a change needs a new engine
    CheckoutEngine edited = Make_Checkout_Engine();
    EXPECT_EQ(route(edited, 60, 3), (V{"20", "20", "D10"}));

    ASSERT_TRUE(QFile::remove(path("Data/OutChart.txt")));
    CheckoutEngine missing = Make_Checkout_Engine();
    EXPECT_EQ(route(missing, 30, 3), (V{"D15"})); // below the chart: not read yet
    EXPECT_FALSE(missing.Out_Chart_Loaded());
    // 170 lies in the chart's range, so this search is the first to look for the file. It is
    // missing, so the route is calculated and the notice is set.
    EXPECT_EQ(route(missing, 170, 3), (V{"T20", "T20", "DB"}));
    EXPECT_TRUE(missing.Take_Missing_Notice());
    // The result is ignored; the call just gives the engine a second chance to report the missing
    // file.
    route(missing, 100, 3);
    EXPECT_FALSE(missing.Take_Missing_Notice());
}

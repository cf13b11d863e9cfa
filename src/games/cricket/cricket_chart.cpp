/*
 * Turns the rounds of a finished Cricket game into positions and texts for its chart. Layout_Chart
 * builds one column per round, taking bar heights and line points from the same band scale, and
 * then joins neighbouring points into segments. The two fitting functions stand apart and shrink a
 * font through a measuring callback.
 */
#include "games/cricket/cricket_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cricket_chart {

double Band_Top(int k) { return 8475.0 - kBandStep * (std::clamp(k, 1, 9) - 1); }

double Mark_Level(int v) {
    if (v <= 0) return kBaseline;
    return Band_Top(std::min(v, 9));
}

bool Is_Line_Chart(const std::string& setting) { return setting == "Line"; }

std::string Number_Text(double value) {
    // Rounds to 7 significant digits, so 33.33333333 becomes "33.33333". A negative zero would
    // print as "-0" and is turned into "0".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.7g", value);
    std::string s = buf;
    if (s == "-0") s = "0";
    return s;
}

namespace {

// The bar's bottom stays on the baseline: 3 marks give top 7215 and height 645 + 1260 = 1905,
// which ends at 9120.
Rect Bar(double left, double width, int marks) {
    const int v = std::clamp(marks, 0, 9);
    if (v == 0) return {left, kBaseline, width, 0};
    const double top = Band_Top(v);
    return {left, top, width, kBandHeight + kBandStep * (v - 1)};
}

} // namespace

Layout Layout_Chart(const std::vector<CricketChartColumn>& rounds, bool line) {
    Layout out;
    out.line = line;
    // Keeps the division below valid for a game without rounds; columns then stays empty.
    const int n = std::max<int>(1, static_cast<int>(rounds.size()));
    out.columnWidth = kBandsWidth / n;
    const double w = out.columnWidth;
    for (int i = 1; i <= static_cast<int>(rounds.size()); ++i) {
        const CricketChartColumn& r = rounds[static_cast<std::size_t>(i - 1)];
        Column c;
        c.round = i;
        c.left = kColumnsLeft + (i - 1) * w;
        c.width = w;
        c.centre = c.left + w / 2;
        c.roundText = std::to_string(i);
        c.p1Text = Number_Text(r.p1Points);
        c.p2Text = Number_Text(r.p2Thrown ? r.p2Points : 0.0);
        if (r.diff > 0) {
            c.lead = Lead::Player1;
            c.leadText = Number_Text(r.diff);
        } else if (r.diff < 0) {
            c.lead = Lead::Player2;
            c.leadText = Number_Text(-r.diff);
        } else {
            c.lead = Lead::None;
            c.leadText = "0";
        }
        const int m1 = r.p1Marks;
        const int m2 = r.p2Thrown ? r.p2Marks : 0;
        // Each bar takes 0.4 of the column, leaving 0.1 free at either side. With 10 rounds a
        // column is 1494 wide and a bar 597.6.
        c.bar1 = Bar(c.centre - 0.4 * w, 0.4 * w, m1);
        c.bar2 = Bar(c.centre, 0.4 * w, m2);
        if (line) {
            c.point1 = Point{c.centre, Mark_Level(m1)};
            if (r.p2Thrown) c.point2 = Point{c.centre, Mark_Level(m2)};
        }
        out.columns.push_back(c);
    }
    if (line) {
        for (std::size_t i = 1; i < out.columns.size(); ++i) {
            const Column& a = out.columns[i - 1];
            const Column& b = out.columns[i];
            // A round without a point for player 2 breaks that player's line on both sides instead
            // of drawing it to zero.
            if (a.point1 && b.point1) out.segments.push_back({1, *a.point1, *b.point1});
            if (a.point2 && b.point2) out.segments.push_back({2, *a.point2, *b.point2});
        }
    }
    return out;
}

Fit Fit_Font(const std::function<double(double)>& widthAt, double width, double measureStart, double cellStart,
             double floor) {
    Fit f;
    double size = measureStart;
    // The text is measured at measureStart, but a fitting cell gets cellStart, so the two sizes
    // may differ.
    if (widthAt(size) <= width) {
        f.size = cellStart;
        return f;
    }
    f.shrunk = true;
    while (widthAt(size) >= width && size - 0.5 >= floor) size -= 0.5;
    f.size = size;
    // Measured again because the loop may have stopped at the floor with the text still too wide.
    f.fits = widthAt(size) < width;
    return f;
}

double Fit_Name(const std::function<double(double)>& widthAt, double start, double box, double floor) {
    double size = start;
    // A width of exactly box stays as it is. Once shrinking starts the goal is 20 twips tighter:
    // for a box of 1000, a width of 1001 shrinks until it is at most 980.
    if (widthAt(size) <= box) return size;
    while (widthAt(size) > box - 20 && size - 0.5 >= floor) size -= 0.5;
    return size;
}

} // namespace cricket_chart

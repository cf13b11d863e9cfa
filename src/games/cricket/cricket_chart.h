#pragma once
// Geometry and texts of the Cricket end-of-game chart: one column a round under a band scale of 0
// to 9 marks, drawn as bars (player 1 left of the column centre, player 2 right of it) or as a line
// of points joined by segments, and the per-round table of points and lead beneath. Everything is
// in twips of the end-of-game window. Plain C++, no Qt.
#include "games/cricket/cricket_rules.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cricket_chart {

// Fixed places of the scale.
constexpr double kColumnsLeft = 1545;  // left of column 1
constexpr double kBandsLeft = 1560;    // left of the bands
constexpr double kBandsWidth = 14940;  // width of the bands; the columns share it
constexpr double kBandHeight = 645;
constexpr double kBandStep = 630;      // neighbouring bands overlap by 15
constexpr double kBaseline = 9120;     // bottom edge of band 1: the line of 0 marks
constexpr double kPointSize = 195;     // a point of the line chart

// Top edge of band k (1..9): 8475 for one mark up to 3435 for nine.
double Band_Top(int k);
// Height of the line of v marks: the baseline for 0, else the top edge of band v (v kept in 0..9).
double Mark_Level(int v);

struct Rect {
    double left = 0, top = 0, width = 0, height = 0;
    bool operator==(const Rect&) const = default;
};
struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};
struct Segment {
    int player = 1;
    Point from, to;
};

// Who a lead cell favours: its colours follow that player (none: black on white).
enum class Lead { None, Player1, Player2 };

struct Column {
    int round = 0;
    double left = 0;
    double width = 0;
    double centre = 0;
    std::string roundText;
    std::string p1Text;
    std::string p2Text;
    std::string leadText;
    Lead lead = Lead::None;
    Rect bar1, bar2;                     // bar chart (height 0 for no marks)
    std::optional<Point> point1, point2; // line chart: point centres; player 2 has none in a round it did not throw
};

struct Layout {
    bool line = false;
    double columnWidth = 0;
    std::vector<Column> columns;
    std::vector<Segment> segments; // line chart: from round i - 1 to round i, per player
};

// "Line" exactly (case counts) draws lines; anything else draws bars.
bool Is_Line_Chart(const std::string& setting);

// A value with at most 7 significant digits and no trailing zeros: 40 -> "40", 2.5 -> "2.5".
std::string Number_Text(double value);

// Lays out every round of the game (at least one column).
Layout Layout_Chart(const std::vector<CricketChartColumn>& rounds, bool line);

// Font fitting of a cell: when the text measured at measureStart is wider than `width`, the size
// drops in steps of 0.5 until the text is narrower than `width`, but never below `floor`; otherwise
// the cell keeps `cellStart`. widthAt gives the measured width (twips) at a font size.
struct Fit {
    double size = 0;
    bool shrunk = false;
    bool fits = true; // false when even the floor size is too wide
};
Fit Fit_Font(const std::function<double(double)>& widthAt, double width, double measureStart, double cellStart,
             double floor);

// Name fitting of the result rows and the row titles: when the natural width exceeds `box`, the
// size drops by 0.5 while the width exceeds `box - 20`, never below `floor`.
double Fit_Name(const std::function<double(double)>& widthAt, double start, double box, double floor);

} // namespace cricket_chart

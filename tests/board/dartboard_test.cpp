/*
 * Checks the arithmetic that turns a board point into a ring and a number, and the mark texts,
 * hover colours, number positions and stacking order used with it. Points are in twips with y
 * growing downwards, and two geometries, each with its own centre and ring limits, go through the
 * same look-up. Tables of named cases walked by one loop make a failure print its case. The hover
 * memory and stacking tests share the state behind Memory() and reset it first.
 */
#include "board/dartboard.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace Dartboard;

namespace {

// A point at distance r and clockwise angle a (degrees from straight up) from a centre.
void pointAt(const Ring_Limits& l, double r, double a, float& x, float& y) {
    const double rad = a * 3.14159265358979 / 180.0;
    // Angle 0 is straight up, so x takes the sine and y subtracts the cosine: angle 90 at r 1500
    // gives centre_x + 1500 and leaves y at the centre.
    x = float(l.centre_x + r * std::sin(rad));
    y = float(l.centre_y - r * std::cos(rad));
}

} // namespace

// Walks both sides of the ring limits half a twip apart. A bull owns its outer limit (365 is still
// DB, 365.5 is SB), while trebles and doubles own both their edges: 2667.5 is SI, 2668 and 3290
// are T, 3290.5 is SO.
TEST(DartboardRings, EveryLimitInBothGeometries) {
    struct Case {
        const char* name;
        int geometry;
        float r;
        const char* ring;
    };
    const Case cases[] = {
        {"pointer centre", Pointer_Geometry, 0, "DB"},
        {"pointer on bull", Pointer_Geometry, 365, "DB"},
        {"pointer past bull", Pointer_Geometry, 365.5f, "SB"},
        {"pointer on outer bull", Pointer_Geometry, 895, "SB"},
        {"pointer past outer bull", Pointer_Geometry, 895.5f, "SI"},
        {"pointer below treble", Pointer_Geometry, 2667.5f, "SI"},
        {"pointer on inner treble edge", Pointer_Geometry, 2668, "T"},
        {"pointer on outer treble edge", Pointer_Geometry, 3290, "T"},
        {"pointer past treble", Pointer_Geometry, 3290.5f, "SO"},
        {"pointer below double", Pointer_Geometry, 4734.5f, "SO"},
        {"pointer on inner double edge", Pointer_Geometry, 4735, "D"},
        {"pointer on outer double edge", Pointer_Geometry, 5347, "D"},
        {"pointer past double", Pointer_Geometry, 5347.5f, "Miss"},
        {"pointer far out", Pointer_Geometry, 7000, "Miss"},
        {"throw centre", Throw_Geometry, 0, "DB"},
        {"throw on bull", Throw_Geometry, 180, "DB"},
        {"throw past bull", Throw_Geometry, 180.5f, "SB"},
        {"throw on outer bull", Throw_Geometry, 471, "SB"},
        {"throw past outer bull", Throw_Geometry, 471.5f, "SI"},
        {"throw below treble", Throw_Geometry, 2921.5f, "SI"},
        {"throw on inner treble edge", Throw_Geometry, 2922, "T"},
        {"throw on outer treble edge", Throw_Geometry, 3177, "T"},
        {"throw past treble", Throw_Geometry, 3177.5f, "SO"},
        {"throw below double", Throw_Geometry, 4806.5f, "SO"},
        {"throw on inner double edge", Throw_Geometry, 4807, "D"},
        {"throw on outer double edge", Throw_Geometry, 5076, "D"},
        {"throw past double", Throw_Geometry, 5076.5f, "Miss"},
        {"other geometry values mean throw", 5, 3000, "T"},
    };
    for (const Case& c : cases) {
        // Straight up from the centre, so the distance is exact in single precision.
        const Ring_Limits& l = Limits_Of(c.geometry);
        int number = -1;
        EXPECT_EQ(Get_Segment(l.centre_x, l.centre_y - c.r, c.geometry, number), QString(c.ring)) << c.name;
        EXPECT_EQ(number, 20) << c.name;
        EXPECT_EQ(Ring_Of(c.r, l), QString(c.ring)) << c.name;
    }
}

TEST(DartboardRings, CentresDifferBetweenGeometries) {
    int pointerNumber = 0, throwNumber = 0;
    // 30 twips left of the pointer centre is the throw centre itself.
    EXPECT_EQ(Get_Segment(7170, 7200, Pointer_Geometry, pointerNumber), "DB");
    EXPECT_EQ(Get_Segment(7170, 7200, Throw_Geometry, throwNumber), "DB");
    // 2680 twips right of the pointer centre: a treble for the pointer, an inner single when thrown
    // (2710 from the throw centre, inside the throw geometry's single ring).
    EXPECT_EQ(Get_Segment(7200 + 2680, 7200, Pointer_Geometry, pointerNumber), "T");
    EXPECT_EQ(Get_Segment(7200 + 2680, 7200, Throw_Geometry, throwNumber), "SI");
    EXPECT_EQ(pointerNumber, 6);
    EXPECT_EQ(throwNumber, 6);
    // A point between the two centres lies left of one and right of the other.
    Get_Segment(7185, 7200, Pointer_Geometry, pointerNumber);
    // Only the number matters in these two calls, so the returned ring is dropped: 7185 is 15 left
    // of 7200, which gives 11, and 15 right of 7170, which gives 6.
    Get_Segment(7185, 7200, Throw_Geometry, throwNumber);
    EXPECT_EQ(pointerNumber, 11);
    EXPECT_EQ(throwNumber, 6);
}

TEST(DartboardNumbers, AxesAndExactEdges) {
    struct Case {
        const char* name;
        double dx, dy;
        int number;
    };
    // Slots are 18 degrees wide and include their anticlockwise edge, so 20 runs from 351 up to
    // but not including 9. A diagonal at 45 degrees equals 9 + 2 * 18, the edge where 18 ends and
    // 4 begins, and must give 4.
    const Case cases[] = {
        {"straight up", 0, -100, 20},
        {"centre counts as up", 0, 0, 20},
        {"straight right", 100, 0, 6},
        {"straight down", 0, 100, 3},
        {"straight left", -100, 0,
         11}, // The diagonals fall exactly on sector edges and go to the clockwise neighbour.
        {"up and right 45 (edge 18|4)", 100, -100, 4},
        {"down and right 45 (edge 15|2)", 100, 100, 2},
        {"down and left 45 (edge 7|16)", -100, 100, 16},
        {"up and left 45 (edge 9|12)", -100, -100, 12},
        {"up and right 30", 50, -86.6, 18},
        {"down and left 210", -50, 86.6, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Segment_Number(c.dx, c.dy), c.number) << c.name;

    EXPECT_EQ(Angle_Number(9.0f), 1) << "exactly 9 degrees starts the slot of 1";
    EXPECT_EQ(Angle_Number(std::nextafter(9.0f, 0.0f)), 20) << "just below 9 stays on 20";
    EXPECT_EQ(Angle_Number(351.0f), 20) << "exactly 351 starts the slot of 20";
    EXPECT_EQ(Angle_Number(std::nextafter(351.0f, 0.0f)), 5) << "just below 351 is 5";
    EXPECT_EQ(Angle_Number(0.0f), 20);
    EXPECT_EQ(Angle_Number(std::nextafter(360.0f, 0.0f)), 20);
    // 369 is 9 + 20 * 18, one slot past the full circle; the angle is not wrapped round to 1 but
    // gives 0.
    EXPECT_EQ(Angle_Number(369.0f), 0) << "a slot beyond 20 names no number";
}

TEST(DartboardNumbers, EverySectorEdgeInBothGeometries) {
    for (int geometry : {Pointer_Geometry, Throw_Geometry}) {
        const Ring_Limits& l = Limits_Of(geometry);
        for (int i = 0; i < 20; ++i) {
            const double edge = 9.0 + 18.0 * i; // between Board_Order[i] and the next clockwise
            const int before = Board_Order[std::size_t(i)];
            // For i = 0 the edge is 9, from 20 to 1; for i = 19 it is 351, and the modulo brings
            // the neighbour after 5 back to Board_Order[0].
            const int after = Board_Order[std::size_t((i + 1) % 20)];
            // One radius each for inner single, treble, outer single and double, chosen to fall in
            // the same ring in both geometries: 5000 lies within 4735 to 5347 and within 4807 to
            // 5076.
            for (double r : {1500.0, 3000.0, 4000.0, 5000.0}) {
                float x, y;
                int number = 0;
                // 0.05 degrees at r 1500 is about 1.3 twips, far more than the rounding to float,
                // so the point stays on the intended side of the edge.
                pointAt(l, r, edge - 0.05, x, y);
                Get_Segment(x, y, geometry, number);
                EXPECT_EQ(number, before) << "geometry " << geometry << " edge " << edge << " r " << r;
                pointAt(l, r, edge + 0.05, x, y);
                Get_Segment(x, y, geometry, number);
                EXPECT_EQ(number, after) << "geometry " << geometry << " edge " << edge << " r " << r;
            }
            EXPECT_EQ(Angle_Number(float(edge)), after) << "angle exactly on edge " << edge;
        }
    }
}

// The number is filled in even where the ring makes no use of it: 200 right is within the bull of
// 365 and still gives 6, 6000 down is beyond 5347 and still gives 3.
TEST(DartboardNumbers, NumberIsGivenForEveryRing) {
    int number = 0;
    EXPECT_EQ(Get_Segment(7200 + 200, 7200, Pointer_Geometry, number), "DB");
    EXPECT_EQ(number, 6);
    EXPECT_EQ(Get_Segment(7200, 7200 + 6000, Pointer_Geometry, number), "Miss");
    EXPECT_EQ(number, 3);
}

// The prefix reaches only the singles and the outer bull: SI 5 with S is S5, SO 20 without is 20,
// and SB loses its S when the prefix is empty. T, D, DB and Miss ignore it, and an unknown ring
// counts as a Miss.
TEST(DartboardMarks, MarkTextPerRingAndPrefix) {
    struct Case {
        const char* ring;
        int number;
        const char* prefix;
        const char* mark;
    };
    const Case cases[] = {
        {"DB", 20, "S", "DB"},   {"DB", 7, "", "DB"},    {"SB", 3, "S", "SB"},   {"SB", 3, "", "B"},
        {"T", 20, "S", "T20"},   {"T", 20, "", "T20"},   {"D", 16, "S", "D16"},  {"D", 5, "", "D5"},
        {"SI", 5, "S", "S5"},    {"SO", 20, "", "20"},   {"SO", 11, "S", "S11"}, {"Miss", 4, "S", "Miss"},
        {"Miss", 4, "", "Miss"}, {"??", 4, "S", "Miss"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Mark_Text(c.ring, c.number, c.prefix), QString(c.mark))
            << c.ring << " " << c.number << " '" << c.prefix << "'";
}

TEST(DartboardMarks, HoverColoursByRing) {
    struct Case {
        const char* ring;
        std::uint32_t back, fore;
    };
    const Case cases[] = {
        {"T", 0xF403FC, 0xFFFFFF},    {"D", 0x00FFFF, 0x000000},  {"DB", 0x00FFFF, 0x000000},
        {"SI", 0xFFEA00, 0x000000},   {"SO", 0xFFEA00, 0x000000}, {"SB", 0xFFEA00, 0x000000},
        {"Miss", 0x123456, 0x654321},
    };
    for (const Case& c : cases) {
        // Miss must leave the caller's colours alone, so both start at values that no other row
        // uses and the Miss row expects them back.
        std::uint32_t back = 0x123456, fore = 0x654321;
        Hover_Colors(c.ring, back, fore);
        EXPECT_EQ(back, c.back) << c.ring;
        EXPECT_EQ(fore, c.fore) << c.ring;
    }
}

TEST(DartboardMarks, HoverMemoryRepaintsOnlyOnChange) {
    // The memory outlives a test, so it is emptied first; the first call then differs from it and
    // must ask for a repaint.
    Memory() = Board_Memory{};
    EXPECT_TRUE(Hover_Changed("frm01", " T20 ", Treble_Back));
    EXPECT_FALSE(Hover_Changed("frm01", " T20 ", Treble_Back));
    EXPECT_TRUE(Hover_Changed("frm01", " S20 ", Single_Back)) << "text and colour";
    EXPECT_TRUE(Hover_Changed("frmCricket", " S20 ", Single_Back)) << "another screen always repaints";
    EXPECT_TRUE(Hover_Changed("frmCricket", " S20 ", Double_Back)) << "colour alone";
    EXPECT_EQ(Memory().Hover_Form_Name, "frmCricket");
    EXPECT_EQ(Memory().Hover_Text, " S20 ");
    EXPECT_EQ(Memory().Hover_Back_Color, Double_Back);
}

TEST(DartboardMarkers, NumberPositions) {
    struct Case {
        int number;
        bool known;
        float left, top;
    };
    const Case cases[] = {{1, true, 9120 + 13900, 2940 - 200},
                          {20, true, 7360 + 13900, 2640 - 200},
                          {11, true, 1640 + 13900, 8280 - 200},
                          {3, true, 7370 + 13900, 13920 - 200},
                          {0, false, -1, -1},
                          {21, false, -1, -1}};
    for (const Case& c : cases) {
        // Unknown numbers must not touch the caller's values, so 0 and 21 expect these -1 back.
        // Known ones are shifted by 13900 and -200: 20 gives 21260 and 2440.
        float left = -1, top = -1;
        EXPECT_EQ(Number_Position(c.number, left, top), c.known) << c.number;
        EXPECT_EQ(left, c.left) << c.number;
        EXPECT_EQ(top, c.top) << c.number;
    }
}

TEST(DartboardStacking, SecondAndThirdDart) {
    struct Case {
        const char* name;
        Dot_Point d1, d2, d3;
        // Dart numbers from the lowest to the topmost, so {2, 1} means dart 1 covers dart 2.
        std::vector<int> second, third;
        int lower, upper;
    };
    // In these rows the second dart goes beneath when its left and top are both at or beyond the
    // first's. The third stays on top unless its top is greater than the upper dart's; then it
    // goes between, or to the bottom when it is beyond the lower dart too. {150, 150} with upper
    // {100, 100} and lower {200, 200} gives {2, 3, 1}.
    const Case cases[] = {
        // Second dart right of and below the first lies beneath it: dart 1 ends on top.
        {"second beyond, third beyond both", {100, 100}, {200, 200}, {300, 300}, {2, 1}, {3, 2, 1}, 2, 1},
        {"second level with first counts as beyond",
         {100, 100},
         {100, 100},
         {50, 50},
         {2, 1},
         {2, 1, 3},
         2,
         1},
        {"second above first lies on top", {200, 200}, {100, 100}, {150, 150}, {1, 2}, {1, 3, 2}, 1, 2},
        {"second left of first lies on top", {200, 200}, {100, 300}, {150, 400}, {1, 2}, {1, 3, 2}, 1, 2},
        {"third beyond upper only goes between", {100, 100}, {200, 200}, {150, 150}, {2, 1}, {2, 3, 1}, 2, 1},
        {"third above upper goes on top", {100, 300}, {200, 400}, {300, 250}, {2, 1}, {2, 1, 3}, 2, 1},
        {"third level top with upper goes on top",
         {100, 300},
         {200, 400},
         {50, 300},
         {2, 1},
         {2, 1, 3},
         2,
         1},
        {"third lower but left goes between", {300, 100}, {100, 200}, {50, 400}, {1, 2}, {1, 3, 2}, 1, 2},
    };
    for (const Case& c : cases) {
        Memory() = Board_Memory{};
        const std::array<Dot_Point, 4> dots{Dot_Point{}, c.d1, c.d2, c.d3};
        // The calls follow the order of the throws: one dart needs no ordering, the second records
        // which lies lower and upper, and the third is placed among them.
        EXPECT_TRUE(Stack_Order(1, dots).empty()) << c.name;
        EXPECT_EQ(Stack_Order(2, dots), c.second) << c.name;
        EXPECT_EQ(Memory().Stack_Lower, c.lower) << c.name;
        EXPECT_EQ(Memory().Stack_Upper, c.upper) << c.name;
        EXPECT_EQ(Stack_Order(3, dots), c.third) << c.name;
    }
}

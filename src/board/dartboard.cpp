/*
 * Turns a point on a board picture into a ring code and a board number, and these into mark text
 * and hover colours. Get_Segment measures the point from the chosen geometry's centre, gives the
 * distance to Ring_Of and sends the direction through Angle_Of to Angle_Number. The marker and
 * label places come from constant tables and limits alone. Only Hover_Changed and Stack_Order keep
 * state, in the one Board_Memory, so the order for a third dart rests on the call made for the
 * second.
 */
#include "board/dartboard.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Dartboard {

const Ring_Limits& Limits_Of(int geometry) {
    return geometry == Pointer_Geometry ? Pointer_Limits : Throw_Limits;
}

// The tests run from the bull outwards, so each needs only its outer limit and their order must
// stay. With the pointer limits 2668 fails the "SI" test and gives "T", 3290 is still "T" and 4735
// is already "D".
QString Ring_Of(float r, const Ring_Limits& l) {
    if (r <= l.bull) return QStringLiteral("DB");
    if (r <= l.outer_bull) return QStringLiteral("SB");
    if (r < l.inner_single) return QStringLiteral("SI");
    if (r <= l.treble) return QStringLiteral("T");
    if (r < l.outer_single) return QStringLiteral("SO");
    if (r <= l.double_ring) return QStringLiteral("D");
    return QStringLiteral("Miss");
}

// The same point can score differently in the two geometries: (7200, 4500) lies 2700 from the
// pointer's centre, a treble 20, but on the throw board, whose treble starts at 2922, it is a
// single 20.
QString Get_Segment(float X, float Y, int geometry, int& number) {
    const Ring_Limits& l = Limits_Of(geometry);
    const float dx = X - l.centre_x;
    const float dy = Y - l.centre_y;
    // The distance is kept in single precision, as the ring limits are compared in it.
    const float r = static_cast<float>(std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)));
    number = Segment_Number(dx, dy);
    return Ring_Of(r, l);
}

// The arctangent of the absolute values gives 0 to 90 degrees from the horizontal, which the signs
// then place in a quadrant: (-100, 100) gives 45, so 270 - 45 = 225. A zero dx is answered first
// because it would be the divisor; the exact centre counts as straight up.
float Angle_Of(double dx, double dy) {
    constexpr double pi = 3.14159265358979;
    if (dx == 0) return dy <= 0 ? 0.0f : 180.0f;
    const double t = std::atan(std::fabs(dy) / std::fabs(dx)) * 180.0 / pi;
    if (dx > 0) return static_cast<float>(dy <= 0 ? 90.0 - t : 90.0 + t);
    return static_cast<float>(dy >= 0 ? 270.0 - t : 270.0 + t);
}

int Angle_Number(float a) {
    // Slot k counts from 1 (the slot of 1) round to 20 (the slot of 20, also below 9 degrees).
    static constexpr std::array<int, 20> slot_numbers{1,  18, 4,  13, 6,  10, 15, 2,  17, 3,
                                                      19, 7,  16, 8,  11, 14, 9,  12, 5,  20};
    // Adding half a slot moves the slot edges to multiples of 18: 9 gives 1, 350 gives 19 and 351
    // gives 20. Angles below 9 would give 0, so they are picked out first.
    const double k = a < 9.0f ? 20.0 : std::floor((double(a) + 9.0) / 18.0);
    // Written as a negation so that a NaN, which fails both comparisons, also returns 0 before the
    // cast to an index.
    if (!(k >= 1 && k <= 20)) return 0;
    return slot_numbers[static_cast<std::size_t>(k) - 1];
}

int Segment_Number(double dx, double dy) {
    return Angle_Number(Angle_Of(dx, dy));
}

QString Mark_Text(const QString& ring, int number, const QString& prefix) {
    if (ring == QLatin1String("DB")) return ring;
    if (ring == QLatin1String("SB")) return prefix + QLatin1Char('B');
    if (ring == QLatin1String("T") || ring == QLatin1String("D")) return ring + QString::number(number);
    if (ring == QLatin1String("SI") || ring == QLatin1String("SO")) return prefix + QString::number(number);
    return QStringLiteral("Miss");
}

void Hover_Colors(const QString& ring, std::uint32_t& back, std::uint32_t& fore) {
    if (ring == QLatin1String("T")) {
        back = Treble_Back;
        fore = White;
    } else if (ring == QLatin1String("D") || ring == QLatin1String("DB")) {
        back = Double_Back;
        fore = Black;
    } else if (ring == QLatin1String("SI") || ring == QLatin1String("SO") || ring == QLatin1String("SB")) {
        back = Single_Back;
        fore = Black;
    }
}

bool Number_Marker_Centre(int number, double& x, double& y) {
    std::size_t slot = Board_Order.size();
    for (std::size_t i = 0; i < Board_Order.size(); ++i)
        if (Board_Order[i] == number) slot = i;
    if (slot == Board_Order.size()) return false;
    // Board_Order starts with 20 at slot 0, so the slot times 18 degrees is the middle of the
    // number's sector.
    const double a = 18.0 * double(slot) * std::numbers::pi / 180.0;
    const double ux = std::sin(a), uy = -std::cos(a); // the number's ray, from the person's bull
    // The ink of the figures: about 330 twips a figure wide, 480 high.
    const double halfWidth = number >= 10 ? 345.0 : 165.0, halfHeight = 240.0;
    // Half the extent of the figures' box along the ray: 240 for 20, straight up, and 165 for 6,
    // straight right.
    const double reach = halfWidth * std::fabs(ux) + halfHeight * std::fabs(uy);
    // How far along the ray the figures begin, on the board that brings them nearer the bull.
    double inner = 1e9;
    // Both boards are measured from the person's bull, as their centres differ by 30 twips. For 20
    // the figures begin at 6033.5 on the person's board and 5898 on the computer's; with the wire
    // ending at 5357 the marker lies at 5627.5.
    for (const Ring_Limits* l : {&Pointer_Limits, &Throw_Limits}) {
        const double gx = l->centre_x + Number_Radius(*l) * ux - Pointer_Limits.centre_x;
        const double gy = l->centre_y + Number_Radius(*l) * uy - Pointer_Limits.centre_y;
        inner = std::min(inner, gx * ux + gy * uy - reach);
    }
    // The double ring's wire is 20 twips wide; the person's ring is the larger one.
    const double outer = Pointer_Limits.double_ring + 10.0;
    const double r = (outer + inner) / 2.0;
    x = Pointer_Limits.centre_x + r * ux;
    y = Pointer_Limits.centre_y + r * uy;
    return true;
}

bool Number_Position(int number, float& left, float& top) {
    struct Place {
        int left, top;
    };
    // Entry 0 is a filler, so that the board number is the index; the range check below must come
    // before the look-up.
    static constexpr std::array<Place, 21> places{
        {{0, 0},        {9120, 2940},  {10680, 12840}, {7370, 13920},  {11960, 5000}, {5640, 2880},
         {13000, 8360}, {4020, 12900}, {1960, 10040},  {2780, 4940},   {12720, 9960}, {1640, 8280},
         {4040, 3680},  {12720, 6600}, {1960, 6520},   {11920, 11580}, {2760, 11660}, {9120, 13680},
         {10690, 3750}, {5620, 13710}, {7360, 2640}}};
    if (number < 1 || number > 20) return false;
    left = float(places[std::size_t(number)].left + 13900);
    top = float(places[std::size_t(number)].top - 200);
    return true;
}

Board_Memory& Memory() {
    static Board_Memory memory;
    return memory;
}

// The comparison has to come before the overwriting. The screen's name takes part, so the same
// text on another screen is still drawn anew.
bool Hover_Changed(const QString& form_name, const QString& text, std::uint32_t back) {
    Board_Memory& m = Memory();
    const bool changed = form_name != m.Hover_Form_Name || text != m.Hover_Text || back != m.Hover_Back_Color;
    m.Hover_Form_Name = form_name;
    m.Hover_Text = text;
    m.Hover_Back_Color = back;
    return changed;
}

// Ties count, so two darts at the same point each lie beyond the other; with one further right and
// the other further down, neither does.
bool Lies_Beyond(const Dot_Point& a, const Dot_Point& b) {
    return a.left >= b.left && a.top >= b.top;
}

std::vector<int> Stack_Order(int n, const std::array<Dot_Point, 4>& dots) {
    Board_Memory& m = Memory();
    // The list is raised in order, so its last dart ends on top. Dart 2 goes beneath only when it
    // lies beyond dart 1; otherwise it covers it.
    if (n == 2) {
        if (Lies_Beyond(dots[2], dots[1])) {
            m.Stack_Lower = 2;
            m.Stack_Upper = 1;
            return {2, 1};
        }
        m.Stack_Lower = 1;
        m.Stack_Upper = 2;
        return {1, 2};
    }
    if (n == 3) {
        const int L = m.Stack_Lower, U = m.Stack_Upper;
        // Without a second dart of this turn (never the case in a game) there is nothing to order.
        if (L < 1 || L > 2 || U < 1 || U > 2) return {3};
        // Dart 3 goes under both, between them or on top. With dart 1 at (100, 100) and dart 2 at
        // (200, 200), 2 is the lower; a third at (150, 150) lies beyond dart 1 only, which gives
        // {2, 3, 1}.
        if (Lies_Beyond(dots[3], dots[std::size_t(L)])) return {3, L, U};
        if (Lies_Beyond(dots[3], dots[std::size_t(U)])) return {L, 3, U};
        if (dots[3].top <= dots[std::size_t(U)].top) return {L, U, 3};
        return {L, 3, U};
    }
    return {};
}

} // namespace Dartboard

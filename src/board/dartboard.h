#pragma once
// Dartboard geometry: which segment lies under a point of a board picture, the mark text that a
// dart carries, the hover-box colours, the stacking order of a turn's darts and the places beside
// the board numbers. No widgets here: the screens (board/ui) and the computer opponent both call it.
//
// Board coordinates are twips from the top-left corner of the board picture, X to the right and
// Y downwards; the bull of the person's board picture lies at (7200, 7200).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

namespace Dartboard {

// Geometry argument of Get_Segment: the pointer over the person's board, or the computer's
// to-scale board (any other value; the computer passes -1).
constexpr int Pointer_Geometry = 0;
constexpr int Throw_Geometry = -1;

// Centre and the six ring limits of one geometry, in twips. The bulls, the treble and the double
// ring include their outer limit (<=); the two single rings exclude it (<), so a point exactly on
// the inner edge of the treble or double ring belongs to that ring.
struct Ring_Limits {
    float centre_x;
    float centre_y;
    float bull;         // "DB"   r <= bull
    float outer_bull;   // "SB"   r <= outer_bull
    float inner_single; // "SI"  r <  inner_single
    float treble;       // "T"    r <= treble
    float outer_single; // "SO"  r <  outer_single
    float double_ring;  // "D"    r <= double_ring, else "Miss"
};

constexpr Ring_Limits Pointer_Limits{7200, 7200, 365, 895, 2668, 3290, 4735, 5347};
constexpr Ring_Limits Throw_Limits{7170, 7200, 180, 471, 2922, 3177, 4807, 5076};

// The limits of a geometry argument (0 the pointer, anything else the throw geometry).
const Ring_Limits& Limits_Of(int geometry);

// Board numbers clockwise from straight up.
constexpr std::array<int, 20> Board_Order{20, 1,  18, 4,  13, 6,  10, 15, 2,  17,
                                          3,  19, 7,  16, 8,  11, 14, 9,  12, 5};

// Ring code of a distance from the centre: "DB", "SB", "SI", "T", "SO", "D" or "Miss".
QString Ring_Of(float r, const Ring_Limits& limits);

// Ring code of a board point; number receives the board number of its direction for every ring
// (also "DB", "SB" and "Miss", where it means nothing).
QString Get_Segment(float X, float Y, int geometry, int& number);

// Clockwise angle from straight up, in degrees, of a direction (screen Y grows downwards).
float Angle_Of(double dx, double dy);
// Board number of a clockwise angle: 20 covers [351, 360) and [0, 9), 1 covers [9, 27), ...
// 0 when the angle lies outside every slot.
int Angle_Number(float a);
// Board number 1 to 20 of a direction from the centre (0 when no slot matches).
int Segment_Number(double dx, double dy);

// Mark text of a dart: "DB"; prefix + "B" for the outer bull; "T20", "D16"; prefix + number for the
// singles; "Miss" for anything else. The prefix is "S" everywhere but on Practice (empty).
QString Mark_Text(const QString& ring, int number, const QString& prefix);

// Hover-box colours of a ring, as BGR colour longs; a "Miss" leaves both unchanged.
void Hover_Colors(const QString& ring, std::uint32_t& back, std::uint32_t& fore);
constexpr std::uint32_t Treble_Back = 0xF403FC; // RGB(252, 3, 244)
constexpr std::uint32_t Double_Back = 0x00FFFF; // RGB(255, 255, 0)
constexpr std::uint32_t Single_Back = 0xFFEA00; // RGB(0, 234, 255)
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;

// The board pictures' numbers: upright figures in type 660 twips high, centred on a circle half-way between
// a geometry's double ring and the rim (7120 twips from its centre).
constexpr double Rim_Radius = 7120;
constexpr double Number_Radius(const Ring_Limits& limits) {
    return (double(limits.double_ring) + Rim_Radius) / 2.0 + 40.0;
}
// Where the round's target marker of a board number (1 to 20) lies on a board picture: the centre,
// in the picture's twips, on the number's ray in the surround half-way between the double ring and
// the number's figures, on the person's board and on the computer's alike, so that it covers
// neither. False for any other number.
bool Number_Marker_Centre(int number, double& x, double& y);

// Place beside a board number (1 to 20) for a marker label, in the screen's twips. Returns false
// and leaves left and top alone for any other number.
bool Number_Position(int number, float& left, float& top);

// Board memory: lives for the whole run, shared by every dartboard screen.
struct Board_Memory {
    int Stack_Lower = 0; // after the second dart: which of darts 1 and 2 lies lower
    int Stack_Upper = 0; // the other one
    QString Hover_Text;  // padded text last painted into the hover box
    std::uint32_t Hover_Back_Color = 0;
    QString Hover_Form_Name; // screen whose hover box was painted last
};
Board_Memory& Memory();

// Compares the hover that is about to be shown with the one painted last, and remembers the new
// one. True when the box must be cleared and drawn again.
bool Hover_Changed(const QString& form_name, const QString& text, std::uint32_t back);

// Point (Left, Top of its Dot) of each dart of the turn, indexed 1 to 3.
struct Dot_Point {
    int left = 0;
    int top = 0;
};
// Dart a lies beyond dart b (its pictures, reaching down and right, go beneath b's).
bool Lies_Beyond(const Dot_Point& a, const Dot_Point& b);
// The darts to bring to the front, in order, after dart n of the turn has landed; also keeps
// Stack_Lower and Stack_Upper after the second dart. The first dart restacks nothing.
std::vector<int> Stack_Order(int n, const std::array<Dot_Point, 4>& dots);

} // namespace Dartboard

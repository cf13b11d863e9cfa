#pragma once
// The computer's throw: an aim text becomes an aim point on the to-scale board, the dart is scattered
// at random inside a circle around it whose diameter is the zone size, and the segment it lands in is
// handed to the game screen exactly as a human dart would be.
//
// Skill lives only in the four zone sizes (D_Zone, S_Zone, T_Zone, B_Zone): a level 1 to 10 gives
// all four (11 - level) x 500 twips when it is chosen; the throw reads only the sizes.
#include <QString>

namespace CPU_Player {

// Where a dart landed and what it scored.
struct Throw_Result {
    int x = 0;
    int y = 0;
    QString ring;           // "DB", "SB", "SI", "T", "SO", "D", "Miss"
    int number = 0;         // segment number at the landing direction (given for every ring)
    QString mark;           // mark text with the single prefix "S"
    bool delivered = false; // the whole hand-off to the screen ran without a failure
};

// What the computer's throw needs of the game screen. Defaults do nothing.
class Dart_Receiver {
  public:
    virtual ~Dart_Receiver() = default;

    // One computer dart, after the throw has set Last_Throw_Ring: the screen scores it as its game
    // takes a dart (on the board, or in its own cells). `dart` is the aim routine's own count of the
    // turn (1 to 3).
    virtual void Take_Computer_Dart(const Throw_Result& result, int dart);

    // Baseball's aim reads its inning target here: the caption of inning label `index` (0 to 8).
    virtual QString Inning_Caption(int index);

    // The error popup for a failure trapped by a computer routine ("CPU_Turn in CPU_Player").
    virtual void Show_Error(const QString& procedure, long number, const QString& description);
};

// Everything a computer routine needs besides the shared variables: the screen that gets the darts
// (none: the throw is computed and delivered nowhere). Random numbers come from the program's
// generator (platform::Rnd), which tests replace with a fixed sequence.
struct Turn_Context {
    Dart_Receiver* screen = nullptr;
};

// Sets CPU_Target_X and CPU_Target_Y from an aim text ("T20", "S5", "D16", "B", "SB", "DB",
// "Miss"; exact, case matters). Any other text leaves the aim point as it is.
void Set_Target_Position(const QString& aim);

// Ring of a throw as Last_Throw_Ring keeps it: 1 double, 2 treble, 3 inner single, 4 outer single,
// 5 anything else.
int Ring_Number(const QString& ring);

// Runs of one Baseball dart: target "B" scores 1 for "SB" and 2 for "DB"; a numbered target scores
// 1, 2 or 3 for a single, double or treble of that number; anything else 0.
int Baseball_Runs(const QString& target, const QString& ring, int number);

// Target of a Baseball inning (1 to 9 of the page): the trimmed caption of the screen's inning
// label inning - 1 ("1" to "20" or "B"); empty without a screen.
QString Get_Inning_Target(const Turn_Context& context, int inning);

// Throws one dart at (x, y) with the zone size (0 or less counts as 2); dart is the aim routine's
// own count of the turn (1 to 3). Sets Last_Throw_Ring and hands the dart to context.screen, then
// lets pending window events run once. A failure shows "CPU_Turn in CPU_Player" and ends
// the dart.
Throw_Result CPU_Turn(const Turn_Context& context, int x, int y, int zone, int dart);

// The aim point of the aim text, then a throw there with the zone size.
Throw_Result Throw_At(const Turn_Context& context, const QString& aim, int zone, int dart);

} // namespace CPU_Player

#pragma once
// Rules of Practice: one thrower aims at three targets a round (a single number "20", a double
// "D20", a triple "T20", the outer bull "B" or the bull "DB"); a dart is a hit only when its mark
// text equals its target exactly. Next Numbers counts the round's thrown darts as tries at their
// targets and draws three new targets by the chosen target type. The class keeps the counts per
// number and ring, the round, the target type, the hit chart's cells and the target markers' places;
// the screen shows them. Plain C++, no Qt.
#include <array>
#include <functional>
#include <optional>
#include <string>

enum class PracticeResult { None, Hit, Miss };

// Colour band of a chart cell by the value it shows.
enum class ChartBand { Red, Orange, Yellow, Cyan, Green };
struct ChartCell {
    std::string text; // empty while the ring has no tries
    ChartBand band = ChartBand::Red;
    bool operator==(const ChartCell&) const = default;
};
struct Rgb {
    int red = 0, green = 0, blue = 0;
    bool operator==(const Rgb&) const = default;
};
Rgb Chart_Band_Colour(ChartBand band);

// Place of a target marker on the Practice screen (twips).
struct MarkerPlace {
    int left = 0;
    int top = 0;
    bool operator==(const MarkerPlace&) const = default;
};

// Where a target puts its marker: beside a board number, or a place of its own (the bulls).
struct MarkerTarget {
    int number = 0;    // 1..20: beside this number of the board
    MarkerPlace place; // number 0: at this place
    bool operator==(const MarkerTarget&) const = default;
};

// Which targets of the round share a place: "All", "Left" (1 = 2), "Outer" (1 = 3), "Right" (2 = 3);
// empty when none do (the screen then keeps its previous text and stops the timer).
struct PracticeDuplicates {
    std::string type;
    std::array<bool, 4> shown{false, true, true, true}; // markers 1..3 left shown
    bool timer = false;
};

struct PracticeState {
    std::array<std::string, 4> Round_Target{"", "?", "?", "?"}; // 1..3
    std::array<std::string, 4> Turn_Dart_Text{};                // 1..3, empty while not thrown
    std::array<PracticeResult, 4> Target_Result{};              // 1..3
    bool Drawn = false; // a draw has happened (the figures leave their grey)
    std::array<std::array<int, 6>, 21>
        Practice_Counts{}; // rows "20".."1","B"; single, double, triple tries/hits
    int Total_Darts = 0;
    int Type_Darts = 0;
    bool Type_Chosen = true;
    int Current_Target_Type = 4;
    std::string Specific_Target = "T20";
    int Sequence_Position = 0;
    bool ResetSeq = false;
    bool Game_In_Progress = false;
    bool Buttons_Enabled = false;
    bool Markers_Shown = false;
};

class PracticeSession {
  public:
    static constexpr int Types = 7;

    const PracticeState& state() const { return s_; }

    // --- Target types ---
    static std::string Option_Caption(int type); // "Singles Only" .. "Specific Target"
    std::string Type_Caption() const;            // "Singles" .. or the specific target itself
    std::string Type_Description() const;        // "Doubles or Triples will NOT count." ...
    // The default type of the setting "Practice TType": its whole-number value; 0, a text without a
    // number and any value outside 1..7 start on Random (4).
    static int Default_Type(const std::string& setting);
    // The 62 entries of the specific-target list: "T20", "D20", "20", ... "T1", "D1", "1", "DB", "B".
    static const std::array<std::string, 62>& Specific_Targets();

    // Choosing type 1..7 (others are ignored): applies from the next draw; Sequence restarts at 1.
    void Choose_Type(int type);
    // Choosing an entry of the specific-target list; not a new type (the count of the current type
    // goes on).
    void Choose_Specific(const std::string& target);
    // One target of the current type; `random` gives numbers in [0, 1).
    std::string Draw(const std::function<float()>& random);

    // --- The round ---
    // START: buttons enabled, markers shown, Next Numbers (nothing is drawn while the settings panel
    // is open), practice running. START clears no count.
    void Start(bool settingsVisible, const std::function<float()>& random);
    // A dart landed with its mark text (dart 1..3).
    PracticeResult Dart_Landed(int dart, const std::string& markText);
    // Next Numbers: counts the thrown darts as tries at their targets and draws three new targets.
    // Nothing while the settings panel is open (answers false).
    bool Next_Numbers(bool settingsVisible, const std::function<float()>& random);
    // Undo the last dart of the running round; answers its number, 0 for none.
    int Undo(bool settingsVisible);
    // Clear Board: all counts and targets emptied, then START. The dart totals stay.
    void Clear_Board(bool settingsVisible, const std::function<float()>& random);
    // Highest dart of the round with a mark text (the next dart is this plus 1).
    int Darts_Thrown() const;
    void Stop() { s_.Game_In_Progress = false; }

    // --- Count table ---
    // Row 0..20 ("20" at 0, "1" at 19, "B" at 20) and ring 0..2 (single, double, triple) of a target
    // or mark text; nothing for "Miss", "?", the empty text and anything else.
    static std::optional<std::pair<int, int>> Count_Cell(const std::string& text);
    static std::string Row_Name(int row); // "20".."1", "B"
    int Tries(int row, int ring) const;
    int Hits(int row, int ring) const;

    // --- Hit chart ---
    static ChartCell Chart_Cell(int tries, int hits);
    std::array<std::array<ChartCell, 3>, 21> Chart() const; // [row][ring]
    static std::string Chart_Row_Caption(int row);          // "20".."1", "Bull"

    // --- Markers ---
    // Where a target puts its marker; nothing when the marker stays where it is (a number above 20).
    static std::optional<MarkerTarget> Marker_Target(const std::string& target);
    static PracticeDuplicates Check_Duplicates(const std::array<std::string, 4>& targets);
    PracticeDuplicates Check_Duplicates() const { return Check_Duplicates(s_.Round_Target); }
    // The turn-taking of markers that share a place: the marker shown at tick `cycle` (from 1) and the
    // length of the cycle; 0 for an unknown type.
    static int Marker_At(const std::string& type, int cycle);
    static int Cycle_Length(const std::string& type);

    // Captions of the shooting panel.
    std::string Total_Caption() const;      // "Total Darts Thrown: n"
    std::string Type_Count_Caption() const; // "Current Target Thrown: n"

  private:
    void countTry(int k);
    void bump(const std::string& text, int which, int by);

    PracticeState s_;
};

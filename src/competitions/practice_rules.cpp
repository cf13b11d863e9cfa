/*
 * Runs a practice session: it draws three targets, judges each dart against its own and gathers
 * tries and hits for the chart. Start opens the first round, Dart_Landed judges, and Next_Numbers
 * closes the round and draws the next. A hit is counted as the dart lands, but a try only when its
 * round is closed, so Undo has just the hit to take back. The arrays for the darts use indexes 1
 * to 3, matching the dart numbers. The static functions work from their arguments and leave the
 * session alone.
 */
#include "competitions/practice_rules.h"

#include "competitions/competition_text.h"

#include <cmath>

namespace {

int roll(const std::function<float()>& random, int range) {
    const float r = random ? random() : 0.0f;
    int v = static_cast<int>(std::floor(static_cast<float>(range) * r));
    if (v >= range) v = range - 1; // a generator at the very top of its range
    if (v < 0) v = 0;
    return v;
}

// Numeric value of the leading digits; 0 when there are none.
int leadingNumber(const std::string& s) {
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') break;
        v = v * 10 + (c - '0');
        // Stopping here keeps v small, so a long row of digits cannot overflow the int.
        if (v > 1000) break;
    }
    return v;
}

struct TypeText {
    const char* option;
    const char* caption;
    const char* description;
};
// Indexed by target type, so entry 0 is only a filler. Type 7 has no caption or description here
// because Type_Caption and Type_Description build them from the chosen target.
const TypeText kTypes[8] = {
    {"", "", ""},
    {"Singles Only", "Singles", "Doubles or Triples will NOT count."},
    {"Doubles Only", "Doubles", "Singles or Triples will NOT count."},
    {"Triples Only", "Triples", "Singles or Doubles will NOT count."},
    {"Random Numbers", "Random", "A random mix of ALL possible targets."},
    {"Cricket Numbers", "Cricket", "Single numbers 15-20 including Bull."},
    {"Sequence (1-20)", "Sequence", "Single numbers 1-20, just like ATC."},
    {"Specific Target", "", ""},
};

const MarkerPlace kBullsEyePlace{20895, 8130};
const MarkerPlace kOuterBullPlace{20900, 7510};

// 21 stands for the bull in the draws; with a "D" put before it the text becomes "DB".
std::string numberOrBull(int n) {
    return n == 21 ? std::string("B") : std::to_string(n);
}

} // namespace

Rgb Chart_Band_Colour(ChartBand band) {
    switch (band) {
    case ChartBand::Red:
        return {255, 0, 0};
    case ChartBand::Orange:
        return {255, 123, 26};
    case ChartBand::Yellow:
        return {255, 255, 0};
    case ChartBand::Cyan:
        return {0, 255, 255};
    case ChartBand::Green:
        return {0, 255, 0};
    }
    return {255, 0, 0};
}

std::string PracticeSession::Option_Caption(int type) {
    return type >= 1 && type <= Types ? kTypes[type].option : "";
}

std::string PracticeSession::Type_Caption() const {
    if (s_.Current_Target_Type == 7) return s_.Specific_Target;
    // There is no range test here: the index relies on Choose_Type refusing numbers outside the
    // table.
    return kTypes[s_.Current_Target_Type].caption;
}

std::string PracticeSession::Type_Description() const {
    if (s_.Current_Target_Type == 7) return "All targets will be " + s_.Specific_Target + ".";
    return kTypes[s_.Current_Target_Type].description;
}

int PracticeSession::Default_Type(const std::string& setting) {
    const std::string t = competition_text::Trim_Blanks(setting);
    const int v = leadingNumber(t);
    // Only the leading digits count. An empty setting, or one that starts with a letter, reads as
    // 0 and falls back to 4, Random Numbers.
    return v >= 1 && v <= Types ? v : 4;
}

const std::array<std::string, 62>& PracticeSession::Specific_Targets() {
    // Built once, at the first call: T20, D20, 20, T19 and so on down to 1, then DB and B. That is
    // 20 * 3 + 2 = 62 entries, and the array size has to match.
    static const std::array<std::string, 62> list = [] {
        std::array<std::string, 62> l{};
        size_t i = 0;
        for (int n = 20; n >= 1; --n) {
            l[i++] = "T" + std::to_string(n);
            l[i++] = "D" + std::to_string(n);
            l[i++] = std::to_string(n);
        }
        l[i++] = "DB";
        l[i++] = "B";
        return l;
    }();
    return list;
}

void PracticeSession::Choose_Type(int type) {
    if (type < 1 || type > Types) return;
    s_.Current_Target_Type = type;
    // The targets on the board stay as they are; the sequence goes back to 1 at the next draw.
    if (type == 6) s_.ResetSeq = true;
    s_.Type_Chosen = true;
}

void PracticeSession::Choose_Specific(const std::string& target) {
    s_.Specific_Target = target;
}

std::string PracticeSession::Draw(const std::function<float()>& random) {
    // Both numbers are rolled before the type is looked at, even where they go unused. Moving
    // these calls would change which targets a given run of random numbers produces.
    const int a = roll(random, 10) + 1;
    const int p = roll(random, 21) + 1;
    switch (s_.Current_Target_Type) {
    case 1:
        return numberOrBull(p);
    case 2:
        return "D" + numberOrBull(p);
    case 3:
        return "T" + std::to_string(roll(random, 20) + 1);
    case 5: {
        // Gives 15 to 21, where 21 is the bull. The bull is settled before a is tested, so this
        // type has no "DB".
        const int m = roll(random, 7) + 15;
        if (m == 21) return "B";
        if (a == 5) return "D" + std::to_string(m);
        if (a == 6) return "T" + std::to_string(m);
        return std::to_string(m);
    }
    case 6:
        // Counts up before use, so a position reset to 0 gives 1 first; after 20 it wraps to 1.
        ++s_.Sequence_Position;
        if (s_.Sequence_Position >= 21) s_.Sequence_Position = 1;
        return std::to_string(s_.Sequence_Position);
    case 7:
        return s_.Specific_Target;
    case 4:
    default:
        // a runs from 1 to 10, so one draw in ten is a double and one a triple. A triple rolls its
        // own number up to 20, since p may be the bull and that has no triple.
        if (a == 5) return "D" + numberOrBull(p);
        if (a == 6) return "T" + std::to_string(roll(random, 20) + 1);
        return numberOrBull(p);
    }
}

void PracticeSession::Start(bool settingsVisible, const std::function<float()>& random) {
    s_.Buttons_Enabled = true;
    s_.Markers_Shown = true;
    // While the settings are visible this draws nothing, yet the buttons, the markers and the game
    // are still switched on.
    Next_Numbers(settingsVisible, random);
    s_.Game_In_Progress = true;
}

PracticeResult PracticeSession::Dart_Landed(int dart, const std::string& markText) {
    if (dart < 1 || dart > 3) return PracticeResult::None;
    const auto k = static_cast<size_t>(dart);
    // A text that is not empty is also the sign that this dart was thrown; Darts_Thrown and
    // Next_Numbers test for it.
    s_.Turn_Dart_Text[k] = markText;
    // The ring has to match too: a "T20" does not hit the target "20".
    if (markText != s_.Round_Target[k]) {
        s_.Target_Result[k] = PracticeResult::Miss;
        return PracticeResult::Miss;
    }
    s_.Target_Result[k] = PracticeResult::Hit;
    bump(markText, 1, 1);
    return PracticeResult::Hit;
}

void PracticeSession::bump(const std::string& text, int which, int by) {
    if (const auto cell = Count_Cell(text)) {
        // Each ring has two columns, tries at 2 * ring and hits beside it. A hit on D20 is row 0,
        // ring 1 and so column 3. Text that names no target is not counted.
        int& c = s_.Practice_Counts[static_cast<size_t>(cell->first)]
                                   [static_cast<size_t>(2 * cell->second + which)];
        c += by;
        if (c < 0) c = 0;
    }
}

void PracticeSession::countTry(int k) {
    ++s_.Total_Darts;
    // The count for the type restarts with the first dart counted after a choice, not at the
    // choice itself, so the caption keeps the old figure until then.
    if (s_.Type_Chosen) {
        s_.Type_Darts = 0;
        s_.Type_Chosen = false;
    }
    ++s_.Type_Darts;
    bump(s_.Round_Target[static_cast<size_t>(k)], 0, 1);
}

bool PracticeSession::Next_Numbers(bool settingsVisible, const std::function<float()>& random) {
    if (settingsVisible) return false;
    if (s_.ResetSeq) {
        s_.Sequence_Position = 0;
        s_.ResetSeq = false;
    }
    for (int k = 1; k <= 3; ++k) {
        const auto i = static_cast<size_t>(k);
        // Has to come before the draw, because the try belongs to the old target that Draw is
        // about to replace. Darts not thrown are left out: a round ended after two darts adds two
        // tries.
        if (!s_.Turn_Dart_Text[i].empty()) countTry(k);
        s_.Round_Target[i] = Draw(random);
        s_.Turn_Dart_Text[i].clear();
        s_.Target_Result[i] = PracticeResult::None;
    }
    s_.Drawn = true;
    return true;
}

int PracticeSession::Undo(bool settingsVisible) {
    if (settingsVisible) return 0;
    // Takes back the highest-numbered dart of the round. Earlier rounds are out of reach, because
    // Next_Numbers has cleared their texts.
    const int k = Darts_Thrown();
    if (k == 0) return 0;
    const auto i = static_cast<size_t>(k);
    s_.Turn_Dart_Text[i].clear();
    // The result must still be Hit when this is tested, so it is reset only on the next line.
    if (s_.Target_Result[i] == PracticeResult::Hit) bump(s_.Round_Target[i], 1, -1);
    s_.Target_Result[i] = PracticeResult::None;
    return k;
}

void PracticeSession::Clear_Board(bool settingsVisible, const std::function<float()>& random) {
    for (auto& row : s_.Practice_Counts)
        row.fill(0);
    // The texts are emptied before Start, or Next_Numbers would count the old darts as tries in
    // the fresh chart. The dart totals are not reset here.
    for (size_t k = 1; k <= 3; ++k) {
        s_.Round_Target[k].clear();
        s_.Turn_Dart_Text[k].clear();
        s_.Target_Result[k] = PracticeResult::None;
    }
    Start(settingsVisible, random);
}

int PracticeSession::Darts_Thrown() const {
    for (int k = 3; k >= 1; --k)
        if (!s_.Turn_Dart_Text[static_cast<size_t>(k)].empty()) return k;
    return 0;
}

// Finds the chart row and ring of a target: "T20" is row 0, ring 2; "5" is row 15, ring 0; "DB" is
// row 20, ring 1.
std::optional<std::pair<int, int>> PracticeSession::Count_Cell(const std::string& text) {
    if (text.empty()) return std::nullopt;
    if (text == "B") return std::make_pair(20, 0);
    if (text == "DB") return std::make_pair(20, 1);
    int ring = 0;
    std::string number = text;
    if (text[0] == 'D' || text[0] == 'T') {
        ring = text[0] == 'D' ? 1 : 2;
        number = text.substr(1);
    }
    // With the digit test below, this leaves stoi one or two digits, so it cannot throw. "05", "T"
    // and "S20" are refused.
    if (number.empty() || number.size() > 2 || number[0] == '0') return std::nullopt;
    for (char c : number)
        if (c < '0' || c > '9') return std::nullopt;
    const int n = std::stoi(number);
    if (n < 1 || n > 20) return std::nullopt;
    return std::make_pair(20 - n, ring);
}

std::string PracticeSession::Row_Name(int row) {
    if (row == 20) return "B";
    return row >= 0 && row < 20 ? std::to_string(20 - row) : std::string();
}

std::string PracticeSession::Chart_Row_Caption(int row) {
    return row == 20 ? std::string("Bull") : Row_Name(row);
}

int PracticeSession::Tries(int row, int ring) const {
    if (row < 0 || row > 20 || ring < 0 || ring > 2) return 0;
    return s_.Practice_Counts[static_cast<size_t>(row)][static_cast<size_t>(2 * ring)];
}

int PracticeSession::Hits(int row, int ring) const {
    if (row < 0 || row > 20 || ring < 0 || ring > 2) return 0;
    return s_.Practice_Counts[static_cast<size_t>(row)][static_cast<size_t>(2 * ring + 1)];
}

ChartCell PracticeSession::Chart_Cell(int tries, int hits) {
    ChartCell cell;
    if (tries <= 0) return cell;
    const long long h = hits < 0 ? 0 : hits;
    const long long t = tries;
    long long tenths = 0;
    // Whole percentages are shown without a point: 1 hit in 4 tries gives "25".
    if ((h * 100) % t == 0) {
        const long long p = h * 100 / t;
        cell.text = std::to_string(p);
        tenths = p * 10;
    } else {
        // 1 hit in 3 tries gives 2003 / 6 = 333 tenths, shown as "33.3".
        tenths = (2 * h * 1000 + t) / (2 * t); // one decimal, halves away from zero
        const long long whole = tenths / 10;
        const long long digit = tenths % 10;
        // A zero on either side of the point is left out: 1 in 200 shows ".5", and 1 in 33, which
        // rounds to 30 tenths, shows "3.".
        cell.text = (whole > 0 ? std::to_string(whole) : std::string()) + "." +
                    (digit > 0 ? std::to_string(digit) : std::string());
    }
    // Bands go by the rounded tenths, so the colour agrees with the number shown. A limit belongs
    // to the band above it: exactly 20 percent is Orange.
    if (tenths < 200)
        cell.band = ChartBand::Red;
    else if (tenths < 400)
        cell.band = ChartBand::Orange;
    else if (tenths < 600)
        cell.band = ChartBand::Yellow;
    else if (tenths < 800)
        cell.band = ChartBand::Cyan;
    else
        cell.band = ChartBand::Green;
    return cell;
}

std::array<std::array<ChartCell, 3>, 21> PracticeSession::Chart() const {
    std::array<std::array<ChartCell, 3>, 21> chart{};
    for (int row = 0; row <= 20; ++row)
        for (int ring = 0; ring < 3; ++ring)
            chart[static_cast<size_t>(row)][static_cast<size_t>(ring)] =
                Chart_Cell(Tries(row, ring), Hits(row, ring));
    return chart;
}

std::optional<MarkerTarget> PracticeSession::Marker_Target(const std::string& target) {
    const bool prefixed = !target.empty() && (target[0] == 'S' || target[0] == 'D' || target[0] == 'T');
    const int n = leadingNumber(prefixed ? target.substr(1) : target);
    // The ring is dropped, so "T20", "D20" and "20" all give number 20 and no place of their own.
    if (n >= 1 && n <= 20) return MarkerTarget{n, {}};
    // Text without a number is taken as the bull. "DB" starts with D and gets the bull's-eye
    // place; "B" gets the outer one.
    if (n == 0)
        return MarkerTarget{0, !target.empty() && target[0] == 'D' ? kBullsEyePlace : kOuterBullPlace};
    return std::nullopt;
}

PracticeDuplicates PracticeSession::Check_Duplicates(const std::array<std::string, 4>& targets) {
    std::array<std::string, 4> t{};
    for (size_t k = 1; k <= 3; ++k) {
        std::string s = competition_text::Trim_Blanks(targets[k]);
        // Cuts off the ring letter, so "T20" and "D20" count as the same target. "DB" and "B" stay
        // whole because their markers have different places.
        if (!s.empty() && !(s[0] >= '1' && s[0] <= '9') && s != "DB" && s != "B") s = s.substr(1);
        t[k] = s;
    }
    PracticeDuplicates d;
    // All three must be compared first, or three equal targets would be taken for Left. T20, 5,
    // D20 gives Outer and hides the third marker.
    if (t[1] == t[2] && t[2] == t[3]) {
        d.type = "All";
        d.shown[2] = d.shown[3] = false;
    } else if (t[1] == t[2]) {
        d.type = "Left";
        d.shown[2] = false;
    } else if (t[1] == t[3]) {
        d.type = "Outer";
        d.shown[3] = false;
    } else if (t[2] == t[3]) {
        d.type = "Right";
        d.shown[3] = false;
    }
    d.timer = !d.type.empty();
    return d;
}

int PracticeSession::Cycle_Length(const std::string& type) {
    if (type == "All") return 3;
    if (type == "Left" || type == "Right" || type == "Outer") return 2;
    return 0;
}

int PracticeSession::Marker_At(const std::string& type, int cycle) {
    const int len = Cycle_Length(type);
    if (len == 0) return 0;
    // Wraps any cycle number into 1 to len. In C++ the remainder of a negative number is not
    // positive, hence the added len: with len 3, cycle 0 gives 3 and cycle 4 gives 1.
    const int c = ((cycle - 1) % len + len) % len + 1;
    // The cycle position is turned into a dart number: Right alternates between 2 and 3, Outer
    // between 1 and 3, and the other types use it as it is.
    if (type == "Right") return c + 1;
    if (type == "Outer") return c == 1 ? 1 : 3;
    return c;
}

std::string PracticeSession::Total_Caption() const {
    return "Total Darts Thrown: " + std::to_string(s_.Total_Darts);
}

std::string PracticeSession::Type_Count_Caption() const {
    return "Current Target Thrown: " + std::to_string(s_.Type_Darts);
}

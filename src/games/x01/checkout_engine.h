#pragma once
// The checkout engine of the '01 game: with this remaining score and this many darts, which darts
// finish the leg? Routes come from the out chart (Data/OutChart.txt, scores 40 to 170) when it holds
// a usable route that fits the darts left, otherwise from a fixed search with fixed orders of
// preference. It also plans the darts of a turn for the checkout hint and aims the computer.
// Plain C++, no Qt: the chart's lines come from a reader function (out_chart_file.h for the
// program folder's file).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// Up to three dart texts (positions 0..2); count 0 means no route.
struct CheckoutRoute {
    std::array<std::string, 3> darts{};
    int count = 0;
    std::vector<std::string> used() const { return {darts.begin(), darts.begin() + count}; }
};

// Value of a dart text ("MISS" 0, "DB" 50, "SB" or "B" 25, "D"n, "T"n, "S"n or n alone with n 1..20;
// any letter case, blanks around ignored); -1 for anything else. isDouble is set for "DB" and "D"n.
int Checkout_Dart_Value(const std::string& text, bool& isDouble);
int Checkout_Dart_Value(const std::string& text);
// The single dart that scores exactly v ("7", "B", "T8", "DB", "D11"), empty when there is none.
std::string Single_Dart_Name(int v);
// "DB" for 50, else "D" and v / 2.
std::string Double_Name(int v);
// "B" -> "SB", one or two digits n -> "S"n, anything else unchanged.
std::string Normalise_Target(const std::string& text);
// A thrown dart hits the planned one (never for an empty plan).
bool Same_Dart(const std::string& planned, const std::string& thrown);
// Hint colour by the first letter, as a blue-green-red number: "T" red, "D" yellow, else green.
int Target_Colour(const std::string& text);

// The preferred doubles (points) and set-up darts, in order of preference.
const std::vector<int>& Preferred_Doubles();
const std::vector<std::string>& Setup_Darts();

// The out chart: per score 40..170 the three positions as written in the file ("?" before reading
// and where a line has no such field).
class OutChart {
  public:
    static constexpr int Lowest = 40;
    static constexpr int Highest = 170;
    OutChart() { clear(); }
    void clear();
    // Takes the lines of the file: "score|dart1|dart2|dart3", "-" for no dart.
    void parse(const std::vector<std::string>& lines);
    const std::array<std::string, 3>& entry(int score) const { return cells_[score - Lowest]; }

    // -1 not usable (or outside 40..170), 0 no checkout, 1..3 the count of a usable route.
    int lookup(int score, CheckoutRoute& route) const;

  private:
    std::array<std::array<std::string, 3>, Highest - Lowest + 1> cells_{};
};

// What the screen knows when it asks: the thrower's score at the start of the turn, the options
// and the dart texts thrown so far (index 1..3).
struct CheckoutInput {
    int score = 0;
    int startValue = 501;
    bool doubleIn = false;
    bool doubleOut = true;
    std::array<std::string, 4> thrown{};
};

struct CheckoutPlan {
    bool valid = false;
    std::array<std::string, 4> darts{}; // planned darts for positions 1..3
    int remaining = 0;
    bool in = true;
};

struct CheckoutHint {
    std::array<std::string, 4> text{}; // positions 1..3, empty where nothing shows
    std::array<int, 4> colour{};
    bool showOutLabel = false;
};

class CheckoutEngine {
  public:
    using ChartReader = std::function<std::optional<std::vector<std::string>>()>;
    // The reader gives the chart file's lines, or nothing when the file does not exist. It is asked
    // once, by the first lookup that needs the chart. Without a reader every route is searched.
    explicit CheckoutEngine(ChartReader reader = {});

    int OutChart_Lookup(int score, CheckoutRoute& route);
    int Find_Checkout(int score, int darts, CheckoutRoute& route);
    std::string Setup_Shot(int score, int dartsLeft);
    CheckoutPlan Compute_Plan(const CheckoutInput& in, int thrown);
    // The hint: at the start of a turn (no dart counted) or after the darts thrown so far.
    CheckoutHint Show_Outs(const CheckoutInput& in, bool startOfTurn);
    // The computer's aim for dart m (1..3), given the darts 1..m-1 in `in.thrown`.
    std::string Computer_Target(const CheckoutInput& in, int m);

    // True once after the chart was looked for and not found ("Out Chart File Not Found").
    bool Take_Missing_Notice();
    bool Out_Chart_Loaded() const { return loaded_; }
    const OutChart& chart() const { return chart_; }

  private:
    void readChart();
    ChartReader reader_;
    OutChart chart_;
    bool loaded_ = false;
    bool missingNotice_ = false;
};

/*
 * Turns dart texts into points and back, reads the out chart and plans checkouts from it.
 * Find_Checkout is the core: it asks the chart first and searches when the chart has no fitting
 * route. Compute_Plan replays the darts of a turn on top of it, and Show_Outs and Computer_Target
 * take their result from that plan. What lasts between calls is the chart with its loaded and
 * missing flags; the first lookup within its range reads it, so a hint or an aim can trigger the
 * reading.
 */
#include "games/x01/checkout_engine.h"

#include "games/core/number_text.h"

using number_text::trimmed;
using number_text::upper;

namespace {

// n written with one or two digits, 1..20; -1 otherwise.
int dartNumber(const std::string& digits) {
    // Length and digits are checked before stoi, which can throw on other text. A leading zero
    // passes: "05" is 5.
    if (digits.empty() || digits.size() > 2) return -1;
    for (char c : digits)
        if (c < '0' || c > '9') return -1;
    const int n = std::stoi(digits);
    return (n >= 1 && n <= 20) ? n : -1;
}

bool isDigits(const std::string& t) {
    // No range check here, unlike dartNumber: "25" passes, so Normalise_Target makes "S25" of it.
    if (t.empty() || t.size() > 2) return false;
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}

} // namespace

int Checkout_Dart_Value(const std::string& text, bool& isDouble) {
    isDouble = false;
    const std::string t = upper(trimmed(text));
    if (t == "MISS") return 0;
    if (t == "DB") {
        isDouble = true;
        return 50;
    }
    if (t == "SB" || t == "B") return 25;
    if (t.empty()) return -1;
    if (isDigits(t)) return dartNumber(t);
    const int n = dartNumber(t.substr(1));
    if (n < 0) return -1;
    switch (t[0]) {
    case 'D':
        isDouble = true;
        return 2 * n;
    case 'T':
        return 3 * n;
    case 'S':
        return n;
    default:
        return -1;
    }
}

int Checkout_Dart_Value(const std::string& text) {
    bool d = false;
    return Checkout_Dart_Value(text, d);
}

// The order of the tests decides between names for one value: 18 is "18" and not T6, 24 is "T8"
// and not D12, 40 falls through to "D20", and 23 gives an empty text.
std::string Single_Dart_Name(int v) {
    if (v >= 1 && v <= 20) return std::to_string(v);
    if (v == 25) return "B";
    if (v > 20 && v <= 60 && v % 3 == 0) return "T" + std::to_string(v / 3);
    if (v == 50) return "DB";
    if (v >= 2 && v <= 40 && v % 2 == 0) return "D" + std::to_string(v / 2);
    return {};
}

std::string Double_Name(int v) {
    return v == 50 ? std::string("DB") : "D" + std::to_string(v / 2);
}

std::string Normalise_Target(const std::string& text) {
    if (text == "B") return "SB";
    if (isDigits(text)) return "S" + text;
    return text;
}

bool Same_Dart(const std::string& planned, const std::string& thrown) {
    if (planned.empty()) return false;
    // Just the planned side gets the "S" form, so a plan of "20" matches a thrown "s20".
    return Normalise_Target(planned) == upper(trimmed(thrown));
}

int Target_Colour(const std::string& text) {
    if (!text.empty() && text[0] == 'T') return 0x0000FF;
    if (!text.empty() && text[0] == 'D') return 0x00FFFF;
    return 0x00FF00;
}

const std::vector<int>& Preferred_Doubles() {
    static const std::vector<int> list{40, 32, 16, 8,  36, 24, 20, 12, 50, 38, 34,
                                       30, 28, 26, 22, 18, 14, 10, 6,  4,  2};
    return list;
}

const std::vector<std::string>& Setup_Darts() {
    static const std::vector<std::string> list{
        "T20", "T19", "T18", "T17", "T16", "T15", "T14", "T13", "T12", "T11", "T10", "T9", "T8", "T7",
        "T6",  "T5",  "T4",  "T3",  "T2",  "T1",  "DB",  "B",   "20",  "19",  "18",  "17", "16", "15",
        "14",  "13",  "12",  "11",  "10",  "9",   "8",   "7",   "6",   "5",   "4",   "3",  "2",  "1"};
    return list;
}

// --- Out chart ---

void OutChart::clear() {
    for (auto& c : cells_)
        c = {"?", "?", "?"};
}

void OutChart::parse(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        std::vector<std::string> fields;
        size_t start = 0;
        while (true) {
            const size_t bar = line.find('|', start);
            fields.push_back(line.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
            if (bar == std::string::npos) break;
            start = bar + 1;
        }
        const long long score =
            number_text::roundHalfEven(number_text::leadingNumber(fields[0].substr(0, 4)));
        // Skips lines whose number is outside the chart; a later line for the same score replaces
        // an earlier one.
        if (score < Lowest || score > Highest) continue;
        auto& cell = cells_[score - Lowest];
        for (int k = 0; k < 3; ++k)
            cell[k] =
                (static_cast<size_t>(k + 1) < fields.size()) ? trimmed(fields[k + 1]) : std::string("?");
    }
}

int OutChart::lookup(int score, CheckoutRoute& route) const {
    route = {};
    if (score < Lowest || score > Highest) return -1;
    const auto& cell = entry(score);
    if (cell[0] == "-") return 0;
    int count = 0;
    while (count < 3 && cell[count] != "-")
        ++count;
    // A dart after a dash makes the line unusable, as in "T20|-|D10".
    for (int k = count; k < 3; ++k)
        if (cell[k] != "-") return -1;
    int sum = 0;
    bool lastDouble = false;
    for (int k = 0; k < count; ++k) {
        bool isDouble = false;
        const int v = Checkout_Dart_Value(cell[k], isDouble);
        if (v <= 0) return -1;
        sum += v;
        lastDouble = isDouble;
    }
    // Usable only if the darts add up and the last is a double: T20, T20, DB gives 60 + 60 + 50 =
    // 170. The route is filled after all checks, so a refused line leaves it empty.
    if (sum != score || !lastDouble) return -1;
    for (int k = 0; k < count; ++k)
        route.darts[k] = cell[k];
    route.count = count;
    return count;
}

// --- Engine ---

CheckoutEngine::CheckoutEngine(ChartReader reader) : reader_(std::move(reader)) {}

void CheckoutEngine::readChart() {
    // Set before reading, so a missing file is looked for once and not at each lookup.
    loaded_ = true;
    chart_.clear();
    std::optional<std::vector<std::string>> lines;
    if (reader_) lines = reader_();
    if (!lines) {
        missingNotice_ = true;
        return;
    }
    chart_.parse(*lines);
}

bool CheckoutEngine::Take_Missing_Notice() {
    const bool notice = missingNotice_;
    missingNotice_ = false;
    return notice;
}

int CheckoutEngine::OutChart_Lookup(int score, CheckoutRoute& route) {
    route = {};
    if (score < OutChart::Lowest || score > OutChart::Highest) return -1;
    if (!loaded_) readChart();
    return chart_.lookup(score, route);
}

int CheckoutEngine::Find_Checkout(int s, int a, CheckoutRoute& route) {
    route = {};
    if (s < 2 || a < 1) return 0;
    CheckoutRoute chartRoute;
    const int k = OutChart_Lookup(s, chartRoute);
    // A dash in the chart is final: no search follows. A route too long for the darts left does
    // fall through to the search.
    if (k == 0) return 0;
    if (k >= 1 && k <= a) {
        route = chartRoute;
        return k;
    }
    if ((s % 2 == 0 && s <= 40) || s == 50) {
        route.darts[0] = Double_Name(s);
        route.count = 1;
        return 1;
    }
    if (a < 2) return 0;
    // Two darts: the first double in preference order whose rest one dart can score. Without a
    // chart, 47 tries 40 first and gives "7", "D20".
    for (int x : Preferred_Doubles()) {
        const std::string single = Single_Dart_Name(s - x);
        if (!single.empty()) {
            route.darts[0] = single;
            route.darts[1] = Double_Name(x);
            route.count = 2;
            return 2;
        }
    }
    if (a < 3) return 0;
    for (const std::string& t : Setup_Darts()) {
        const int g = Checkout_Dart_Value(t);
        // At least 2 must stay, the lowest double. The nested call has two darts, so it never
        // reaches this loop again. Without a chart, 121 gives T20, then 61 as T7 and D20.
        if (s - g < 2) continue;
        CheckoutRoute rest;
        const int found = Find_Checkout(s - g, 2, rest);
        if (found > 0) {
            route.darts[0] = t;
            for (int j = 0; j < found; ++j)
                route.darts[j + 1] = rest.darts[j];
            route.count = found + 1;
            return route.count;
        }
    }
    return 0;
}

std::string CheckoutEngine::Setup_Shot(int s, int d) {
    if (s >= 171) return "T20";
    if (d >= 2) {
        for (const std::string& t : Setup_Darts()) {
            const int v = Checkout_Dart_Value(t);
            if (s - v < 2) continue;
            CheckoutRoute route;
            if (Find_Checkout(s - v, d - 1, route) > 0) return t;
        }
    }
    for (int x : Preferred_Doubles()) {
        if (s - x <= 0) continue;
        const std::string single = Single_Dart_Name(s - x);
        if (!single.empty()) return single;
    }
    // From 62 up a T20 still leaves at least 2.
    return s >= 62 ? "T20" : "1";
}

CheckoutPlan CheckoutEngine::Compute_Plan(const CheckoutInput& in, int n) {
    CheckoutPlan plan;
    plan.remaining = in.score;
    plan.in = true;
    // With double in, a score still at the start value means that no double has opened it yet.
    if (in.doubleIn) plan.in = in.startValue > plan.remaining;
    // Replans from position from on, with plan.remaining as it stands at the call, so the score
    // must be reduced first.
    auto fill = [&](int from, int darts) {
        for (int j = from; j <= 3; ++j)
            plan.darts[j].clear();
        CheckoutRoute route;
        const int k = Find_Checkout(plan.remaining, darts, route);
        for (int j = 0; j < k && from + j <= 3; ++j)
            plan.darts[from + j] = route.darts[j];
    };
    if (in.doubleOut && plan.in) fill(1, 3);
    for (int b = 1; b <= n && b <= 3; ++b) {
        bool isDouble = false;
        int v = Checkout_Dart_Value(in.thrown[b], isDouble);
        if (v < 0) v = 0;
        if (!plan.in) {
            // Darts before the opening double score nothing; the double itself counts.
            if (!isDouble) continue;
            plan.in = true;
        }
        plan.remaining -= v;
        const int r = plan.remaining;
        // With double out, 1 left is a bust too, since the lowest double is 2. Both a bust and a
        // finished leg return with valid still false.
        if (in.doubleOut ? (r < 0 || r == 1 || (r == 0 && !isDouble)) : r < 0) return plan; // bust
        if (r == 0) return plan;                                                            // checked out
        if (in.doubleOut && b <= 2) {
            // A dart that landed as planned keeps the rest of the route; otherwise the 3 - b darts
            // left get a new one.
            const bool keep = !plan.darts[b + 1].empty() && Same_Dart(plan.darts[b], in.thrown[b]);
            if (!keep) fill(b + 1, 3 - b);
        }
    }
    plan.valid = true;
    return plan;
}

CheckoutHint CheckoutEngine::Show_Outs(const CheckoutInput& in, bool startOfTurn) {
    CheckoutHint hint;
    if (!in.doubleOut) return hint;
    int n = 0;
    if (!startOfTurn)
        for (int d = 3; d >= 1 && n == 0; --d)
            if (!in.thrown[d].empty()) n = d;
    const CheckoutPlan plan = Compute_Plan(in, n);
    if (!plan.valid) return hint;
    // Before the first dart just 40 to 170 get a hint; lower finishes appear from the first dart
    // on.
    if (startOfTurn && (plan.remaining < 40 || plan.remaining > 170)) return hint;
    for (int j = n + 1; j <= 3; ++j) {
        if (plan.darts[j].empty()) continue;
        hint.text[j] = plan.darts[j];
        hint.colour[j] = Target_Colour(plan.darts[j]);
        hint.showOutLabel = true;
    }
    return hint;
}

std::string CheckoutEngine::Computer_Target(const CheckoutInput& in, int m) {
    const CheckoutPlan plan = Compute_Plan(in, m - 1);
    std::string target;
    if (!plan.valid) {
        target = "Miss";
    } else if (!plan.in) {
        target = "D20";
    } else if (in.doubleOut) {
        target = (m >= 1 && m <= 3) ? plan.darts[m] : std::string();
        // 4 - m counts this dart too: at dart 2 there are two left.
        if (target.empty()) target = Setup_Shot(plan.remaining, 4 - m);
    } else {
        target = Single_Dart_Name(plan.remaining);
        // 59 has no single dart, so the aim is "20"; from 61 up it is "T20".
        if (target.empty()) target = plan.remaining > 60 ? "T20" : "20";
    }
    return Normalise_Target(target);
}

/*
 * Turns a Cricket save into text lines and back. Single values go through one key table, shared by
 * writing and reading so that the two cannot drift apart; the per-round chart rows have a table of
 * prefixes of their own, because their number grows with the game. Reading offers each line to
 * both tables, which is why the order of lines does not matter.
 */
#include "games/cricket/cricket_save.h"

#include "games/core/number_text.h"
#include "games/core/save_values.h"

#include <cmath>

namespace {

using D = CricketSaveData;

// The position is the target index used in states, so the order must match the rules' 0..6.
const char* const kTargetKeys[7] = {"20", "19", "18", "17", "16", "15", "B"};
// Limits how far a single chart line can make a vector grow.
constexpr int kMaxRound = 10000;

double rowValue(const std::vector<double>& v, int r) {
    return r < static_cast<int>(v.size()) ? v[r] : 0.0;
}

// Player p's state word of target i ("Player 1 20: Single").
Save_Key<D> Target_State(int p, int i) {
    return {Player_Key(p, kTargetKeys[i]), [p, i](const D& d) { return d.states[p][i]; },
            [p, i](D& d, const std::string& v) { d.states[p][i] = v; }};
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        const auto two = [](const D&) { return 2; };
        Save_Keys<D> k{save_key::Description<D>()};
        k += save_key::Game_With_Scores<D>(2, two);
        k += save_key::Player_Reals<D>("Marks", &D::marks, 2, two);
        k += save_key::Player_Wholes<D>("Throws", &D::throws, 2, two);
        k += save_key::Player_Texts<D>("MPR", &D::mprs, 2, two);
        for (int p = 1; p <= 2; ++p)
            for (int i = 0; i < 7; ++i)
                k.push_back(Target_State(p, i));
        return k;
    }();
    return keys;
}

// The chart's rows, by round: "<prefix><round>: <value>", each player's points and marks and the
// differences between them (player 0), in the file's order.
struct Chart_Rows {
    const char* prefix;
    int player;
    bool marks;
};
constexpr Chart_Rows kChartRows[] = {
    {"Player 1 Graph Points R-", 1, false},
    {"Player 2 Graph Points R-", 2, false},
    {"Player 1 Graph Marks R-", 1, true},
    {"Player 2 Graph Marks R-", 2, true},
    {"Player Diff-", 0, false},
};

// Returns a reference to the vector itself, const or not as d is, so the reader can fill it in
// place.
template <typename Data> auto& Rows(Data& d, const Chart_Rows& c) {
    return c.player == 0 ? d.diff : c.marks ? d.graphMarks[c.player] : d.graphPoints[c.player];
}

} // namespace

std::vector<std::string> Write_Cricket_Save(const CricketSaveData& d) {
    std::vector<std::string> out;
    Write_Save_Keys(Keys(), d, out);
    // Player 1's rows reach the round when player 2 is to throw; the rest end a round before it.
    for (const Chart_Rows& c : kChartRows) {
        // In round 3 with player 2 to throw, player 1 gets rows 1 to 3 and the others 1 to 2. In
        // round 1 with player 1 to throw, no rows are written.
        const int last = c.player == 1 && d.currentPlayer == 2 ? d.round : d.round - 1;
        for (int r = 1; r <= last; ++r)
            out.push_back(c.prefix + std::to_string(r) + ": " + Real_Text(rowValue(Rows(d, c), r)));
    }
    return out;
}

CricketSaveData Read_Cricket_Save(const std::vector<std::string>& lines) {
    CricketSaveData d;
    for (int p = 1; p <= 2; ++p)
        d.states[p].fill(std::string());
    for (const std::string& line : lines) {
        Read_Save_Line(Keys(), line, d);
        for (const Chart_Rows& c : kChartRows) {
            const std::string pre = c.prefix;
            if (line.compare(0, pre.size(), pre) != 0) continue;
            // Each prefix has its only dash at its end, so the first dash in the line comes right
            // before the round: "Player Diff-3: 40" gives "3".
            const size_t dash = line.find('-');
            const size_t colon = line.find(':');
            if (colon == std::string::npos || colon < dash)
                throw SaveFormatError("chart row without a round: " + line);
            const int r = Save_Integer(pre, line.substr(dash + 1, colon - dash - 1));
            if (r < 0 || r > kMaxRound) throw SaveFormatError("chart row out of range: " + line);
            // Rows normally come in rising order; a row out of order never shortens what was read.
            std::vector<double>& rows = Rows(d, c);
            if (static_cast<int>(rows.size()) < r + 1) rows.resize(r + 1, 0.0);
            std::string value = line.substr(colon + 1);
            if (!value.empty() && value[0] == ' ') value.erase(0, 1);
            const double x = number_text::leadingNumber(value);
            // Infinity or NaN would upset the chart's arithmetic, so it is stored as 0.
            rows[r] = std::isfinite(x) ? x : 0.0;
        }
    }
    return d;
}

#include "games/cricket/cricket_save.h"

#include "games/core/number_text.h"
#include "games/core/save_values.h"

#include <cmath>

namespace {

using D = CricketSaveData;

const char* const kTargetKeys[7] = {"20", "19", "18", "17", "16", "15", "B"};
constexpr int kMaxRound = 10000;

double rowValue(const std::vector<double>& v, int r) {
    return r < static_cast<int>(v.size()) ? v[r] : 0.0;
}

// Player p's state word of target i ("Player 1 20: Single").
Save_Key<D> Target_State(int p, int i) {
    return {"Player " + std::to_string(p) + " " + kTargetKeys[i], [p, i](const D& d) { return d.states[p][i]; },
            [p, i](D& d, const std::string& v) { d.states[p][i] = v; }};
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        const auto two = [](const D&) { return 2; };
        Save_Keys<D> k{save_key::Text<D>("Description", &D::description)};
        k += save_key::Game<D>(2, two);
        k += save_key::Player_Texts<D>("Score", &D::scores, 2, two);
        k += save_key::Players<D, double, 3>(
            "Marks", &D::marks, 2, two, [](const double& v) { return number_text::shortestReal(v); },
            [](const std::string& key, const std::string& v) { return Save_Real(key, v); });
        k += save_key::Player_Wholes<D>("Throws", &D::throws, 2, two);
        k += save_key::Player_Texts<D>("MPR", &D::mprs, 2, two);
        for (int p = 1; p <= 2; ++p)
            for (int i = 0; i < 7; ++i)
                k.push_back(Target_State(p, i));
        return k;
    }();
    return keys;
}

// The chart's rows, by round: "<prefix><round>: <value>".
struct Chart_Rows {
    const char* prefix;
    std::vector<double>& rows;
};

} // namespace

std::vector<std::string> Write_Cricket_Save(const CricketSaveData& d) {
    std::vector<std::string> out;
    Write_Save_Keys(Keys(), d, out);
    const int r1 = d.currentPlayer == 2 ? d.round : d.round - 1;
    const int r2 = d.round - 1;
    auto rows = [&](const std::string& prefix, const std::vector<double>& v, int last) {
        for (int r = 1; r <= last; ++r)
            out.push_back(prefix + std::to_string(r) + ": " + number_text::shortestReal(rowValue(v, r)));
    };
    rows("Player 1 Graph Points R-", d.graphPoints[1], r1);
    rows("Player 2 Graph Points R-", d.graphPoints[2], r2);
    rows("Player 1 Graph Marks R-", d.graphMarks[1], r1);
    rows("Player 2 Graph Marks R-", d.graphMarks[2], r2);
    rows("Player Diff-", d.diff, r2);
    return out;
}

CricketSaveData Read_Cricket_Save(const std::vector<std::string>& lines) {
    CricketSaveData d;
    for (int p = 1; p <= 2; ++p)
        d.states[p].fill(std::string());
    const Chart_Rows chartRows[] = {
        {"Player 1 Graph Points R-", d.graphPoints[1]},
        {"Player 2 Graph Points R-", d.graphPoints[2]},
        {"Player 1 Graph Marks R-", d.graphMarks[1]},
        {"Player 2 Graph Marks R-", d.graphMarks[2]},
        {"Player Diff-", d.diff},
    };
    for (const std::string& line : lines) {
        Read_Save_Line(Keys(), line, d);
        for (const auto& [prefix, rows] : chartRows) {
            const std::string pre = prefix;
            if (line.compare(0, pre.size(), pre) != 0) continue;
            const size_t dash = line.find('-');
            const size_t colon = line.find(':');
            if (colon == std::string::npos || colon < dash)
                throw SaveFormatError("chart row without a round: " + line);
            const int r = Save_Integer(pre, line.substr(dash + 1, colon - dash - 1));
            if (r < 0 || r > kMaxRound) throw SaveFormatError("chart row out of range: " + line);
            // Rows normally come in rising order; a row out of order never shortens what was read.
            if (static_cast<int>(rows.size()) < r + 1) rows.resize(r + 1, 0.0);
            std::string value = line.substr(colon + 1);
            if (!value.empty() && value[0] == ' ') value.erase(0, 1);
            const double x = number_text::leadingNumber(value);
            rows[r] = std::isfinite(x) ? x : 0.0;
        }
    }
    return d;
}

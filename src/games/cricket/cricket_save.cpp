#include "games/cricket/cricket_save.h"

#include "games/core/number_text.h"
#include "games/core/save_values.h"

#include <cmath>

namespace {

const char* const kTargetKeys[7] = {"20", "19", "18", "17", "16", "15", "B"};
constexpr int kMaxRound = 10000;

double rowValue(const std::vector<double>& v, int r) {
    return r < static_cast<int>(v.size()) ? v[r] : 0.0;
}

} // namespace

std::vector<std::string> Write_Cricket_Save(const CricketSaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    using number_text::shortestReal;
    add("Description", d.description);
    add("Round", std::to_string(d.round));
    add("Current Player", std::to_string(d.currentPlayer));
    add("Number Players", std::to_string(d.numberPlayers));
    for (int p = 1; p <= 2; ++p)
        add("Player " + std::to_string(p) + " Name", d.names[p]);
    for (int p = 1; p <= 2; ++p)
        add("Player " + std::to_string(p) + " Score", d.scores[p]);
    for (int p = 1; p <= 2; ++p)
        add("Player " + std::to_string(p) + " Marks", shortestReal(d.marks[p]));
    for (int p = 1; p <= 2; ++p)
        add("Player " + std::to_string(p) + " Throws", std::to_string(d.throws[p]));
    for (int p = 1; p <= 2; ++p)
        add("Player " + std::to_string(p) + " MPR", d.mprs[p]);
    for (int p = 1; p <= 2; ++p)
        for (int i = 0; i < 7; ++i)
            add("Player " + std::to_string(p) + " " + kTargetKeys[i], d.states[p][i]);
    const int r1 = d.currentPlayer == 2 ? d.round : d.round - 1;
    const int r2 = d.round - 1;
    auto rows = [&](const std::string& prefix, const std::vector<double>& v, int last) {
        for (int r = 1; r <= last; ++r)
            add(prefix + std::to_string(r), shortestReal(rowValue(v, r)));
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
    const std::pair<const char*, std::vector<double>*> chartRows[] = {
        {"Player 1 Graph Points R-", &d.graphPoints[1]},
        {"Player 2 Graph Points R-", &d.graphPoints[2]},
        {"Player 1 Graph Marks R-", &d.graphMarks[1]},
        {"Player 2 Graph Marks R-", &d.graphMarks[2]},
        {"Player Diff-", &d.diff},
    };
    for (const std::string& line : lines) {
        std::string v;
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        if (Read_Key_Value(line, "Round", v)) d.round = Save_Integer("Round", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        for (int p = 1; p <= 2; ++p) {
            const std::string k = "Player " + std::to_string(p);
            if (Read_Key_Value(line, k + " Name", v)) d.names[p] = v;
            if (Read_Key_Value(line, k + " Score", v)) d.scores[p] = v;
            if (Read_Key_Value(line, k + " Marks", v)) d.marks[p] = Save_Real(k + " Marks", v);
            if (Read_Key_Value(line, k + " Throws", v)) d.throws[p] = Save_Integer(k + " Throws", v);
            if (Read_Key_Value(line, k + " MPR", v)) d.mprs[p] = v;
            for (int i = 0; i < 7; ++i)
                if (Read_Key_Value(line, k + " " + kTargetKeys[i], v)) d.states[p][i] = v;
        }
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
            if (static_cast<int>(rows->size()) < r + 1) rows->resize(r + 1, 0.0);
            std::string value = line.substr(colon + 1);
            if (!value.empty() && value[0] == ' ') value.erase(0, 1);
            const double x = number_text::leadingNumber(value);
            (*rows)[r] = std::isfinite(x) ? x : 0.0;
        }
    }
    return d;
}

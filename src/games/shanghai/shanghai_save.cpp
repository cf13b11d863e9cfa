#include "games/shanghai/shanghai_save.h"

#include "games/core/number_text.h"
#include "games/core/option_save.h"
#include "games/core/save_values.h"

#include <algorithm>
#include <cmath>

namespace {

// A 32-bit whole number (the dart and hit counts).
int longValue(const std::string& key, const std::string& value) {
    const double v = Save_Real(key, value);
    if (std::fabs(v) > 2147483647.0) throw SaveFormatError("\"" + key + "\" is out of range: " + value);
    return static_cast<int>(number_text::roundHalfEven(v));
}

} // namespace

std::vector<std::string> Write_Shanghai_Save(const ShanghaiSaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    add("Description", d.description);
    for (const std::string& line : Option_Save_Lines(Shanghai_Options(), &d.options))
        out.push_back(line);
    add("Current Number", d.currentNumber);
    add("Leader Score", std::to_string(d.leaderScore));
    add("Round", std::to_string(d.round));
    add("Current Player", std::to_string(d.currentPlayer));
    add("Number Players", std::to_string(d.numberPlayers));
    const int last = std::clamp(d.numberPlayers, 2, 12);
    for (int n = 1; n <= last; ++n)
        add("Player " + std::to_string(n) + " Name", d.names[n]);
    for (int n = 1; n <= last; ++n)
        add("Player " + std::to_string(n) + " Score", std::to_string(d.scores[n]));
    for (int n = 1; n <= last; ++n)
        add("Player " + std::to_string(n) + " Throws", std::to_string(d.throws[n]));
    for (int n = 1; n <= last; ++n)
        add("Player " + std::to_string(n) + " Marks", std::to_string(d.marks[n]));
    return out;
}

ShanghaiSaveData Read_Shanghai_Save(const std::vector<std::string>& lines) {
    ShanghaiSaveData d;
    for (const std::string& line : lines) {
        std::string v;
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        Read_Option_Save_Line(Shanghai_Options(), line, &d.options);
        if (Read_Key_Value(line, "Current Number", v)) d.currentNumber = v;
        if (Read_Key_Value(line, "Leader Score", v)) d.leaderScore = Save_Integer("Leader Score", v);
        if (Read_Key_Value(line, "Round", v)) d.round = Save_Integer("Round", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        for (int n = 1; n <= 12; ++n) {
            const std::string k = "Player " + std::to_string(n);
            if (Read_Key_Value(line, k + " Name", v)) d.names[n] = v;
            if (Read_Key_Value(line, k + " Score", v)) d.scores[n] = Save_Integer(k + " Score", v);
            if (Read_Key_Value(line, k + " Throws", v)) d.throws[n] = longValue(k + " Throws", v);
            if (Read_Key_Value(line, k + " Marks", v)) d.marks[n] = longValue(k + " Marks", v);
        }
    }
    return d;
}

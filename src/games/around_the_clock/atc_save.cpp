#include "games/around_the_clock/atc_save.h"

#include "games/core/save_values.h"

#include <algorithm>

std::vector<std::string> Write_ATC_Save(const AtcSaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    add("Description", d.description);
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
    return out;
}

AtcSaveData Read_ATC_Save(const std::vector<std::string>& lines) {
    AtcSaveData d;
    for (const std::string& line : lines) {
        std::string v;
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        if (Read_Key_Value(line, "Leader Score", v)) d.leaderScore = Save_Integer("Leader Score", v);
        if (Read_Key_Value(line, "Round", v)) d.round = Save_Integer("Round", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        for (int n = 1; n <= 12; ++n) {
            const std::string k = "Player " + std::to_string(n);
            if (Read_Key_Value(line, k + " Name", v)) d.names[n] = v;
            if (Read_Key_Value(line, k + " Score", v)) d.scores[n] = Save_Integer(k + " Score", v);
            if (Read_Key_Value(line, k + " Throws", v)) d.throws[n] = Save_Integer(k + " Throws", v);
        }
    }
    return d;
}

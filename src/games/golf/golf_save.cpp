#include "games/golf/golf_save.h"

#include "games/core/option_save.h"
#include "games/core/save_values.h"

#include <algorithm>

std::vector<std::string> Write_Golf_Save(const GolfSaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    add("Description", d.description);
    for (const std::string& line : Option_Save_Lines(Golf_Options(), &d.options))
        out.push_back(line);
    add("Current Hole", std::to_string(d.currentHole));
    add("Start Hole", std::to_string(d.startHole));
    add("Current Player", std::to_string(d.currentPlayer));
    add("Number Players", std::to_string(d.numberPlayers));
    const int last = std::clamp(d.numberPlayers, 2, 4);
    for (int n = 1; n <= last; ++n)
        add("Player " + std::to_string(n) + " Name", d.names[n]);
    for (int n = 1; n <= last; ++n)
        add("Player " + std::to_string(n) + " Score", std::to_string(d.scores[n]));
    for (int n = 1; n <= last; ++n)
        add("Player " + std::to_string(n) + " Holes in 1", std::to_string(d.holesInOne[n]));
    const int from = std::clamp(d.startHole, 1, 18);
    const int to = std::clamp(d.currentHole, 1, 18);
    for (int n = 1; n <= last; ++n)
        for (int h = from; h <= to; ++h)
            add("Player " + std::to_string(n) + " Hole " + std::to_string(h), d.cells[n][h]);
    return out;
}

GolfSaveData Read_Golf_Save(const std::vector<std::string>& lines) {
    GolfSaveData d;
    for (const std::string& line : lines) {
        std::string v;
        Read_Option_Save_Line(Golf_Options(), line, &d.options);
        if (Read_Key_Value(line, "Current Hole", v)) d.currentHole = Save_Integer("Current Hole", v);
        if (Read_Key_Value(line, "Start Hole", v)) d.startHole = Save_Integer("Start Hole", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        for (int n = 1; n <= 4; ++n) {
            const std::string k = "Player " + std::to_string(n);
            if (Read_Key_Value(line, k + " Name", v)) d.names[n] = v;
            if (Read_Key_Value(line, k + " Score", v)) d.scores[n] = Save_Integer(k + " Score", v);
            if (Read_Key_Value(line, k + " Holes in 1", v))
                d.holesInOne[n] = Save_Integer(k + " Holes in 1", v);
            const bool slotPlays =
                n <= 2 || (n == 3 && d.numberPlayers > 2) || (n == 4 && d.numberPlayers >= 4);
            if (!slotPlays) continue;
            for (int h = 1; h <= 18; ++h)
                if (Read_Key_Value(line, k + " Hole " + std::to_string(h), v)) d.cells[n][h] = v;
        }
    }
    return d;
}

#include "games/killer/killer_save.h"

#include "games/core/option_save.h"
#include "games/core/save_values.h"

namespace {

std::vector<std::string> splitFields(const std::string& value) {
    std::vector<std::string> fields;
    size_t start = 0;
    for (;;) {
        const size_t bar = value.find('|', start);
        if (bar == std::string::npos) {
            fields.push_back(value.substr(start));
            return fields;
        }
        fields.push_back(value.substr(start, bar - start));
        start = bar + 1;
    }
}

} // namespace

std::vector<std::string> Write_Killer_Save(const KillerSaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    add("Description", d.description);
    add("Round", std::to_string(d.round));
    add("Current Player", std::to_string(d.currentPlayer));
    add("Number Players", std::to_string(d.numberPlayers));
    for (const std::string& line : Option_Save_Lines(Killer_Options(), &d.options))
        out.push_back(line);
    add("Honeymoon Used", d.honeymoonUsed ? "1" : "0");
    add("First Out", std::to_string(d.firstOut));
    const int n = d.numberPlayers > Killer_Max_Players ? Killer_Max_Players : d.numberPlayers;
    for (int i = 1; i <= n; ++i)
        add("Player " + std::to_string(i), d.names[i] + "|" + std::to_string(d.numbers[i]) + "|" +
                                               std::to_string(d.lives[i]) + "|" + std::to_string(d.marks[i]) +
                                               "|" + (d.killer[i] ? "1" : "0") + "|" +
                                               std::to_string(d.taken[i]));
    return out;
}

KillerSaveData Read_Killer_Save(const std::vector<std::string>& lines) {
    KillerSaveData d;
    d.options.Hits = 0; // a game with Marks and no "Hits" line is refused
    for (const std::string& line : lines) {
        std::string v;
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        if (Read_Key_Value(line, "Round", v)) d.round = Save_Integer("Round", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        Read_Option_Save_Line(Killer_Options(), line, &d.options);
        if (Read_Key_Value(line, "Honeymoon Used", v))
            d.honeymoonUsed = Save_Integer("Honeymoon Used", v) == 1;
        if (Read_Key_Value(line, "First Out", v)) d.firstOut = Save_Integer("First Out", v);
        for (int i = 1; i <= Killer_Max_Players; ++i) {
            const std::string key = "Player " + std::to_string(i);
            if (!Read_Key_Value(line, key, v)) continue;
            const auto f = splitFields(v);
            if (f.size() < 6) continue;
            d.names[i] = f[0];
            d.numbers[i] = Save_Integer(key + " number", f[1]);
            d.lives[i] = Save_Integer(key + " lives", f[2]);
            d.marks[i] = Save_Integer(key + " marks", f[3]);
            d.killer[i] = Save_Integer(key + " Killer", f[4]) == 1;
            d.taken[i] = Save_Integer(key + " lives taken", f[5]);
        }
    }
    if (!d.options.Marks_Mode()) d.options.Hits = 1; // one hit makes a Killer
    return d;
}

#include "games/killer/killer_save.h"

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
    add("Lives", std::to_string(d.options.lives));
    add("Target", std::string(1, d.options.target == 'T' ? 'T' : 'D'));
    add("Marks", d.options.marksMode ? "1" : "0");
    add("Hits", std::to_string(d.options.hitsNeeded));
    add("Friendly Fire", d.options.friendlyFire ? "1" : "0");
    add("Honeymoon", d.options.honeymoon ? "1" : "0");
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
    int marks = 0;
    int hits = 0;
    for (const std::string& line : lines) {
        std::string v;
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        if (Read_Key_Value(line, "Round", v)) d.round = Save_Integer("Round", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        if (Read_Key_Value(line, "Lives", v)) d.options.lives = Save_Integer("Lives", v);
        if (Read_Key_Value(line, "Target", v)) d.options.target = v == "T" ? 'T' : 'D';
        if (Read_Key_Value(line, "Marks", v)) marks = Save_Integer("Marks", v);
        if (Read_Key_Value(line, "Hits", v)) hits = Save_Integer("Hits", v);
        if (Read_Key_Value(line, "Friendly Fire", v))
            d.options.friendlyFire = Save_Integer("Friendly Fire", v) == 1;
        if (Read_Key_Value(line, "Honeymoon", v)) d.options.honeymoon = Save_Integer("Honeymoon", v) == 1;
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
    d.options.marksMode = marks == 1;
    d.options.hitsNeeded = d.options.marksMode ? hits : 1;
    return d;
}

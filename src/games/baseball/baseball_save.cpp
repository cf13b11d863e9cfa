#include "games/baseball/baseball_save.h"

#include "games/core/option_save.h"
#include "games/core/rules_common.h"
#include "games/core/save_values.h"

namespace {

std::string flag(bool b) {
    return b ? "True" : "False";
}

bool readFlag(const std::string& key, const std::string& value) {
    if (value == "True") return true;
    if (value == "False") return false;
    throw SaveFormatError("\"" + key + "\" is not True or False: " + value);
}

std::string playerKey(int k, const char* rest) {
    return "Player " + std::to_string(k) + " " + rest;
}

} // namespace

std::vector<std::string> Write_Baseball_Save(const BaseballSaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    const int n = d.numberPlayers < 2 ? 2 : d.numberPlayers > 4 ? 4 : d.numberPlayers;
    add("Description", d.description);
    for (const std::string& line : Option_Save_Lines(Baseball_Options(), &d.options))
        out.push_back(line);
    add("Current Inning", std::to_string(d.currentInning));
    add("Round", std::to_string(d.round));
    add("Hold Innings", std::to_string(d.holdInnings));
    add("Extra Innings", flag(d.extraInnings));
    add("Current Player", std::to_string(d.currentPlayer));
    add("Number Players", std::to_string(d.numberPlayers));
    for (int k = 1; k <= n; ++k)
        add(playerKey(k, "Name"), d.names[k]);
    for (int k = 1; k <= n; ++k)
        add(playerKey(k, "Score"), std::to_string(d.scores[k]));
    for (int k = 1; k <= n; ++k)
        add(playerKey(k, "HoldPTotal"), std::to_string(d.holdTotals[k]));
    const int last = d.currentInning < 0 ? 0 : d.currentInning > 9 ? 9 : d.currentInning;
    for (int k = 1; k <= n; ++k) {
        add(playerKey(k, "Total Innings"), std::to_string(d.totalInnings[k]));
        add(playerKey(k, "Tag"), d.tags[k]);
        add(playerKey(k, "Playing"), flag(d.playing[k]));
        for (int j = 1; j <= last; ++j)
            add(playerKey(k, "Inning ") + std::to_string(j), d.innings[k][j]);
    }
    return out;
}

BaseballSaveData Read_Baseball_Save(const std::vector<std::string>& lines) {
    BaseballSaveData d;
    for (int k = 1; k <= 4; ++k)
        d.tags[k] = "Out";
    for (const std::string& line : lines) {
        std::string v;
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        Read_Option_Save_Line(Baseball_Options(), line, &d.options);
        if (Read_Key_Value(line, "Current Inning", v)) d.currentInning = Save_Integer("Current Inning", v);
        if (Read_Key_Value(line, "Round", v)) d.round = game_rules::Leading_Whole(v);
        if (Read_Key_Value(line, "Hold Innings", v)) d.holdInnings = Save_Integer("Hold Innings", v);
        if (Read_Key_Value(line, "Extra Innings", v)) d.extraInnings = readFlag("Extra Innings", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        for (int k = 1; k <= 4; ++k) {
            if (Read_Key_Value(line, playerKey(k, "Name"), v)) d.names[k] = v;
            if (Read_Key_Value(line, playerKey(k, "Score"), v)) d.scores[k] = game_rules::Leading_Whole(v);
            if (Read_Key_Value(line, playerKey(k, "HoldPTotal"), v))
                d.holdTotals[k] = Save_Integer(playerKey(k, "HoldPTotal"), v);
            if (Read_Key_Value(line, playerKey(k, "Total Innings"), v))
                d.totalInnings[k] = Save_Integer(playerKey(k, "Total Innings"), v);
            if (Read_Key_Value(line, playerKey(k, "Tag"), v)) d.tags[k] = v;
            if (Read_Key_Value(line, playerKey(k, "Playing"), v))
                d.playing[k] = readFlag(playerKey(k, "Playing"), v);
            for (int j = 1; j <= 9; ++j)
                if (Read_Key_Value(line, playerKey(k, "Inning ") + std::to_string(j), v)) d.innings[k][j] = v;
        }
    }
    return d;
}

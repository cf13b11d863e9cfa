#include "games/pint_battle/pint_save.h"

#include "games/core/number_text.h"
#include "games/core/save_values.h"

std::vector<std::string> Write_Pint_Save(const PintSaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    add("Description", d.description);
    add("Pint Miss", std::to_string(d.options.miss));
    add("Pint Marks", std::to_string(d.options.count));
    add("Pint Custom", d.options.custom);
    add("Round", std::to_string(d.round));
    add("Current Player", std::to_string(d.currentPlayer));
    add("Number Players", std::to_string(d.numberPlayers));
    add("Player 1 Name", d.names[1]);
    add("Player 2 Name", d.names[2]);
    add("Player 1 Marks", number_text::shortestReal(d.marks[1]));
    add("Player 2 Marks", number_text::shortestReal(d.marks[2]));
    add("Player 1 Throws", std::to_string(d.throws[1]));
    add("Player 2 Throws", std::to_string(d.throws[2]));
    return out;
}

PintSaveData Read_Pint_Save(const std::vector<std::string>& lines) {
    PintSaveData d;
    for (const std::string& line : lines) {
        std::string v;
        if (Read_Key_Value(line, "Description", v)) d.description = v;
        if (Read_Key_Value(line, "Pint Miss", v)) {
            d.options.miss = Save_Integer("Pint Miss", v);
            if (d.options.miss < 0 || d.options.miss > 3)
                throw SaveFormatError("\"Pint Miss\" is out of range: " + v);
        }
        if (Read_Key_Value(line, "Pint Marks", v)) {
            d.options.count = Save_Integer("Pint Marks", v);
            if (d.options.count < 1 || d.options.count > 4)
                throw SaveFormatError("\"Pint Marks\" is out of range: " + v);
        }
        if (Read_Key_Value(line, "Pint Custom", v)) d.options.custom = v;
        if (Read_Key_Value(line, "Round", v)) d.round = Save_Integer("Round", v);
        if (Read_Key_Value(line, "Current Player", v)) d.currentPlayer = Save_Integer("Current Player", v);
        if (Read_Key_Value(line, "Number Players", v)) d.numberPlayers = Save_Integer("Number Players", v);
        for (int p = 1; p <= 2; ++p) {
            const std::string k = "Player " + std::to_string(p);
            if (Read_Key_Value(line, k + " Name", v)) d.names[p] = v;
            if (Read_Key_Value(line, k + " Marks", v)) d.marks[p] = Save_Real(k + " Marks", v);
            if (Read_Key_Value(line, k + " Throws", v)) d.throws[p] = Save_Integer(k + " Throws", v);
        }
    }
    return d;
}

#include "games/pint_battle/pint_save.h"

#include "games/core/number_text.h"
#include "games/core/save_values.h"

namespace {

using D = PintSaveData;

// An option index, refused outside its range.
Save_Key<D> Option_Index(std::string key, int PintOptions::*field, int low, int high) {
    return {key, [field](const D& d) { return std::to_string(d.options.*field); },
            [key, field, low, high](D& d, const std::string& v) {
                d.options.*field = Save_Integer(key, v);
                if (d.options.*field < low || d.options.*field > high)
                    throw SaveFormatError("\"" + key + "\" is out of range: " + v);
            }};
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        const auto players = [](const D&) { return 2; };
        Save_Keys<D> k{save_key::Text<D>("Description", &D::description),
                       Option_Index("Pint Miss", &PintOptions::miss, 0, 3),
                       Option_Index("Pint Marks", &PintOptions::count, 1, 4),
                       {"Pint Custom", [](const D& d) { return d.options.custom; },
                        [](D& d, const std::string& v) { d.options.custom = v; }}};
        k += save_key::Turn<D>(&D::round, &D::currentPlayer, &D::numberPlayers);
        k += save_key::Player_Texts<D>("Name", &D::names, 2, players);
        k += save_key::Players<D, double, 3>(
            "Marks", &D::marks, 2, players, [](const double& v) { return number_text::shortestReal(v); },
            [](const std::string& key, const std::string& v) { return Save_Real(key, v); });
        k += save_key::Player_Wholes<D>("Throws", &D::throws, 2, players);
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_Pint_Save(const PintSaveData& d) {
    std::vector<std::string> out;
    Write_Save_Keys(Keys(), d, out);
    return out;
}

PintSaveData Read_Pint_Save(const std::vector<std::string>& lines) {
    return Read_Save_Keys(Keys(), lines);
}

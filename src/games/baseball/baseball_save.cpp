#include "games/baseball/baseball_save.h"

#include "games/core/option_save.h"
#include "games/core/rules_common.h"
#include "games/core/save_values.h"

#include <algorithm>

namespace {

using D = BaseballSaveData;

std::string flag(bool b) {
    return b ? "True" : "False";
}

bool readFlag(const std::string& key, const std::string& value) {
    if (value == "True") return true;
    if (value == "False") return false;
    throw SaveFormatError("\"" + key + "\" is not True or False: " + value);
}

int players(const D& d) {
    return std::clamp(d.numberPlayers, 2, 4);
}

// A whole number read by its leading digits, as the round and a row total are.
int leadingWhole(const std::string&, const std::string& value) {
    return game_rules::Leading_Whole(value);
}

// Player k's own lines: innings played, tag, playing, then his cells of innings 1 to the current one.
Save_Keys<D> Player_Lines(int k) {
    const std::string p = "Player " + std::to_string(k) + " ";
    const auto plays = [k](const D& d) { return k <= players(d); };
    Save_Keys<D> keys{
        {p + "Total Innings", [k](const D& d) { return std::to_string(d.totalInnings[k]); },
         [k, p](D& d, const std::string& v) { d.totalInnings[k] = Save_Integer(p + "Total Innings", v); }, plays},
        {p + "Tag", [k](const D& d) { return d.tags[k]; }, [k](D& d, const std::string& v) { d.tags[k] = v; },
         plays},
        {p + "Playing", [k](const D& d) { return flag(d.playing[k]); },
         [k, p](D& d, const std::string& v) { d.playing[k] = readFlag(p + "Playing", v); }, plays}};
    for (int j = 1; j <= 9; ++j)
        keys.push_back({p + "Inning " + std::to_string(j), [k, j](const D& d) { return d.innings[k][j]; },
                        [k, j](D& d, const std::string& v) { d.innings[k][j] = v; },
                        [k, j](const D& d) { return k <= players(d) && j <= std::clamp(d.currentInning, 0, 9); }});
    return keys;
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        Save_Keys<D> k{save_key::Text<D>("Description", &D::description)};
        k += save_key::Options<D>(Baseball_Options(), &D::options);
        k += Save_Keys<D>{
            save_key::Whole<D>("Current Inning", &D::currentInning),
            {"Round", [](const D& d) { return std::to_string(d.round); },
             [](D& d, const std::string& v) { d.round = game_rules::Leading_Whole(v); }},
            save_key::Whole<D>("Hold Innings", &D::holdInnings),
            {"Extra Innings", [](const D& d) { return flag(d.extraInnings); },
             [](D& d, const std::string& v) { d.extraInnings = readFlag("Extra Innings", v); }}};
        k += save_key::Seating<D>(4, players);
        k += save_key::Players<D, int, 5>(
            "Score", &D::scores, 4, players, [](const int& v) { return std::to_string(v); }, leadingWhole);
        k += save_key::Player_Wholes<D>("HoldPTotal", &D::holdTotals, 4, players);
        for (int p = 1; p <= 4; ++p)
            k += Player_Lines(p);
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_Baseball_Save(const BaseballSaveData& d) {
    return Write_Save_Keys(Keys(), d);
}

BaseballSaveData Read_Baseball_Save(const std::vector<std::string>& lines) {
    BaseballSaveData unread;
    for (int k = 1; k <= 4; ++k)
        unread.tags[k] = "Out";
    return Read_Save_Keys(Keys(), lines, unread);
}

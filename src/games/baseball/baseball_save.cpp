/*
 * Turns a saved Baseball game into key and value lines and back by one table of keys, each holding
 * how its value is written, how it is read and, where needed, when its line is written at all.
 * Writing and reading both go through Keys(), so a key added there is known to both, and its place
 * in the table is its place in the file.
 */
#include "games/baseball/baseball_save.h"

#include "games/core/option_save.h"
#include "games/core/rules_common.h"
#include "games/core/save_values.h"

#include <algorithm>

namespace {

using D = BaseballSaveData;

// A flag written "True" or "False", in the field `at` gives of the data; a player's key written for
// the players who play.
template <typename At>
Save_Key<D> True_False(const std::string& key, At at, std::function<bool(const D&)> written = {}) {
    // `at` gives a reference, and is called here with const data to read the flag and below with
    // mutable data to set it, which is why the callers pass lambdas taking auto&.
    return {key, [at](const D& d) { return std::string(at(d) ? "True" : "False"); },
            [key, at](D& d, const std::string& v) {
                if (v != "True" && v != "False")
                    throw SaveFormatError("\"" + key + "\" is not True or False: " + v);
                at(d) = v == "True";
            },
            std::move(written)};
}

// Clamped so that the player keys stay within 2 to 4 whatever the count holds: 1 writes two
// players' lines, 7 writes four.
int players(const D& d) {
    return std::clamp(d.numberPlayers, 2, 4);
}

// A whole number read by its leading digits, as the round and a row total are.
int leadingWhole(const std::string&, const std::string& value) {
    return game_rules::Leading_Whole(value);
}

// Player k's own lines: innings played, tag, playing, then his cells of innings 1 to the current one.
Save_Keys<D> Player_Lines(int k) {
    const auto plays = [k](const D& d) { return k <= players(d); };
    const std::string innings = Player_Key(k, "Total Innings");
    Save_Keys<D> keys{
        {innings, [k](const D& d) { return std::to_string(d.totalInnings[k]); },
         [k, innings](D& d, const std::string& v) { d.totalInnings[k] = Save_Integer(innings, v); }, plays},
        {Player_Key(k, "Tag"), [k](const D& d) { return d.tags[k]; },
         [k](D& d, const std::string& v) { d.tags[k] = v; }, plays},
        True_False(
            Player_Key(k, "Playing"), [k](auto& d) -> auto& { return d.playing[k]; }, plays)};
    // A cell's line is written only up to the current column: with Current Inning 5, innings 1 to
    // 5 are written and 6 to 9 left out.
    for (int j = 1; j <= 9; ++j)
        keys.push_back(
            {Player_Key(k, "Inning " + std::to_string(j)), [k, j](const D& d) { return d.innings[k][j]; },
             [k, j](D& d, const std::string& v) { d.innings[k][j] = v; },
             [k, j](const D& d) { return k <= players(d) && j <= std::clamp(d.currentInning, 0, 9); }});
    return keys;
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        Save_Keys<D> k{save_key::Description<D>()};
        k += save_key::Options<D>(Baseball_Options(), &D::options);
        k += Save_Keys<D>{save_key::Whole<D>("Current Inning", &D::currentInning),
                          save_key::Round<D>(leadingWhole),
                          save_key::Whole<D>("Hold Innings", &D::holdInnings),
                          True_False(
                              "Extra Innings", [](auto& d) -> auto& { return d.extraInnings; })};
        k += save_key::Seating<D>(4, players);
        k += save_key::Scores<D>(4, players, leadingWhole);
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
    // Tags start as "Out" so that a player without a Tag line, such as players 3 and 4 of a
    // two-player game, does not count as still in it.
    BaseballSaveData unread;
    for (int k = 1; k <= 4; ++k)
        unread.tags[k] = "Out";
    return Read_Save_Keys(Keys(), lines, unread);
}

/*
 * Turns a Killer game's saved state into key and value lines and back, with both directions driven
 * by one table of keys, so the written and read forms keep the same keys and order. The table is
 * built on first use from the description, the turn, the declared options, two single values and
 * twelve player entries. Reading starts from a record with 0 hits and settles the hits afterwards
 * by the marks option.
 */
#include "games/killer/killer_save.h"

#include "games/core/option_save.h"
#include "games/core/save_values.h"

namespace {

using D = KillerSaveData;

// Empty fields are kept, so "Ann||2" gives three fields and an empty text gives one empty field.
// The loop ends at the first search that finds no further bar.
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

// "Player n: name|number|lives|marks|Killer|lives taken"; a line with fewer fields is passed over.
Save_Key<D> Player_Line(int i) {
    const std::string key = Player_Key(i);
    return {key,
            [i](const D& d) {
                return d.names[i] + "|" + std::to_string(d.numbers[i]) + "|" + std::to_string(d.lives[i]) + "|" +
                       std::to_string(d.marks[i]) + "|" + (d.killer[i] ? "1" : "0") + "|" +
                       std::to_string(d.taken[i]);
            },
            [i, key](D& d, const std::string& v) {
                const auto f = splitFields(v);
                if (f.size() < 6) return;
                d.names[i] = f[0];
                d.numbers[i] = Save_Integer(key + " number", f[1]);
                d.lives[i] = Save_Integer(key + " lives", f[2]);
                d.marks[i] = Save_Integer(key + " marks", f[3]);
                // Just the value 1 makes a Killer; another whole number reads as false.
                d.killer[i] = Save_Integer(key + " Killer", f[4]) == 1;
                d.taken[i] = Save_Integer(key + " lives taken", f[5]);
            },
            [i](const D& d) { return i <= d.numberPlayers; }};
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        Save_Keys<D> k{save_key::Description<D>()};
        k += save_key::Turn<D>();
        k += save_key::Options<D>(Killer_Options(), &D::options);
        k += {save_key::Flag<D>("Honeymoon Used", &D::honeymoonUsed),
              save_key::Whole<D>("First Out", &D::firstOut)};
        // Entries for twelve players are made whatever the game's size; the test at the end of an
        // entry compares its number with numberPlayers of the record at hand.
        for (int i = 1; i <= Killer_Max_Players; ++i)
            k.push_back(Player_Line(i));
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_Killer_Save(const KillerSaveData& d) {
    return Write_Save_Keys(Keys(), d);
}

KillerSaveData Read_Killer_Save(const std::vector<std::string>& lines) {
    KillerSaveData unread;
    unread.options.Hits = 0; // a game with Marks and no "Hits" line is refused
    KillerSaveData d = Read_Save_Keys(Keys(), lines, unread);
    // The hits needed count only with marks; without, one hit makes a Killer.
    if (!d.options.Marks_Mode()) d.options.Hits = 1;
    return d;
}

/*
 * Declares Killer's options as one table and builds the settings section from that table. A row
 * ties a field of Killer_Settings to its control, its save key and its places on two panels, so
 * the panels, the settings file and the saved games share one declaration. The values in force are
 * kept in the shared game defaults, looked up by Killer's descriptor. The table and the section
 * are built on first use and live until the program ends, so callers may keep references to them.
 */
#include "games/killer/killer_settings.h"

#include "games/killer/killer_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

// Gives a writable reference into the defaults object, so a change through it changes the values
// in force; the const overload below looks up the same entry for reading.
Killer_Settings& Killer_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Killer_Settings>(Killer_Descriptor);
}

const Killer_Settings& Killer_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Killer_Settings>(Killer_Descriptor);
}

// Lives and Hits are set because their 0 lies outside what the panels offer; the other fields stay
// 0, which means doubles and no option ticked.
Killer_Settings Killer_Game_Options() {
    Killer_Settings o;
    o.Lives = 3;
    o.Hits = 3;
    return o;
}

const Game_Options& Killer_Options() {
    using Control = Game_Option::Control;
    static const Game_Options options = [] {
        // Both ends are included: numbers(2, 5) gives the four captions 2, 3, 4 and 5.
        const auto numbers = [](int first, int last) {
            QStringList captions;
            for (int n = first; n <= last; ++n)
                captions << QString::number(n);
            return captions;
        };
        // Each option: its key, control, captions, the field it binds, its save key and place among
        // the saved options, and where its controls go on the Defaults panel (Lives and Target: in
        // their titled frames there) and on the game's panel (Lives and Target: in titled frames
        // there too; the panel's style sheet gives them their font).
        const auto option = [](const char* key, Control control, const char* name, QStringList captions,
                               int Killer_Settings::*field, const char* save_key, int save_order,
                               Option_Place defaults, Option_Place game) {
            Game_Option o = Option_Row(Killer_Descriptor, key, control, name, std::move(captions), field,
                                       save_key, save_order, game, defaults);
            o.out_of_range = Game_Option::Out_Of_Range::Default;
            o.lenient = true;
            // Check boxes are saved as flags and the rest as numbers; Target replaces this with a
            // letter below.
            o.saved = control == Control::Check ? Game_Option::Saved::Flag : Game_Option::Saved::Number;
            o.game_place.sheet_font = true;
            return o;
        };
        Game_Option lives =
            option("Lives", Control::Options, "optLives", numbers(2, 5), &Killer_Settings::Lives, "Lives", 1,
                   {300, 460, 1000, 1100}, {.left = 300, .top = 500, .width = 1200, .step_left = 1300});
        lives.game_frame = {"fraLives", "Lives", {.left = 900, .top = 7700, .width = 5600, .height = 1300}};
        // The captions begin at 2, so a value is its place in the row plus 2: place 1 stands for 3
        // lives.
        lives.first_value = 2;
        lives.default_value = 3;
        Game_Option target =
            option("Target", Control::Options, "optKillerTarget",
                   {QStringLiteral("Double"), QStringLiteral("Triple")}, &Killer_Settings::Target, "Target",
                   2, {300, 460, 2000, 2100}, {.left = 300, .top = 500, .width = 2300, .step_left = 2500});
        target.game_frame = {
            "fraTargetType", "Target Type", {.left = 7450, .top = 7700, .width = 5400, .height = 1300}};
        // The game's panel knows these buttons by another name than the Defaults panel; the
        // screen's theme list uses this one.
        target.game_name = "optTargetType";
        target.saved = Game_Option::Saved::Letter;
        Game_Option hits = option("Hits", Control::List, "cboBecomeKiller", numbers(2, 9),
                                  &Killer_Settings::Hits, "Hits", 4, {4920, 2250, 1000}, {6150, 9500, 1000});
        hits.first_value = 2;
        hits.default_value = 3;
        Game_Option marks = option("Marks", Control::Check, "chkBecomeKiller",
                                   {QStringLiteral("Total marks to become a Killer")},
                                   &Killer_Settings::Marks, "Marks", 3, {480, 2280, 4400}, {900, 9500, 5200});
        marks.enables = "cboBecomeKiller";
        // The order of the rows here is not the order in a saved game, which follows the numbers
        // given to the rows: Marks stands sixth here but is saved third, ahead of Hits. Random has
        // no save key, so it stays out of saved games.
        return Game_Options{
            lives,
            target,
            hits,
            option("Friendly Fire", Control::Check, "chkFriendlyFire", {QStringLiteral("Friendly Fire")},
                   &Killer_Settings::Friendly_Fire, "Friendly Fire", 5, {480, 2880, 6000},
                   {900, 11300, 5200}),
            option("Random", Control::Check, "chkRandomizeStart",
                   {QStringLiteral("Randomize players starting postion at start.")}, &Killer_Settings::Random,
                   nullptr, 0, {480, 3360, 8000}, {900, 12200, 8000}),
            marks,
            option("Honeymoon", Control::Check, "chkHoneymoonLife", {QStringLiteral("Honeymoon Life")},
                   &Killer_Settings::Honeymoon, "Honeymoon", 6, {480, 3840, 6000}, {900, 10400, 5200}),
        };
    }();
    return options;
}

const Settings_Section& Killer_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(Killer_Descriptor), Killer_Options());
    return section;
}

/*
 * Ties the Tournament settings to their stored values, their on-screen options and their key rows,
 * with the descriptor as the key for all three; the section is built from the options.
 */
#include "competitions/tournament_settings.h"

#include "competitions/tournament_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

Tournament_Settings& Tournament_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Tournament_Settings>(Tournament_Descriptor);
}

const Tournament_Settings& Tournament_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Tournament_Settings>(Tournament_Descriptor);
}

const Game_Options& Tournament_Options() {
    using Control = Game_Option::Control;
    // Built on the first call and kept for the program's life, so callers may hold the reference.
    static const Game_Options options = [] {
        Game_Option name{"Tournament Name", Control::Text, "txtTournName", {}};
        name.last_value = 60; // the box's longest text
        name.default_text = QStringLiteral("Vantorel Open");
        name.text_place = Field_Of(Tournament_Descriptor, &Tournament_Settings::Name);
        Game_Option random{"Random",
                           Control::Check,
                           "cktRandomTournament",
                           {QStringLiteral("Randomize players starting bracket postion on start")}};
        random.game_name = "chkRandom";
        // Differs from the struct's own starting value of 0: an option left at its default means
        // random.
        random.default_value = 1;
        random.place = Field_Of(Tournament_Descriptor, &Tournament_Settings::Random);
        return Game_Options{name, random};
    }();
    return options;
}

const Settings_Section& Tournament_Settings_Section() {
    // The descriptor holds this function's address, not its result, so neither needs the other
    // built first.
    static const Settings_Section section =
        Options_Section(Section_Header(Tournament_Descriptor), Tournament_Options());
    return section;
}

#pragma once
// Pint Battle's options, declared once (Pint_Options): its section of Data/Settings.txt, the
// values its screen's settings panel shows and the option lines of its saved games. A game's
// options and the defaults in force are one typed object of Pint_Settings.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

#include <string>

struct Pint_Settings {
    int Miss = 0;   // 0..3 (saved as "Pint Miss")
    int Marks = 0;  // 1..4 for 21, 30, 45, custom (saved as "Pint Marks")
    int Custom = 0; // 9..999: the custom number in force
    // A game's custom number as its box holds it (saved as "Pint Custom"); the rules read it.
    QString Custom_Text;
    bool operator==(const Pint_Settings&) const = default;
};

// A game's options before any was chosen: a miss takes 1, a glass of 21, the custom box "999".
Pint_Settings Pint_Game_Options();

// The values in force (held in g.Game_Settings).
Pint_Settings& Pint_Defaults(Game_Defaults& g = G_Defaults);
const Pint_Settings& Pint_Defaults(const Game_Defaults& g);
// Its options in the file's order: the miss ("optMiss"), the marks ("optCount", the fourth a custom
// number) and the custom number ("txtMarks"; the value in force a number, a game's the box's text).
const store::Game_Options& Pint_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Pint_Settings_Section();

#pragma once
// Pint Battle's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Pint_Settings {
    int Miss = 0;   // 0..3
    int Marks = 0;  // 1..4 for 21, 30, 45, custom
    int Custom = 0; // 9..999
};

// The values in force (held in g.Game_Settings).
Pint_Settings& Pint_Defaults(Game_Defaults& g = G_Defaults);
const Pint_Settings& Pint_Defaults(const Game_Defaults& g);
// Its options in the file's order: the miss ("optMiss"), the marks ("optCount", the fourth a custom
// number) and the custom number ("txtMarks").
const store::Game_Options& Pint_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Pint_Settings_Section();

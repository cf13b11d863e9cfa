#pragma once
// Killer's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Killer_Settings {
    int Lives = 0;         // 2..5
    int Target = 0;        // 0 double, 1 treble
    int Hits = 0;          // 2..9
    int Friendly_Fire = 0; // 0 or 1 (also the next three)
    int Random = 0;
    int Marks = 0;
    int Honeymoon = 0;
};

// The values in force (held in g.Game_Settings).
Killer_Settings& Killer_Defaults(Game_Defaults& g = G_Defaults);
const Killer_Settings& Killer_Defaults(const Game_Defaults& g);
// Its options in the file's order. Read values out of range become the default (Lives 3, Target
// double, Hits 3; a flag's non-zero value is 1) once the section was read, and the section is shown on
// the settings screen then.
const store::Game_Options& Killer_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Killer_Settings_Section();

#pragma once
// Killer's options, declared once (Killer_Options): its section of Data/Settings.txt, the controls
// of its Defaults panel, the values its screen's settings panel shows, and the option lines of its
// saved games. A game's options and the defaults in force are one typed object of Killer_Settings.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Killer_Settings {
    int Lives = 0;         // 2..5
    int Target = 0;        // 0 double, 1 treble (saved as "D" or "T")
    int Hits = 0;          // 2..9; a game without Marks needs one hit (saved so)
    int Friendly_Fire = 0; // 0 or 1 (also the next three)
    int Random = 0;
    int Marks = 0; // hits on the own number count 1, 2, 3 towards becoming a Killer
    int Honeymoon = 0;
    // The ring that makes a Killer and takes lives: 'D' or 'T'.
    char Ring() const { return Target == 1 ? 'T' : 'D'; }
    bool Marks_Mode() const { return Marks == 1; }
    bool operator==(const Killer_Settings&) const = default;
};

// A game's options before any was chosen: 3 lives, doubles, 3 hits (with Marks), no option ticked.
Killer_Settings Killer_Game_Options();

// The values in force (held in g.Game_Settings).
Killer_Settings& Killer_Defaults(Game_Defaults& g = G_Defaults);
const Killer_Settings& Killer_Defaults(const Game_Defaults& g);
// Its options in the file's order. Read values out of range become the default (Lives 3, Target
// double, Hits 3; a flag's non-zero value is 1) once the section was read, and the section is shown on
// the settings screen then.
const store::Game_Options& Killer_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Killer_Settings_Section();

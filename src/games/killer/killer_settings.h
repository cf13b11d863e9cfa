#pragma once
// Killer's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/globals.h"
#include "store/settings_keys.h"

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
Killer_Settings& Killer_Defaults(Globals& g = G);
const Killer_Settings& Killer_Defaults(const Globals& g);
// Its key rows (the descriptor's settings).
const store::Settings_Section& Killer_Settings_Section();

// Brings the values into range (Lives 2..5 else 3, Target 0 or 1, Hits 2..9 else 3, the four
// flags 0 or 1) and shows them on the settings screen: the section's after-load step.
void Apply_Killer_Settings(Globals& g = G);

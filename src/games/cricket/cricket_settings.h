#pragma once
// Cricket's option, declared once (Cricket_Options): its section of Data/Settings.txt and its
// controls on the Defaults panel; the end-of-game window reads the value in force. A game saves none.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Cricket_Settings {
    QString Graph; // the end-of-game chart: "Line" or "Bar"
};

// The values in force (held in g.Game_Settings).
Cricket_Settings& Cricket_Defaults(Game_Defaults& g = G_Defaults);
const Cricket_Settings& Cricket_Defaults(const Game_Defaults& g);
// Its option: the chart ("optTypeGraph": "Line", else "Bar").
const store::Game_Options& Cricket_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Cricket_Settings_Section();

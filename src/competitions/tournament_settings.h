#pragma once
// Tournament's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Tournament_Settings {
    QString Name;
    int Random = 0; // 0 or 1: random pairings
};

// The values in force (held in g.Game_Settings).
Tournament_Settings& Tournament_Defaults(Game_Defaults& g = G_Defaults);
const Tournament_Settings& Tournament_Defaults(const Game_Defaults& g);
// Its options in the file's order: the name ("txtTournName") and the random bracket
// ("cktRandomTournament", on the tournament's screen "chkRandom").
const store::Game_Options& Tournament_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Tournament_Settings_Section();

#pragma once
// Tournament's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/globals.h"
#include "store/settings_keys.h"

#include <QString>

struct Tournament_Settings {
    QString Name;
    int Random = 0; // 0 or 1: random pairings
};

// The values in force (held in g.Game_Settings).
Tournament_Settings& Tournament_Defaults(Globals& g = G);
const Tournament_Settings& Tournament_Defaults(const Globals& g);
// Its options in the file's order: the name ("txtTournName") and the random bracket
// ("cktRandomTournament", on the tournament's screen "chkRandom").
const store::Game_Options& Tournament_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Tournament_Settings_Section();

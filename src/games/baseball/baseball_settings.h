#pragma once
// Baseball's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Baseball_Settings {
    QString Scoreboard_Title;
    QString Scoreboard_Center; // full path of the scoreboard's centre picture
    int Seventh_Inning = 0;    // 0 or 1
};

// The values in force (held in g.Game_Settings).
Baseball_Settings& Baseball_Defaults(Game_Defaults& g = G_Defaults);
const Baseball_Settings& Baseball_Defaults(const Game_Defaults& g);
// Its options in the file's order: the scoreboard's title ("txtScoreboaredTitle", on the game's
// screen its label "lblScoreboardName"), its centre picture (read and shown by the game's own code)
// and the 7th inning rule ("chk7thInning").
const store::Game_Options& Baseball_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Baseball_Settings_Section();

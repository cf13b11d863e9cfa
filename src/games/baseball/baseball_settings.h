#pragma once
// Baseball's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/globals.h"
#include "store/settings_keys.h"

#include <QString>

struct Baseball_Settings {
    QString Scoreboard_Title;
    QString Scoreboard_Center; // full path of the scoreboard's centre picture
    int Seventh_Inning = 0;    // 0 or 1
};

// The values in force (held in g.Game_Settings).
Baseball_Settings& Baseball_Defaults(Globals& g = G);
const Baseball_Settings& Baseball_Defaults(const Globals& g);
// Its options in the file's order: the scoreboard's title ("txtScoreboaredTitle", on the game's
// screen its label "lblScoreboardName"), its centre picture (read and shown by the game's own code)
// and the 7th inning rule ("chk7thInning").
const store::Game_Options& Baseball_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Baseball_Settings_Section();

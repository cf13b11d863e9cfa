#pragma once
// Baseball's options, declared once (Baseball_Options): its section of Data/Settings.txt, the
// controls of its screen's settings panel and of its Defaults panel, and the option line of its
// saved games. A game's options and the defaults in force are one typed object of Baseball_Settings.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Baseball_Settings {
    QString Scoreboard_Title;
    QString Scoreboard_Center; // full path of the scoreboard's centre picture
    int Seventh_Inning = 0;    // 1: the 7th inning stretch rule (the only option a game keeps)
    bool operator==(const Baseball_Settings&) const = default;
};

// The values in force (held in g.Game_Settings).
Baseball_Settings& Baseball_Defaults(Game_Defaults& g = G_Defaults);
const Baseball_Settings& Baseball_Defaults(const Game_Defaults& g);
// Its options in the file's order: the scoreboard's title ("txtScoreboaredTitle", on the game's
// screen its label "lblScoreboardName"), its centre picture (read and shown by the game's own code)
// and the 7th inning rule ("chk7thInning", saved as "7th Inning").
const store::Game_Options& Baseball_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Baseball_Settings_Section();

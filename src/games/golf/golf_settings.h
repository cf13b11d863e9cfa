#pragma once
// Golf's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

struct Golf_Settings {
    int Holes = 0; // 1 all 18, 2 front 9, 3 back 9
    int Color = 0; // check state 0..2
    int Avatar = 0;
};

// The values in force (held in g.Game_Settings).
Golf_Settings& Golf_Defaults(Game_Defaults& g = G_Defaults);
const Golf_Settings& Golf_Defaults(const Game_Defaults& g);
// Its options in the file's order: holes ("optHoles"), colour coding ("chkColor"), the avatar
// ("chkShowAvatar").
const store::Game_Options& Golf_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Golf_Settings_Section();

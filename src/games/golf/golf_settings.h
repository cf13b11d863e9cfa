#pragma once
// Golf's options, declared once (Golf_Options): its section of Data/Settings.txt, the controls of
// its Defaults panel, the values its screen's settings panel shows, and the option lines of its
// saved games. A game's options and the defaults in force are one typed object of Golf_Settings.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>

enum class GolfHoles { All18 = 1, Front9 = 2, Back9 = 3 };

struct Golf_Settings {
    int Holes = 0; // 1 all 18, 2 front 9, 3 back 9 (saved as "Golf Holes")
    int Color = 0; // check state 0..2; a game's 1 colour codes the strokes (saved as "Golf Color")
    int Avatar = 0;
    GolfHoles Holes_To_Play() const { return static_cast<GolfHoles>(Holes); }
    bool Color_Coded() const { return Color == 1; }
    bool operator==(const Golf_Settings&) const = default;
};

// A game's options before any was chosen: all 18 holes, no colour coding.
Golf_Settings Golf_Game_Options();

// The values in force (held in g.Game_Settings).
Golf_Settings& Golf_Defaults(Game_Defaults& g = G_Defaults);
const Golf_Settings& Golf_Defaults(const Game_Defaults& g);
// Its options in the file's order: holes ("optHoles"), colour coding ("chkColor"), the avatar
// ("chkShowAvatar").
const store::Game_Options& Golf_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Golf_Settings_Section();

#pragma once
// Shanghai's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>
#include <QStringList>

struct Shanghai_Settings {
    QString Start; // "1".."20"
    QString Stop;  // "2".."20"
    int Random = 0;
    int Multiplier = 0;
    int Triple = 0;
    int Triple_Round = 0;
    int Miss = 0;
};

// The values in force (held in g.Game_Settings).
Shanghai_Settings& Shanghai_Defaults(Game_Defaults& g = G_Defaults);
const Shanghai_Settings& Shanghai_Defaults(const Game_Defaults& g);
// Its options in the file's order: the first and last numbers ("cboStartRounds", "cboStopRounds"),
// the random start, the multiplier, the triple round and its number ("cboTriple"), the miss.
const store::Game_Options& Shanghai_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Shanghai_Settings_Section();

// The numbers "from" .. "to" as the settings screen's lists show them.
QStringList Shanghai_Numbers(int from, int to);
// The stop list after a start value is chosen on the settings screen: the entries start + 1 .. 20,
// and the stop value to show (the kept one while it is still above the start, else the first
// entry; empty when the list is empty).
struct Shanghai_Stop_Choice {
    QStringList entries;
    QString stop;
};
Shanghai_Stop_Choice Shanghai_Stop_Choice_For(int start, int keep);

#pragma once
// Shanghai's options, declared once (Shanghai_Options): its section of Data/Settings.txt, the
// controls of its screen's settings panel and of its Defaults panel, and the option lines of its
// saved games. A game's options and the defaults in force are one typed object of Shanghai_Settings.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>
#include <QStringList>

struct Shanghai_Settings {
    QString Start;        // the first number "1".."19", as the file holds it
    QString Stop;         // the last number "2".."20"
    int Random = 0;       // 1: the playing order is shuffled at START
    int Multiplier = 0;   // 1: doubles and trebles count their marks
    int Triple = 0;       // 1: a mandatory treble round
    int Triple_Round = 0; // its number 1..20
    int Miss = 0;         // a missed mandatory round: 0 scores 0, 1 halves the score
    int First() const { return Start.toInt(); }
    int Last() const { return Stop.toInt(); }
    bool operator==(const Shanghai_Settings&) const = default;
};
// A game's options before any was chosen: the numbers 1 through 20, no random order, no multiplier,
// no mandatory round (its number 1), a miss scores 0.
Shanghai_Settings Shanghai_Game_Options();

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

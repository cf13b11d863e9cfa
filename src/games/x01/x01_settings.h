#pragma once
// '01's options, declared once (X01_Options): its section of Data/Settings.txt, the controls of its
// screen's settings panel and of its Defaults panel, and the option lines of its saved games. A
// game's options and the defaults in force are one typed object of X01_Settings.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>
#include <QStringList>

struct X01_Settings {
    int Start_Value = 0; // 101 .. 901 on the panels; a save holds 2 .. 9999
    QString Dart_In;     // "S" or "D" (the file's text as it stands)
    QString Dart_Out;
    int Game_Type = 0; // 1 one game, 2 legs, 3 legs and sets
    int Legs = 0;      // "best of" legs (odd)
    int Sets = 0;      // "best of" sets (odd)
    // A game's rules: any text but "S" asks for a double.
    bool Double_In() const { return Dart_In != QLatin1String("S"); }
    bool Double_Out() const { return Dart_Out != QLatin1String("S"); }
    bool operator==(const X01_Settings&) const = default;
};
// A game's options before any was chosen (and a save's where it names none): 501, single in,
// double out, one game, best of 3 legs and 3 sets.
X01_Settings X01_Game_Options();

// The values in force (held in g.Game_Settings).
X01_Settings& X01_Defaults(Game_Defaults& g = G_Defaults);
const X01_Settings& X01_Defaults(const Game_Defaults& g);
// Its options in the file's order: the start value ("cbo01"), dart in and dart out (each a pair of
// single options: "optSIn"/"optDIn" in "fraDartIn", "optSOut"/"optDOut" in "fraDartOut"), the game
// type ("optGameType"), legs ("cboLegs") and sets ("cboSets").
const store::Game_Options& X01_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& X01_Settings_Section();

// The entries of the settings screen's lists: start values "101" .. "901", legs "3", "5" .. "35",
// sets "3" .. "13" (odd).
QStringList X01_Start_Values();
QStringList X01_Legs_Values();
QStringList X01_Sets_Values();
// The start value's entry in its list: its first digit less one (-1 for none); a value between
// two entries shows the one below.
int X01_Start_Entry(int start_value);

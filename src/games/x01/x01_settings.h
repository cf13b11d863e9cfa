#pragma once
// '01's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>
#include <QStringList>

struct X01_Settings {
    int Start_Value = 0; // 101 .. 901
    QString Dart_In;     // "S" or "D"
    QString Dart_Out;
    int Game_Type = 0; // 1 one game, 2 legs, 3 legs and sets
    int Legs = 0;
    int Sets = 0;
};

// The values in force (held in g.Game_Settings).
X01_Settings& X01_Defaults(Game_Defaults& g = G_Defaults);
const X01_Settings& X01_Defaults(const Game_Defaults& g);
// Its options in the file's order: the start value ("cbo01"), dart in and dart out (each a pair of
// single options: "optSIn"/"optDIn", "optSOut"/"optDOut"), shown by the game's own code; the game type
// ("optGameType"), legs ("cboLegs") and sets ("cboSets").
const store::Game_Options& X01_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& X01_Settings_Section();

// The entries of the settings screen's lists: start values "101" .. "901", legs "3", "5" .. "35",
// sets "3" .. "13" (odd).
QStringList X01_Start_Values();
QStringList X01_Legs_Values();
QStringList X01_Sets_Values();

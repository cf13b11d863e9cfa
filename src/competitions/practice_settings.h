#pragma once
// Practice's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/game_options.h"
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>
#include <QStringList>

struct Practice_Settings {
    QString Target_Type; // "1".."7" (the file's text as read)
    QString Specific;
    int Default_Type = 0; // not a key: the target type the screen's defaults chose
};

// The values in force (held in g.Game_Settings).
Practice_Settings& Practice_Defaults(Game_Defaults& g = G_Defaults);
const Practice_Settings& Practice_Defaults(const Game_Defaults& g);
// Its options in the file's order: the target type ("optTargetType", its number kept as the file's
// text) and the specific target ("cboSpecific", one of Practice_Targets()).
const store::Game_Options& Practice_Options();
// Its key rows (the descriptor's settings).
const store::Settings_Section& Practice_Settings_Section();

// The settings screen's list of specific targets: "T20", "D20", "20", ... "T1", "D1", "1", "DB", "B".
QStringList Practice_Targets();
// The description of a target type 1..7 (7 names the chosen target); empty for any other.
QString Practice_Description(int type, const QString& target);

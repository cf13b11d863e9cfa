#pragma once
// Practice's default options: its section of Data/Settings.txt, read into the values in force
// and shown on its screen's settings panel.
#include "store/globals.h"
#include "store/settings_keys.h"

#include <QString>

struct Practice_Settings {
    QString Target_Type; // "1".."7" (the file's text as read)
    QString Specific;
    int Default_Type = 0; // not a key: the target type the screen's defaults chose
};

// The values in force (held in g.Game_Settings).
Practice_Settings& Practice_Defaults(Globals& g = G);
const Practice_Settings& Practice_Defaults(const Globals& g);
// Its key rows (the descriptor's settings).
const store::Settings_Section& Practice_Settings_Section();

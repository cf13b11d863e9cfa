#pragma once
// Theme colours (BGR colour numbers), as Data/Settings.txt holds them.
#include <QString>

struct Theme_Colours {
    QString Color_Theme_Name;
    int Color_Background = 0;
    int Color_Text = 0;
    int Color_GameTime = 0;
    int Color_StartButton = 0;
    int Color_StartText = 0;
    int Color_LegsSets = 0;
    int Color_Disabled = 0;

    bool operator==(const Theme_Colours&) const = default;
};

extern Theme_Colours G_Colours;

#pragma once
// The start screen's place and first activation, and the Games menu switch.
#include <QString>

struct Window_State {
    double Main_Top = 0; // start screen's Top and Left in twips
    double Main_Left = 0;
    bool Startup_Done = false; // the start screen's first activation has run
    QString Previous_Game;     // Current_Game before the last Games menu choice
    bool Menu_Busy = false;    // a screen switch from the Games menu is under way
};

extern Window_State G_Window;

#pragma once
// Restoring a saved game: the row chosen in the saved-game list and the file it names.
#include <QString>

struct Saved_Games {
    bool Loading_Save = false; // set by the saved-game list, cleared by the game's START
    QString Selected_Save;     // file name (no folder) under Saves
    QString Selected_Game;     // game word of the row chosen in the saved-game list
};

extern Saved_Games G_Saves;

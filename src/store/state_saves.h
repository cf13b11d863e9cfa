#pragma once
// Restoring a saved game, and the saves remembered for the running game.
#include <QString>

struct Saved_Games {
    bool Loading_Save = false; // set by the saved-game list, cleared by the game's START
    QString Selected_Save;     // file name (no folder) under Saves
    QString Selected_Game;     // game word of the row chosen in the saved-game list
    QString Save_File_List;    // full paths, each followed by "|"
    QString Save_File_Form;    // window name of the owning game screen
};

extern Saved_Games G_Saves;

#pragma once
// Data/Backgrounds.txt: the background picture of each game screen, one line a game:
// three blanks, the game name, " : " and the path (a picture below the program folder as its path
// from there, store/program_paths.h). Background_Files in G_Pictures holds the full paths by slot (the
// sound section slots of the game list, store/games.h; the program's own slot has no background).
#include <QString>
#include <QStringList>

namespace File_IO {

// The game names in file order: the captions of the installed game list, in its order.
QStringList Background_Games();

// The slot of a game name (blanks around it ignored, exact comparison); -1 for none.
int Background_Index(const QString& gameName);

// Reads the file (when it exists) into Background_Files and shows each picture and file name on the
// settings screen; a picture that cannot be loaded leaves its preview unchanged, silently.
void Load_Backgrounds();

// Writes Background_Files (through Data/Backgrounds.tmp and the safe replace). Returns false, after
// the error popup "Save_Backgrounds in File_IO", when the file could not be written.
bool Save_Backgrounds();

} // namespace File_IO

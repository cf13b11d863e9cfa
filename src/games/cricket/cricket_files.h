#pragma once
// The Cricket saved games on disk. Writing goes through the shared save steps of the store
// (description, overwrite question, temporary file, remembered for deletion at the game's end).
// Loading refuses a missing, unreadable or damaged file with an AppError, so the screen reports it
// instead of starting a new game silently.
#include "games/cricket/cricket_save.h"

#include <QString>
#include <QStringList>

// The file's lines after its "Description" line, for File_IO::Save_Game_File.
QStringList Cricket_Save_Game_Lines(const CricketSaveData& data);

// Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does
// not exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is
// damaged; source is the given procedure text.
CricketSaveData Load_Cricket_Save_File(const QString& fileName,
                                       const QString& procedure = "Load_Cricket_Game in frmCricket");

class CricketGame;
// Loads the file and restores the game from it in one step; a damaged value, in the file or in what
// it describes, throws AppError 13 and leaves the game as it was.
void Restore_Cricket_Game(CricketGame& game, const QString& fileName);

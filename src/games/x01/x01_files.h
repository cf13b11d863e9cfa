#pragma once
// The '01 saved games on disk. Writing goes through the shared save steps of the store (description,
// overwrite question, temporary file, remembered for deletion at the game's end). Loading refuses a
// missing, unreadable or damaged file with an AppError, so the screen reports it instead of starting
// a new game silently.
#include "games/x01/x01_rules.h"
#include "games/x01/x01_save.h"

#include <QString>
#include <QStringList>

// The file's lines after its "Description" line, for File_IO::Save_Game_File.
QStringList X01_Save_Game_Lines(const X01SaveData& data);

// Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does
// not exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is
// damaged; source is the given procedure text.
X01SaveData Load_X01_Save_File(const QString& fileName, const QString& procedure = "Load_01_Game in frm01");

// Loads the file and restores the game from it in one step, answering what the player boxes show; a
// damaged value, in the file or in what it describes, throws AppError 13 and leaves the game as it
// was.
X01Game::StartReport Restore_X01_Game(X01Game& game, const QString& fileName);

#pragma once
// The Shanghai saved games on disk. Saving goes through the shared save steps of the store
// (description, overwrite question, temporary file, remembered for deletion at the game's end).
// Loading refuses a missing, unreadable or damaged file with an AppError, so the screen reports it
// instead of starting a new game silently.
#include "games/shanghai/shanghai_save.h"

#include "store/records_check.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

class ShanghaiGame;

// The file's lines after its "Description" line, for File_IO::Save_Game_File.
QStringList Shanghai_Save_Game_Lines(const ShanghaiSaveData& data);

// Save Game of the Games menu: asks for the description (default "<player 1> vs <player 2>"), asks
// before overwriting, writes the file and remembers it. True when the file was written; failures are
// shown under "Save_Game_Shanghai in frmShanghai".
bool Save_Game_Shanghai(const ShanghaiGame& game, const QDateTime& when = QDateTime::currentDateTime());

// Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does not
// exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is damaged.
ShanghaiSaveData Load_Shanghai_Save_File(const QString& fileName);

// Loads the file and restores the game from it in one step; a damaged value, in the file or in what
// it describes, throws AppError 13 and leaves the game as it was. Source: "Load_Shanghai_Game in
// frmShanghai".
void Restore_Shanghai_Game(ShanghaiGame& game, const QString& fileName);

// A player's values for the game's records: the score, then the marks per round (whole rounds of
// three darts) to two decimals; none for the marks under one round.
Validation::Record_Values Shanghai_Record_Values(int score, int marks, int darts);

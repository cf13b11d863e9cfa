#pragma once
// The Baseball saved games on disk, and the hand-over of its state and results to the program's
// shared state. Writing goes through the shared save steps of the store (description, overwrite
// question, temporary file, remembered for deletion at the game's end). Loading refuses a missing,
// unreadable or damaged file with an AppError, so the screen reports it instead of starting a game
// silently.
#include "games/baseball/baseball_rules.h"
#include "games/baseball/baseball_save.h"
#include "games/baseball/baseball_shared_state.h"
#include "store/state_game.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct Game_Over_Report;

// The file's lines after its "Description" line, for File_IO::Save_Game_File.
QStringList Baseball_Save_Game_Lines(const BaseballSaveData& data);

// The default description of the save prompt: "Ann vs Bob".
QString Baseball_Save_Description(const BaseballGame& game);

// Save Game of the Games menu: asks for the description, writes the file under Saves ("Baseball" and the
// date and time) and remembers it. Answers true when it was written; without a running game nothing
// is saved.
bool Save_Game_Baseball(const BaseballGame& game, const QDateTime& when = QDateTime::currentDateTime());

// Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does
// not exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is
// damaged; the source is the game's load procedure.
BaseballSaveData Load_Baseball_Save_File(const QString& fileName);

// Loads the file and restores the game from it in one step; a damaged value, in the file or in what
// it describes, throws AppError 13 and leaves the game as it was.
void Restore_Baseball_Game(BaseballGame& game, const QString& fileName);

// The running game's values in the shared state (players, round, per-game result arrays).
void Publish_Baseball(const BaseballGame& game, Running_Game& g = G_Game, Baseball_Running& baseball = G_Baseball);

// What the end of a game reports (Publish_Game_Over_Report): the end-of-game table and the record
// check ("Baseball" for the winner unless "Computer").
Game_Over_Report Baseball_Game_Over_Report(const BaseballGame& game, const BaseballEnd& end);

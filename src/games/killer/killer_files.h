#pragma once
// The Killer saved games on disk, and the hand-over of its state and results to the program's
// shared state. Writing goes through the shared save steps of the store (description, overwrite
// question, temporary file, remembered for deletion at the game's end). Loading refuses a missing,
// unreadable or damaged file with an AppError, so the screen reports it instead of starting a game
// silently.
#include "games/killer/killer_rules.h"
#include "games/killer/killer_save.h"
#include "store/state_game.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

struct Game_Over_Report;

// The file's lines after its "Description" line, for File_IO::Save_Game_File.
QStringList Killer_Save_Game_Lines(const KillerSaveData& data);

// The default description of the save prompt: "Ann vs Bob", with more players "Ann vs Bob +3".
QString Killer_Save_Description(const KillerGame& game);

// Save Game of the Games menu: asks for the description, writes the file under Saves ("Killer" and the
// date and time) and remembers it. Answers true when it was written; without a running game nothing
// is saved.
bool Save_Game_Killer(const KillerGame& game, const QDateTime& when = QDateTime::currentDateTime());

// Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does
// not exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is
// damaged; the source is the game's load procedure.
KillerSaveData Load_Killer_Save_File(const QString& fileName);

// Loads the file and restores the game from it in one step; a damaged value, in the file or in what
// it describes, throws AppError 13 and leaves the game as it was.
void Restore_Killer_Game(KillerGame& game, const QString& fileName);

// The running game's values in the shared state (players, round, per-game result arrays).
void Publish_Killer(const KillerGame& game, Running_Game& g = G_Game);

// What the end of a game reports (Publish_Game_Over_Report): the end-of-game table and the record
// check ("Killer" always).
Game_Over_Report Killer_Game_Over_Report(const KillerEnd& end);

#pragma once
// The Pint Battle saved games on disk, and the hand-over of its state and results to the program's
// shared state. Writing goes through the shared save steps of the store (description, overwrite
// question, temporary file, remembered for deletion at the game's end). Loading refuses a missing,
// unreadable or damaged file with an AppError, so the screen reports it instead of starting a game
// silently.
#include "games/pint_battle/pint_rules.h"
#include "games/pint_battle/pint_save.h"
#include "store/records_check.h"
#include "store/state_game.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

struct Game_Over_Report;

// The file's lines after its "Description" line, for File_IO::Save_Game_File.
QStringList Pint_Save_Game_Lines(const PintSaveData& data);

// The default description of the save prompt: "Ann vs Bob".
QString Pint_Save_Description(const PintGame& game);

// Save Game of the Games menu: asks for the description, writes the file under Saves ("PintBattle" and the
// date and time) and remembers it. Answers true when it was written; without a running game nothing
// is saved.
bool Save_Game_PintBattle(const PintGame& game, const QDateTime& when = QDateTime::currentDateTime());

// Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does
// not exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is
// damaged; the source is the game's load procedure.
PintSaveData Load_Pint_Save_File(const QString& fileName);

// Loads the file and restores the game from it in one step; a damaged value, in the file or in what
// it describes, throws AppError 13 and leaves the game as it was.
void Restore_Pint_Game(PintGame& game, const QString& fileName, const std::function<float()>& random);

// The running game's values in the shared state (players, round, per-game result arrays).
void Publish_Pint(const PintGame& game, Running_Game& g = G_Game);

// What the end of a game reports (Publish_Game_Over_Report): the end-of-game table and the record
// check ("PintBattle" for a winner unless "Computer", never on a tie).
Game_Over_Report Pint_Game_Over_Report(const PintGame& game, const PintEnd& end);

// A player's value for the marks per dart record: marks per dart to two decimals; none without darts.
Validation::Record_Values Pint_Record_Values(double marks, int throws);

#pragma once
// The Baseball, Killer and Pint Battle saved games on disk, and the hand-over of their state and
// results to the program's shared state. Writing goes through the shared save steps of the store
// (description, overwrite question, temporary file, remembered for deletion at the game's end).
// Loading refuses a missing, unreadable or damaged file with an AppError, so the screen reports it
// instead of starting a game silently.
#include "games/baseball_killer_pint/baseball_rules.h"
#include "games/baseball_killer_pint/baseball_save.h"
#include "games/baseball_killer_pint/killer_rules.h"
#include "games/baseball_killer_pint/killer_save.h"
#include "games/baseball_killer_pint/pint_rules.h"
#include "games/baseball_killer_pint/pint_save.h"
#include "store/globals.h"
#include "store/records_check.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// The file's lines after its "Description" line, for File_IO::Save_Game_File.
QStringList Baseball_Save_Game_Lines(const BaseballSaveData& data);
QStringList Killer_Save_Game_Lines(const KillerSaveData& data);
QStringList Pint_Save_Game_Lines(const PintSaveData& data);

// The default descriptions of the save prompt: "Ann vs Bob", and for Killer with more players
// "Ann vs Bob +3".
QString Baseball_Save_Description(const BaseballGame& game);
QString Killer_Save_Description(const KillerGame& game);
QString Pint_Save_Description(const PintGame& game);

// Save Game of the Games menu: asks for the description, writes the file under Saves ("Baseball",
// "Killer", "PintBattle" and the date and time) and remembers it. Answers true when it was written;
// without a running game nothing is saved.
bool Save_Game_Baseball(const BaseballGame& game, const QDateTime& when = QDateTime::currentDateTime());
bool Save_Game_Killer(const KillerGame& game, const QDateTime& when = QDateTime::currentDateTime());
bool Save_Game_PintBattle(const PintGame& game, const QDateTime& when = QDateTime::currentDateTime());

// Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does
// not exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is
// damaged; the source is the game's load procedure.
BaseballSaveData Load_Baseball_Save_File(const QString& fileName);
KillerSaveData Load_Killer_Save_File(const QString& fileName);
PintSaveData Load_Pint_Save_File(const QString& fileName);

// Loads the file and restores the game from it in one step; a damaged value, in the file or in what
// it describes, throws AppError 13 and leaves the game as it was.
void Restore_Baseball_Game(BaseballGame& game, const QString& fileName);
void Restore_Killer_Game(KillerGame& game, const QString& fileName);
void Restore_Pint_Game(PintGame& game, const QString& fileName, const std::function<float()>& random);

// The running game's values in the shared state (players, round, per-game result arrays).
void Publish_Baseball(const BaseballGame& game, Globals& g = G);
void Publish_Killer(const KillerGame& game, Globals& g = G);
void Publish_Pint(const PintGame& game, Globals& g = G);

// The end-of-game table: count, winner (-1 for none), caption and rows 1..n.
void Publish_End_Table(const std::vector<GameOverRow>& rows, int winner, const QString& caption,
                       Globals& g = G);

// The player captions the record check writes as holders.
Validation::Record_Screen Record_Screen_Of(const std::vector<GameOverRow>& rows);

// The end of a game, in order: publishes the result arrays and the end-of-game table, then runs the
// record check when the game calls for it ("Baseball" for the winner unless "Computer"; "Killer"
// always; "PintBattle" for a winner unless "Computer", never on a tie).
void Baseball_Game_End_Records(const BaseballGame& game, const BaseballEnd& end, Globals& g = G);
void Killer_Game_End_Records(const KillerGame& game, const KillerEnd& end, Globals& g = G);
void Pint_Game_End_Records(const PintGame& game, const PintEnd& end, Globals& g = G);

// The ticks the end-of-game window left ("on" per row), index = player.
template <size_t N> std::array<bool, N> Stats_Ticks(const Globals& g = G) {
    std::array<bool, N> on{};
    for (size_t k = 1; k < N && k < g.GameOver_Stats_On.size(); ++k)
        on[k] = g.GameOver_Stats_On[k] == QLatin1String("on");
    return on;
}

// After the end-of-game window: the statistics of every ticked player (category "Baseball",
// "Killer", "PintBattle"), the winner's achievements, the computer level and its achievements.
void Hand_Over_Game_End(const GameEndAwards& awards, const std::vector<GameOverRow>& rows,
                        const QString& category);

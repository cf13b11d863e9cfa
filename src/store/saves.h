#pragma once
// Saved games in the program folder's Saves folder: file names, the common first line, the steps
// every game's save shares, the listing for the saved-game list, and the remembered saves of the
// game on screen, which are deleted when that game ends.
#include "platform/clock_source.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace File_IO {

// The window name of the current main screen (for example "frmCricket"). Start-up wires it to
// Current_Form; unwired it answers the empty name.
std::function<QString()>& Current_Form_Name_Hook();
QString Current_Form_Name();

// Game words of saved games, in the saved-game list's order: the save words of the installed game
// list's entries that have saves, in list order ("01", "ATC", ... "PintBattle", "Shanghai").
QStringList Save_Game_Words();

// "Cricket 03-15-21 10-42 PM.save" for a Cricket game saved on 15 March 2021 at 22:42; empty for a
// word that is no game word.
QString Save_File_Name(const QString& gameWord, const QDateTime& when);

// Absolute path of a file of the Saves folder named fileName (as the saved-game list gives it);
// nothing when the name could leave the folder.
std::optional<QString> Saved_Game_Path(const QString& fileName);

// Writes a save file: "Description: " and the description (line breaks and control characters
// removed, so it stays one line), then the game's lines; through a temporary file. The Saves folder
// must exist. Throws AppError on failure; the previous file of that name is kept.
void Write_Save_File(const QString& path, const QString& description, const QStringList& gameLines);

// The description of a save file (its "Description" line); empty when there is none.
QString Read_Save_Description(const QString& path);

// The steps every game's save shares: asks for the description ("Game Save Description", default
// text given), builds the file name from the game word and when, asks before overwriting, writes the
// file and remembers it. Answers true when the file was written. Errors are shown under procedure.
// `when` is the program's clock (platform::now) unless a caller names a time.
bool Save_Game_File(const QString& gameWord, const QString& defaultDescription, const QStringList& gameLines,
                    const QString& procedure, const QDateTime& when = platform::now());

// Remembered saves of the game on screen: full paths, each followed by "|", and the window name of
// the owning game screen.
struct Remembered_Saves {
    QString Save_File_List;
    QString Save_File_Form;
};
Remembered_Saves& Remembered();
void Remember_Save_File(const QString& path);
void Forget_Save_Files();
// Deletes the remembered files when they belong to the current screen (only ordinary files of the
// Saves folder), and empties the list in every case.
void Delete_Remembered_Saves();

// One row of the saved-game list: " Cricket", "03/15/21", "10:42 PM".
struct Save_Row {
    QString game;
    QString date;
    QString time;
    bool operator==(const Save_Row&) const = default;
};
struct Save_Listing {
    std::vector<Save_Row> rows; // sorted by game, date, time as text
    bool any_counted = false;   // at least one "*.save" file (the list is enabled)
};
// Lists the Saves folder (a missing folder lists nothing).
Save_Listing List_Saves();
// The file name a row stands for.
QString Save_Row_File_Name(const Save_Row& row);

} // namespace File_IO

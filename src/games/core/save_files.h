#pragma once
// The steps every game's saved-game file shares on disk: the lines after the "Description" line for
// File_IO::Save_Game_File, reading a file of the Saves folder, and turning a damaged value into the
// AppError the screens report. A game's own files module names its keys, procedures and readers.
#include "games/core/save_values.h"
#include "platform/app_error.h"

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <vector>

// The file's lines after its "Description" line (the shared save steps write the description).
QStringList Save_Game_Lines(const std::vector<std::string>& lines);

// "<first> vs <second>", the default description of the save prompt; the first name alone for a
// game played alone (no second name).
QString Versus_Description(const std::string& first, const std::string& second);

// The lines of a saved game of the Saves folder. Throws AppError 53 when the file does not exist
// (or its name could leave the folder), 57 when it cannot be read; source is the given procedure.
std::vector<std::string> Read_Save_Lines(const QString& fileName, const QString& procedure);

// AppError 13 for a damaged saved game.
AppError Damaged_Save(const QString& procedure, const char* what);

// Reads the file and parses it with the game's reader; a damaged value throws AppError 13.
template <typename Reader>
auto Parse_Save_File(const QString& fileName, const QString& procedure, Reader reader) {
    const auto lines = Read_Save_Lines(fileName, procedure);
    try {
        return reader(lines);
    } catch (const SaveFormatError& e) {
        throw Damaged_Save(procedure, e.what());
    }
}

// Restores the game from the data and hands on what the game's restore answers; a value the game
// refuses throws AppError 13 and leaves the game as it was.
template <typename Game, typename Data, typename... Extra>
auto Restore_Saved_Game(Game& game, const Data& data, const QString& procedure, const Extra&... extra) {
    try {
        return game.Restore(data, extra...);
    } catch (const std::invalid_argument& e) {
        throw Damaged_Save(procedure, e.what());
    }
}

#pragma once
// The steps every game's saved-game file shares on disk: the lines after the "Description" line for
// File_IO::Save_Game_File, reading a file of the Saves folder, and turning a damaged value into the
// AppError the screens report. A game's own files module names its keys, procedures and readers.
#include "games/core/save_values.h"
#include "platform/app_error.h"
#include "store/saves.h"

#include <QDateTime>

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

// The save prompt's default description of most games: "<player 1> vs <player 2>".
template <typename Game> QString Versus_Of_Players(const Game& game) {
    const auto& s = game.state();
    if constexpr (requires { s.Names; })
        return Versus_Description(s.Names[1], s.Names[2]);
    else
        return Versus_Description(s.Game_Player_Names[1], s.Game_Player_Names[2]);
}

// For a game that saves nothing without a running game.
template <typename Game> bool Game_Running(const Game& game) {
    return game.state().Game_In_Progress;
}

// One game's saved-game files: the word its file names start with, the procedures its failures are
// shown under, its writer and reader of the keys, and what differs in its Save Game (the save
// prompt's default description; for a game that has nothing to save without a running game, the
// test of that). A game's files module defines one and its screen saves and restores through it.
template <typename Game, typename Data> struct Game_Save_File {
    QString word;
    QString saveProcedure;
    QString loadProcedure;
    std::vector<std::string> (*write)(const Data&);
    Data (*read)(const std::vector<std::string>&);
    QString (*describe)(const Game&) = Versus_Of_Players<Game>;
    bool (*running)(const Game&) = nullptr;

    // The file's lines after its "Description" line, for File_IO::Save_Game_File.
    QStringList Lines(const Data& data) const { return Save_Game_Lines(write(data)); }

    QString Description(const Game& game) const { return describe(game); }

    // Save Game of the Games menu: asks for the description, asks before overwriting, writes the file
    // under Saves (the word and the date and time) and remembers it for deletion at the game's end.
    // True when the file was written; failures are shown under the save procedure.
    bool Save(const Game& game, const QDateTime& when = QDateTime::currentDateTime()) const {
        if (running && !running(game)) return false;
        return File_IO::Save_Game_File(word, describe(game), Lines(game.Save_Data()), saveProcedure, when);
    }

    // Reads a saved game of the Saves folder by its file name. Throws AppError: 53 when the file does
    // not exist (or its name could leave the folder), 57 when it cannot be read, 13 when a value is
    // damaged; the source is the load procedure.
    Data Load(const QString& fileName) const { return Parse_Save_File(fileName, loadProcedure, read); }

    // Loads the file and restores the game from it in one step (the extra values go on to the game's
    // restore); a damaged value, in the file or in what it describes, throws AppError 13 and leaves
    // the game as it was.
    template <typename... Extra>
    auto Restore(Game& game, const QString& fileName, const Extra&... extra) const {
        return Restore_Saved_Game(game, Load(fileName), loadProcedure, extra...);
    }
};

/*
 * Turns the saved data of three dart games into text lines and back, and ties that to the files on
 * disk. Saving goes from the game's Save_Data through a writer to File_IO::Save_Game_File. Loading
 * goes through readSave and parse to a data struct, which restore then puts into the game. The
 * three games differ only in types, captions and reader, so the shared templates hold the error
 * handling: failures to find, read, parse or restore a save become an AppError that names the
 * calling procedure.
 */
#include "games/atc_golf_shanghai/atc_golf_shanghai_files.h"

#include "games/atc_golf_shanghai/atc_rules.h"
#include "games/atc_golf_shanghai/golf_rules.h"
#include "games/atc_golf_shanghai/shanghai_rules.h"
#include "games/x01_cricket/x01_save.h"
#include "platform/app_error.h"
#include "platform/text_file.h"
#include "store/file_io_basics.h"
#include "store/saves.h"

#include <stdexcept>

namespace {

const QString kLoadATC = QStringLiteral("Load_ATC_Game in frmATC");
const QString kLoadGolf = QStringLiteral("Load_Golf_Game in frmGolf");
const QString kLoadShanghai = QStringLiteral("Load_Shanghai_Game in frmShanghai");

// Starts at index 1, so a writer result with one line or none gives an empty list.
QStringList gameLines(const std::vector<std::string>& lines) {
    QStringList out;
    // The first line is the description, which the shared save steps write themselves.
    for (size_t i = 1; i < lines.size(); ++i)
        out << QString::fromStdString(lines[i]);
    return out;
}

QString damaged(const char* what) {
    return QStringLiteral("Saved game is damaged (") + QString::fromStdString(what) + ")";
}

// Error 53 covers both a name that yields no path and a file that does not exist; 57 means the
// file is there but could not be read.
std::vector<std::string> readSave(const QString& fileName, const QString& procedure) {
    const auto path = File_IO::Saved_Game_Path(fileName);
    if (!path || !File_IO::File_Exists(*path))
        throw AppError(53, procedure, QStringLiteral("Saved game not found: ") + fileName);
    const auto lines = platform::readTextLines(*path);
    if (!lines) throw AppError(57, procedure, QStringLiteral("Saved game could not be read: ") + fileName);
    std::vector<std::string> out;
    out.reserve(lines->size());
    for (const QString& line : *lines)
        out.push_back(line.toStdString());
    return out;
}

template <typename Reader> auto parse(const QString& fileName, const QString& procedure, Reader reader) {
    // Stands outside the try block, so errors from finding or reading the file keep their own
    // numbers. Only a SaveFormatError from the reader becomes error 13.
    const auto lines = readSave(fileName, procedure);
    try {
        return reader(lines);
    } catch (const SaveFormatError& e) {
        throw AppError(13, procedure, damaged(e.what()));
    }
}

// Catches what parsing cannot: lines that read well but hold values the game refuses with
// std::invalid_argument. The player sees the same message about damage as for a bad format.
template <typename Game, typename Data> void restore(Game& game, const Data& data, const QString& procedure) {
    try {
        game.Restore(data);
    } catch (const std::invalid_argument& e) {
        throw AppError(13, procedure, damaged(e.what()));
    }
}

QString versus(const std::string& first, const std::string& second) {
    return QString::fromStdString(first) + QStringLiteral(" vs ") + QString::fromStdString(second);
}

} // namespace

QStringList ATC_Save_Game_Lines(const AtcSaveData& data) {
    return gameLines(Write_ATC_Save(data));
}

QStringList Golf_Save_Game_Lines(const GolfSaveData& data) {
    return gameLines(Write_Golf_Save(data));
}

QStringList Shanghai_Save_Game_Lines(const ShanghaiSaveData& data) {
    return gameLines(Write_Shanghai_Save(data));
}

// Names count from 1, so the description uses slots 1 and 2 even when more people play. The result
// of Save_Game_File is passed on, so the caller has to check it.
bool Save_Game_ATC(const AtcGame& game, const QDateTime& when) {
    const auto& names = game.state().Game_Player_Names;
    return File_IO::Save_Game_File(QStringLiteral("ATC"), versus(names[1], names[2]),
                                   ATC_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_ATC in frmATC"), when);
}

bool Save_Game_Golf(const GolfGame& game, const QDateTime& when) {
    const auto& names = game.state().Game_Player_Names;
    return File_IO::Save_Game_File(QStringLiteral("Golf"), versus(names[1], names[2]),
                                   Golf_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_Golf in frmGolf"), when);
}

bool Save_Game_Shanghai(const ShanghaiGame& game, const QDateTime& when) {
    const auto& names = game.state().Game_Player_Names;
    return File_IO::Save_Game_File(QStringLiteral("Shanghai"), versus(names[1], names[2]),
                                   Shanghai_Save_Game_Lines(game.Save_Data()),
                                   QStringLiteral("Save_Game_Shanghai in frmShanghai"), when);
}

AtcSaveData Load_ATC_Save_File(const QString& fileName) {
    return parse(fileName, kLoadATC, Read_ATC_Save);
}

GolfSaveData Load_Golf_Save_File(const QString& fileName) {
    return parse(fileName, kLoadGolf, Read_Golf_Save);
}

ShanghaiSaveData Load_Shanghai_Save_File(const QString& fileName) {
    return parse(fileName, kLoadShanghai, Read_Shanghai_Save);
}

// The file is loaded and parsed in full before restore touches the game, so a missing or malformed
// save leaves the running game as it was.
void Restore_ATC_Game(AtcGame& game, const QString& fileName) {
    restore(game, Load_ATC_Save_File(fileName), kLoadATC);
}

void Restore_Golf_Game(GolfGame& game, const QString& fileName) {
    restore(game, Load_Golf_Save_File(fileName), kLoadGolf);
}

void Restore_Shanghai_Game(ShanghaiGame& game, const QString& fileName) {
    restore(game, Load_Shanghai_Save_File(fileName), kLoadShanghai);
}

/*
 * Links the '01 and Cricket save formats to files on disk. Saving turns the data into lines
 * without the description; loading finds the file, reads its lines, parses them and hands the
 * values to the game's Restore. Failures on the way, from a file that is not found to values the
 * game refuses, reach the caller as AppError carrying the procedure name passed along.
 */
#include "games/x01_cricket/x01_cricket_files.h"

#include "platform/app_error.h"
#include "platform/text_file.h"
#include "store/file_io_basics.h"
#include "store/saves.h"

namespace {

QStringList gameLines(const std::vector<std::string>& lines) {
    QStringList out;
    // The first line is the description, which the shared save steps write themselves.
    for (size_t i = 1; i < lines.size(); ++i)
        out << QString::fromStdString(lines[i]);
    return out;
}

std::vector<std::string> readSave(const QString& fileName, const QString& procedure) {
    const auto path = File_IO::Saved_Game_Path(fileName);
    // A name that yields no path and a path with no file end in the same error; a file that exists
    // but cannot be read gets its own below.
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
    // Reading stays outside the try block, so its AppError passes through unchanged; only a
    // SaveFormatError from the reader is reworded as a damaged save.
    const auto lines = readSave(fileName, procedure);
    try {
        return reader(lines);
    } catch (const SaveFormatError& e) {
        throw AppError(13, procedure,
                       QStringLiteral("Saved game is damaged (") + QString::fromStdString(e.what()) + ")");
    }
}

} // namespace

QStringList X01_Save_Game_Lines(const X01SaveData& data) {
    return gameLines(Write_X01_Save(data));
}

QStringList Cricket_Save_Game_Lines(const CricketSaveData& data) {
    return gameLines(Write_Cricket_Save(data));
}

X01SaveData Load_X01_Save_File(const QString& fileName, const QString& procedure) {
    return parse(fileName, procedure, Read_X01_Save);
}

CricketSaveData Load_Cricket_Save_File(const QString& fileName, const QString& procedure) {
    return parse(fileName, procedure, Read_Cricket_Save);
}

#include "games/x01_cricket/cricket_rules.h"
#include "games/x01_cricket/x01_rules.h"

void Restore_X01_Game(X01Game& game, const QString& fileName) {
    const QString procedure = QStringLiteral("Load_01_Game in frm01");
    // The whole file is read and parsed before Restore is called, so a missing or malformed save
    // leaves the game untouched.
    const X01SaveData data = Load_X01_Save_File(fileName, procedure);
    try {
        game.Restore(data);
    } catch (const std::invalid_argument& e) {
        throw AppError(13, procedure,
                       QStringLiteral("Saved game is damaged (") + QString::fromStdString(e.what()) + ")");
    }
}

void Restore_Cricket_Game(CricketGame& game, const QString& fileName) {
    const QString procedure = QStringLiteral("Load_Cricket_Game in frmCricket");
    const CricketSaveData data = Load_Cricket_Save_File(fileName, procedure);
    // Lines can parse well and still describe an impossible game; Restore reports that as
    // invalid_argument, which is shown like a format error.
    try {
        game.Restore(data);
    } catch (const std::invalid_argument& e) {
        throw AppError(13, procedure,
                       QStringLiteral("Saved game is damaged (") + QString::fromStdString(e.what()) + ")");
    }
}

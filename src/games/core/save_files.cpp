/*
 * Carries save lines between the rules' std::string and Qt's text, and reports load failures as
 * AppError under the caller's procedure name. Read_Save_Lines checks the path, then existence,
 * then the read itself, so each failure keeps its own number.
 */
#include "games/core/save_files.h"

#include "platform/text_file.h"
#include "store/file_io_basics.h"
#include "store/saves.h"

QStringList Save_Game_Lines(const std::vector<std::string>& lines) {
    QStringList out;
    // Starts at 1 because the description line is written by the shared save steps; an empty list
    // gives no lines.
    for (size_t i = 1; i < lines.size(); ++i)
        out << QString::fromStdString(lines[i]);
    return out;
}

QString Versus_Description(const std::string& first, const std::string& second) {
    // A game played alone is described by its player's name.
    if (second.empty()) return QString::fromStdString(first);
    return QString::fromStdString(first) + QStringLiteral(" vs ") + QString::fromStdString(second);
}

std::vector<std::string> Read_Save_Lines(const QString& fileName, const QString& procedure) {
    const auto path = File_IO::Saved_Game_Path(fileName);
    // A name without a valid path is reported just like a missing file, and the path is
    // dereferenced only after this test.
    if (!path || !File_IO::File_Exists(*path))
        throw AppError(53, procedure, QStringLiteral("Saved game not found: ") + fileName);
    const auto lines = platform::readTextLines(*path);
    if (!lines) throw AppError(57, procedure, QStringLiteral("Saved game could not be read: ") + fileName);
    std::vector<std::string> out;
    out.reserve(static_cast<size_t>(lines->size()));
    for (const QString& line : *lines)
        out.push_back(line.toStdString());
    return out;
}

AppError Damaged_Save(const QString& procedure, const char* what) {
    return AppError(13, procedure, QStringLiteral("Saved game is damaged (") + QString::fromUtf8(what) + ")");
}

#pragma once
// Text files as the program keeps them: bytes in Windows-1252, lines written with CR LF,
// and CR LF, LF or a lone CR accepted when reading.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

QString fromAnsi(const QByteArray& bytes);
QByteArray toAnsi(const QString& text);

// Splits text into lines at CR LF, LF or CR. A final line ending does not make an extra empty line.
QStringList splitLines(const QString& text);

// Reads a whole text file into lines; nothing when it cannot be opened.
std::optional<QStringList> readTextLines(const QString& path);

// Writes the lines, each ending with CR LF, and flushes them to disk. False when anything failed.
bool writeTextLines(const QString& path, const QStringList& lines);

// Moves a freshly written temporary file over its target so that the target is wholly old or wholly
// new, and the new content is on disk when this returns (write, fsync, rename, fsync folder).
// On failure the temporary file is deleted, the target keeps its content, and AppError
// kReplaceFileError is thrown with source "Replace_File".
void replaceFile(const QString& tempPath, const QString& targetPath);

} // namespace platform

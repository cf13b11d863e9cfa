#pragma once
// Text files as the program keeps them: bytes in Windows-1252, lines written with CR LF,
// and CR LF, LF or a lone CR accepted when reading.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace platform {

QString fromAnsi(const QByteArray& bytes);
QByteArray toAnsi(const QString& text);

// Splits text into lines at CR LF, LF or CR. A final line ending does not make an extra empty line.
QStringList splitLines(const QString& text);

// Reads a whole text file into lines; nothing when it cannot be opened.
std::optional<QStringList> readTextLines(const QString& path);

// Writes bytes into a new file at path, a temporary name beside a file about to be replaced.
// Whatever stands at the name is removed first (a symbolic link itself, never what it points to)
// and the file is created exclusively without following links, so nothing planted there can send
// the write elsewhere. False when anything failed; the file is then removed again. replaceFile
// flushes it to disk.
bool writeFreshFile(const QString& path, const QByteArray& bytes);

// Writes the lines, each ending with CR LF, as writeFreshFile does. False when anything failed.
bool writeTextLines(const QString& path, const QStringList& lines);

// Flushes an open file's data to disk (fsync); 0, or the errno of a flush that failed.
int syncFile(int fd, const QString& path);
// For tests: every flush of a file asks this first, and a non-zero answer makes that flush fail with
// that errno. Returns the previous one; nothing installed by default.
using Sync_Fault = std::function<int(const QString& path)>;
Sync_Fault setSyncFault(Sync_Fault fault);

// Moves a freshly written temporary file over its target so that the target is wholly old or wholly
// new, and the new content is on disk when this returns (fsync, rename, fsync folder). A flush that
// fails is a failed replace: the temporary file is deleted, the target keeps its content, and
// AppError kReplaceFileError is thrown with source "Replace_File", as for a failed rename.
void replaceFile(const QString& tempPath, const QString& targetPath);

} // namespace platform

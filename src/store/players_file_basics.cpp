/*
 * Replaces files in two steps: the new content goes to a temporary file, and File_IO::Replace_File
 * then puts that in the target's place. A failed write removes the temporary file and throws
 * before the target is touched. The existence test and the key-value reader only forward to
 * File_IO.
 */
#include "store/players_file_basics.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "store/file_io_basics.h"

#include <QFile>
#include <QFileInfo>

namespace store::players_io {

bool File_Exists(const QString& path) {
    return File_IO::File_Exists(path);
}

bool Read_Key_Value(const QString& line, const QString& key, QString& value) {
    return File_IO::Read_Key_Value(line, key, value);
}

void Write_Whole_File(const QString& tempPath, const QString& targetPath, const QStringList& lines) {
    if (!platform::writeTextLines(tempPath, lines)) {
        QFile::remove(tempPath);
        throw AppError(75, QStringLiteral("Write_Whole_File"),
                       QStringLiteral("Could not write ") + QFileInfo(tempPath).fileName());
    }
    File_IO::Replace_File(tempPath, targetPath);
}

void Copy_Whole_File(const QString& sourcePath, const QString& tempPath, const QString& targetPath) {
    // Only the source path is resolved here; tempPath is opened as given.
    QFile source(platform::resolvePath(sourcePath));
    if (!source.open(QIODevice::ReadOnly))
        throw AppError(53, QStringLiteral("Copy_Whole_File"),
                       QStringLiteral("File not found: ") + QFileInfo(sourcePath).fileName());
    const QByteArray bytes = source.readAll();
    source.close();
    QFile temp(tempPath);
    // write() may only fill a buffer, so flush() belongs to the test: a full disk can show up
    // there first. A short write counts as a failure too.
    if (!temp.open(QIODevice::WriteOnly | QIODevice::Truncate) || temp.write(bytes) != bytes.size() ||
        !temp.flush()) {
        temp.close();
        QFile::remove(tempPath);
        throw AppError(75, QStringLiteral("Copy_Whole_File"),
                       QStringLiteral("Could not write ") + QFileInfo(tempPath).fileName());
    }
    // Closed before the replacement, since Windows can refuse to move a file that is still open.
    temp.close();
    File_IO::Replace_File(tempPath, targetPath);
}

QStringList Read_Lines(const QString& path, const QString& source) {
    auto lines = platform::readTextLines(platform::resolvePath(path));
    // Whatever kept the file from being read, the caller gets error 53, with source as the
    // procedure it names.
    if (!lines) throw AppError(53, source, QStringLiteral("File not found: ") + QFileInfo(path).fileName());
    return *lines;
}

} // namespace store::players_io

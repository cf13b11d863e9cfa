#pragma once
// The file basics the player, save and picture files use: the program's common file test,
// key-value lines and safe replacement (store/file_io_basics.h), plus whole-file writes and copies
// through a temporary file.
#include <QString>
#include <QStringList>

namespace store::players_io {

// An existing file (not a folder) at the path; patterns and empty paths never count. The path is
// resolved case-insensitively and may use "\".
bool File_Exists(const QString& path);

// The line begins with the key, ":" and a blank: value receives the rest, unchanged.
bool Read_Key_Value(const QString& line, const QString& key, QString& value);

// Writes the lines to the temporary file and moves it over the target (AppError on failure; the
// target keeps its content and the temporary file is removed).
void Write_Whole_File(const QString& tempPath, const QString& targetPath, const QStringList& lines);

// Copies a file byte for byte through a temporary file beside the target (AppError on failure).
void Copy_Whole_File(const QString& sourcePath, const QString& tempPath, const QString& targetPath);

// Reads a text file's lines; AppError when it cannot be read.
QStringList Read_Lines(const QString& path, const QString& source);

} // namespace store::players_io

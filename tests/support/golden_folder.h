#pragma once
// A program folder compared byte for byte with a kept golden one, file by file, below the folders
// the program writes (Data, Players, Saves).
//
// The goldens of one set (e.g. tests/fixtures/played/) share a base: the row named "start", the
// folder as start-up leaves it. Its files.txt names every file, each with where its bytes are kept:
// "kept" (a copy in the start row's folder) or "assets/<path>" (a shipped file, such as the template
// a data file is made from). Every other row keeps only what differs from the base: a copy of each
// file it changed or added, and gone.txt listing the files of the base it no longer has. So a row's
// folder shows what that row wrote.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace golden {

inline const QStringList kWrittenFolders{QStringLiteral("Data"), QStringLiteral("Players"),
                                         QStringLiteral("Saves")};
inline const QString kBaseRow = QStringLiteral("start");

// Files below the folders of root, as paths relative to root with "/", sorted; the start-up merge's
// record of the files' stamps (Data/MergeCheck.dat) left out.
QStringList Files_Below(const QString& root, const QStringList& folders = kWrittenFolders);
// A file's bytes; empty when it cannot be read.
QByteArray Bytes_Of(const QString& path);

// Where the expected bytes of each file of a row are: relative path -> absolute path of the kept
// bytes. `set` is the folder of the rows (it holds "start"); for the base row itself only the base
// is read. Errors in the kept goldens (an unreadable files.txt, a line that names nothing) are
// added to `problems`.
QMap<QString, QString> Expected_Files(const QString& set, const QString& row, QStringList& problems);

// Compares the program folder with the row's golden: one text per difference, naming the file and
// the first line that differs ("Players/Ann.stats: line 12: expected ..., found ..."), a file that is
// missing or new; empty when they are equal.
QStringList Compare_With_Golden(const QString& programFolder, const QString& set, const QString& row);

// Writes the row's golden for the program folder into out/<row>: the base row as a full listing
// (shipped files of assets/ referred to, others copied), any other row as its differences from the
// base row kept in the set `base`. Answers what went wrong.
QStringList Write_Golden(const QString& programFolder, const QString& out, const QString& row,
                         const QString& base);

} // namespace golden

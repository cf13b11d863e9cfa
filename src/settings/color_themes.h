#pragma once
// Named colour themes of Data/ColorThemes.txt. A theme is a block of ten lines: an empty line, the
// header "[" name "]", seven colour texts (Background, Text, StartButton, StartText, GameTime,
// LegsSets, Disabled; normally six upper-case hexadecimal digits, red first) and an empty line.
// The functions here work on the file's lines; the settings screen reads and writes the file.
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace Color_Themes {

using Theme_Values = std::array<QString, 7>;
// Which of the seven values a load found (a file that ends early fills fewer).
using Theme_Found = std::array<bool, 7>;

// The file below the program folder, and the temporary file its rewrites go through.
QString Themes_Path();

// Load: after the first header equal to "[" + entry + "]" exactly, the next seven non-empty lines,
// as they stand; values not found stay as they were in `values`.
Theme_Found Load_Theme(const QStringList& lines, const QString& entry, Theme_Values& values);

// True when the first header that equals "[" + name + "]" (both trimmed, letter case ignored) is
// followed by seven non-empty lines equal to the values (trimmed, letter case ignored).
bool Theme_Matches(const QStringList& lines, const QString& name, const Theme_Values& values);

// Overwrite: under every header equal to "[" + trimmed name + "]" (letter case ignored, the line as
// it stands) the seven lines after it become the values and the eighth an empty line.
QStringList Overwrite_Theme(const QStringList& lines, const QString& name, const Theme_Values& values);

// Append: the block (empty line, header, seven values, empty line) after the lines.
QStringList Append_Theme(const QStringList& lines, const QString& name, const Theme_Values& values);

// Delete: every header equal to "[" + entry + "]" exactly and the eight lines after it are dropped.
QStringList Delete_Theme(const QStringList& lines, const QString& entry);

// The entry of the list that equals the name ignoring letter case, if any.
std::optional<QString> Find_Entry(const QStringList& entries, const QString& name);

} // namespace Color_Themes

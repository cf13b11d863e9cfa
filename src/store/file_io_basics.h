#pragma once
// The foundation every data file of the program stands on: whether a file exists, one key-value
// line, reading a whole file, writing or copying a whole file through its temporary file, and the
// text forms of stored numbers, dates and colours. Stored forms never depend on the user's locale;
// only the forms shown on screen do (see platform/user_locale.h).
#include <QString>
#include <QStringList>

#include <cstdint>

namespace File_IO {

// True for an existing file (hidden and read-only ones included); false for an empty path, a path
// with "*" or "?", a folder, or anything that cannot be looked up. "\" counts as "/", and existing
// names match case-insensitively.
bool File_Exists(const QString& path);

// A line "key: value" (exact key, case included, then a colon and one blank): value receives the
// rest of the line unchanged and the answer is true. Otherwise false and value stays untouched.
bool Read_Key_Value(const QString& line, const QString& key, QString& value);

// Blanks (only) removed at both ends; tabs and other white space are text in the stored files.
QString Trim_Blanks(const QString& s);

// The text after the last "\" or "/"; the whole text when it has neither.
QString File_Name_Of(const QString& path);

// Moves the temporary file over the target (wholly old or wholly new, on disk when this returns).
// On failure the temporary file is deleted, the target keeps its content, and AppError
// kReplaceFileError is thrown with source "Replace_File" and the description
// "Could not save <name>[: <cause>] (system error <n>: <reason>). The previous file was kept."
// (platform::saveFailureText).
// Both paths may use "\" and match existing names case-insensitively.
void Replace_File(const QString& tempPath, const QString& targetPath);

// A temporary file for a whole-file write, of its own writer only: the target's folder and name
// with the extension replaced by a random token and ".tmp" ("Data/Settings.txt" ->
// "Data/Settings.0k3x9q2m1v7ab.tmp"; a name without an extension gains them). Two writers of one
// file, also in two processes, never share one (see platform::tempPathFor).
QString Temp_File_Path(const QString& targetPath);

// Every line of a text file (resolved as File_Exists does; a byte-order mark at its start skipped).
// Throws AppError with the given source: 53 "File not found (<name>)" when there is no such file,
// 75 "Path/File access error (<name>)" when it cannot be read or is no regular file of a data
// file's size (see platform::readDataFile).
QStringList Read_Whole_File(const QString& path, const QString& source);

// Writes the lines to the target's temporary file and moves it over the target, so the target is
// wholly old or wholly new. When the temporary file cannot be written it is removed, the target
// keeps its content and AppError kReplaceFileError is thrown with the given source and a description
// that names the target and why ("Could not save LockOut.txt: the disk is full (system error 28:
// ...). The previous file was kept."); a failed move throws as Replace_File does. The caller's
// error trap reports.
void Write_Whole_File(const QString& targetPath, const QStringList& lines, const QString& source);

// Write_Whole_File inside an error trap, for the Save_ procedures: true when the file was written;
// otherwise the error is reported under the procedure ("Save_Settings in File_IO") and the answer
// is false.
bool Save_Whole_File(const QString& targetPath, const QStringList& lines, const QString& source,
                     const QString& procedure);

// Copies a file byte for byte over the target through the target's temporary file, with the same
// guarantees and errors as Write_Whole_File; a source that cannot be read throws as
// Read_Whole_File does.
void Copy_Whole_File(const QString& sourcePath, const QString& targetPath, const QString& source);

// Stored number text: "." as decimal sign, "0" before a bare point, at most seven significant
// digits (exponent form "1.234568E+07" for very large or small values). With a format ("0.0#")
// the format is applied, still with ".".
QString Number_To_Text(float value, const QString& format = QString());
// Reads the number at the start of the trimmed text, "," counting as "."; 0 when there is none.
float Text_To_Number(const QString& text);
// A stored number shown in the user's form: a text without "," or "." comes back unchanged, any
// other is shown with "0.0#" and the user's decimal sign.
QString Format_Number_For_Display(const QString& text);

// The order of the user's short date format: "MDY", "DMY" or "YMD".
QString Get_Date_Order();
// "month-day-year", "day-month-year" or "year-month-day" for that order.
QString Get_Date_Order_Text();
// A stored "m-d-yyyy" date (also with "/") in the user's order joined by "-"; any text that is not
// such a date, and every date for the order "MDY", comes back unchanged.
QString Date_To_Local_Order(const QString& text);

// Up to six hexadecimal digits (either case), stopping at the first other character.
int32_t Hex_To_Long(const QString& text);
// Colour numbers are 0x00BBGGRR. Settings form: "&H" and six digits, blue first ("&H0000FF" is
// red); a missing "&H" and a trailing "&" are accepted when reading.
int32_t Color_From_Text(const QString& text);
QString Color_To_Text(int32_t colour);
// Screen form: six digits red first, no prefix ("FF0000" is red).
int32_t Color_From_RGB_Hex(const QString& text);
QString Color_To_RGB_Hex(int32_t colour);

} // namespace File_IO

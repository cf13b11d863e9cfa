#pragma once
// The file and text rules of the administration screen, free of widgets: the masked e-mail of the
// log-in box, the record date check, and the line edits behind "Save Stats", "Save Record" and the
// achievement "Update". Files are read and written by the screen; these only turn lines into lines.
#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

namespace Admin {

// The stored e-mail address as the log-in box shows it: the first character and one "*" for each
// further character before the "@" ("*" alone for a one-character name); a text without "@", or
// starting with it, comes back unchanged.
QString Mask_Email(const QString& text);

// A typed record date ("/", "." and blanks count as "-") read in the given order ("DMY", "YMD",
// otherwise month-day-year); "m-d-yyyy" without leading zeros, or empty when it is not a date, has
// a year other than four digits or before 1900, or lies after today.
QString Validate_Date(const QString& text, const QString& order, const QDate& today);

// The Game box's entries: the captions of the game list's entries with statistics, in list order,
// then "Overall".
QStringList Game_Box_Entries();
// The category word of a Game box entry: the statistics word of the entry whose caption it is
// ("Pint Battle" -> "PintBattle"), any other text unchanged.
QString Stats_Category(const QString& gameEntry);

// Most rows one category of a statistics file may have.
constexpr int kStatRows = 10;

struct Stat_Row {
    QString label; // third field
    QString value; // fourth field as stored
};
// The rows of a category: its lines in file order. Throws AppError (source "Load_Stats_Old") when
// the category has more than ten lines.
std::vector<Stat_Row> Stats_Rows(const QStringList& lines, const QString& category);
// The file with the category's rows given new stored values (values[k] for row k; an empty or
// missing value gives "0"). Throws AppError (source "lblSaveStats_Click") for an eleventh row.
QStringList Stats_Lines_With_Values(const QStringList& lines, const QString& category,
                                    const QStringList& values);
// What "Reset Values" puts in a row: "" for a free row, "999" for a "Best" row, "0" otherwise.
QString Reset_Value(const QString& label, bool freeRow);

// The records file with one record's line replaced (only the line whose first field equals the
// name): with a holder "name|value|holder|date|", without one "name||||".
QStringList Records_Lines_With(const QStringList& lines, const QString& name, const QString& value,
                               const QString& holder, const QString& date);
// The entries of the record list: the text before each line's first "|".
QStringList Record_Names_Of(const QStringList& lines);

// The achievements file with every line of the number set to "NN: True" or "NN: False". Throws
// AppError (source "lblUpdate_Click") for a line that does not begin with a number.
QStringList Achievement_Lines_With(const QStringList& lines, int number, bool unlocked);

// True when the text reads as a number with the given decimal sign and grouping sign (an optional
// sign, digits with grouping signs, one decimal sign, at least one digit).
bool Is_Locale_Number(const QString& text, QChar decimalSign, QChar groupSign);

} // namespace Admin

#pragma once
// What the statistics window shows of a player's statistics file: the lines of one category, each
// as the label to show and its value in the user's number form.
#include <QString>
#include <QStringList>

#include <vector>

namespace players {

// The game categories the statistics window offers, in the order of its game boxes: the captions of
// the game list's entries with statistics, in list order, then "Overall".
QStringList Stats_Categories();

// The category word stored in the file for a game box entry: the statistics word of the entry whose
// caption it is ("Pint Battle" is stored as "PintBattle"), any other text itself.
QString Stats_Category_Word(const QString& category);

struct Stats_Row {
    QString Label; // the third field
    QString Value; // the fourth field, shown as a number when it holds "." or ","
};

// The rows of a category (given as the game box entry or the file word) in file order. A line
// belongs to the category when its first "|"-separated field equals the word exactly; fields a
// short line lacks count as empty.
std::vector<Stats_Row> Stats_Rows(const QStringList& lines, const QString& category);

} // namespace players

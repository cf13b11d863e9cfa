/*
 * Turns the text typed or shown on the administration screen into stored form and back, working on
 * lists of lines whose fields are parted by "|". The editing functions leave their input alone and
 * return a new list, so an AppError part way through yields no half-edited result. Statistics go
 * in a round: Stats_Category gives the category word, Stats_Rows reads its rows, and
 * Stats_Lines_With_Values writes them back in the same order.
 */
#include "settings/admin_rules.h"

#include "platform/app_error.h"
#include "platform/vb_runtime.h"
#include "store/games.h"

#include <QRegularExpression>

namespace Admin {

// "abcd@host" has its "@" at index 4 and becomes "a***@host"; "a@host" becomes "*@host", so the
// single character is not given away.
QString Mask_Email(const QString& text) {
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at <= 0) return text;
    if (at == 1) return QStringLiteral("*") + text.mid(at);
    return text.left(1) + QString(at - 1, QLatin1Char('*')) + text.mid(at);
}

namespace {
// Accepts the ASCII digits alone, so signs, blanks, digits of other scripts and an empty part all
// fail.
bool allDigits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}
} // namespace

// With order "DMY", "03/07/2020" splits into day 03, month 07 and year 2020 and comes back as
// "7-3-2020". Doubled separators make an extra, empty part and are rejected.
QString Validate_Date(const QString& text, const QString& order, const QDate& today) {
    QString t = text.trimmed();
    t.replace(QLatin1Char('/'), QLatin1Char('-'));
    t.replace(QLatin1Char('.'), QLatin1Char('-'));
    t.replace(QLatin1Char(' '), QLatin1Char('-'));
    const QStringList parts = t.split(QLatin1Char('-'));
    if (parts.size() != 3) return {};
    for (const QString& p : parts)
        if (!allDigits(p)) return {};
    QString d, m, y;
    if (order == QLatin1String("DMY")) {
        d = parts[0], m = parts[1], y = parts[2];
    } else if (order == QLatin1String("YMD")) {
        y = parts[0], m = parts[1], d = parts[2];
    } else {
        m = parts[0], d = parts[1], y = parts[2];
    }
    // Limiting the lengths first also keeps the toInt calls below well within range.
    if (d.size() > 2 || m.size() > 2 || y.size() != 4) return {};
    const int day = d.toInt(), month = m.toInt(), year = y.toInt();
    if (year < 1900 || month < 1 || month > 12 || day < 1) return {};
    // The month's own length settles leap years: 29 February passes for 2024 and fails for 2023.
    if (day > QDate(year, month, 1).daysInMonth()) return {};
    const QDate date(year, month, day);
    if (date > today) return {};
    return vb::StoredDate(date);
}

QStringList Game_Box_Entries() {
    QStringList entries;
    for (const store::Game_Descriptor* game : store::Games())
        if (game->stats_word) entries << QString::fromUtf8(game->caption);
    entries << QStringLiteral("Overall");
    return entries;
}

// "Overall" belongs to no game in the list, so it normally passes through as its own category
// word.
QString Stats_Category(const QString& gameEntry) {
    const store::Game_Descriptor* game = store::Game_Of_Caption(gameEntry);
    return game && game->stats_word ? QString::fromUtf8(game->stats_word) : gameEntry;
}

namespace {
// A line without "|" comes back whole, which is why the statistics functions test for "|" as well.
QString firstField(const QString& line) {
    return line.section(QLatin1Char('|'), 0, 0);
}
} // namespace

std::vector<Stat_Row> Stats_Rows(const QStringList& lines, const QString& category) {
    std::vector<Stat_Row> rows;
    for (const QString& line : lines) {
        if (!line.contains(QLatin1Char('|')) || firstField(line) != category) continue;
        // Checked before adding, so ten rows are accepted and the eleventh matching line throws.
        if (int(rows.size()) == kStatRows)
            throw AppError(9, QStringLiteral("Load_Stats_Old"),
                           QStringLiteral("Subscript out of range (more than ten %1 statistics)").arg(category));
        const QStringList f = line.split(QLatin1Char('|'));
        rows.push_back({f.value(2), f.value(3)});
    }
    return rows;
}

// Picks lines by the same test as Stats_Rows, so values[k] lands on the row that function returned
// at k. The two tests must be changed together.
QStringList Stats_Lines_With_Values(const QStringList& lines, const QString& category,
                                    const QStringList& values) {
    QStringList out;
    int row = 0;
    for (const QString& line : lines) {
        if (!line.contains(QLatin1Char('|')) || firstField(line) != category) {
            out << line;
            continue;
        }
        if (row == kStatRows)
            throw AppError(9, QStringLiteral("lblSaveStats_Click"),
                           QStringLiteral("Subscript out of range (more than ten %1 statistics)").arg(category));
        // Everything up to the "|" before the stored value stays; the value is replaced.
        const qsizetype cut = line.lastIndexOf(QLatin1Char('|'), line.size() - 2);
        QString value = values.value(row).trimmed();
        if (value.isEmpty()) value = QStringLiteral("0");
        // For "A|1|Wins|12|" the search starts before the closing "|" and finds the one at index
        // 8; "A|1|Wins|" is kept, and a new value of 15 gives "A|1|Wins|15|".
        out << line.left(cut + 1) + value + QLatin1Char('|');
        ++row;
    }
    return out;
}

// A free row wins over its label. Its empty text would be written as "0" by
// Stats_Lines_With_Values.
QString Reset_Value(const QString& label, bool freeRow) {
    if (freeRow) return {};
    if (label.startsWith(QLatin1String("Best"))) return QStringLiteral("999");
    return QStringLiteral("0");
}

// A blank holder clears value and date too. A name that is not found changes nothing; no line is
// added for it.
QStringList Records_Lines_With(const QStringList& lines, const QString& name, const QString& value,
                               const QString& holder, const QString& date) {
    QStringList out;
    for (const QString& line : lines) {
        if (firstField(line) != name) {
            out << line;
            continue;
        }
        if (holder.trimmed().isEmpty())
            out << name + QStringLiteral("||||");
        else
            out << name + QLatin1Char('|') + value + QLatin1Char('|') + holder + QLatin1Char('|') + date +
                       QLatin1Char('|');
    }
    return out;
}

// Blank lines give empty entries, so an entry's index equals its line's index.
QStringList Record_Names_Of(const QStringList& lines) {
    QStringList names;
    for (const QString& line : lines)
        names << firstField(line);
    return names;
}

QStringList Achievement_Lines_With(const QStringList& lines, int number, bool unlocked) {
    QStringList out;
    for (const QString& line : lines) {
        // Blank lines are kept as they are; they would otherwise fail the number test below.
        if (line.trimmed().isEmpty()) {
            out << line;
            continue;
        }
        bool ok = false;
        // Only the first two characters are read: "07: False" gives 7, and unlocking number 7
        // rewrites the whole line as "07: True".
        const int n = line.left(2).trimmed().toInt(&ok);
        if (!ok)
            throw AppError(13, QStringLiteral("lblUpdate_Click"),
                           QStringLiteral("Type mismatch (achievement line \"%1\")").arg(line.left(20)));
        if (n == number)
            out << QStringLiteral("%1: %2")
                       .arg(number, 2, 10, QLatin1Char('0'))
                       .arg(unlocked ? QStringLiteral("True") : QStringLiteral("False"));
        else
            out << line;
    }
    return out;
}

// With "," as decimal and "." as grouping sign, "1.234,5" and ",5" pass, while "," has no digit
// and "1,2,3" has two decimal signs. The places of the grouping signs are not checked, so "1.2.3"
// passes too.
bool Is_Locale_Number(const QString& text, QChar decimalSign, QChar groupSign) {
    // The signs are escaped because an unescaped "." would match any character outside the
    // brackets.
    const QString d = QRegularExpression::escape(QString(decimalSign));
    const QString g = QRegularExpression::escape(QString(groupSign));
    // Blanks may stand around the number, never a line break; the whole text must match.
    const QRegularExpression re(QRegularExpression::anchoredPattern(
        QStringLiteral("[ \\t]*[+-]?(?=[0-9%1%2]*[0-9])[0-9%2]*(%1[0-9]*)?[ \\t]*").arg(d, g)));
    return re.match(text).hasMatch();
}

} // namespace Admin

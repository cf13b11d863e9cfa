/*
 * Works on a theme file already read into lines: it finds a theme's block by its bracketed header,
 * loads or compares the seven values, and builds new line lists for overwriting, appending and
 * deleting. The lines passed in are left untouched, so a caller has to write the returned list
 * back itself. Loading, overwriting and deleting keep their place in a block with a small counter
 * that the header line starts.
 */
#include "settings/color_themes.h"

#include "platform/program_folder.h"

namespace Color_Themes {

QString Themes_Path() {
    return platform::programPath(QStringLiteral("Data/ColorThemes.txt"));
}

static QString header(const QString& name) {
    return QLatin1Char('[') + name + QLatin1Char(']');
}

Theme_Found Load_Theme(const QStringList& lines, const QString& entry, Theme_Values& values) {
    Theme_Found found{};
    const QString wanted = header(entry);
    int counter = 0;
    for (const QString& line : lines) {
        if (counter == 8) break;
        if (counter >= 1 && counter <= 7 && !line.isEmpty()) {
            values[std::size_t(counter - 1)] = line;
            found[std::size_t(counter - 1)] = true;
            ++counter;
        }
        // Tested after the storing step, so the header that starts the block is not itself stored
        // as the first value.
        if (line == wanted) counter = 1;
    }
    return found;
}

bool Theme_Matches(const QStringList& lines, const QString& name, const Theme_Values& values) {
    const QString wanted = header(name.trimmed()).toUpper();
    qsizetype i = 0;
    while (i < lines.size() && lines.at(i).trimmed().toUpper() != wanted)
        ++i;
    if (i >= lines.size()) return false;
    ++i;
    for (const QString& value : values) {
        // Only fully empty lines are skipped; a line of blanks counts as a value and is compared
        // after trimming.
        while (i < lines.size() && lines.at(i).isEmpty())
            ++i;
        if (i >= lines.size()) return false;
        if (lines.at(i).trimmed().toUpper() != value.trimmed().toUpper()) return false;
        ++i;
    }
    return true;
}

QStringList Overwrite_Theme(const QStringList& lines, const QString& name, const Theme_Values& values) {
    const QString wanted = header(name.trimmed()).toUpper();
    QStringList out;
    int state = 0;
    for (const QString& line : lines) {
        if (state == 0) {
            out << line;
        } else if (state <= 6) {
            out << values[std::size_t(state - 1)];
            ++state;
        } else if (state == 7) {
            // The header sets state 1, the next six lines give way to values 0 to 5, the seventh
            // to value 6 and the empty line; state 8 then drops the eighth old line, so the block
            // keeps its length.
            out << values[6] << QString();
            state = 8;
        } else {
            state = 0; // the old closing line is replaced by the one written above
        }
        if (line.toUpper() == wanted) state = 1;
    }
    return out;
}

QStringList Append_Theme(const QStringList& lines, const QString& name, const Theme_Values& values) {
    QStringList out = lines;
    out << QString() << header(name);
    for (const QString& v : values)
        out << v;
    out << QString();
    return out;
}

QStringList Delete_Theme(const QStringList& lines, const QString& entry) {
    const QString wanted = header(entry);
    QStringList out;
    int counter = 0;
    for (const QString& line : lines) {
        if (line == wanted) counter = 1;
        if (counter > 0) {
            // The header takes the counter from 1 to 2 and the eight lines after it take it to 10,
            // so nine lines go; the empty line before the header was already copied and stays.
            ++counter;
            if (counter == 10) counter = 0;
        } else {
            out << line;
        }
    }
    return out;
}

std::optional<QString> Find_Entry(const QStringList& entries, const QString& name) {
    for (const QString& e : entries)
        if (e.compare(name, Qt::CaseInsensitive) == 0) return e;
    return std::nullopt;
}

} // namespace Color_Themes

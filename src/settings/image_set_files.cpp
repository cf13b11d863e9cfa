/*
 * Turns set names into file paths, reads and writes the picture lists behind them, and translates
 * the interval and delay values to and from their list texts. The functions that open, write or
 * delete a set get its path from Set_File, so a refused name stops there as an empty optional.
 * Pictures are expanded to full paths on reading and put back into stored form on writing. The two
 * constant tables are the one source for both the texts offered and the exact lookups.
 */
#include "settings/image_set_files.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/image_sets.h"
#include "store/program_paths.h"
#include "store/safe_names.h"

#include <QFile>

namespace Image_Sets {
namespace {

// The whole number at the start of a text (after leading blanks); 0 when there is none.
int leadingNumber(const QString& text) {
    const QString t = File_IO::Trim_Blanks(text);
    int i = 0;
    int value = 0;
    // Nine digits at most keep the result below 999,999,999 + 1, which fits an int; further digits
    // are ignored. "15 Minutes" gives 1, then 15, and stops at the blank.
    while (i < t.size() && t.at(i).isDigit() && i < 9) {
        value = value * 10 + t.at(i).digitValue();
        ++i;
    }
    return value;
}

struct Entry {
    int value;
    const char* text;
};
constexpr Entry kIntervals[] = {
    {0, "Never"}, {15, "15 Minutes"}, {30, "30 Minutes"}, {60, "60 Minutes"}, {99, "End of Game"}};
constexpr Entry kDelays[] = {{0, "None"}, {3, "3 Seconds"}, {5, "5 Seconds"}};

template <std::size_t N> QStringList textsOf(const Entry (&table)[N]) {
    QStringList out;
    for (const Entry& e : table)
        out << QString::fromLatin1(e.text);
    return out;
}
template <std::size_t N> QString textOf(const Entry (&table)[N], int value) {
    // A value outside the table, such as 20 minutes, falls through to the empty string.
    for (const Entry& e : table)
        if (e.value == value) return QString::fromLatin1(e.text);
    return {};
}
template <std::size_t N> std::optional<int> valueOf(const Entry (&table)[N], const QString& text) {
    for (const Entry& e : table)
        if (text == QLatin1String(e.text)) return e.value;
    return std::nullopt;
}

[[noreturn]] void refuseName(const QString& name, const QString& source) {
    throw AppError(52, source, QStringLiteral("Bad file name (%1)").arg(name));
}

} // namespace

QString List_Path() {
    return platform::programPath(QStringLiteral("Data/ImageSets.lst"));
}

bool Is_Valid_Set_Name(const QString& name) {
    return store::Is_Safe_Name_Part(name);
}

std::optional<QString> Set_File(const QString& name) {
    return File_IO::Image_Set_Path(name);
}

bool Set_Exists(const QString& name) {
    const auto path = Set_File(name);
    return path && File_IO::File_Exists(*path);
}

std::optional<Set_Contents> Read_Set(const QString& name, const QString& source) {
    const auto path = Set_File(name);
    if (!path || !File_IO::File_Exists(*path)) return std::nullopt;
    const QStringList lines = File_IO::Read_Whole_File(*path, source);
    Set_Contents set;
    for (const QString& line : lines) {
        // Checked before adding, so a file with exactly the maximum number of lines is not marked
        // as truncated; only one more line sets the flag.
        if (set.paths.size() == File_IO::kMaxImageSetPictures) {
            set.truncated = true;
            break;
        }
        set.paths << store::Complete_Program_Path(line);
        // The caption comes from the line as stored, not from the expanded path; both lists grow
        // together so that an index fits both.
        set.captions << Caption_Of(line);
    }
    return set;
}

void Write_Set(const QString& name, const QStringList& paths, const QString& source) {
    const auto path = Set_File(name);
    // Refused before any line is built or written.
    if (!path) refuseName(name, source);
    QStringList lines;
    for (const QString& picture : paths)
        lines << store::Stored_Path_Text(picture);
    File_IO::Write_Whole_File(*path, lines, source);
}

bool Delete_Set(const QString& name) {
    const auto path = Set_File(name);
    if (!path) return false;
    // A file that was already missing counts as deleted, since the second test looks at the
    // outcome and not at who removed it.
    return QFile::remove(*path) || !QFile::exists(*path);
}

void Write_List(const QStringList& names, const QString& source) {
    File_IO::Write_Whole_File(List_Path(), names, source);
}

void Append_To_List(const QString& name, const QString& source) {
    // The list is read whole and rewritten with the name at the end; no check for duplicates is
    // made here.
    QStringList names =
        File_IO::File_Exists(List_Path()) ? File_IO::Read_Whole_File(List_Path(), source) : QStringList{};
    names << name;
    Write_List(names, source);
}

QString Caption_Of(const QString& path) {
    return File_IO::File_Name_Of(path);
}

QStringList Interval_Texts() {
    return textsOf(kIntervals);
}
QString Interval_Text(int minutes) {
    return textOf(kIntervals, minutes);
}
std::optional<int> Interval_Of_List_Text(const QString& text) {
    return valueOf(kIntervals, text);
}
int Interval_From_Text(const QString& text) {
    // Needs its own case: the text starts with a letter, so the number rule below would give 0,
    // the same as for "Never".
    if (text == QLatin1String("End of Game")) return 99;
    return leadingNumber(text.left(2));
}

QStringList Close_Delay_Texts() {
    return textsOf(kDelays);
}
QString Close_Delay_Text(int seconds) {
    return textOf(kDelays, seconds);
}
std::optional<int> Close_Delay_Of_List_Text(const QString& text) {
    return valueOf(kDelays, text);
}
int Close_Delay_From_Text(const QString& text) {
    return leadingNumber(text);
}

} // namespace Image_Sets

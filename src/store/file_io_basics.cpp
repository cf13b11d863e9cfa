/*
 * Gives the store's file code its shared reading, replacing and text conversions. Reads turn a
 * platform failure into an AppError; writes and copies first complete a temporary file and then
 * hand it to Replace_File, so a failure before that step leaves the target untouched. The
 * conversions keep stored text independent of the locale, which only the display and date-order
 * functions consult. No state is kept between calls.
 */
#include "store/file_io_basics.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "platform/user_locale.h"
#include "platform/vb_runtime.h"
#include "store/error_report.h"

#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QStringList>

#include <algorithm>
#include <cfloat>
#include <optional>

namespace File_IO {
namespace {

constexpr long kFileNotFound = 53; // "File not found"
constexpr long kFileAccess = 75;   // "Path/File access error"

// A file that is there but could not be read, and why.
AppError accessError(const QString& source, const QString& path, int error) {
    return AppError(kFileAccess, source,
                    QStringLiteral("Path/File access error (%1: %2)")
                        .arg(File_Name_Of(path), platform::readFailureText(error)),
                    error > 0 ? error : 0);
}

// A file that could not be read: not found (no such file, or a folder) or an access error.
AppError readError(const QString& source, const QString& path, int error) {
    // Existence is looked up after the failed read. Running out of file handles stays an access
    // error, so that shortage is not shown as a missing file.
    if (!File_Exists(path) && !platform::isOutOfFileHandles(error))
        return AppError(kFileNotFound, source, QStringLiteral("File not found (%1)").arg(File_Name_Of(path)),
                        error);
    return accessError(source, path, error);
}

// A temporary file that could not be written: the user learns which file was not saved and why.
AppError saveError(const QString& source, const QString& target, int error) {
    // Uses the same number as a failed replace, so callers see one error for "not saved" whichever
    // step failed.
    return AppError(kReplaceFileError, source, platform::saveFailureText(target, error), error);
}

} // namespace

bool File_Exists(const QString& path) {
    if (path.isEmpty() || path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'))) return false;
    const QFileInfo info(platform::resolvePath(path));
    return info.exists() && !info.isDir();
}

bool Read_Key_Value(const QString& line, const QString& key, QString& value) {
    // The blank is part of the match: for the key "Volume", "Volume: 5" gives "5" but "Volume:5"
    // is refused.
    const QString head = key + QLatin1String(": ");
    if (!line.startsWith(head, Qt::CaseSensitive)) return false;
    value = line.mid(head.size());
    return true;
}

QString Trim_Blanks(const QString& s) {
    // b and e bound the kept text, e exclusive: "  a b " ends with b = 2 and e = 5, giving "a b".
    // For blanks only they meet and the result is empty.
    qsizetype b = 0, e = s.size();
    while (b < e && s.at(b) == QLatin1Char(' '))
        ++b;
    while (e > b && s.at(e - 1) == QLatin1Char(' '))
        --e;
    return s.mid(b, e - b);
}

QString File_Name_Of(const QString& path) {
    // lastIndexOf answers -1 when a separator is absent, so with neither present the cut starts at
    // 0 and keeps the whole text.
    const qsizetype cut = std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
    return path.mid(cut + 1);
}

void Replace_File(const QString& tempPath, const QString& targetPath) {
    platform::replaceFile(platform::resolvePath(tempPath), platform::resolvePath(targetPath));
}

QString Temp_File_Path(const QString& targetPath) {
    return platform::tempPathFor(targetPath);
}

QStringList Read_Whole_File(const QString& path, const QString& source) {
    const QString resolved = platform::resolvePath(path);
    int error = 0;
    std::optional<QStringList> lines = platform::readTextLines(resolved, &error);
    if (lines) return *std::move(lines);
    throw readError(source, path, error);
}

void Write_Whole_File(const QString& targetPath, const QStringList& lines, const QString& source) {
    const QString target = platform::resolvePath(targetPath);
    int error = 0;
    const QString temp = platform::writeTempLines(target, lines, &error);
    // An empty path is the sign that the temporary file failed; throwing here keeps Replace_File
    // from running.
    if (temp.isEmpty()) throw saveError(source, target, error);
    Replace_File(temp, target);
}

bool Save_Whole_File(const QString& targetPath, const QStringList& lines, const QString& source,
                     const QString& procedure) {
    try {
        Write_Whole_File(targetPath, lines, source);
        return true;
    } catch (const std::exception& e) {
        Report_Error(procedure, e);
    }
    return false;
}

void Copy_Whole_File(const QString& sourcePath, const QString& targetPath, const QString& source) {
    int readFailure = 0;
    const std::optional<QByteArray> bytes =
        platform::readDataFile(platform::resolvePath(sourcePath), &readFailure);
    // The source is read completely before anything is written, so an unreadable source cannot
    // disturb the target.
    if (!bytes) throw readError(source, sourcePath, readFailure);
    const QString target = platform::resolvePath(targetPath);
    int error = 0;
    const QString temp = platform::writeTempFile(target, *bytes, &error);
    if (temp.isEmpty()) throw saveError(source, target, error);
    Replace_File(temp, target);
}

QString Number_To_Text(float value, const QString& format) {
    if (!format.isEmpty()) return vb::Format(value, format, QLatin1Char('.'));
    return vb::CStr(value); // already "0.5" and "-0.5", never ".5"
}

float Text_To_Number(const QString& text) {
    QString t = text.trimmed();
    // A comma is a decimal sign here, not a thousands separator: "1,234" reads as 1.234.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    // Held as a double first, because converting a double beyond the float range is undefined; the
    // limits below come before the cast.
    const double v = vb::LeadingNumber(t);
    // A number beyond the single range reads as the largest single of its sign.
    if (v > FLT_MAX) return FLT_MAX;
    if (v < -FLT_MAX) return -FLT_MAX;
    return float(v);
}

QString Format_Number_For_Display(const QString& text) {
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('.'))) return text;
    // At least one and at most two decimals are shown: "12.50" becomes "12.5" and "7.126" becomes
    // "7.13", with the user's decimal sign.
    return vb::Format(Text_To_Number(text), QStringLiteral("0.0#"), platform::userLocale().decimalPoint);
}

QString Get_Date_Order() {
    // Month names and the like are written in English: only the positions of the numbers count.
    const QString shown = QLocale::c().toString(QDate(2033, 11, 22), platform::userLocale().shortDateFormat);
    const auto pos = [&](const char* s) { return shown.indexOf(QLatin1String(s)) + 1; }; // 0 = absent
    const qsizetype y = pos("33"), m = pos("11"), d = pos("22");
    // A format that shows the month as a name, or leaves out month or day, falls back to MDY.
    if (m == 0 || d == 0) return QStringLiteral("MDY");
    if (y > 0 && y < m && y < d) return QStringLiteral("YMD");
    return d < m ? QStringLiteral("DMY") : QStringLiteral("MDY");
}

QString Get_Date_Order_Text() {
    const QString order = Get_Date_Order();
    if (order == QLatin1String("DMY")) return QStringLiteral("day-month-year");
    if (order == QLatin1String("YMD")) return QStringLiteral("year-month-day");
    return QStringLiteral("month-day-year");
}

QString Date_To_Local_Order(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QStringList parts = t.split(QLatin1Char('-'));
    if (parts.size() != 3) return text;
    // Month and day pass through numbers, which drops leading zeros: "03/05/2024" becomes
    // "5-3-2024" for DMY and "2024-3-5" for YMD.
    const int month = vb::CInt(vb::Val(parts[0]));
    const int day = vb::CInt(vb::Val(parts[1]));
    if (month < 1 || month > 12 || day < 1 || day > 31) return text;
    const QString order = Get_Date_Order();
    if (order == QLatin1String("DMY")) return QStringLiteral("%1-%2-%3").arg(day).arg(month).arg(parts[2]);
    if (order == QLatin1String("YMD")) return QStringLiteral("%1-%2-%3").arg(parts[2]).arg(month).arg(day);
    return text;
}

int32_t Hex_To_Long(const QString& text) {
    int32_t v = 0;
    // Six digits give at most 0xFFFFFF, so the int32_t cannot overflow. "1F" gives 1 * 16 + 15 =
    // 31.
    for (int i = 0; i < text.size() && i < 6; ++i) {
        const int d = QStringLiteral("0123456789ABCDEF").indexOf(text[i].toUpper());
        if (d < 0) break;
        v = v * 16 + d;
    }
    return v;
}

int32_t Color_From_Text(const QString& text) {
    QString t = text.trimmed();
    // The prefix goes first, then any remaining "&": "&H0000FF&" becomes "0000FF", which is 255.
    if (t.startsWith(QLatin1String("&H"), Qt::CaseInsensitive)) t.remove(0, 2);
    t.remove(QLatin1Char('&'));
    return Hex_To_Long(t);
}

QString Color_To_Text(int32_t colour) {
    // The mask drops the top byte, so a negative number still gives six digits; 255 is padded to
    // "&H0000FF".
    return QStringLiteral("&H") +
           QString::number(uint32_t(colour) & 0xFFFFFFu, 16).toUpper().rightJustified(6, QLatin1Char('0'));
}

int32_t Color_From_RGB_Hex(const QString& text) {
    // Six digits are expected, as right(2) would overlap the other pairs in a shorter text.
    // "FF8000" gives 255 + 256 * 128 + 0 = 33023.
    const QString t = text.trimmed();
    const int32_t red = Hex_To_Long(t.left(2));
    const int32_t green = Hex_To_Long(t.mid(2, 2));
    const int32_t blue = Hex_To_Long(t.right(2));
    return red + 256 * green + 65536 * blue;
}

QString Color_To_RGB_Hex(int32_t colour) {
    const auto byte = [&](int shift) {
        return QString::number((uint32_t(colour) >> shift) & 0xFFu, 16)
            .toUpper()
            .rightJustified(2, QLatin1Char('0'));
    };
    // The lowest byte is red and comes first, so 33023 gives "FF", "80" and "00", the reverse of
    // Color_From_RGB_Hex.
    return byte(0) + byte(8) + byte(16);
}

} // namespace File_IO

/*
 * Reads and updates a player's achievement file and loads the list of achievements, with G_Awards
 * carrying state between the steps. Awarding stores the player and number there, the unlocked test
 * looks them up in the player's file, and the popup follows only when the answer is false. Marking
 * an achievement as unlocked is a separate call that rewrites the file.
 */
#include "store/achievements_file.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/records_support.h"
#include "store/state_achievements.h"
#include "store/validation.h"

#include <cmath>

namespace File_IO {
namespace {

// The achievement number at the start of a line: its first two characters as a whole number.
int lineNumber(const QString& line, const QString& source) {
    // "07: True" and " 7: True" both give 7, but "7: True" leaves "7:" here and raises the type
    // mismatch.
    bool ok = false;
    const int n = line.left(2).trimmed().toInt(&ok);
    if (!ok) throw AppError(13, source, QStringLiteral("Type mismatch"));
    return n;
}

// "True"/"False" (any case, blanks ignored) or a number (non-zero is true).
bool toFlag(const QString& text, const QString& source) {
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) return false;
    bool ok = false;
    const double n = t.toDouble(&ok);
    if (ok) return n != 0.0;
    throw AppError(13, source, QStringLiteral("Type mismatch"));
}

// Rounds half to even, as whole-number conversions of stored values do.
int wholeNumber(float value) {
    return static_cast<int>(std::nearbyint(static_cast<double>(value)));
}

} // namespace

bool AchievementUnlocked() {
    const QString source = QStringLiteral("AchievementUnlocked");
    bool answer = false;
    try {
        const auto path =
            store::Player_File_Path(G_Awards.Achievement_Player, store::Player_File::Achievements);
        // No file counts as unlocked, so Award_Achievement shows no popup for such a player.
        if (!path || !File_Exists(*path)) return true;
        const QStringList lines = Read_Whole_File(*path, source);
        for (const QString& line : lines) {
            if (line.trimmed().isEmpty()) continue;
            // The flag starts at the fifth character, after "07: ". The loop runs on after a
            // match, so the last of several lines with the same number decides.
            if (lineNumber(line, source) == G_Awards.Achievement_Id) answer = toFlag(line.mid(4), source);
        }
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("AchievementUnlocked in File_IO"), e);
    }
    return answer;
}

void Load_Achievement_List() {
    G_Awards.Achievement_Count = 0;
    // Slot 0 is a filler in all four lists, so entry i sits at index i and 0 can mean "not found".
    // Resetting before the read means an unreadable file leaves an empty list.
    G_Awards.Achievement_Numbers.assign(1, 0);
    G_Awards.Achievement_Points.assign(1, 0);
    G_Awards.Achievement_Names = QStringList{QString()};
    G_Awards.Achievement_Texts = QStringList{QString()};
    try {
        const QString path = platform::programPath(QStringLiteral("Data/AchievementList.txt"));
        const QStringList lines = Read_Whole_File(path, QStringLiteral("Load_Achievement_List"));
        for (const QString& line : lines) {
            const QStringList parts = line.split(QLatin1Char('|'));
            if (parts.size() < 4) continue;
            ++G_Awards.Achievement_Count;
            G_Awards.Achievement_Numbers.push_back(wholeNumber(File_IO::Text_To_Number(parts[0])));
            G_Awards.Achievement_Points.push_back(wholeNumber(File_IO::Text_To_Number(parts[1])));
            G_Awards.Achievement_Names.append(parts[2]);
            G_Awards.Achievement_Texts.append(parts[3]);
        }
    } catch (const AppError& e) {
        Report_Error(QStringLiteral("Load_Achievement_List in File_IO"), e);
    }
}

int Find_Achievement(int number) {
    Load_Achievement_List();
    for (int i = 1; i <= G_Awards.Achievement_Count; ++i)
        if (G_Awards.Achievement_Numbers[static_cast<size_t>(i)] == number) return i;
    return 0;
}

void Update_Achievements(const QString& player, int number) {
    const QString source = QStringLiteral("Update_Achievements");
    const auto path = store::Player_File_Path(player, store::Player_File::Achievements);
    if (!path || !File_Exists(*path)) return;
    const QStringList lines = Read_Whole_File(*path, source);
    QStringList out;
    out.reserve(lines.size());
    for (const QString& line : lines) {
        // The whole line is replaced, 7 becoming "07: True", which keeps the columns
        // AchievementUnlocked reads. A number that has no line is not added.
        if (!line.trimmed().isEmpty() && lineNumber(line, source) == number)
            out.append(QStringLiteral("%1: True").arg(number, 2, 10, QLatin1Char('0')));
        else
            out.append(line);
    }
    // Reached only once every line has been parsed; a malformed number throws earlier and leaves
    // the file untouched.
    Write_Whole_File(*path, out, source);
}

void Award_Achievement(const QString& player, int number) {
    if (Validation::Is_Reserved_Name(player, true)) return;
    // Both must be set before AchievementUnlocked, which takes no arguments.
    G_Awards.Achievement_Player = player;
    G_Awards.Achievement_Id = number;
    if (!AchievementUnlocked()) Show_Unlocked_Popup();
}

} // namespace File_IO

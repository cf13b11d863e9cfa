/*
 * Builds the paths of a player's own files from the player's name and resolves the paths stored in
 * a profile. A name is trimmed, checked character by character and then by Is_Safe_Name_Part
 * before it is joined to a folder and an extension. A name that fails gives no path at all, so
 * callers must test the result. The code keeps no state of its own.
 */
#include "store/player_files.h"

#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/program_paths.h"
#include "store/safe_names.h"

#include <QFileInfo>

namespace store {

QString Player_File_Name(const QString& name) {
    // Only blanks are trimmed, as the player list compares names; other white space is refused.
    return File_IO::Trim_Blanks(name);
}

// Plain ranges rather than QChar::isLetter, which would also accept letters such as "é".
bool Is_Player_Name_Char(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ' ||
           u == '_' || u == '-';
}

bool Is_Safe_Player_Name(const QString& name) {
    const QString n = Player_File_Name(name);
    if (n.isEmpty()) return false;
    for (const QChar c : n)
        if (!Is_Player_Name_Char(c)) return false;
    return Is_Safe_Name_Part(n);
}

std::optional<QString> Player_File_Path(const QString& name, Player_File kind) {
    if (!Is_Safe_Player_Name(name)) return std::nullopt;
    // The check above ignores blanks at the ends, so the trimmed name has to go into the path: "
    // Ann " leads to Ann.stats.
    const QString n = Player_File_Name(name);
    switch (kind) {
    case Player_File::Info:
        return Safe_Program_File(QStringLiteral("Players"), n, QStringLiteral(".info"));
    case Player_File::Stats:
        return Safe_Program_File(QStringLiteral("Players"), n, QStringLiteral(".stats"));
    case Player_File::Achievements:
        return Safe_Program_File(QStringLiteral("Players"), n, QStringLiteral(".Achievements"));
    case Player_File::Temp:
        return Safe_Program_File(QStringLiteral("Players"), n, QStringLiteral(".tmp"));
    case Player_File::Avatar:
        return Safe_Program_File(QStringLiteral("Avatars"), n, QStringLiteral(".bmp"));
    }
    return std::nullopt;
}

QString Profile_Path_File(const QString& value) {
    if (!value.startsWith(QLatin1Char('\\'))) return platform::resolvePath(value);
    const QString below = Complete_Program_Path(value);
    if (QFileInfo::exists(below)) return below;
    // A profile written before may hold an absolute path with "\" separators: it is read as before.
    const QString absolute = platform::resolvePath(value);
    // When neither file exists, the path below the program folder is the answer.
    return QFileInfo::exists(absolute) ? absolute : below;
}

QString Player_List_Path() {
    return platform::programPath(QStringLiteral("Players/Players.lst"));
}
QString Player_Stats_Template_Path() {
    return platform::programPath(QStringLiteral("Players/PlayerStats.bak"));
}
QString Blank_Achievements_Template_Path() {
    return platform::programPath(QStringLiteral("Players/BlankAchievements.txt"));
}

} // namespace store

#pragma once
// The one place where the paths of a player's own files are built. Every reader and writer of a
// player's profile, statistics, achievements, temporary file or avatar asks here, so a name that
// could leave the Players folder, or that the player list cannot hold, never becomes a path.
#include <QString>
#include <optional>

namespace store {

enum class Player_File {
    Info,         // Players/<name>.info          the profile
    Stats,        // Players/<name>.stats         statistics
    Achievements, // Players/<name>.Achievements  achievements
    Temp,         // Players/<name>.tmp           a profile or statistics file being rewritten
    Avatar,       // Avatars/<name>.bmp           avatar picture
};

// The name as it names files: the blanks at both ends removed.
QString Player_File_Name(const QString& name);

// The characters a player's name may hold: the letters A-Z and a-z, digits, blank, "_" and "-".
bool Is_Player_Name_Char(QChar c);

// True when the name (blanks at both ends ignored) may name a player's files: at least one
// character, and only the letters A-Z and a-z, digits, blank, "_" and "-". That rule already keeps
// out separators, "..", "|" and control characters; the generic check of safe_names.h is applied
// on top. Reserved names ("Player 1", "Computer") pass: their profiles are files too.
bool Is_Safe_Player_Name(const QString& name);

// Absolute path of the player's file; nothing when the name is refused.
std::optional<QString> Player_File_Path(const QString& name, Player_File kind);

// The file a stored profile path names (profiles store paths as store/program_paths.h says): a
// value beginning with "\" lies below the program folder (unless only the absolute path it also
// spells exists, as written by an earlier release); any other value (an absolute path, or an empty
// value) is taken as it is.
QString Profile_Path_File(const QString& value);

// Fixed files of the Players folder.
QString Player_List_Path();                 // Players/Players.lst
QString Player_Stats_Template_Path();       // Players/PlayerStats.bak
QString Blank_Achievements_Template_Path(); // Players/BlankAchievements.txt

} // namespace store

#pragma once
// Names that become part of a file path (players, image sets, saved games) pass through here.
// A refused name never reaches the file system, so no path built from one can leave its folder or
// break a "|"-separated list.
#include <QString>
#include <optional>

namespace store {

// True when the name can stand as one file-name component: not empty, not "." or "..", and free of
// "/", "\", "..", "|" and control characters (code points below 32 and 127).
bool Is_Safe_Name_Part(const QString& name);

// Absolute path of <program folder>/<folder>/<name><extension>, resolved case-insensitively like
// every program-folder path; nothing when the name is refused. The folder is the program's own
// (for example "Players", "Data") and is trusted; the extension includes its dot. The path of a
// player's statistics or achievements file ("Players", ".stats" or ".Achievements") is answered
// once the players' start-up merge is over (File_IO::End_Player_Merge): program's thread only.
std::optional<QString> Safe_Program_File(const QString& folder, const QString& name,
                                         const QString& extension);

} // namespace store

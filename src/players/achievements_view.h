#pragma once
// What the achievements window computes: which achievements a player has unlocked, the points,
// the pages of 36 tiles and the picture files of a tile.
#include <QString>
#include <QStringList>

#include <array>

namespace players {

inline constexpr int kAchievementTiles = 36;

// Unlocked flags for the achievement numbers 0 to 99 (0 never set).
using Unlocked_Flags = std::array<bool, 100>;

// Reads the lines of a player's achievements file: N = the number in the line's first two
// characters (rounded); for N from 1 to 99 the flag is whether the line holds "True" (exact case).
Unlocked_Flags Read_Unlocked_Flags(const QStringList& lines);

// Whether list entry e (from 1) of the shared achievement list (G_Awards) is unlocked; numbers outside 1 to 99
// are never unlocked.
bool Entry_Unlocked(const Unlocked_Flags& flags, int entry);

struct Achievement_Points_Total {
    int Unlocked = 0;
    int All = 0;
};
// Points of the shared list: all, and those of the unlocked entries.
Achievement_Points_Total Sum_Achievement_Points(const Unlocked_Flags& flags);
// "125/1000".
QString Points_Total_Text(const Achievement_Points_Total& total);

// Pages of 36 tiles for Achievement_Count entries; 0 for an empty list.
int Achievements_Page_Count(int count);
// The page brought within the page count, then to at least 1.
int Clamp_Achievements_Page(int page, int count);
// The list entry of tile t (1 to 36) on a page; 0 for an empty tile.
int Tile_Entry(int page, int tile, int count);

// The picture file of an achievement (relative to the program folder): "NN.gif" (or
// "NN Locked.gif") from Images/Achievements/Tiles/ when it exists there, else from
// Images/Achievements/, else empty.
QString Achievement_Picture_Path(int number, bool locked);

} // namespace players

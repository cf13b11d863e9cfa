/*
 * Turns a player's achievement lines into flags by achievement number, and works out points, pages
 * and picture files for display. The flags go from Read_Unlocked_Flags into
 * Sum_Achievement_Points, which asks Entry_Unlocked about each list entry; that one maps the entry
 * to its number through G_Awards. Entries, tiles and pages count from 1, and 0 stands for no
 * entry.
 */
#include "players/achievements_view.h"

#include "platform/program_folder.h"
#include "store/file_io_basics.h"
#include "store/state_achievements.h"

#include <algorithm>
#include <cmath>

namespace players {

namespace {

// The file in the folder's "Tiles" subfolder when it exists, else in the folder, else empty
// (folder relative to the program folder, "/" separated).
QString Tile_Picture_Path(const QString& folder, const QString& file) {
    const QString tiles = folder + QStringLiteral("/Tiles/") + file;
    // The check needs the full path, but the answer stays relative to the program folder.
    if (File_IO::File_Exists(platform::programPath(tiles))) return tiles;
    const QString plain = folder + QLatin1Char('/') + file;
    if (File_IO::File_Exists(platform::programPath(plain))) return plain;
    return {};
}

} // namespace

Unlocked_Flags Read_Unlocked_Flags(const QStringList& lines) {
    Unlocked_Flags flags{};
    for (const QString& line : lines) {
        const int n = int(std::lround(File_IO::Text_To_Number(line.left(2))));
        if (n < 1 || n > 99) continue;
        // A later line with the same number replaces the earlier flag, even from true to false.
        flags[size_t(n)] = line.contains(QLatin1String("True"));
    }
    return flags;
}

bool Entry_Unlocked(const Unlocked_Flags& flags, int entry) {
    if (entry < 1 || entry >= int(G_Awards.Achievement_Numbers.size())) return false;
    const int number = G_Awards.Achievement_Numbers[size_t(entry)];
    return number >= 1 && number <= 99 && flags[size_t(number)];
}

Achievement_Points_Total Sum_Achievement_Points(const Unlocked_Flags& flags) {
    Achievement_Points_Total total;
    // Slot 0 is not used, so the last valid index is the size less one; the count may not run past
    // it.
    const int count = std::min<int>(G_Awards.Achievement_Count, int(G_Awards.Achievement_Points.size()) - 1);
    for (int e = 1; e <= count; ++e) {
        const int points = G_Awards.Achievement_Points[size_t(e)];
        total.All += points;
        if (Entry_Unlocked(flags, e)) total.Unlocked += points;
    }
    return total;
}

QString Points_Total_Text(const Achievement_Points_Total& total) {
    return QString::number(total.Unlocked) + QLatin1Char('/') + QString::number(total.All);
}

int Achievements_Page_Count(int count) {
    // Rounds up: 36 entries give 71 / 36 = 1 page, 37 give 2.
    return (std::max(count, 0) + kAchievementTiles - 1) / kAchievementTiles;
}

int Clamp_Achievements_Page(int page, int count) {
    // The lower limit comes last, so an empty list with 0 pages still answers page 1.
    return std::max(std::min(page, Achievements_Page_Count(count)), 1);
}

int Tile_Entry(int page, int tile, int count) {
    // Page 2, tile 1 is entry 37. With 40 entries, tile 5 would be 41 and answers 0.
    const int e = (page - 1) * kAchievementTiles + tile;
    return e > count || e < 1 ? 0 : e;
}

QString Achievement_Picture_Path(int number, bool locked) {
    const QString nn = QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
    return Tile_Picture_Path(QStringLiteral("Images/Achievements"),
                             nn + (locked ? QStringLiteral(" Locked.gif") : QStringLiteral(".gif")));
}

} // namespace players

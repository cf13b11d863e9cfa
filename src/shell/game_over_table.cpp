/*
 * Gives the end-of-game screen bounded access to the one shared table, plus its row geometry. The
 * row lookups test their row against the filled range before they index an array, so a caller may
 * pass any number.
 */
#include "shell/game_over_table.h"

#include "store/globals.h"
#include "store/records_support.h"
#include "store/validation.h"

#include <algorithm>

namespace Endgame {

Game_Over_Table& Table() {
    static Game_Over_Table table;
    return table;
}

namespace {
bool filled(int row) {
    return row >= 1 && row <= Game_Over_Row_Count();
}
} // namespace

int Game_Over_Row_Count() {
    // Index 0 is unused, so 16 names give 15 usable rows, which the screen limit cuts to 12. A
    // Count of 20 then gives 12, and -1 gives 0.
    const int room = std::min<int>(kGameOverRows, int(Table().Names.size()) - 1);
    return std::clamp(Table().Count, 0, room);
}

int Game_Over_Shown_Rows() {
    return std::max(kAlwaysShownRows, Game_Over_Row_Count());
}

int Game_Over_Winner_Row() {
    return filled(Table().Winner) ? Table().Winner : -1;
}

Stats_Tick Game_Over_Tick(int row) {
    if (!filled(row)) return {};
    if (Validation::Is_Reserved_Name(Table().Names[size_t(row)], true)) return {};
    // Anything but "on" reads as unticked, so the first toggle of an empty entry turns it on.
    return {true, Table().Stats_On[size_t(row)] == QLatin1String("on")};
}

Stats_Tick Toggle_Game_Over_Tick(int row) {
    const Stats_Tick now = Game_Over_Tick(row);
    if (!now.active) return now;
    Table().Stats_On[size_t(row)] = now.ticked ? QStringLiteral("off") : QStringLiteral("on");
    return Game_Over_Tick(row);
}

QString Average_Text(double value) {
    return store::records_io::Number_To_Local_Text(float(value));
}

int Game_Over_Row_Top(int row) {
    return 1680 + 840 * (row - 1);
}

int Game_Over_Window_Height(int shownRows) {
    if (shownRows <= kAlwaysShownRows) return 5535;
    return Game_Over_Row_Top(shownRows) + 1335;
}

QStringList Record_Announcements() {
    const int n = std::clamp(G.New_Record_Count, 0, int(G.New_Record_Messages.size()));
    return G.New_Record_Messages.mid(0, n);
}

} // namespace Endgame

#pragma once
// What the end-of-game screens show of the game-over table and the record announcements, read
// safely: the table has room for twelve rows on screen, so a count or a winner outside it never
// reaches a row that does not exist, and an announcement count larger than the list is cut to it.
#include <QString>
#include <QStringList>
#include <array>

namespace Endgame {

// The end-of-game table of the game that ended last, rows 1..Count: the finished game's report fills
// it, its end-of-game window shows it and leaves each row's statistics tick in it, and the game's
// hand-over after the window reads the ticks back.
struct Game_Over_Table {
    int Count = 0;
    int Winner = 0; // winner's row, -1 for none
    std::array<QString, 16> Names{};
    std::array<int, 16> Wins{};
    std::array<int, 16> Losses{};
    std::array<double, 16> Average{};
    std::array<QString, 16> Stats_On{}; // "on" or "off"
    QString Stat_Caption;
};
// The one table the program keeps (tests reset it with Table() = {}).
Game_Over_Table& Table();

// Rows of the end-of-game screen; rows 1 to 4 are always on show, 5 to 12 only when filled.
constexpr int kGameOverRows = 12;
constexpr int kAlwaysShownRows = 4;

// Filled rows: the table's Count kept within 0 and twelve.
int Game_Over_Row_Count();
// Rows on screen: the filled rows, at least four.
int Game_Over_Shown_Rows();
// The winner's row when it is a filled row; -1 otherwise (no winner, or out of range).
int Game_Over_Winner_Row();

// The tick of a row: active (reacts to a click) and ticked. Filled rows are active and ticked by
// their Stats_On entry ("on"); reserved names ("Computer" included) and empty rows are
// inactive and unticked.
struct Stats_Tick {
    bool active = false;
    bool ticked = false;
    bool operator==(const Stats_Tick&) const = default;
};
Stats_Tick Game_Over_Tick(int row);
// A click on the tick of a row: flips its Stats_On entry between "on" and "off" when the
// tick is active; answers the new state.
Stats_Tick Toggle_Game_Over_Tick(int row);

// The average cell: the value in the user's number format, shortest form ("25.47", "3").
QString Average_Text(double value);

// Geometry of the screen, twips: top of a row (from 1) and the window's outer height for a number
// of shown rows (5535 up to four rows; a row's top + 1335 beyond, so twelve rows give 12255).
int Game_Over_Row_Top(int row);
int Game_Over_Window_Height(int shownRows);

// The record announcements of the last check, one entry a record ("holder" CR LF "label value"):
// New_Record_Count entries, never more than New_Record_Messages holds.
QStringList Record_Announcements();

} // namespace Endgame

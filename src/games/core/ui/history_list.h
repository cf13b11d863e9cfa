#pragma once
// The list of the turns played that a game screen keeps beside the board.
#include <string>
#include <vector>

class QListWidget;

namespace history_list {

// Brings `list` up to the game's `lines`: the lines it shows stay and the newer ones are added (it
// starts again when the game's history got shorter, a new game or an undone turn); with
// `select_last` the last line is the current one. The list then shows its bottom.
void Show(QListWidget& list, const std::vector<std::string>& lines, bool select_last);

} // namespace history_list

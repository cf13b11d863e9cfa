/*
 * Brings a list widget level with a vector of lines by adding the missing tail.
 */
#include "games/core/ui/history_list.h"

#include <QListWidget>

namespace history_list {

void Show(QListWidget& list, const std::vector<std::string>& lines, bool select_last) {
    // Only counts are compared: 5 rows against 7 lines adds indices 5 and 6, and rows already
    // shown are not rewritten.
    if (list.count() > int(lines.size())) list.clear();
    for (std::size_t i = std::size_t(list.count()); i < lines.size(); ++i)
        list.addItem(QString::fromStdString(lines[i]));
    if (select_last && list.count() > 0) list.setCurrentRow(list.count() - 1);
    list.scrollToBottom();
}

} // namespace history_list

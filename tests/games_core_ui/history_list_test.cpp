// The turns' history list beside the board: it keeps the lines it shows and adds the game's newer
// ones, starts again when the game's history got shorter (a new game, an undone turn), and marks the
// last line only where the screen asks.
#include "games/core/ui/history_list.h"

#include <QListWidget>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

QStringList Lines(const QListWidget& list) {
    QStringList lines;
    for (int i = 0; i < list.count(); ++i)
        lines << list.item(i)->text();
    return lines;
}

TEST(HistoryList, FollowsTheGamesHistory) {
    QListWidget list;
    history_list::Show(list, {"P1> 20", "P2> 19"}, true);
    QListWidgetItem* first = list.item(0);
    history_list::Show(list, {"P1> 20", "P2> 19", "P1> 18"}, true);
    EXPECT_EQ(Lines(list), (QStringList{"P1> 20", "P2> 19", "P1> 18"}));
    EXPECT_EQ(list.item(0), first) << "the lines shown stay; only the newer ones are added";
    EXPECT_EQ(list.currentRow(), 2);

    // A shorter history (a new game) starts the list again.
    history_list::Show(list, {"P1> 5"}, true);
    EXPECT_EQ(Lines(list), (QStringList{"P1> 5"}));
    EXPECT_EQ(list.currentRow(), 0);

    history_list::Show(list, {}, true);
    EXPECT_EQ(list.count(), 0);
}

TEST(HistoryList, MarksTheLastLineOnlyWhereAsked) {
    QListWidget list;
    history_list::Show(list, {"a", "b", "c"}, false);
    EXPECT_EQ(Lines(list), (QStringList{"a", "b", "c"}));
    EXPECT_EQ(list.currentRow(), -1);
}

} // namespace

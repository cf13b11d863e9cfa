// The loading window while the start-up merge rewrites many players' files: it tells how far the
// merge has come, from none to all of the files that need it.
#include "shell_fixture.h"

TEST_F(ShellTest, TheLoadingWindowCountsThePlayerFilesTheMergeRewrites) {
    writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
    writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
    constexpr int kPlayers = 300;
    for (int i = 0; i < kPlayers; ++i) {
        const QString name = QStringLiteral("Players/P%1").arg(i, 3, 10, QLatin1Char('0'));
        writeFile(name + ".stats", {QStringLiteral("'01|Games|Legs Played|%1|").arg(i)}); // older: one line
        writeFile(name + ".Achievements", {"02: True"});
    }
    ASSERT_NE(Start_Program(), nullptr);
    ASSERT_FALSE(start->Merge_Progress_Shown.isEmpty());
    EXPECT_EQ(start->Merge_Progress_Shown.front(), QStringLiteral("Player Files 0 of 600"));
    EXPECT_EQ(start->Merge_Progress_Shown.back(), QStringLiteral("Player Files 600 of 600"));
    EXPECT_EQ(readFile("Players/P299.stats"),
              (QStringList{"'01|Games|Legs Played|299|", "'01|Wins|Legs Won|0|"}));
}

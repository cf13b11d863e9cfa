// The loading window while the start-up merge rewrites many players' files: it tells how far the
// merge has come, from none to all of the files that need it.
#include "shell_fixture.h"

#include "shell/ui/frm_loading.h"

#include <QImage>

#include <functional>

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

// The loading window's bar moves with the merge, file by file, then with the loading steps; what is
// painted is what it holds.
TEST(LoadingWindow, TheBarFillsWithTheMergeAndThenWithTheSteps) {
    frmLoading loading;
    const auto painted = [&loading] {
        const QImage image = loading.grab().toImage();
        const int y = image.height() - 12;
        int dark = 0, track = 0;
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c == QColor(30, 110, 30)) ++dark;
            if (c != QColor(0x80, 0xFF, 0x80) && c != QColor(40, 90, 40)) ++track;
        }
        return track > 0 ? double(dark) / track : -1.0;
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        double filled;
    };
    const Step steps[] = {
        {"before the merge", [] {}, 0.0},
        {"a quarter of the files", [&] { loading.Set_Merge_Progress(150, 600); }, 0.125},
        {"half of them", [&] { loading.Set_Merge_Progress(300, 600); }, 0.25},
        {"all of them", [&] { loading.Set_Merge_Progress(600, 600); }, 0.5},
        {"the first step", [&] { loading.Set_Progress(1); }, 0.5 + 0.5 / frmLoading::kSteps},
        {"every step", [&] { loading.Set_Progress(frmLoading::kSteps); }, 1.0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_DOUBLE_EQ(loading.Filled(), s.filled);
        EXPECT_NEAR(painted(), s.filled, 0.02);
    }
}

// What the start leaves until its first picture is on the display: the games' screens made ahead
// and the players' part of the start-up merge, which a read of a player's statistics or achievements
// still never overtakes.
#include "shell_fixture.h"

#include "platform/do_events.h"
#include "platform/helper_threads.h"
#include "platform/startup_stamp.h"
#include "platform/text_file.h"
#include "shell/ui/frm_header.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"

#include <QThread>

#include <atomic>
#include <string>
#include <cerrno>
#include <tuple>
#include <vector>

namespace {

// The header's paints held back, as a display that has not shown the window yet holds them.
struct Header_Paints_Held : QObject {
    bool held = true;
    bool eventFilter(QObject* o, QEvent* e) override {
        return held && e->type() == QEvent::Paint && Menus::Header() && o == Menus::Header()->fraHeader;
    }
};

// Lets events run for about ms milliseconds, or until done says so.
template <class Done> void Run_Events(int ms, const Done& done) {
    for (int waited = 0; waited < ms && !done(); waited += 5) {
        platform::doEvents();
        QThread::msleep(5);
    }
}

// Helper threads refused (the work then runs where its result is asked for) while it lives.
struct No_Helper_Threads {
    No_Helper_Threads() { platform::refuseHelperThreads(true); }
    ~No_Helper_Threads() { platform::refuseHelperThreads(false); }
};

const QStringList kMergedStats{"'01|Games|Legs Played|7|", "'01|Wins|Legs Won|0|"};
const QStringList kMergedAchievements{"01: False", "02: True"};

} // namespace

class StartOrderTest : public ShellTest {
  protected:
    // A player whose files an older version wrote: each lacks a line of its template.
    void Write_Old_Player() {
        writeFile("Players/PlayerStats.bak", {"'01|Games|Legs Played|0|", "'01|Wins|Legs Won|0|"});
        writeFile("Players/BlankAchievements.txt", {"01: False", "02: False"});
        writeFile("Players/Old.stats", {"'01|Games|Legs Played|7|"});
        writeFile("Players/Old.Achievements", {"02: True"});
    }
    // The loading sequence alone: the start screen is not shown yet.
    void Load() {
        start = new frmStart();
        Menus::Set_Start_Screen(start);
        ASSERT_TRUE(start->Form_Load());
    }
    void Show() {
        start->show();
        start->ensureActivated();
    }
};

TEST_F(StartOrderTest, TheGamesScreensAreMadeAheadOnlyOnceTheFirstPictureIsPainted) {
    bool over = false;
    platform::afterFirstPaint([&] { over = true; });
    if (over) GTEST_SKIP() << "this test program has painted a first picture already";
    Register(QStringLiteral("'01"), QStringLiteral("frm01"), QStringLiteral("'01"));
    Header_Paints_Held hold;
    qApp->installEventFilter(&hold);
    ASSERT_NE(Start_Program(), nullptr);
    Run_Events(150, [] { return false; });
    EXPECT_TRUE(made.empty()) << "a screen was made ahead while the first picture was still waiting";
    hold.held = false;
    Menus::Header()->fraHeader->repaint();
    Run_Events(2000, [&] { return !made.empty(); });
    qApp->removeEventFilter(&hold);
    EXPECT_TRUE(over);
    EXPECT_FALSE(made.empty()) << "no screen was made ahead after the first picture";
}

// Without helper threads the merge runs where its end is taken: after the loading, with the start
// screen and its header on the display.
TEST_F(StartOrderTest, ThePlayersFilesAreMergedWithTheStartScreenShown) {
    Write_Old_Player();
    const No_Helper_Threads noHelpers;
    int writes = 0;
    bool shownAtEveryWrite = true;
    const auto previous = platform::setWriteFault([&](const QString& path) {
        if (!path.contains(QStringLiteral("/Players/Old."))) return 0;
        ++writes;
        shownAtEveryWrite = shownAtEveryWrite && start && start->isVisible() && Menus::Header() &&
                            Menus::Header()->isVisible();
        return 0;
    });
    Load();
    EXPECT_EQ(readFile("Players/Old.stats"), QStringList{"'01|Games|Legs Played|7|"}) << "merged in the loading";
    Show();
    platform::setWriteFault(previous);
    EXPECT_EQ(writes, 2);
    EXPECT_TRUE(shownAtEveryWrite);
    EXPECT_EQ(readFile("Players/Old.stats"), kMergedStats);
    EXPECT_EQ(readFile("Players/Old.Achievements"), kMergedAchievements);
}

// The merge goes on beside the program from the loading on (slowed here): statistics and
// achievements read before its end is taken are read as merged.
TEST_F(StartOrderTest, APlayersFilesReadRightAfterTheLoadingAreMerged) {
    Write_Old_Player();
    std::atomic<int> slowed{0};
    const auto previous = platform::setWriteFault([&](const QString& path) {
        if (path.contains(QStringLiteral("/Players/Old.")) && slowed++ == 0) QThread::msleep(300);
        return 0;
    });
    Load();
    const auto stats = store::Player_File_Path(QStringLiteral("Old"), store::Player_File::Stats);
    const auto achievements = store::Player_File_Path(QStringLiteral("Old"), store::Player_File::Achievements);
    ASSERT_TRUE(stats && achievements);
    EXPECT_EQ(File_IO::Read_Whole_File(*stats, QStringLiteral("Load_Stats")), kMergedStats);
    EXPECT_EQ(File_IO::Read_Whole_File(*achievements, QStringLiteral("Load_Stats")), kMergedAchievements);
    platform::setWriteFault(previous);
    Show();
    EXPECT_EQ(readFile("Players/Old.stats"), kMergedStats);
}

// A players' merge that cannot save is told as before, once the start screen shows.
TEST_F(StartOrderTest, AFailedPlayersMergeIsToldOnceTheStartScreenShows) {
    Write_Old_Player();
    std::vector<std::tuple<std::string, long, bool>> told; // procedure, number, start screen shown
    QStringList descriptions;
    const File_IO::Error_Reporter reporter =
        File_IO::Set_Error_Reporter([&](const QString& p, long n, const QString& description) {
            told.emplace_back(p.toStdString(), n, start && start->isVisible());
            descriptions << description;
        });
    const auto previous = platform::setWriteFault(
        [](const QString& path) { return path.contains(QStringLiteral("/Players/Old.")) ? EROFS : 0; });
    Load();
    EXPECT_TRUE(told.empty());
    Show();
    platform::setWriteFault(previous);
    File_IO::Set_Error_Reporter(reporter);
    const std::vector<std::tuple<std::string, long, bool>> expected{
        {"Merge_Defaults (Old.stats) in File_IO", kReplaceFileError, true},
        {"Merge_Player_Files in File_IO", 70, true},
    };
    EXPECT_EQ(told, expected);
    ASSERT_EQ(descriptions.size(), 2);
    EXPECT_TRUE(descriptions[1].contains(QStringLiteral("the 2 player files not merged yet were kept unchanged")))
        << descriptions[1].toStdString();
    EXPECT_EQ(readFile("Players/Old.stats"), QStringList{"'01|Games|Legs Played|7|"});
}

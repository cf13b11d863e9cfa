// The statistics, hall of fame and achievements windows over a temporary program folder with two
// players: what each shows, the pages, and closing with Esc.
#include "store/state_achievements.h"
#include "views_ui/views_fixture.h"

#include "platform/ui/modal.h"
#include "platform/user_locale.h"
#include "players/ui/frm_achievements.h"
#include "players/ui/frm_records.h"
#include "players/ui/frm_stats.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/help.h"
#include "shell/ui/screens.h"
#include "shell/ui/wheel.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>

namespace {

// The window has four panels, numbered from 1, each with its own player list, game list and grid.
// The test chooses in them one after another and reads the cells back, to show that a panel fills
// once both choices are made and does not disturb its neighbours.
TEST_F(ViewsTest, StatsGridShowsTheValuesOfEachPanel) {
    frmStats w;
    w.show();
    w.ensureActivated();
    // Players sorted, reserved names and Computer left out, nothing chosen.
    EXPECT_EQ(w.cboPlayer[1]->count(), 2);
    EXPECT_EQ(w.cboPlayer[1]->itemText(0), QStringLiteral("Ann"));
    EXPECT_EQ(w.cboPlayer[3]->currentIndex(), -1);
    EXPECT_EQ(w.cboGame[2]->currentIndex(), -1);

    // Only a player chosen: the grid stays empty.
    w.cboPlayer[1]->setCurrentText(QStringLiteral("Ann"));
    EXPECT_EQ(cell(w, 1, 0, 0), QString());

    struct Case {
        int panel;
        const char* player;
        const char* game;
        const char* label0;
        const char* value0;
        const char* label1;
        const char* value1;
    };
    // "Pint Battle" in the list finds the "PintBattle" line of the file. That game has a single
    // line, so its second row must stay empty. Ann appears in three panels and Zoe in one, so a
    // mix-up between panels would show.
    const Case cases[] = {
        {1, "Ann", "'01", "Legs Played", "12", "Points Per Dart", "12.5"},
        {2, "Ann", "Pint Battle", "Marks Per Dart", "3.33", "", ""},
        {3, "Zoe", "'01", "Legs Played", "3", "Points Per Dart", "9"},
        {4, "Ann", "'01", "Legs Played", "12", "Points Per Dart", "12.5"},
    };
    for (const Case& c : cases) {
        w.cboPlayer[size_t(c.panel)]->setCurrentText(QString::fromLatin1(c.player));
        w.cboGame[size_t(c.panel)]->setCurrentText(QString::fromLatin1(c.game));
        EXPECT_EQ(cell(w, c.panel, 0, 0), QString::fromLatin1(c.label0)) << c.panel;
        EXPECT_EQ(cell(w, c.panel, 0, 1), QString::fromLatin1(c.value0)) << c.panel;
        EXPECT_EQ(cell(w, c.panel, 1, 0), QString::fromLatin1(c.label1)) << c.panel;
        EXPECT_EQ(cell(w, c.panel, 1, 1), QString::fromLatin1(c.value1)) << c.panel;
        // The grid keeps its fixed number of rows however few the player's file fills.
        EXPECT_EQ(w.grdPlayerStats[size_t(c.panel)]->rowCount(), frmStats::kGridRows);
        EXPECT_EQ(w.grdPlayerStats[size_t(c.panel)]->currentRow(), 0) << c.panel;
    }
    // Another choice in panel 1 leaves the other panels alone and empties the rows it does not fill.
    w.cboGame[1]->setCurrentText(QStringLiteral("Cricket"));
    EXPECT_EQ(cell(w, 1, 0, 0), QStringLiteral("Games Played"));
    // Row 1 held "Points Per Dart" for '01. Ann has one Cricket line, so without clearing, the old
    // text would remain below it.
    EXPECT_EQ(cell(w, 1, 1, 0), QString());
    EXPECT_EQ(cell(w, 3, 0, 1), QStringLiteral("3"));
    w.cboGame[1]->setCurrentText(QStringLiteral("'01"));

    QPointer<frmStats> alive(&w);
    press(&w, Qt::Key_Escape);
    // The window lives on the stack, so Esc must close it without deleting it; it is still asked
    // for its state here.
    EXPECT_TRUE(w.isUnloaded());
}

// The file is removed before the window opens, so the loss is noticed when the panel loads the
// player. The expected path is a message, a new file made from the template, and then a grid
// filled from that file.
TEST_F(ViewsTest, StatsMissingFileIsToldAndReplacedFromTheTemplate) {
    QFile::remove(path("Players/Zoe.stats"));
    frmStats w;
    w.show();
    QString told;
    // The message is modal and would block the test, so its answer is prepared before the choice
    // that triggers it. The step stores both texts for the later check and then presses OK.
    platform::ui::ModalScript script;
    script.then<frmMessage>([&](frmMessage& m) {
        told = m.lblMessageTitle->text() + QLatin1Char('|') + m.lblMessageBody->text();
        m.lblOK_Click();
    });
    // Choosing the game first does nothing visible, because no player is set. The player choice on
    // the next line completes the pair and starts the load.
    w.cboGame[2]->setCurrentText(QStringLiteral("ATC"));
    w.cboPlayer[2]->setCurrentText(QStringLiteral("Zoe"));
    EXPECT_TRUE(told.startsWith(QStringLiteral("File Not Found|Can't find Stats file for Zoe."))) << told.toStdString();
    EXPECT_TRUE(QFile::exists(path("Players/Zoe.stats")));
    EXPECT_EQ(cell(w, 2, 0, 0), QStringLiteral("Games Played"));
    // The template supplies the ATC lines with zero values, so a replaced file shows 0 and not an
    // empty cell.
    EXPECT_EQ(cell(w, 2, 0, 1), QStringLiteral("0"));
    // The file now exists: no second message.
    w.cboGame[2]->setCurrentText(QStringLiteral("'01"));
    EXPECT_EQ(cell(w, 2, 0, 0), QStringLiteral("Legs Played"));
    // The script held one step, and none left means the message did appear and used it.
    EXPECT_EQ(script.remaining(), 0);
}

// Walks through both pages by key, wheel and button, checking at either end that a further step
// changes nothing. Labels count from 0 and records from 1, so label 11 shows record 12.
TEST_F(ViewsTest, HallOfFameListsTheRecordsOnTwoPages) {
    frmRecords w;
    w.show();
    w.ensureActivated();
    // The window receives wheel turns through a global hook, which it must set when it is
    // activated and release when it closes.
    EXPECT_EQ(Menus::Wheel_Hooked(), &w);
    EXPECT_EQ(w.lblTitle[0]->text(), QStringLiteral("Record 1"));
    EXPECT_EQ(w.lblRecord[0]->text(), QStringLiteral("10.5"));
    EXPECT_EQ(w.lblPlayerName[0]->text(), QStringLiteral("Ann"));
    EXPECT_EQ(w.lblDate[0]->text(), QStringLiteral("3-7-2025"));
    // Record 2 has no holder: its title only.
    EXPECT_EQ(w.lblTitle[1]->text(), QStringLiteral("Record 2"));
    EXPECT_EQ(w.lblRecord[1]->text(), QString());
    EXPECT_EQ(w.lblPlayerName[1]->text(), QString());
    EXPECT_EQ(w.lblDate[1]->text(), QString());
    EXPECT_EQ(w.lblTitle[11]->text(), QStringLiteral("Record 12"));
    EXPECT_TRUE(w.lblPrev->isHidden());
    EXPECT_FALSE(w.lblNext->isHidden());

    // Page 1: the left key and a forward wheel turn do nothing.
    press(&w, Qt::Key_Left);
    w.Mouse_Wheel(3);
    EXPECT_EQ(w.Records_Page, 1);
    // Negative wheel values go towards later pages and positive ones back. A turn of -2 from page
    // 1 ends on page 2, the last one.
    w.Mouse_Wheel(-2);
    EXPECT_EQ(w.Records_Page, 2);
    EXPECT_EQ(w.lblTitle[0]->text(), QStringLiteral("Record 13"));
    EXPECT_EQ(w.lblRecord[0]->text(), QStringLiteral("130.5"));
    // Page 2 has one record, so the titles left over from page 1 must be cleared.
    for (int i = 1; i < frmRecords::kRows; ++i) EXPECT_TRUE(w.lblTitle[size_t(i)]->text().isEmpty()) << i;
    EXPECT_FALSE(w.lblPrev->isHidden());
    EXPECT_TRUE(w.lblNext->isHidden());
    // Already on the last page: the right key and another backward turn must both leave it at 2.
    press(&w, Qt::Key_Right);
    w.Mouse_Wheel(-1);
    EXPECT_EQ(w.Records_Page, 2);
    press(&w, Qt::Key_Left);
    EXPECT_EQ(w.Records_Page, 1);
    w.lblNext_Click();
    EXPECT_EQ(w.Records_Page, 2);

    // Esc on page 2 closes and removes the wheel hook.
    press(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isUnloaded());
    EXPECT_EQ(Menus::Wheel_Hooked(), nullptr);
}

// The Tiles folder is made but left empty, so the pictures have to be found in its parent folder.
// Both an open and a locked picture are drawn for each of the 37 entries.
TEST_F(ViewsTest, AchievementsShowUnlockedAndLockedTilesOnPages) {
    QDir().mkpath(path("Images/Achievements/Tiles"));
    for (int n = 1; n <= 37; ++n) {
        drawPicture(path(QStringLiteral("Images/Achievements/%1.gif").arg(n, 2, 10, QLatin1Char('0'))), n, false);
        drawPicture(path(QStringLiteral("Images/Achievements/%1 Locked.gif").arg(n, 2, 10, QLatin1Char('0'))), n, true);
    }
    frmAchievements w;
    w.show();
    w.ensureActivated();
    EXPECT_EQ(Menus::Wheel_Hooked(), &w);
    // No player chosen: everything locked, 0 points of all.
    int all = 0;
    // The total covers the whole list and not just the 36 tiles in view: 5 * (1 + 2 + ... + 37) =
    // 5 * 703 = 3515.
    for (int n = 1; n <= 37; ++n) all += n * 5;
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("0/%1").arg(all));
    EXPECT_EQ(w.cboPlayer->currentIndex(), -1);
    EXPECT_EQ(w.cboPlayer->count(), 2);
    for (int t = 1; t <= 36; ++t) EXPECT_TRUE(w.Tile_Shows_Locked(t)) << t;
    EXPECT_FALSE(w.imgAchievement[1]->pixmap().isNull());
    EXPECT_EQ(w.lblName[2]->text(), QStringLiteral("Award 2 & Co"));
    // Entry 3 is worth 3 * 5 = 15 points, although it holds achievement 7.
    EXPECT_EQ(w.Value[3]->text(), QStringLiteral("15"));

    // Ann: 1 and 7 unlocked (entries 1 and 3); 38 is not in the list.
    w.cboPlayer->setCurrentText(QStringLiteral("Ann"));
    // Ann's file unlocks achievements 1 and 7. Achievement 7 sits in entry 3, so she has 5 + 15 =
    // 20 points; reading the file's numbers as entries would wrongly give 5 + 35 = 40.
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("%1/%2").arg(5 + 15).arg(all));
    EXPECT_FALSE(w.Tile_Shows_Locked(1));
    EXPECT_TRUE(w.Tile_Shows_Locked(2));
    EXPECT_FALSE(w.Tile_Shows_Locked(3));
    EXPECT_TRUE(w.lblPrev->isHidden());
    EXPECT_FALSE(w.lblNext->isHidden());

    // Page 1: left key and a forward wheel turn do nothing; the right key turns to page 2.
    press(&w, Qt::Key_Left);
    w.Mouse_Wheel(1);
    EXPECT_EQ(w.Achievements_Page, 1);
    press(&w, Qt::Key_Right);
    EXPECT_EQ(w.Achievements_Page, 2);
    EXPECT_EQ(w.lblPageNumber->text(), QStringLiteral("2"));
    EXPECT_FALSE(w.imgAchievement[1]->isHidden());
    // Tile 1 now shows entry 36 + 1 = 37. The other 35 tiles have no entry and must be hidden
    // along with their names.
    EXPECT_EQ(w.lblName[1]->text(), QStringLiteral("Award 37"));
    for (int t = 2; t <= 36; ++t) EXPECT_TRUE(w.imgAchievement[size_t(t)]->isHidden() && w.lblName[size_t(t)]->isHidden()) << t;
    EXPECT_FALSE(w.lblPrev->isHidden());
    EXPECT_TRUE(w.lblNext->isHidden());

    // Zoe on page 2: stays on page 2; "07: true" does not unlock.
    w.cboPlayer->setCurrentText(QStringLiteral("Zoe"));
    EXPECT_EQ(w.Achievements_Page, 2);
    // Only achievement 2 counts for Zoe, and entry 2 is worth 2 * 5 = 10 points.
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("%1/%2").arg(10).arg(all));
    w.Mouse_Wheel(2);
    EXPECT_EQ(w.Achievements_Page, 1);
    // Turning back to page 1 must draw Zoe's flags, not those Ann had when this page was last
    // shown.
    EXPECT_FALSE(w.Tile_Shows_Locked(2));
    EXPECT_TRUE(w.Tile_Shows_Locked(3));
    EXPECT_FALSE(w.imgLocked[2]->isHidden());

    press(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isUnloaded());
    EXPECT_EQ(Menus::Wheel_Hooked(), nullptr);
}

// Runs against the real list to catch a description that is too long for its label. It measures
// the text with the font the window chose for that label, so the check follows any change of font
// size made to fit the text.
TEST_F(ViewsTest, EveryShippedDescriptionFitsItsTile) {
    // QFile::copy refuses to overwrite, so the fixture's list has to go first.
    QFile::remove(path("Data/AchievementList.txt"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VANTOREL_ASSETS_DIR "/Data/AchievementList.txt"),
                            path("Data/AchievementList.txt")));
    frmAchievements w;
    w.show();
    w.ensureActivated();
    // The count is filled in when the window loads the list, so it cannot be checked earlier. With
    // 36 entries or fewer, page 2 would have nothing to measure.
    ASSERT_GT(G_Awards.Achievement_Count, 36) << "the shipped list fills two pages";
    int checked = 0;
    for (int page = 1; page <= 2; ++page) {
        w.Achievements_Page = page;
        w.Show_Page();
        for (int t = 1; t <= 36; ++t) {
            const QLabel* l = w.lblDescription[size_t(t)];
            if (l->isHidden()) continue;
            ++checked;
            // The rectangle has the label's width but almost unlimited height, so the text wraps
            // as it would in the label and the result tells how much height it needs.
            const QRect need = QFontMetrics(l->font()).boundingRect(
                QRect(0, 0, l->width(), 100000), Qt::TextWordWrap | Qt::AlignHCenter, l->text());
            EXPECT_LE(need.height(), l->height())
                << l->text().toStdString() << " at " << l->font().pointSizeF();
            // A single word wider than the label cannot be wrapped; the height check alone would
            // miss that.
            EXPECT_LE(need.width(), l->width()) << l->text().toStdString();
            // Shrinking the font may help a long text to fit, but not below 9 points.
            EXPECT_GE(l->font().pointSizeF(), 9) << l->text().toStdString();
        }
    }
    // Hidden labels are skipped above, so this makes sure that no entry escaped the check that
    // way.
    EXPECT_EQ(checked, G_Awards.Achievement_Count);
}

// The window is not shown here: the constructor alone must already have set the totals. An empty
// list still counts as page 1, and neither arrow has anywhere to lead.
TEST_F(ViewsTest, EmptyAchievementListShowsNoTiles) {
    writeFile("Data/AchievementList.txt", {});
    frmAchievements w;
    EXPECT_EQ(w.lblTotal->text(), QStringLiteral("0/0"));
    EXPECT_EQ(w.lblPageNumber->text(), QStringLiteral("1"));
    EXPECT_TRUE(w.lblPrev->isHidden());
    EXPECT_TRUE(w.lblNext->isHidden());
    for (int t = 1; t <= 36; ++t) EXPECT_TRUE(w.imgAchievement[size_t(t)]->isHidden()) << t;
}

// Goes through the menu's own route: the screens are registered, then each caption is run as if
// chosen from the View menu.
TEST_F(ViewsTest, ViewMenuItemsOpenTheirWindowsModally) {
    Install_View_Screens();
    struct Case {
        const char* caption;
        const char* window;
    };
    const Case cases[] = {{"Records", "frmRecords"}, {"Stats", "frmStats"}, {"Chevos", "frmAchievements"}};
    for (const Case& c : cases) {
        // The script is prepared first because the opener does not return until its window closes.
        // A new one for each case means that shown() lists just this case's window.
        platform::ui::ModalScript script;
        script.then([](QWidget& w) {
            QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&w, &esc);
        });
        EXPECT_TRUE(Menus::Run_Menu_Opener(Menus::Menu_Kind::View, QString::fromLatin1(c.caption))) << c.caption;
        EXPECT_EQ(script.shown(), QStringList{QString::fromLatin1(c.window)}) << c.caption;
    }
    // Carries out pending deleteLater calls, so the hook is checked after closed windows are
    // really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(Menus::Wheel_Hooked(), nullptr);
}

// Replaces the global help opener with one that notes the page name and returns true, so no
// browser starts. The pages must arrive in the order in which the three windows got their F1.
TEST_F(ViewsTest, F1OpensEachWindowsHelpPage) {
    QStringList opened;
    auto previous = Menus::setHelpOpener([&](const QUrl& page) {
        opened << page.fileName();
        return true;
    });
    {
        frmStats stats;
        press(&stats, Qt::Key_F1);
        frmRecords records;
        press(&records, Qt::Key_F1);
        frmAchievements achievements;
        press(&achievements, Qt::Key_F1);
    }
    // The replacement refers to the local list, so it must not stay installed after this test
    // ends.
    Menus::setHelpOpener(previous);
    EXPECT_EQ(opened, (QStringList{"Help_Stats.htm", "Help_Records.htm", "Help_Achievements.htm"}));
}

} // namespace

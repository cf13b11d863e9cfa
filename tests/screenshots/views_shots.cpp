// Pictures of the statistics window with all four panels filled, the hall of fame and the
// achievements of a player, and of the header with a three-digit round.
#include "screenshots/shots.h"
#include "shell_start_ui/start_label_fixture.h"
#include "views_ui/views_fixture.h"

#include "players/ui/frm_achievements.h"
#include "players/ui/frm_records.h"
#include "players/ui/frm_stats.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>

// Opens the statistics, records and achievements windows in turn and photographs each, then does
// the same for the header. Each window is shown and activated before its boxes are set or its
// picture is taken. The first two live in their own blocks, so each is destroyed before the next
// opens.
TEST_F(ViewsTest, StatisticsHallOfFameAndAchievements) {
    {
        frmStats w;
        w.show();
        w.ensureActivated();
        const char* const chosen[][2] = {{"Ann", "'01"}, {"Ann", "Pint Battle"}, {"Zoe", "'01"}, {"Ann", "Cricket"}};
        // Panels count from 1 but the table from 0: panel 3 takes chosen[2], Zoe and '01.
        for (int panel = 1; panel <= 4; ++panel) {
            w.cboPlayer[size_t(panel)]->setCurrentText(QString::fromLatin1(chosen[panel - 1][0]));
            w.cboGame[size_t(panel)]->setCurrentText(QString::fromLatin1(chosen[panel - 1][1]));
        }
        shots::Save(w, QStringLiteral("views_stats.png"));
    }
    {
        frmRecords w;
        w.show();
        w.ensureActivated();
        shots::Save(w, QStringLiteral("views_records.png"));
    }
    QDir().mkpath(path("Images/Achievements/Tiles"));
    // Numbers are padded to two digits, so 7 gives "07.gif" and "07 Locked.gif". The files must
    // exist before the achievements window looks for them.
    for (int n = 1; n <= 37; ++n) {
        drawPicture(path(QStringLiteral("Images/Achievements/%1.gif").arg(n, 2, 10, QLatin1Char('0'))), n, false);
        drawPicture(path(QStringLiteral("Images/Achievements/%1 Locked.gif").arg(n, 2, 10, QLatin1Char('0'))), n,
                    true);
    }
    frmAchievements w;
    w.show();
    w.ensureActivated();
    w.cboPlayer->setCurrentText(QStringLiteral("Ann"));
    shots::Save(w, QStringLiteral("views_achievements.png"));
}

TEST_F(StartLabelTest, TheHeaderWithAThreeDigitRound) {
    frmHeader& h = header();
    h.lblRound->setText(QStringLiteral("Round: 999"));
    h.lblRound->show();
    shots::Save(h, QStringLiteral("header_round_999.png"));
}

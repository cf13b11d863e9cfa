// Pictures of the Baseball screen for looking at by eye: the settings panel, the scoreboard in the
// middle of a game, the digit pad, the inning editor, extra innings and the tie-break window.
#include "baseball_ui/baseball_fixture.h"
#include "screenshots/shots.h"

#include "games/baseball/ui/baseball_digit.h"
#include "games/baseball/ui/frm_baseball_winner.h"

#include <QCheckBox>
#include <QRadioButton>

namespace {

// Writes a dart set for three players, then plays two scripted games and saves pictures along the
// way. The first game is stopped after four innings to show the digit pad and the inning editor,
// and the tie-break window is shown on its own. The second is scored so that it runs into extra
// innings and then ends.
class BaseballShots : public BaseballScreenTest {
  protected:
    void SetUp() override {
        BaseballScreenTest::SetUp();
        for (const char* n : {"Anna", "Bob", "Christopher"}) {
            const QString name = QString::fromLatin1(n);
            givePlayer(name);
            writeFile(QStringLiteral("Players/") + name + QStringLiteral(".info"),
                      QStringList{QStringLiteral("P_Name: ") + name,
                                  QStringLiteral("Dart Barrel: \\Darts\\Barrels\\Torpedo\\2.gif"),
                                  QStringLiteral("Dart Shaft: \\Darts\\Shafts\\Solid\\2.gif"),
                                  QStringLiteral("Dart Flight: \\Darts\\Flights\\Solid\\3.gif"),
                                  QStringLiteral("Avatar: "), QStringLiteral("Use Avatar: 0")});
        }
    }
};

} // namespace

TEST_F(BaseballShots, ScoreboardPadEditorAndTieBreak) {
    frmBaseBall& s = openScreen({"Anna", "Bob", "Christopher", "Computer"});
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgBaseball.jpg"))));
    // What the shell's defaults put there.
    s.lblScoreboardName->setText(QStringLiteral("Vantorel Ballpark"));
    s.imgCenter->setPixmap(QPixmap(path(QStringLiteral("Images/Scoreboard.jpg"))));
    s.chk7thInning->setChecked(true);
    shots::Save(s, QStringLiteral("baseball_settings.png"));
    Baseball_Answerer answers;
    answers.winnerPick = 1;
    start();
    // The three calls give uneven columns: the first scores 2, 3, 4, 1, the second 2 each time,
    // and the third 9 in the second inning and 0 otherwise, for totals of 10, 8 and 9.
    for (int i = 1; i <= 4; ++i) {
        inning(i % 4 + 1);
        inning(2);
        inning(i == 2 ? 9 : 0);
    }
    key(Qt::Key_7);
    shots::Save(s, QStringLiteral("baseball_midgame.png"));
    s.lblNumP_Click(1, 5);
    // Only hovers over a digit; the choice follows with lblInput_Click(3), after the picture is
    // saved.
    s.lblInput_MouseMove(8);
    shots::Save(s, QStringLiteral("baseball_pad.png"));
    s.lblInput_Click(3);
    s.lblScoreP_MouseDown(2, 2, 2);
    shots::Save(s, QStringLiteral("baseball_pad_edit.png"));
    s.lblInput_Click(4);
    key(Qt::Key_E, Qt::ControlModifier);
    shots::Save(s, QStringLiteral("baseball_editor.png"));
    key(Qt::Key_Escape);

    // Built directly and not reached through a tied game, so the test fills in the names and
    // disables options 3 and 4 itself. That leaves Anna and Christopher to pick from.
    frmBaseballWinner* w = new frmBaseballWinner();
    w->optPlayer[1]->setText("Anna");
    w->optPlayer[2]->setText("Christopher");
    w->optPlayer[3]->setText("Bob");
    w->optPlayer[4]->setText("Player 4");
    w->optPlayer[3]->setEnabled(false);
    w->optPlayer[4]->setEnabled(false);
    w->show();
    shots::Save(*w, QStringLiteral("baseball_tiebreak.png"));
    w->optPlayer_Click(2);
    shots::Save(*w, QStringLiteral("baseball_tiebreak_picked.png"));
    w->lblOK_Click();
    settle();
}

TEST_F(BaseballShots, ExtraInningsAndTheEnd) {
    frmBaseBall& s = openScreen({"Anna", "Bob", "Christopher"});
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgBaseball.jpg"))));
    s.lblScoreboardName->setText(QStringLiteral("Vantorel Ballpark"));
    s.imgCenter->setPixmap(QPixmap(path(QStringLiteral("Images/Scoreboard.jpg"))));
    Baseball_Answerer answers;
    start();
    // After nine innings the first two players are level at 9 * 3 = 27, while the third has 8 * 1
    // + 9 = 17 and is out of the tie.
    for (int i = 1; i <= 9; ++i) innings({3, 3, i == 5 ? 9 : 1});
    inning(2);
    shots::Save(s, QStringLiteral("baseball_extra_innings.png"));
    // The tenth inning is split around the picture: 2 runs, then 1, make it 29 to 28 and settle
    // the game.
    inning(1);
    shots::Save(s, QStringLiteral("baseball_end.png"));
}

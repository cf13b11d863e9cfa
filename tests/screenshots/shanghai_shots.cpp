// Pictures of the Shanghai screen for looking at by eye: the settings panel, the screen in the middle
// of a game with the history popup, and the screen after a Shanghai.
#include "shanghai_ui/shanghai_fixture.h"
#include "screenshots/shots.h"


#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QMouseEvent>

namespace {

// Takes three pictures of a five-player Shanghai game: the settings panel, round three with a
// player's history open, and the screen after the winning dart. The scripted turns bring play back
// to Anna in round three, where she needs a single, treble and double of 3. The answerer is
// created first and lives for the whole scene.
class ShanghaiShots : public ShanghaiScreenTest {
  protected:
    void SetUp() override {
        ShanghaiScreenTest::SetUp();
        addPlayers({"Anna", "Bob", "Cleo", "Maximilian", "Dora"});
    }
};

} // namespace

TEST_F(ShanghaiShots, SettingsMidGameAndShanghai) {
    Shanghai_Answerer answers;
    frmShanghai& s = openScreen();
    s.setPicture(QPixmap(path(QStringLiteral("Images/BgShanghai.jpg"))));
    s.fraSettings->show();
    s.cboPlayer[1]->setEditText(QStringLiteral("Anna"));
    s.cboPlayer[2]->setEditText(QStringLiteral("Bob"));
    shots::Save(s, QStringLiteral("shanghai_settings.png"));
    s.chkTripleRound->setChecked(true);
    s.cboTriple->setCurrentIndex(s.cboTriple->findText(QStringLiteral("3")));
    start({"Anna", "Bob", "Cleo", "Maximilian", "Dora"}, 1, 20, true);
    // Ten turns make two full rounds of five players. The empty list is Dora's first turn, in
    // which she throws nothing.
    const QStringList turns[] = {{"S1", "T1", "Miss"},
                                 {"S20", "S1", "S1"},
                                 {"D1", "Miss", "S5"},
                                 {"T1", "T1", "S1"},
                                 {},
                                 {"S2", "D2", "Miss"},
                                 {"T2", "Miss", "S2"},
                                 {"Miss", "Miss", "Miss"},
                                 {"S2", "S2", "S2"},
                                 {"D2", "D2", "S2"}};
    for (const QStringList& t : turns)
        turn(t);
    throwDart("S3");
    throwDart("T3");
    // A real mouse press goes to Anna's label to open her history, which needs both local and
    // global positions.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), s.lblPlayer[1]->mapToGlobal(QPointF(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s.lblPlayer[1], &press);
    shots::Save(s, QStringLiteral("shanghai_midgame.png"));
    s.picHistory->hide();
    // With S3 and T3 already thrown, this double completes the Shanghai.
    throwDart("D3");
    s.cmdNext->click();
    shots::Save(s, QStringLiteral("shanghai_end.png"));
}

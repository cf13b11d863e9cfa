/*
 * Operates the Shanghai screen the way a player would: it fills the settings panel, presses START,
 * throws at the board picture, ends the turn and reads back the dart labels and the stored
 * statistics. The tests share one screen pointer, and opening a new screen closes the one before.
 * start opens a screen when there is none, but throwDart, turn and dartValues use the pointer
 * unchecked and need one already open.
 */
#include "shanghai_ui/shanghai_fixture.h"

#include "board/dartboard.h"
#include "board/players_darts.h"
#include "games/shanghai/shanghai_settings.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/achievements_file.h"
#include "store/merge.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/sounds_file.h"
#include "store/state_game.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QMouseEvent>
#include <QtMath>

#include <cmath>

// ---- Fixture -------------------------------------------------------------------------------------

void ShanghaiScreenTest::SetUp() {
    GameFolderTest::SetUp();
    // These defaults are shared by the whole program, so values set by an earlier test would
    // otherwise carry over.
    Shanghai_Defaults().Start = QStringLiteral("1");
    Shanghai_Defaults().Stop = QStringLiteral("20");
    G_Game.Current_Game = QStringLiteral("  Shanghai");
}

void ShanghaiScreenTest::TearDown() {
    closeScreen(screen);
    GameFolderTest::TearDown();
}

frmShanghai& ShanghaiScreenTest::openScreen() {
    closeScreen(screen);
    screen = new frmShanghai();
    G_Game.Current_Form = screen;
    screen->show();
    return *screen;
}

void ShanghaiScreenTest::start(const QStringList& names, int startNumber, int stopNumber, bool multiplier) {
    if (!screen) openScreen();
    screen->fraSettings->show();
    // The start is chosen before the stop because a new start rebuilds the stop list and may move
    // the stop.
    screen->cboStartRounds->setCurrentIndex(screen->cboStartRounds->findText(QString::number(startNumber)));
    screen->cboStopRounds->setCurrentIndex(screen->cboStopRounds->findText(QString::number(stopNumber)));
    screen->chkMultiplier->setChecked(multiplier);
    for (int i = 1; i <= 12; ++i)
        screen->cboPlayer[std::size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
    screen->lblStart_Click();
}

void ShanghaiScreenTest::throwDart(const QString& mark) {
    throwAt(screen->imgDartBoard, mark);
}

void ShanghaiScreenTest::turn(const QStringList& marks) {
    for (const QString& m : marks)
        throwDart(m);
    screen->cmdNext->click();
}

QString ShanghaiScreenTest::dartValues() const {
    return QStringList{screen->lblDartValue[1]->text(), screen->lblDartValue[2]->text(),
                       screen->lblDartValue[3]->text()}
        .join(QLatin1Char(','));
}

QString ShanghaiScreenTest::stat(const QString& player, const QString& key) const {
    return statLine(QStringLiteral("Shanghai"), player, key);
}

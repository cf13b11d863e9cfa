/*
 * Drives the '01 screen the way a player would and reads back what it shows. SetUp puts the shared
 * defaults and the current game into a known state before a screen exists; start then opens one if
 * needed, fills in the settings and begins the game. After that, turn and throwDart put darts on
 * the board, and the remaining methods read the result from the labels, the game or the players'
 * stats files. The helpers work on the one screen pointer, so start or openScreen must come first.
 */
#include "x01_ui/x01_screen_fixture.h"

#include "board/players_darts.h"
#include "shell/ui/board_controls.h"
#include "games/x01/x01_settings.h"
#include "platform/text_file.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/saves.h"
#include "store/state_game.h"

#include <QApplication>
#include <QComboBox>
#include <QRadioButton>


// ---- Fixture -------------------------------------------------------------------------------------

void X01ScreenTest::SetUp() {
    GameFolderTest::SetUp();
    X01_Defaults().Start_Value = 501;
    X01_Defaults().Dart_In = QStringLiteral("S");
    X01_Defaults().Dart_Out = QStringLiteral("D");
    X01_Defaults().Game_Type = 1;
    X01_Defaults().Legs = 3;
    X01_Defaults().Sets = 3;
    G_Game.Current_Game = QStringLiteral("  '01");
}

void X01ScreenTest::TearDown() {
    closeScreen(screen);
    GameFolderTest::TearDown();
}

void X01ScreenTest::openScreen() {
    // Closes an earlier screen first, so a test can reopen it, for instance under another display
    // scale.
    closeScreen(screen);
    screen = new frm01();
    G_Game.Current_Form = screen;
    screen->show();
}

void X01ScreenTest::start(const QStringList& names, int value, bool doubleIn, bool doubleOut, int gameType, int legs) {
    if (!screen) openScreen();
    screen->fraSettings->show();
    screen->cbo01->setCurrentIndex(screen->cbo01->findText(QString::number(value)));
    (doubleIn ? screen->optDIn : screen->optSIn)->setChecked(true);
    (doubleOut ? screen->optDOut : screen->optSOut)->setChecked(true);
    // click() also emits clicked, which setChecked alone would not.
    screen->optGameType[std::size_t(gameType)]->click();
    screen->cboLegs->setCurrentIndex(screen->cboLegs->findText(QString::number(legs)));
    // The boxes count from 1 and the list from 0. Boxes beyond the list are cleared, so no name
    // stays from an earlier start.
    for (int i = 1; i <= 4; ++i)
        screen->cboPlayer[std::size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
    screen->lblStart_Click();
}

void X01ScreenTest::throwDart(const QString& mark) {
    throwAt(screen->imgDartBoard, mark);
}

void X01ScreenTest::turn(const QStringList& marks) {
    for (const QString& m : marks) throwDart(m);
    // Ends the turn even when fewer than three marks were given.
    screen->cmdNext_Click();
}

int X01ScreenTest::score(int player) const { return screen->game().Player_Score(player); }

QString X01ScreenTest::dartValues() const {
    return QStringList{screen->lblDartValue[1]->text(), screen->lblDartValue[2]->text(), screen->lblDartValue[3]->text()}
        .join(QLatin1Char(','));
}

QString X01ScreenTest::hint() const {
    return QStringList{screen->lblGetData[1]->text(), screen->lblGetData[2]->text(), screen->lblGetData[3]->text()}
        .join(QLatin1Char(','));
}

QStringList X01ScreenTest::stats01(const QString& name) const {
    QStringList out;
    for (const QString& line : readFile(QStringLiteral("Players/%1.stats").arg(name))) {
        const QStringList f = line.split(QLatin1Char('|'));
        // Shorter lines and other games are skipped. The third field is left out: '01|a|b|7 gives
        // a=7.
        if (f.size() >= 4 && f[0] == QLatin1String("'01")) out << f[1] + QLatin1Char('=') + f[3];
    }
    return out;
}

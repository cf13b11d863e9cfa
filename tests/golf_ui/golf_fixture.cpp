/*
 * Drives the Golf screen the way a player would, so tests exercise the real widgets and key
 * handling. Set-up resets the saved Golf defaults, which are global and would otherwise carry over
 * between tests. The screen is opened on demand, and strokes then travel as key events while
 * progress is read back from the shared game state.
 */
#include "golf_ui/golf_fixture.h"

#include "board/players_darts.h"
#include "games/golf/golf_settings.h"
#include "games/golf/golf_shared_state.h"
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
#include <QKeyEvent>
#include <QRadioButton>

// ---- Fixture -------------------------------------------------------------------------------------

void GolfScreenTest::SetUp() {
    GameFolderTest::SetUp();
    File_IO::Load_Achievement_List();
    Golf_Defaults().Holes = 1;
    Golf_Defaults().Color = 0;
    Golf_Defaults().Avatar = 1;
    G_Game.Current_Game = QStringLiteral("  Golf");
}

void GolfScreenTest::Adjust_Data_Files() {
    // Every Golf sound switched on, so each stroke's sound can be told apart.
    QStringList soundLines = readFile(QStringLiteral("Data/Sounds.txt"));
    bool golf = false;
    for (QString& line : soundLines) {
        if (line.startsWith(QLatin1Char('['))) golf = line == QLatin1String("[Golf]");
        // A line already marked ends in "X", not ".wav", so it is not marked twice.
        if (golf && line.endsWith(QLatin1String(".wav"))) line += QLatin1Char('X'); // "X" marks a sound on
    }
    writeFile(QStringLiteral("Data/Sounds.txt"), soundLines);
}

void GolfScreenTest::TearDown() {
    closeScreen(screen);
    GameFolderTest::TearDown();
}

frmGolf& GolfScreenTest::openScreen() {
    if (screen) {
        closeScreen(screen);
        // Deferred deletions are normally left to the event loop; running them here gets rid of
        // the old screen before the new one exists.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    screen = new frmGolf();
    // Set before Load, so code that runs during loading already finds this screen as the current
    // form.
    G_Game.Current_Form = screen;
    screen->Load();
    screen->show();
    return *screen;
}

void GolfScreenTest::start(const QStringList& names, int holes, bool colour) {
    if (!screen) openScreen();
    screen->fraSettings->show();
    screen->optHoles[std::size_t(holes)]->setChecked(true);
    screen->chkColor->setChecked(colour);
    // All four boxes are written, so no name from an earlier start on the same screen lingers.
    for (int i = 1; i <= 4; ++i)
        screen->cboPlayer[std::size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
    screen->lblStart_Click();
}

void GolfScreenTest::key(int k, const QString& text) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(screen->picDecoy, &e);
}

void GolfScreenTest::stroke(int strokes) {
    if (strokes > 0) key(Qt::Key_0 + strokes, QString::number(strokes));
    key(Qt::Key_Return);
}

void GolfScreenTest::holeAll(int strokes) {
    // Copied because the shared hole number moves on during play. The last hole may have no
    // successor, so the loop also stops when the game ends.
    const int hole = G_Golf.Golf_Hole;
    while (G_Game.Game_In_Progress && G_Golf.Golf_Hole == hole)
        stroke(strokes);
}

QString GolfScreenTest::stat(const QString& player, const QString& key) const {
    return statLine(QStringLiteral("Golf"), player, key);
}

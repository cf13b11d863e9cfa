/*
 * Runs the Baseball screen tests without real sound or user input. Set-up installs the recorder
 * and the store hooks, openScreen() fills the player boxes, and key() feeds the screen the digits
 * and Enter that inning() and innings() are built from. What the screen asks for comes back as
 * text: sound events in the recorder, tie-break windows in the answerer's log, cells and totals
 * from their labels.
 */
#include "baseball_ui/baseball_fixture.h"

#include "games/baseball/baseball_shared_state.h"
#include "games/baseball/ui/baseball_digit.h"
#include "games/baseball/ui/frm_baseball_winner.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/achievements_file.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_check.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/sounds_file.h"
#include "store/state_game.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QRadioButton>

namespace {
const char* const kEvents[] = {"Baseball Start", "0 Runs", "5 Runs", "6 Runs", "7 Runs", "8 Runs", "9 Runs", "0 in 7th"};
} // namespace

bool Baseball_Answerer::answerOwn(QWidget& w) {
    auto* b = qobject_cast<frmBaseballWinner*>(&w);
    if (!b) return false;
    QStringList enabled;
    for (int k = 1; k <= 4; ++k)
        if (b->optPlayer[size_t(k)]->isEnabled()) enabled << b->optPlayer[size_t(k)]->text();
    // Logged before any click, so the entry shows who could be picked when the window opened, such
    // as "Winner|Anna,Bob" with Cleo out.
    log << QStringLiteral("Winner|") + enabled.join(QLatin1Char(','));
    b->lblOK_Click(); // nothing picked yet: stays open
    // With winnerPick left at 0 nothing is picked, and the second OK leaves the window open too.
    if (winnerPick >= 1) b->optPlayer_Click(winnerPick);
    b->lblOK_Click();
    return true;
}

void BaseballScreenTest::Recorder::play_sound_bank(const QString& path, bool) {
    events << QFileInfo(path).completeBaseName();
}

void BaseballScreenTest::Adjust_Data_Files() {
    QStringList lines;
    bool inBaseball = false;
    for (const QString& line : readFile(QStringLiteral("Data/Sounds.bak"))) {
        if (line.startsWith(QLatin1Char('['))) inBaseball = line == QLatin1String("[Baseball]");
        // Drops the section's own entries, so that only those added below its header remain.
        if (inBaseball && line.contains(QLatin1Char(':'))) continue;
        lines << line;
        if (line == QLatin1String("[Baseball]"))
            for (const char* e : kEvents) {
                // "0 in 7th" becomes "0in7th.wav", which the recorder logs as "0in7th".
                const QString file = QString::fromLatin1(e).remove(QLatin1Char(' ')) + QStringLiteral(".wav");
                QFile::copy(path(QStringLiteral("Sounds/Start.wav")), path(QStringLiteral("Sounds/") + file));
                lines << QString::fromLatin1(e) + QStringLiteral(": \\Sounds\\") + file + QStringLiteral("X");
            }
    }
    writeFile(QStringLiteral("Data/Sounds.txt"), lines);
}

void BaseballScreenTest::SetUp() {
    GameScreenTest::SetUp();
    File_IO::Set_Sound_Player(&sounds);
    game_screen_fixture::installStoreHooks(Popup_Answer::No);
}

void BaseballScreenTest::TearDown() {
    // Cleared first, because closing a screen with this flag set asks a question even after the
    // game has ended.
    G_Baseball.Baseball_Extra_Innings = false;
    GameScreenTest::TearDown();
    File_IO::Set_Sound_Player(nullptr);
    game_screen_fixture::removeStoreHooks();
}

frmBaseBall& BaseballScreenTest::openScreen(const QStringList& names) {
    loadScreen();
    for (int k = 1; k <= 4; ++k)
        screen->cboPlayer[size_t(k)]->setEditText(k <= names.size() ? names[k - 1] : QString());
    return *screen;
}

void BaseballScreenTest::key(int k, Qt::KeyboardModifiers m) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(screen->picDecoy, &e);
}

void BaseballScreenTest::inning(int runs) {
    // Holds for 0 to 9 only, as the digit key codes are consecutive.
    key(Qt::Key_0 + runs);
    key(Qt::Key_Return);
}

void BaseballScreenTest::innings(std::initializer_list<int> runs) {
    for (int r : runs)
        inning(r);
}

QString BaseballScreenTest::cell(int row, int column) const {
    const QLabel* d = screen->lblScoreP[size_t(row)][size_t(column)];
    return d->isVisible() ? d->text() : QString();
}

QString BaseballScreenTest::total(int row) const {
    return screen->lblScoreP[size_t(row)][10]->text() + screen->lblScoreP[size_t(row)][11]->text();
}

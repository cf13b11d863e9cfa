#include "baseball_ui/baseball_fixture.h"

#include "games/baseball/ui/baseball_digit.h"
#include "games/baseball/ui/frm_baseball_winner.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_new_record.h"
#include "store/players_hooks.h"
#include "store/records_check.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/achievements_file.h"
#include "store/globals.h"
#include "store/players.h"
#include "store/records_file.h"
#include "store/sounds_file.h"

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
    log << QStringLiteral("Winner|") + enabled.join(QLatin1Char(','));
    b->lblOK_Click(); // nothing picked yet: stays open
    if (winnerPick >= 1) b->optPlayer_Click(winnerPick);
    b->lblOK_Click();
    return true;
}

void BaseballScreenTest::Recorder::play_sound_bank(const QString& path, bool) {
    events << QFileInfo(path).completeBaseName();
}

void BaseballScreenTest::SetUp() {
    ProgramFolderTest::SetUp();
    for (const char* name : {"Records", "Settings"}) {
        const QString base = QStringLiteral("Data/") + QLatin1String(name);
        if (readFile(base + QStringLiteral(".txt")).isEmpty())
            writeFile(base + QStringLiteral(".txt"), readFile(base + QStringLiteral(".bak")));
    }
    // Every Baseball event gets a file of its own, named after the event.
    QStringList lines;
    bool inBaseball = false;
    for (const QString& line : readFile(QStringLiteral("Data/Sounds.bak"))) {
        if (line.startsWith(QLatin1Char('['))) inBaseball = line == QLatin1String("[Baseball]");
        if (inBaseball && line.contains(QLatin1Char(':'))) continue;
        lines << line;
        if (line == QLatin1String("[Baseball]"))
            for (const char* e : kEvents) {
                const QString file = QString::fromLatin1(e).remove(QLatin1Char(' ')) + QStringLiteral(".wav");
                QFile::copy(path(QStringLiteral("Sounds/Start.wav")), path(QStringLiteral("Sounds/") + file));
                lines << QString::fromLatin1(e) + QStringLiteral(": \\Sounds\\") + file + QStringLiteral("X");
            }
    }
    writeFile(QStringLiteral("Data/Sounds.txt"), lines);
    File_IO::Load_Sounds();
    File_IO::Load_Records();
    File_IO::Load_Achievement_List();
    File_IO::Reset_Declined_Profiles();
    File_IO::Set_Sound_Player(&sounds);
    game_screen_fixture::installStoreHooks(Popup_Answer::No);
    G.Mute_Sounds = false;
    File_IO::Unlocked_Popup_Hook() = [this] {
        awards << QStringLiteral("%1:%2").arg(G.Achievement_Player).arg(G.Achievement_Id);
        File_IO::Update_Achievements(G.Achievement_Player, G.Achievement_Id);
    };
}

void BaseballScreenTest::TearDown() {
    if (screen) {
        G.Game_In_Progress = false;
        G.Baseball_Extra_Innings = false;
        screen->Unload();
    }
    settle();
    delete screen.data();
    File_IO::Set_Sound_Player(nullptr);
    game_screen_fixture::removeStoreHooks();
    File_IO::Unlocked_Popup_Hook() = nullptr;
    ProgramFolderTest::TearDown();
}

void BaseballScreenTest::givePlayer(const QString& name) {
    writeFile(QStringLiteral("Players/") + name + QStringLiteral(".info"), {QStringLiteral("P_Name: ") + name});
    writeFile(QStringLiteral("Players/") + name + QStringLiteral(".stats"),
              readFile(QStringLiteral("Players/PlayerStats.bak")));
    writeFile(QStringLiteral("Players/") + name + QStringLiteral(".Achievements"),
              readFile(QStringLiteral("Players/BlankAchievements.txt")));
    QStringList list = readFile(QStringLiteral("Players/Players.lst"));
    if (!list.contains(name)) list << name;
    writeFile(QStringLiteral("Players/Players.lst"), list);
}

frmBaseBall& BaseballScreenTest::openScreen(const QStringList& names) {
    screen = new frmBaseBall();
    G.Current_Form = screen;
    screen->Load();
    screen->show();
    for (int k = 1; k <= 4; ++k)
        screen->cboPlayer[size_t(k)]->setEditText(k <= names.size() ? names[k - 1] : QString());
    return *screen;
}

void BaseballScreenTest::start() {
    screen->lblStart_Click();
}

void BaseballScreenTest::key(int k, Qt::KeyboardModifiers m) {
    QKeyEvent e(QEvent::KeyPress, k, m);
    QApplication::sendEvent(screen->picDecoy, &e);
}

void BaseballScreenTest::inning(int runs) {
    key(Qt::Key_0 + runs);
    key(Qt::Key_Return);
}

void BaseballScreenTest::innings(std::initializer_list<int> runs) {
    for (int r : runs)
        inning(r);
}

void BaseballScreenTest::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString BaseballScreenTest::stat(const QString& player, const QString& key) const {
    for (const QString& line : readFile(QStringLiteral("Players/") + player + QStringLiteral(".stats"))) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() >= 4 && f[0] == QLatin1String("Baseball") && f[1] == key) return f[3];
    }
    return QStringLiteral("?");
}

bool BaseballScreenTest::unlocked(const QString& player, int number) const {
    const QString prefix = QStringLiteral("%1: ").arg(number, 2, 10, QLatin1Char('0'));
    for (const QString& l : readFile(QStringLiteral("Players/") + player + QStringLiteral(".Achievements")))
        if (l.startsWith(prefix)) return l.endsWith(QLatin1String("True"));
    return false;
}

QString BaseballScreenTest::cell(int row, int column) const {
    const QLabel* d = screen->lblScoreP[size_t(row)][size_t(column)];
    return d->isVisible() ? d->text() : QString();
}

QString BaseballScreenTest::total(int row) const {
    return screen->lblScoreP[size_t(row)][10]->text() + screen->lblScoreP[size_t(row)][11]->text();
}

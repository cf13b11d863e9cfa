#include "killer_ui/killer_fixture.h"

#include "board/ui/game_shell.h"
#include "platform/ui/modal.h"
#include "store/achievements_file.h"
#include "store/globals.h"
#include "store/players.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/sounds_file.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>

#include <cmath>

namespace {
// A modal window that no script answers fails the running test instead of blocking.
class ModalFailureEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        platform::ui::setModalFailureHook([](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
};
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ModalFailureEnvironment);

// Place of each number on the board, clockwise from the top.
constexpr int kOrder[20] = {1, 18, 4, 13, 6, 10, 15, 2, 17, 3, 19, 7, 16, 8, 11, 14, 9, 12, 5, 20};
} // namespace

void KillerScreenTest::SetUp() {
    ProgramFolderTest::SetUp();
    // What the template merge does at start-up.
    for (const char* name : {"Sounds", "Records", "Settings"}) {
        const QString base = QStringLiteral("Data/") + QLatin1String(name);
        if (readFile(base + QStringLiteral(".txt")).isEmpty())
            writeFile(base + QStringLiteral(".txt"), readFile(base + QStringLiteral(".bak")));
    }
    File_IO::Load_Sounds();
    File_IO::Load_Records();
    File_IO::Load_Achievement_List();
    File_IO::Reset_Declined_Profiles();
    G.Mute_Sounds = false;
    G.Color_Background = 0x442A1F;
    G.Color_Text = 0xFFFFFF;
    File_IO::Unlocked_Popup_Hook() = [this] {
        awards << QStringLiteral("%1:%2").arg(G.Achievement_Player).arg(G.Achievement_Id);
        File_IO::Update_Achievements(G.Achievement_Player, G.Achievement_Id);
    };
    finisher.setInterval(1);
    QObject::connect(&finisher, &QTimer::timeout, [this] {
        if (G.Sound_Playing && sound->isPlaying()) sound->finish();
    });
    finisher.start();
}

void KillerScreenTest::TearDown() {
    finisher.stop();
    if (screen) {
        G.Game_In_Progress = false;
        screen->Unload();
    }
    settle();
    delete screen.data();
    File_IO::Unlocked_Popup_Hook() = nullptr;
    ProgramFolderTest::TearDown();
}

void KillerScreenTest::givePlayer(const QString& name) {
    writeFile(QStringLiteral("Players/") + name + QStringLiteral(".info"), {QStringLiteral("P_Name: ") + name});
    writeFile(QStringLiteral("Players/") + name + QStringLiteral(".stats"), readFile(QStringLiteral("Players/PlayerStats.bak")));
    writeFile(QStringLiteral("Players/") + name + QStringLiteral(".Achievements"),
              readFile(QStringLiteral("Players/BlankAchievements.txt")));
    QStringList list = readFile(QStringLiteral("Players/Players.lst"));
    if (!list.contains(name)) list << name;
    writeFile(QStringLiteral("Players/Players.lst"), list);
}

frmKiller& KillerScreenTest::openScreen(const QStringList& names, const QStringList& numbers) {
    screen = new frmKiller();
    G.Current_Form = screen;
    screen->Load();
    screen->show();
    for (int i = 1; i <= 12; ++i) {
        screen->cboPlayer[size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
        screen->txtKillNumber[size_t(i)]->setText(i <= numbers.size() ? numbers[i - 1] : QString());
    }
    return *screen;
}

void KillerScreenTest::start() { screen->lblStart_Click(); }

std::pair<float, float> KillerScreenTest::boardPoint(const QString& mark) {
    const double c = 7200;
    if (mark == QLatin1String("DB")) return {float(c), float(c)};
    if (mark == QLatin1String("SB")) return {float(c), float(c - 600)};
    if (mark == QLatin1String("Miss")) return {float(c), float(c - 6500)};
    const QChar ring = mark.at(0);
    const int number = mark.mid(1).toInt();
    int place = 20;
    for (int k = 0; k < 20; ++k)
        if (kOrder[k] == number) place = k + 1;
    const double angle = place * 18.0 * M_PI / 180.0;
    const double r = ring == QLatin1Char('T') ? 2980 : ring == QLatin1Char('D') ? 5040 : 1800;
    return {float(c + r * std::sin(angle)), float(c - r * std::cos(angle))};
}

void KillerScreenTest::throwDart(const QString& mark) {
    const auto [x, y] = boardPoint(mark);
    screen->imgDartBoard_MouseMove(0, 0, x, y);
    screen->imgDartBoard_MouseDown(1, 0, x, y);
    screen->imgDartBoard_Click();
}

void KillerScreenTest::throwDarts(const QStringList& marks) {
    for (const QString& m : marks) throwDart(m);
}

void KillerScreenTest::rightClickBoard() {
    screen->imgDartBoard_MouseDown(2, 0, 100, 100);
    screen->imgDartBoard_Click();
}

void KillerScreenTest::endTurn() { screen->cmdNext->click(); }

void KillerScreenTest::key(int k, QWidget* target) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(target ? target : static_cast<QWidget*>(screen->picDecoy), &e);
}

void KillerScreenTest::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

QString KillerScreenTest::stat(const QString& player, const QString& key) const {
    for (const QString& line : readFile(QStringLiteral("Players/") + player + QStringLiteral(".stats"))) {
        const QStringList f = line.split(QLatin1Char('|'));
        if (f.size() >= 4 && f[0] == QLatin1String("Killer") && f[1] == key) return f[3];
    }
    return QStringLiteral("?");
}

bool KillerScreenTest::unlocked(const QString& player, int number) const {
    const QString prefix = QStringLiteral("%1: ").arg(number, 2, 10, QLatin1Char('0'));
    for (const QString& l : readFile(QStringLiteral("Players/") + player + QStringLiteral(".Achievements")))
        if (l.startsWith(prefix)) return l.endsWith(QLatin1String("True"));
    return false;
}

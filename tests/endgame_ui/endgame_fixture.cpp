/*
 * Sets up everything an end-of-game test relies on: the program folder with its sound table, known
 * settings in G, an empty result table and a picture show that is only noted down. Tests then fill
 * the table, add player files and send keys. The finisher timer ends playing sounds, so that code
 * waiting for one can go on; it runs only after finishWaitedSounds(true).
 */
#include "endgame_ui/endgame_fixture.h"

#include "platform/ui/modal.h"
#include "shell/game_over_table.h"
#include "store/sounds_file.h"

#include <QDir>
#include <QFile>

namespace {
// A modal window that no script answers fails the running test instead of blocking or aborting.
class ModalFailureEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        platform::ui::setModalFailureHook(
            [](const QString& message) { ADD_FAILURE() << message.toStdString(); });
    }
};
// Initialising this constant registers the environment before the tests run; GoogleTest owns and
// deletes it.
const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new ModalFailureEnvironment);
} // namespace

void EndgameTest::SetUp() {
    ProgramFolderTest::SetUp();
    Endgame::Table() = {};
    // The shipped sound table, as the first start lays it out.
    ASSERT_TRUE(
        QFile::copy(path(QStringLiteral("Data/Sounds.bak")), path(QStringLiteral("Data/Sounds.txt"))));
    File_IO::Load_Sounds();
    ASSERT_TRUE(G.Sound_Files[9][3].endsWith(QLatin1String("GameOver.wavX")));
    G.Mute_Sounds = false;
    G.Play_Victory_Song = true;
    G.Color_Background = 0x442A1F;
    G.Color_Text = 0xFFFFFF;
    Endgame::Reset_Services();
    Endgame::Services services;
    // The lambda holds this fixture, so TearDown has to reset the services before the fixture goes
    // away.
    services.showPictureShow = [this] { pictureShows << QStringLiteral("shown"); };
    Endgame::Set_Services(services);
    finisher.setInterval(1);
    QObject::connect(&finisher, &QTimer::timeout, [this] {
        if (G.Sound_Playing && sound->isPlaying()) sound->finish();
    });
}

// The timer stops first so that it ends no sound while settle() runs events; the services stay
// until those events are done.
void EndgameTest::TearDown() {
    finisher.stop();
    settle();
    Endgame::Reset_Services();
    ProgramFolderTest::TearDown();
}

void EndgameTest::fillTable(const QStringList& names, int winner, const QString& caption) {
    Endgame::Table().Count = int(names.size());
    Endgame::Table().Winner = winner;
    Endgame::Table().Stat_Caption = caption;
    // Names start at 0 in the list but at 1 in the table. Averages differ by row, 21 for row 1 and
    // 22 for row 2, so mixed-up rows show.
    for (int r = 1; r <= int(names.size()) && r < 16; ++r) {
        Endgame::Table().Names[size_t(r)] = names[r - 1];
        Endgame::Table().Wins[size_t(r)] = r == winner ? 1 : 0;
        Endgame::Table().Losses[size_t(r)] = r == winner ? 0 : 1;
        Endgame::Table().Average[size_t(r)] = 20.0 + r;
        Endgame::Table().Stats_On[size_t(r)] = QStringLiteral("on");
    }
}

QString EndgameTest::giveSong(const QString& player) {
    const QString song = path(QStringLiteral("Sounds/") + player + QStringLiteral("Song.mp3"));
    QFile f(song);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    writeFile(QStringLiteral("Players/") + player + QStringLiteral(".info"),
              {QStringLiteral("Name: ") + player, QStringLiteral("Song: ") + song});
    return song;
}

void EndgameTest::giveAchievementsFile(const QString& player) {
    writeFile(QStringLiteral("Players/") + player + QStringLiteral(".Achievements"),
              readFile(QStringLiteral("Players/BlankAchievements.txt")));
}

void EndgameTest::finishWaitedSounds(bool on) {
    if (on)
        finisher.start();
    else
        finisher.stop();
}

void EndgameTest::key(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void EndgameTest::settle() {
    // Deferred deletions are sent explicitly because processEvents() alone does not carry them
    // out.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

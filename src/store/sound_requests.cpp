#include "store/sound_requests.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "platform/sound.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/settings_values.h"
#include "store/sounds_file.h"
#include "store/state_sounds.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace File_IO {
namespace {

using namespace store::values;

// The row of "Dart" among the program's own sounds.
constexpr std::size_t kDartRow = 1;

Sound_Player*& installedPlayer() {
    static Sound_Player* p = nullptr;
    return p;
}

bool isWav(const QString& path) {
    return path.right(4).toLower() == QLatin1String(".wav");
}

// Stored paths may use "\" and a different letter case than the file on disk.
QString resolved(const QString& path) {
    return platform::resolvePath(path);
}

// Score events of '01 are grouped: 120 and more, 100 and more, 50 and more, and exactly 0.
QString groupPoints(const QString& name) {
    if (!name.contains(QLatin1String("Points"))) return name;
    const double points = Leading_Number(name);
    if (points >= 120) return QStringLiteral("120 Points");
    if (points >= 100) return QStringLiteral("100 Points");
    if (points >= 50) return QStringLiteral("50 Points");
    if (points == 0) return QStringLiteral("0 Points");
    return name;
}

void playRequest(const QString& section, const QString& event, bool wait) {
    platform::Sound& out = platform::sound();
    if (event == QLatin1String("Dart")) {
        // The dart sound goes straight to its row of "Other", whatever section was named, and
        // never waits.
        if (G_Sounds.Mute_Sounds) return;
        if (std::size_t(store::kOtherSlot) >= G_Sounds.Sound_Files.size()) return;
        const QString& entry = G_Sounds.Sound_Files[std::size_t(store::kOtherSlot)][kDartRow];
        if (!entry.endsWith(QLatin1Char('X'))) return;
        const QString path = entry.chopped(1);
        if (isWav(path))
            out.playWav(resolved(path));
        else
            Current_Sound_Player().play_sound_bank(path, false);
        return;
    }
    QString name = groupPoints(Trim_Blanks(event));
    if (name == QLatin1String("1 Shots")) name = QStringLiteral("Hole in 1");
    const int slot = Sound_Slot(section);
    if (slot < 0 || std::size_t(slot) >= G_Sounds.Sound_Files.size()) return;
    const QString path =
        Find_Sound_File(G_Sounds.Sound_Events[size_t(slot)], G_Sounds.Sound_Files[size_t(slot)], name);
    if (path.isEmpty()) return;
    if (isWav(path) && !wait) {
        if (G_Sounds.Mute_Sounds) return;
        out.playWav(resolved(path));
        return;
    }
    out.stopWav();
    Current_Sound_Player().play_sound_bank(path, wait);
}

} // namespace

void Play_Sound(const QString& section, const QString& event, bool wait) {
    try {
        playRequest(section, event, wait);
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Play_Sound in File_IO"), e);
    }
}

Sound_Player& Current_Sound_Player() {
    static Default_Sound_Player builtIn;
    Sound_Player* p = installedPlayer();
    return p ? *p : builtIn;
}

void Set_Sound_Player(Sound_Player* player) {
    installedPlayer() = player;
}

void Default_Sound_Player::play_sound_bank(const QString& path, bool wait) {
    G_Sounds.Sound_Playing = false;
    if (G_Sounds.Mute_Sounds) return;
    const QString file = resolved(path);
    if (!File_Exists(file)) return;
    if (wait) G_Sounds.Sound_Playing = true;
    const bool started = platform::sound().play(file, [] { G_Sounds.Sound_Playing = false; });
    if (!started || !wait) {
        G_Sounds.Sound_Playing = false;
        return;
    }
    // Wait until the play has ended (its finished callback, or anyone else clearing the flag) or
    // the limit has passed; window events keep running meanwhile.
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!G_Sounds.Sound_Playing || clock.elapsed() > waitLimitMs) loop.quit();
    });
    poll.start();
    if (G_Sounds.Sound_Playing) loop.exec();
    G_Sounds.Sound_Playing = false;
}

} // namespace File_IO

#include "shell/ui/frm_music.h"

#include "shell/endgame_services.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"

#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/sound.h"
#include "platform/text_file.h"
#include "platform/ui/steps.h"
#include "shell/ui/popups.h"
#include "store/file_io_basics.h"
#include "store/player_files.h"
#include "store/safe_names.h"

#include <QFileInfo>

#include <exception>

using platform::SoundChannel;

namespace {

QPointer<frmMusic>& theWindow() {
    static QPointer<frmMusic> w;
    return w;
}

// Runs a step of the window and turns any error into its number and text.
template <class Fn>
bool trapped(Fn&& fn, long& number, QString& description) {
    try {
        fn();
        return true;
    } catch (const AppError& e) {
        number = e.number;
        description = e.description;
    } catch (const std::exception& e) {
        number = 0;
        description = QString::fromLocal8Bit(e.what());
    }
    return false;
}

} // namespace

frmMusic::frmMusic() : Form(nullptr, Qt::Tool) {
    setObjectName(QStringLiteral("frmMusic"));
    setWindowTitle(QStringLiteral("Music"));
    KeyPreview = false;
    // Never shown: it only carries the two players.
    setAttribute(Qt::WA_DontShowOnScreen);
}

frmMusic::~frmMusic() = default;

frmMusic& frmMusic::Get() {
    QPointer<frmMusic>& w = theWindow();
    if (!w || w->isUnloaded()) w = new frmMusic();
    return *w;
}

frmMusic* frmMusic::Loaded() {
    frmMusic* w = theWindow().data();
    return w && !w->isUnloaded() ? w : nullptr;
}

void frmMusic::MMControl1_Close() { platform::sound().stop(SoundChannel::Main); }

void frmMusic::mmcUnlocked_Close() { platform::sound().stop(SoundChannel::Second); }

void frmMusic::Close_Main_Player() {
    if (frmMusic* w = Loaded()) w->MMControl1_Close();
    else platform::sound().stop(SoundChannel::Main);
}

void frmMusic::MMControl1_Done() {
    MMControl1_Close();
    G_Sounds.Sound_Playing = false;
}

bool frmMusic::startMain(const QString& file) {
    MMControl1_Close();
    if (!platform::ui::Run_Steps(*this, {[] { platform::doEvents(); }})) return false;
    // The player's end arrives later, as an event of its own, when the window may be gone.
    QPointer<frmMusic> self(this);
    return platform::sound().play(
        file,
        [self] {
            if (self) self->MMControl1_Done();
            else G_Sounds.Sound_Playing = false;
        },
        SoundChannel::Main);
}

void frmMusic::play_sound_bank(const QString& path, bool wait) {
    long number = 0;
    QString description;
    QPointer<frmMusic> self(this);
    const bool ok = trapped(
        [&] {
            G_Sounds.Sound_Playing = false;
            if (G_Sounds.Mute_Sounds) return;
            if (!File_IO::File_Exists(path)) return;
            if (wait) G_Sounds.Sound_Playing = true;
            // A file that cannot be played (unreadable, not a sound) ends like a play of no length.
            if (!startMain(platform::resolvePath(path))) {
                G_Sounds.Sound_Playing = false;
                return;
            }
            if (!wait) return;
            const double started = platform::secondsSinceMidnight();
            while (G_Sounds.Sound_Playing) {
                platform::doEvents();
                if (!self) break;  // unloaded by shut-down meanwhile: nothing of the window is touched
                platform::sleepMs(10);
                const double t = platform::secondsSinceMidnight();
                if (t - started > kWaitLimitSeconds || t < started) break;
            }
            G_Sounds.Sound_Playing = false;
        },
        number, description);
    if (ok) return;
    const QString text =
        Menus::Format_Error_Text(QStringLiteral("play_sound_bank in frmMusic"), number, description);
    G_Sounds.Sound_Playing = false;
    try {
        platform::sound().stop(SoundChannel::Main);
    } catch (...) {
    }
    // A popup's own chime that fails stays silent, like a missing one.
    if (Menus::Popup_Sound_Starting()) return;
    G_Popup.Message_Text = text;
    Menus::Message_Popup(text, QStringLiteral("Error"), Message_Kind::OK, QStringLiteral("Red"), 12);
}

void frmMusic::play_winning_song(const QString& playerName) {
    long number = 0;
    QString description;
    const bool ok = trapped(
        [&] {
            if (G_Sounds.Mute_Sounds) return;
            QString song;
            // The name becomes part of a path: a name that could leave the Players folder has no
            // profile.
            if (const auto profile = store::Safe_Program_File(QStringLiteral("Players"), playerName,
                                                              QStringLiteral(".info"));
                profile && File_IO::File_Exists(*profile)) {
                const auto lines = platform::readTextLines(*profile);
                if (!lines)
                    throw AppError(53, QStringLiteral("play_winning_song"),
                                   QStringLiteral("Could not read ") + QFileInfo(*profile).fileName());
                for (const QString& line : *lines) File_IO::Read_Key_Value(line, QStringLiteral("Song"), song);
                song = store::Profile_Path_File(song);
            }
            if (!File_IO::File_Exists(song)) return;
            startMain(platform::resolvePath(song));
        },
        number, description);
    if (ok) return;
    const QString text =
        Menus::Format_Error_Text(QStringLiteral("play_winning_song in frmMusic"), number, description);
    try {
        platform::sound().stop(SoundChannel::Main);
    } catch (...) {
    }
    G_Popup.Message_Text = text;
    Menus::Message_Popup(text, QStringLiteral("Error"), Message_Kind::OK, QStringLiteral("Red"), 12);
}

void frmMusic::play_unlocked(const QString& path) {
    long number = 0;
    QString description;
    const bool ok = trapped(
        [&] {
            if (G_Sounds.Mute_Sounds) return;
            if (!File_IO::File_Exists(path)) return;
            mmcUnlocked_Close();
            platform::sound().play(platform::resolvePath(path), {}, SoundChannel::Second);
        },
        number, description);
    if (ok) return;
    try {
        mmcUnlocked_Close();
    } catch (...) {
    }
    Menus::Error_Popup(QStringLiteral("play_unlocked in frmMusic"), number, description);
}

namespace {
// The sound requests reach the window through here, so a window loaded afresh (after an unload)
// still serves them.
class Window_Sound_Player : public File_IO::Sound_Player {
public:
    void play_sound_bank(const QString& path, bool wait) override { frmMusic::Get().play_sound_bank(path, wait); }
};
} // namespace

void Install_Sound_Player() {
    static Window_Sound_Player forwarder;
    File_IO::Set_Sound_Player(&forwarder);  // popup sounds go through it as well
    // The end-of-game screens and the achievement popup play their songs and fanfare here too.
    Endgame::Services services;
    services.playWinningSong = [](const QString& player) { frmMusic::Get().play_winning_song(player); };
    services.stopMainPlayer = [] { frmMusic::Close_Main_Player(); };
    services.playUnlocked = [](const QString& path) { frmMusic::Get().play_unlocked(path); };
    Endgame::Set_Services(services);
}

#include "moc_frm_music.cpp"

// Vantorel: the application font and pointer, the shell and the start screen.
#include "competitions/ui/frm_ladder.h"
#include "computer/ui/computer_screens.h"
#include "game_list/game_list.h"
#include "game_list/ui/game_screens.h"
#include "online/ui/online_install.h"
#include "platform/address_space.h"
#include "platform/helper_threads.h"
#include "platform/open_file_limit.h"
#include "platform/picture_file.h"
#include "platform/program_folder.h"
#include "platform/program_lock.h"
#include "platform/resource_shortage.h"
#include "platform/startup_stamp.h"
#include "platform/text_file.h"
#include "platform/ui/app_look.h"
#include "platform/ui/display_fit.h"
#include "platform/ui/display_style.h"
#include "platform/ui/painting_threads.h"
#include "platform/ui/twips.h"
#include "players/ui/frm_load_game.h"
#include "players/ui/frm_setup_player.h"
#include "players/ui/frm_stats.h"
#include "settings/ui/admin_screens.h"
#include "settings/ui/frm_image_setup.h"
#include "settings/ui/frm_setup_sound.h"
#include "shell/ui/frm_music.h"
#include "shell/ui/frm_start.h"
#include "shell/ui/frm_unlocked.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "shell/ui/store_hooks.h"
#include "shell/ui/test_probe.h"
#include "store/merge.h"
#include "store/state_buttons.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <future>
#include <new>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// A second start on a program folder that a running copy holds: it says so and touches nothing.
void Say_Already_Running() {
    const QString title = QStringLiteral("Already Running");
    const QString body = QStringLiteral("Vantorel is already running.\r\n\r\n"
                                        "Only one copy of Vantorel can run\r\nfrom its folder at a time.");
    QString line = body;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "Vantorel: %s\n%s\n", qUtf8Printable(title), qUtf8Printable(line));
    std::fflush(stderr);
    G_Buttons.Button_Hover_Color = QStringLiteral("&HC0FFC0");
    G_Buttons.Button_Color = QStringLiteral("&HF5F5F5");
    G_Buttons.Danger_Hover_Color = QStringLiteral("&H7878FF");
    platform::ui::setButtonColors(G_Buttons.Button_Color, G_Buttons.Button_Hover_Color, G_Buttons.Danger_Hover_Color);
    Menus::Message_Popup(body, title, Message_Kind::OK, QStringLiteral("Blue"), 14);
}

// A start under a limit of open files too low for the program: it says so and stops at once, before
// anything would run out of them part-way.
void Say_Too_Few_Open_Files(long limit) {
    const QString title = QStringLiteral("Too Few Open Files");
    const QString body =
        QStringLiteral("Vantorel can't start: the system lets it open\r\n"
                       "only %1 files at a time, and it needs %2.\r\n\r\n"
                       "Raise the limit of open files (ulimit -n)\r\nand start Vantorel again.")
            .arg(limit)
            .arg(platform::kOpenFilesNeeded);
    QString line = body;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "Vantorel: %s\n%s\n", qUtf8Printable(title), qUtf8Printable(line));
    std::fflush(stderr);
    G_Buttons.Button_Hover_Color = QStringLiteral("&HC0FFC0");
    G_Buttons.Button_Color = QStringLiteral("&HF5F5F5");
    G_Buttons.Danger_Hover_Color = QStringLiteral("&H7878FF");
    platform::ui::setButtonColors(G_Buttons.Button_Color, G_Buttons.Button_Hover_Color, G_Buttons.Danger_Hover_Color);
    Menus::Message_Popup(body, title, Message_Kind::OK, QStringLiteral("Red"), 14);
}

// Memory or a thread that could not be had where nothing caught it: what ran out is told, on the
// standard error and in a red popup (when even that cannot be had, on the standard error alone).
void Say_Shortage(const platform::Shortage& shortage, bool going_on) {
    const QString& title = shortage.title;
    const QString body = shortage.description + QStringLiteral(".\r\n\r\n") +
                         (going_on ? QStringLiteral("What Vantorel was doing was not finished.\r\n"
                                                    "Close other programs, or raise the limit,\r\n"
                                                    "and try again.")
                                   : QStringLiteral("Vantorel can't go on. Close other programs,\r\n"
                                                    "or raise the limit, and start Vantorel again."));
    QString line = body;
    line.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    std::fprintf(stderr, "Vantorel: %s\n%s\n", qUtf8Printable(title), qUtf8Printable(line));
    std::fflush(stderr);
    try {
        Menus::Message_Popup(body, title, Message_Kind::OK, QStringLiteral("Red"), 14);
    } catch (const std::exception&) {
    }
}

// The program's application: memory or a thread that could not be had in the handling of an event
// ends that event's work with a message instead of the program. Any other exception goes on as it
// would.
class Program_Application : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            const std::optional<platform::Shortage> shortage = platform::shortageOf(e);
            if (!shortage) throw;
            // Told once the event is done with, one message for a run of them.
            if (!shortageToTell_) {
                shortageToTell_ = shortage;
                QTimer::singleShot(0, this, [this] {
                    const platform::Shortage told = *shortageToTell_;
                    Say_Shortage(told, true);
                    shortageToTell_.reset();
                });
            }
            return false;
        }
    }

  private:
    std::optional<platform::Shortage> shortageToTell_;
};

int Run_With_Application(const platform::Program_Lock& folderLock, long openFiles,
                         std::future<void>& fontConfiguration,
                         std::future<std::vector<platform::Folder_Use>>& cleanUp);

} // namespace

int main(int argc, char** argv) {
    // Before any thread: under a short limit of memory, threads that take less of it; and where
    // memory or a thread that cannot be had still ends the program, what ran out is told.
    platform::fitThreadsToAddressSpace();
    platform::tellShortageAtTerminate();
    // Where the system allows, the program may open as many files as it needs; whether it can is
    // told once the display is there.
    const long openFiles = platform::raiseOpenFileLimit();
    // The session bus's own thread is started first, before any helper of ours: under a limit of
    // tasks, helpers that took the last ones would leave it none, and the first connection to the bus
    // (made for the accessibility layer at the first label) would then wait for that thread for
    // ever. Our helpers do without a thread; it cannot. Dropping a connection that was never made
    // starts that thread and does nothing else.
    QDBusConnection::disconnectFromBus(QString());
    // The Games menu's entries, before anything reads the shared state sized to them.
    game_list::Install();
    // One running copy per program folder, held until the program ends; nothing in the folder is
    // read or written before it is ours. A folder that cannot be locked (a file system without
    // such locks) does not stop the program.
    const platform::Program_Lock folderLock = platform::Program_Lock::Take(
        QFile::encodeName(platform::appPath()).toStdString(), platform::programLockWait());
    // A copy stopped in mid-save leaves its temporary file behind; with the folder ours, no other
    // writer's is there, and the leftovers go: those of each sub-folder that no other install uses
    // through a link, each then held in use until the program ends. On a helper thread while the
    // application connects to the display; nothing is written before it is done (see below). The
    // players' files are only read meanwhile, and never a name the clean-up takes.
    std::future<std::vector<platform::Folder_Use>> cleanUp;
    if (folderLock.state() == platform::Program_Lock::State::Held)
        cleanUp = platform::runBeside([folder = platform::appPath()] {
            return platform::removeLeftoversAtStart(
                folder, {QStringLiteral("Data"), QStringLiteral("Players"), QStringLiteral("Saves"),
                         QStringLiteral("Avatars")});
        });
    // The font configuration (a hundred small XML files) is read on a helper thread while the
    // application connects to the display; the program first asks for a font after that.
    std::future<void> fontConfiguration = platform::runBeside([] { FcInit(); });
    Program_Application app(argc, argv);
    // The helpers Qt paints with are started now, while the system still starts threads, and kept:
    // a helper it refused later would leave a painting waiting for ever.
    platform::ui::keepPaintingThreads();
    // The players' files are looked at on helper threads while the application sets itself up; the
    // start-up merge then finds that done. They start once the application has its own threads (the
    // one that reads the display's events above all): under a limit of tasks, helpers started
    // before would leave it none, and no window would ever be drawn.
    if (folderLock.state() != platform::Program_Lock::State::Busy && openFiles >= platform::kOpenFilesNeeded) {
        try {
            File_IO::Start_Checking_Player_Files();
        } catch (const std::system_error&) {
            // No thread to spare: the start-up merge checks the files itself.
        } catch (const std::bad_alloc&) {
        }
    }
    try {
        return Run_With_Application(folderLock, openFiles, fontConfiguration, cleanUp);
    } catch (const std::exception& e) {
        // Memory or a thread that could not be had, where nothing else caught it.
        const std::optional<platform::Shortage> shortage = platform::shortageOf(e);
        if (!shortage) throw;
        Say_Shortage(*shortage, false);
        return 1;
    }
}

namespace {

int Run_With_Application(const platform::Program_Lock& folderLock, long openFiles,
                         std::future<void>& fontConfiguration,
                         std::future<std::vector<platform::Folder_Use>>& cleanUp) {
    // The clean-up is done before anything reads a data file to write it back, a save or the
    // start-up merge writes a temporary file, or the window is made.
    const std::vector<platform::Folder_Use> folderUses =
        cleanUp.valid() ? cleanUp.get() : std::vector<platform::Folder_Use>();
    QApplication::setApplicationName(QStringLiteral("Vantorel"));
    // The layout is drawn at the size of the display it is shown on; the start screen's picture,
    // read from here on, is made at that size.
    platform::ui::fitToDisplay();
    platform::ui::applyDisplayStyle();
    if (folderLock.state() == platform::Program_Lock::State::Busy) {
        fontConfiguration.get();
        platform::ui::applyApplicationFont();
        Say_Already_Running();
        return 1;
    }
    if (openFiles < platform::kOpenFilesNeeded) {
        fontConfiguration.get();
        platform::ui::applyApplicationFont();
        Say_Too_Few_Open_Files(openFiles);
        return 1;
    }
    // The accessibility layer connects to the session bus when the first label appears; the
    // connection (where there is no bus, a search for one) is made on a helper thread meanwhile.
    std::future<void> sessionBus = platform::runBeside([] { QDBusConnection::sessionBus(); });
    // The start screen's picture is the largest to decode; it is read while the program sets up.
    frmStart::Begin_Background_Decode();
    QApplication::setQuitOnLastWindowClosed(false);
    fontConfiguration.get();
    platform::ui::applyApplicationFont();

    Install_Sound_Player();
    Menus::Install_Main_Screen();
    Menus::Install_Standard_Screens();
    Install_Unlocked_Popup();
    Install_Store_Hooks();
    // The screens the menus open, each registered by its own part of the program.
    game_list::Register_Screens();
    Register_Load_Game();
    CPU_Player::Install_Computer_Screens();
    Install_Player_Screens();
    Install_View_Screens();
    Install_Ladder_Screen();
    Install_Image_Set_Screen();
    Menus::Install_Admin_Screens();
    Settings_Screen_UI::Install_Settings_Screen();
    Online::Install_Online_Update();
    Menus::Track_Loaded_Windows();
    Menus::Install_Test_Probe();

    QPointer<frmStart> start(new frmStart());
    // Every window of the program shows the program's icon. It is read and put on the windows once
    // the first picture is on the display: handing a large icon to each new window is a few
    // milliseconds of the start, and the windows shown by then take it as it comes.
    platform::afterFirstPaint([] {
        const QImage picture =
            platform::readPicture(platform::programPath(QStringLiteral("Images/Icon.png")));
        QApplication::setWindowIcon(QIcon(QPixmap::fromImage(picture.isNull() ? frmStart::Draw_Icon(64) : picture)));
    });
    Menus::Set_Start_Screen(start);
    int code = 0;
    if (start->Form_Load() && start && !Menus::Program_Ended()) {
        start->show();
        start->raise();
        start->activateWindow();
        code = QApplication::exec();
    }
    // Windows closed by the shut-down are deleted before the application goes.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    delete start.data();
    return code;
}

} // namespace

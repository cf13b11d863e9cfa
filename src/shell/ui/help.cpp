#include "shell/ui/help.h"

#include "platform/text_file.h"
#include "shell/endgame_services.h"
#include "store/state_game.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_credits.h"
#include "shell/ui/frm_picture_show.h"
#include "shell/ui/frm_welcome.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/popups.h"
#include "shell/ui/screens.h"
#include "store/games.h"

#include <QDesktopServices>
#include <QDir>
#include <QWidget>

#include <exception>

#include <unistd.h>

namespace Menus {

namespace {

HelpOpener& opener() {
    static HelpOpener o;
    return o;
}

struct Page {
    const char* window;
    const char* page;
};

// The windows that are no entry of the game list (each entry names its own page). Window names
// compare exactly (letter case included).
constexpr Page kPages[] = {
    {"frmStart", "Help/Help_QuickStart.htm"},
    {"frmLadder", "Help/Help_Ladder.htm"},
    {"frmSetupPlayer", "Help/Help_SetupPlayer.htm"},
    {"frmCPU", "Help/Help_Computer.htm"},
    {"frmSetupSound", "Help/Help_SetupSound.htm"},
    {"frmImageSetup", "Help/Help_Images.htm"},
    {"frmAdmin", "Help/Help_Admin.htm"},
    {"frmStats", "Help/Help_Stats.htm"},
    {"frmRecords", "Help/Help_Records.htm"},
    {"frmAchievements", "Help/Help_Achievements.htm"},
    {"frmAbout", "Help/Help_About.htm"},
};

} // namespace

QString Help_Page(const QString& windowName) {
    for (const Page& p : kPages)
        if (windowName == QLatin1String(p.window)) return QString::fromLatin1(p.page);
    if (const store::Game_Descriptor* game = store::Game_Of_Form(windowName))
        return QString::fromUtf8(game->help_page);
    return {};
}

HelpOpener setHelpOpener(HelpOpener o) {
    HelpOpener old = std::move(opener());
    opener() = std::move(o);
    return old;
}

void Show_Help(QWidget* form) {
    try {
        if (!form) return;
        const QString page = Help_Page(form->objectName());
        if (page.isEmpty()) return;
        // Page names match case-insensitively, like every file of the program folder.
        const QString file = platform::programPath(page);
        // A missing page is passed over, as the browser would; so is one that is no regular file of a
        // page's size (a FIFO would hold the browser up, a device never end), checked as every file
        // the program reads is.
        const int pageFile = platform::openDataFile(file, platform::kMaxDataFileBytes);
        if (pageFile < 0) return;
        ::close(pageFile);
        // While the message about a page that did not open is up, a second request (a click that
        // reaches the menu twice) adds no second message.
        static bool telling = false;
        if (telling) return;
        const QUrl url = QUrl::fromLocalFile(file);
        const bool opened = opener() ? opener()(url) : QDesktopServices::openUrl(url);
        if (opened) return;
        telling = true;
        struct Done {
            ~Done() { telling = false; }
        } done;
        Message_Popup(QStringLiteral("The help page could not be opened.\r\n\r\nNo web browser opened ") +
                          QDir::toNativeSeparators(file) +
                          QStringLiteral(".\r\nYou can open this file with any web browser."),
                      QStringLiteral("Help"), Message_Kind::OK, QStringLiteral("Yellow"), 12);
    } catch (const std::exception& e) {
        Error_Trap(QStringLiteral("Show_Help"), QStringLiteral("Menus"), e);
    }
}

void Install_Help_Menu() {
    Register_Menu_Opener(Menu_Kind::Help, QStringLiteral("Help"), [] { Show_Help(G_Game.Current_Form); });
    Register_Menu_Opener(Menu_Kind::Help, QStringLiteral("Credits"), [] { frmCredits::Show(); });
    Register_Menu_Opener(Menu_Kind::Help, QStringLiteral("About"), [] { frmAbout::Show(); });
    Shell_Windows& w = Windows();
    w.Show_Help = [](QWidget* window) { Show_Help(window); };
    w.Show_Keyboard = [](QWidget* window) { Show_Keyboard(window); };
    w.Show_Welcome = [] { frmWelcome::Show(); };
    w.Show_Picture_Show = [] { frmImageDisplay::Show(); };
    Endgame::Services services;
    services.showPictureShow = [] { frmImageDisplay::Show(); };
    Endgame::Set_Services(services);
}

} // namespace Menus

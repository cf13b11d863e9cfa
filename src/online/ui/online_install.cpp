/*
 * Connects the online code to the screens by filling the shared Ui_Hooks table and registering
 * callbacks with the About screen, the message popup and the start-up check. A Caller tells the
 * hooks which screen asked, and they look the window up at the time of the call. For a program
 * download, startDownload creates the job, mirrors its progress in the popup and passes the
 * outcome to Update::Download_Done after the popup has closed. The hooks that begin, label and end
 * a download display share one loading window.
 */
#include "online/ui/online_install.h"

#include "online/http.h"
#include "online/online_hooks.h"
#include "online/program_download.h"
#include "online/server_settings.h"
#include "online/ui/frm_contact.h"
#include "online/update.h"
#include "platform/do_events.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_loading.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/frm_start.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/popups.h"
#include "store/state_game.h"
#include "store/state_popup.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>

namespace Online {

namespace {
using platform::ui::px;

// The QPointer turns null by itself when the window is deleted, so the hooks can test it at any
// time.
QPointer<frmLoading>& loadingWindow() {
    static QPointer<frmLoading> w;
    return w;
}

// The caller's window: the About screen, else the start screen.
QWidget* callerWindow(const Caller& caller) {
    // An About caller whose screen is gone gets null rather than the start screen, so the hooks do
    // not act on a window that did not ask.
    if (auto* w = qobject_cast<QWidget*>(caller.screen.data())) return w;
    return caller.is_about ? nullptr : Menus::Start_Screen();
}

frmAbout* aboutOf(const Caller& caller) { return caller.is_about ? qobject_cast<frmAbout*>(caller.screen.data()) : nullptr; }

// The message popup's download mode: one job, the progress box, and the end of the download on the
// popup's timer once the job's notification has returned.
void startDownload(frmMessage& popup, const QString& url, const QString& file) {
    auto* download = new Update::Program_Download(popup.ucAsyncDLHost);
    QPointer<frmMessage> p(&popup);
    popup.picProgress->show();
    QObject::connect(download, &Update::Program_Download::Progress, &popup, [p](int widthTwips, const QString& text) {
        if (!p) return;
        // The bar's width is the progress, converted from twips to pixels; its height stays as
        // laid out.
        p->lblProgress->resize(px(widthTwips), p->lblProgress->height());
        p->lblPercentage->setText(text);
        p->lblPercentage->adjustSize();
        // Centred again after each text, because adjustSize changes the width: a label 40 pixels
        // wide starts 20 pixels left of the 2500 twip point.
        p->lblPercentage->move(px(2500) - p->lblPercentage->width() / 2, p->lblPercentage->y());
    });
    QObject::connect(download, &Update::Program_Download::Ended, &popup, [p] {
        if (p && !p->isUnloaded()) p->tmrDownloadDone->start();
    });
    // Closing the popup (Cancel, Esc, Enter) ends the job at once; nothing follows.
    QObject::connect(&popup, &platform::ui::Form::unloaded, download, [download] { download->Abort(); });
    QObject::connect(popup.tmrDownloadDone, &QTimer::timeout, download, [p, download] {
        if (!p) return;
        // Stopped before anything else, so that a further timeout during doEvents cannot handle
        // the same end twice.
        p->tmrDownloadDone->stop();
        if (p->isUnloaded()) return;
        p->lblProgress->resize(0, p->lblProgress->height());
        // Copied before lblOK_Click, because closing the popup runs the Abort connected above. The
        // copy then travels by value into the delayed call.
        const Update::Download_Outcome outcome = download->Outcome();
        p->lblOK_Click();
        platform::doEvents();
        G_Popup.Popup_Kind = Message_Kind::OK;
        // The outcome is handled outside the popup, which is being unloaded.
        QTimer::singleShot(0, qApp, [outcome] { Update::Download_Done(outcome); });
    });
    // Started last, so that the connections are in place before the job can report anything.
    download->Start(url, file);
}
} // namespace

// The lambdas capture nothing and find their windows when called, so this can run before any
// screen exists.
void Install_Online_Update() {
    Load_Server_Settings();
    Ui_Hooks& h = Hooks();
    h.Message_Popup = [](const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                         int size) { return Menus::Message_Popup(body, title, kind, colour, size); };
    h.Error_Popup = [](const QString& procedure, long number, const QString& description) {
        Menus::Error_Popup(procedure, number, description);
    };
    h.Start_Screen_Is_Current = [] { return Menus::Is_Start_Screen(G_Game.Current_Form); };
    // Gives an empty name while no window of this program is active; the start-up poll then puts
    // its offer off.
    h.Active_Window_Name = [] {
        QWidget* w = QApplication::activeWindow();
        return w ? w->objectName() : QString();
    };
    // Status text goes to the About screen's label or to the open loading window, and is dropped
    // if neither is there.
    h.Set_Status = [](const Caller& caller, const QString& text) {
        if (frmAbout* about = aboutOf(caller)) {
            about->lblUpdateText->setText(text);
        } else if (!caller.is_about && loadingWindow()) {
            loadingWindow()->lblLoading->setText(text);
        }
    };
    h.Rest_Update_Button = [](const Caller& caller) {
        if (frmAbout* about = aboutOf(caller)) {
            about->lblUpdateText->setText(QStringLiteral("Check For Update"));
            about->shpUpdate->setFillColor(platform::ui::buttonColor());
        }
    };
    // Disables the calling window so that it takes no input meanwhile. Other callers than About
    // also get the header disabled and a loading window shown; End_Download_Display undoes all of
    // this.
    h.Begin_Download_Display = [](const Caller& caller) {
        if (QWidget* w = callerWindow(caller)) w->setEnabled(false);
        if (caller.is_about) return;
        if (frmHeader* header = Menus::Header()) header->setEnabled(false);
        auto* loading = new frmLoading();
        loading->lblVantorel->setText(QStringLiteral("Downloading Files..."));
        loading->lblLoading->setText(QString());
        loading->show();
        loading->raise();
        loadingWindow() = loading;
    };
    h.End_Download_Display = [](const Caller& caller) {
        if (!caller.is_about) {
            if (loadingWindow()) loadingWindow()->Unload();
            loadingWindow() = nullptr;
            if (frmHeader* header = Menus::Header()) header->setEnabled(true);
        }
        if (QWidget* w = callerWindow(caller)) w->setEnabled(true);
    };
    h.Shutdown = [] { Menus::Shutdown(); };

    Update::Install_Startup_Update_Check();
    frmAbout::setUpdateChecker([](frmAbout& about) { Update::Check_For_Update(Caller{true, &about}); });
    frmAbout::setContactOpener([](QWidget* owner) { frmContact::Show(owner); });
    frmMessage::setDownloadStarter(startDownload);
}

} // namespace Online

#pragma once
// What the on-line code asks of the screens: popups, the active window, the About screen's status
// button, the download display over the start screen, starting a program and shutting down. The
// code itself needs no widgets; online/ui/online_install.h wires these to the real screens and tests
// replace them with recorders.
#include "store/popup_answer.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

namespace Online {

// The screen a check or a download runs for: the start screen or the About screen.
struct Caller {
    bool is_about = false;
    QPointer<QObject> screen; // null once the screen has been closed
};

struct Ui_Hooks {
    // Menus::Message_Popup: shows the popup and returns its answer.
    std::function<Popup_Answer(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                               int fontSize)>
        Message_Popup;
    // Menus::Error_Popup for "Procedure in Component".
    std::function<void(const QString& procedure, long number, const QString& description)> Error_Popup;
    // True while the start screen is Current_Form.
    std::function<bool()> Start_Screen_Is_Current;
    // Window name of the active window ("frmStart", "frmHeader", ...); empty when none.
    std::function<QString()> Active_Window_Name;
    // Status text: the About screen's lblUpdateText, else the loading window's lblLoading.
    std::function<void(const Caller&, const QString&)> Set_Status;
    // The About screen's status button back at rest ("Check For Update", shpUpdate in Button_Color).
    std::function<void(const Caller&)> Rest_Update_Button;
    // Download display: caller disabled; over the start screen also the header disabled and the
    // loading window shown with "Downloading Files...". End_Download_Display undoes it.
    std::function<void(const Caller&)> Begin_Download_Display;
    std::function<void(const Caller&)> End_Download_Display;
    // Starts a program file detached, without a shell, no arguments, in the given working folder.
    std::function<bool(const QString& program, const QString& workingFolder)> Start_Program;
    // Menus::Shutdown.
    std::function<void()> Shutdown;
};

// The installed hooks. Unset members fall back to quiet defaults (a popup answers No/Cancel, the
// start screen counts as current and active, programs start through QProcess::startDetached).
Ui_Hooks& Hooks();

// Calls through the hooks with their defaults.
Popup_Answer Show_Message(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                          int fontSize);
void Show_Error(const QString& procedure, long number, const QString& description);
bool Start_Program(const QString& program, const QString& workingFolder);
void Shutdown();

} // namespace Online

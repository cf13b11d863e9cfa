/*
 * Forwards popups, error reports, program starts and shutdown to whichever functions are installed
 * in one shared set of hooks. Each forwarder tests its hook first, so callers work without any
 * screen: messages and errors then go to the debug output, and a shutdown does nothing.
 */
#include "online/online_hooks.h"

#include "store/state_popup.h"

#include <QDebug>
#include <QProcess>

namespace Online {

Ui_Hooks& Hooks() {
    static Ui_Hooks hooks;
    return hooks;
}

Popup_Answer Show_Message(const QString& body, const QString& title, Message_Kind kind, const QString& colour,
                          int fontSize) {
    // Cleared before the hook runs, so an answer left by an earlier popup cannot be read as the
    // answer to this one.
    G_Popup.Message_Result = int(Popup_Answer::No);
    if (Hooks().Message_Popup) return Hooks().Message_Popup(body, title, kind, colour, fontSize);
    qDebug().noquote() << "Message:" << title << "-" << body;
    return Popup_Answer::No;
}

void Show_Error(const QString& procedure, long number, const QString& description) {
    if (Hooks().Error_Popup)
        Hooks().Error_Popup(procedure, number, description);
    else
        qWarning().noquote() << "Error" << number << "in" << procedure << ":" << description;
}

bool Start_Program(const QString& program, const QString& workingFolder) {
    if (Hooks().Start_Program) return Hooks().Start_Program(program, workingFolder);
    return QProcess::startDetached(program, {}, workingFolder);
}

void Shutdown() {
    if (Hooks().Shutdown) Hooks().Shutdown();
}

} // namespace Online

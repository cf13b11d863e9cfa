#include "shell/ui/keyboard.h"

#include "platform/program_folder.h"
#include "shell/ui/popups.h"

#include <QProcess>
#include <QStandardPaths>

namespace Menus {

namespace {

Keyboard_Launcher& launcher() {
    static Keyboard_Launcher l;
    return l;
}

// Whether the user has been told that no keyboard program was found.
bool g_toldMissing = false;

QString defaultFind(const QString& program) { return QStandardPaths::findExecutable(program); }

bool defaultStart(const QString& programPath, const QString& workingFolder) {
    return QProcess::startDetached(programPath, {}, workingFolder);
}

} // namespace

Keyboard_Launcher setKeyboardLauncher(Keyboard_Launcher l) {
    Keyboard_Launcher old = std::move(launcher());
    launcher() = std::move(l);
    g_toldMissing = false;
    return old;
}

void Show_Keyboard(QWidget* /*form*/) {
    try {
        const Keyboard_Launcher& l = launcher();
        const QString program = QString::fromLatin1(kKeyboardProgram);
        const QString path = l.find ? l.find(program) : defaultFind(program);
        if (path.isEmpty()) {
            // Without this the label would seem to do nothing at all; the user is told once.
            if (g_toldMissing) return;
            g_toldMissing = true;
            Message_Popup(QStringLiteral("The on-screen keyboard cannot be shown.\r\n\r\nIts program \"") + program +
                              QStringLiteral("\" is not installed on this computer."),
                          QStringLiteral("On-Screen Keyboard"), Message_Kind::OK, QStringLiteral("Yellow"), 12);
            return;
        }
        if (l.start) l.start(path, platform::appPath());
        else defaultStart(path, platform::appPath());
    } catch (...) {
        // Starting the keyboard is a convenience: a failure to start it is passed over.
    }
}

} // namespace Menus

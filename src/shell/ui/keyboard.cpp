#include "shell/ui/keyboard.h"

#include "platform/program_folder.h"

#include <QProcess>
#include <QStandardPaths>

namespace Menus {

namespace {

Keyboard_Launcher& launcher() {
    static Keyboard_Launcher l;
    return l;
}

QString defaultFind(const QString& program) { return QStandardPaths::findExecutable(program); }

bool defaultStart(const QString& programPath, const QString& workingFolder) {
    return QProcess::startDetached(programPath, {}, workingFolder);
}

} // namespace

Keyboard_Launcher setKeyboardLauncher(Keyboard_Launcher l) {
    Keyboard_Launcher old = std::move(launcher());
    launcher() = std::move(l);
    return old;
}

void Show_Keyboard(QWidget* /*form*/) {
    try {
        const Keyboard_Launcher& l = launcher();
        const QString program = QString::fromLatin1(kKeyboardProgram);
        const QString path = l.find ? l.find(program) : defaultFind(program);
        if (path.isEmpty()) return;  // no on-screen keyboard installed
        if (l.start) l.start(path, platform::appPath());
        else defaultStart(path, platform::appPath());
    } catch (...) {
        // Starting the keyboard is a convenience: a failure is passed over.
    }
}

} // namespace Menus

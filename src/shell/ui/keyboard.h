#pragma once
// The on-screen keyboard for touch screens: the keyboard labels of many screens start the desktop's
// on-screen keyboard program ("onboard"). When it is not installed, a message says so the first
// time; a keyboard that does not start is passed over. The program neither tracks nor closes it.
#include <QString>

#include <functional>

class QWidget;

namespace Menus {

// The keyboard program looked up on PATH.
inline constexpr const char* kKeyboardProgram = "onboard";

// Starts the on-screen keyboard (no arguments, the program folder as working folder); form is the
// window whose keyboard label was clicked. When the program is not found, the first call shows a
// message popup and later ones do nothing; every other failure is passed over.
void Show_Keyboard(QWidget* form);

// How the keyboard program is found and started (by default QStandardPaths::findExecutable and
// QProcess::startDetached, never through a shell); tests record instead.
struct Keyboard_Launcher {
    // Full path of the program on PATH, empty when it is not installed.
    std::function<QString(const QString& program)> find;
    // Starts the program detached; false when it could not be started.
    std::function<bool(const QString& programPath, const QString& workingFolder)> start;
};
// Installs a launcher and returns the previous one; a launcher with empty members uses the default
// for those members. The message about a missing keyboard may then come again.
Keyboard_Launcher setKeyboardLauncher(Keyboard_Launcher launcher);

} // namespace Menus

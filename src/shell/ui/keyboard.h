#pragma once
// The on-screen keyboard for touch screens: the keyboard labels of many screens start the desktop's
// on-screen keyboard program ("onboard"). When it is not installed, a message says so the first
// time; a keyboard that does not start is passed over. The program neither tracks nor closes it.
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace Menus {

// The keyboard program looked up on PATH.
inline constexpr const char* kKeyboardProgram = "onboard";

// Starts the on-screen keyboard (the program folder as working folder); form is the window whose
// keyboard label was clicked. The keyboard opens beside what is being typed into: the text field of
// form's window that has the keyboard focus, else the control under the pointer (the keyboard label
// just tapped, which stands by the fields it serves); it is told its place and size on its command
// line. When the program is not found, the first call shows a message popup and later ones do
// nothing; every other failure is passed over.
void Show_Keyboard(QWidget* form);

// Where the keyboard opens for a field (screen pixels) on a screen's free area: half the screen wide
// (never narrower than the field) in the keyboard's own proportions, centred below the field, else
// above it, else beside it (right, then left), else along the bottom of the screen; always on the
// screen.
QRect Keyboard_Place(const QRect& field, const QRect& screen);

// How the keyboard program is found and started (by default QStandardPaths::findExecutable and
// QProcess::startDetached, never through a shell); tests record instead.
struct Keyboard_Launcher {
    // Full path of the program on PATH, empty when it is not installed.
    std::function<QString(const QString& program)> find;
    // Starts the program detached with its arguments; false when it could not be started.
    std::function<bool(const QString& programPath, const QStringList& arguments,
                       const QString& workingFolder)>
        start;
};
// Installs a launcher and returns the previous one; a launcher with empty members uses the default
// for those members. The message about a missing keyboard may then come again.
Keyboard_Launcher setKeyboardLauncher(Keyboard_Launcher launcher);

} // namespace Menus

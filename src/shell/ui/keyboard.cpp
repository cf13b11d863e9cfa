#include "shell/ui/keyboard.h"

#include "platform/program_folder.h"
#include "shell/ui/popups.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <QTextEdit>

#include <algorithm>

namespace Menus {

namespace {

Keyboard_Launcher& launcher() {
    static Keyboard_Launcher l;
    return l;
}

// Whether the user has been told that no keyboard program was found.
bool g_toldMissing = false;

QString defaultFind(const QString& program) { return QStandardPaths::findExecutable(program); }

bool defaultStart(const QString& programPath, const QStringList& arguments, const QString& workingFolder) {
    return QProcess::startDetached(programPath, arguments, workingFolder);
}

bool Takes_Typing(const QWidget* w) {
    if (const auto* box = qobject_cast<const QComboBox*>(w)) return box->isEditable();
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// The keyboard's arguments for where it opens: beside what is being typed into in form's window.
QStringList Place_Arguments(QWidget* form) {
    if (!form) return {};
    QWidget* window = form->window();
    QWidget* field = QApplication::focusWidget();
    // A combo box's own line edit stands for the box.
    if (field && !Takes_Typing(field) && field->parentWidget() && Takes_Typing(field->parentWidget()))
        field = field->parentWidget();
    if (!field || field->window() != window || !Takes_Typing(field) || !field->isVisible())
        field = QApplication::widgetAt(QCursor::pos());
    if (!field || field->window() != window) return {};
    const QScreen* screen = field->screen();
    if (!screen) return {};
    const QRect place =
        Keyboard_Place(QRect(field->mapToGlobal(QPoint(0, 0)), field->size()), screen->availableGeometry());
    return {QStringLiteral("-x"), QString::number(place.x()),
            QStringLiteral("-y"), QString::number(place.y()),
            QStringLiteral("-s"), QStringLiteral("%1x%2").arg(place.width()).arg(place.height())};
}

} // namespace

Keyboard_Launcher setKeyboardLauncher(Keyboard_Launcher l) {
    Keyboard_Launcher old = std::move(launcher());
    launcher() = std::move(l);
    g_toldMissing = false;
    return old;
}

void Show_Keyboard(QWidget* form) {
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
        const QStringList arguments = Place_Arguments(form);
        if (l.start)
            l.start(path, arguments, platform::appPath());
        else
            defaultStart(path, arguments, platform::appPath());
    } catch (...) {
        // Starting the keyboard is a convenience: a failure to start it is passed over.
    }
}

QRect Keyboard_Place(const QRect& field, const QRect& screen) {
    const int width = std::min(screen.width(), std::max(screen.width() / 2, field.width()));
    // The keyboard's own proportions (its first window is 700 by 205 pixels): its keys keep their
    // shape.
    const int height = std::min(screen.height() / 2, width * 205 / 700);
    const int gap = std::max(4, screen.height() / 100);
    const auto across = [&](int x) { return std::clamp(x, screen.left(), screen.right() + 1 - width); };
    const auto down = [&](int y) { return std::clamp(y, screen.top(), screen.bottom() + 1 - height); };
    const int centred = across(field.center().x() - width / 2);
    if (field.bottom() + 1 + gap + height <= screen.bottom() + 1)
        return {centred, field.bottom() + 1 + gap, width, height};
    if (field.top() - gap - height >= screen.top())
        return {centred, field.top() - gap - height, width, height};
    const int middle = down(field.center().y() - height / 2);
    if (field.right() + 1 + gap + width <= screen.right() + 1)
        return {field.right() + 1 + gap, middle, width, height};
    if (field.left() - gap - width >= screen.left())
        return {field.left() - gap - width, middle, width, height};
    return {centred, screen.bottom() + 1 - height, width, height};
}

} // namespace Menus

#include "platform/ui/file_dialog.h"

#include "platform/ui/modal.h"
#include "platform/ui/twips.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace platform::ui {

QSize Open_File_Dialog_Size(const QWidget* parent) {
    QSize size(dp(900), dp(600));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return size;
}

QString Choose_Open_File(QWidget* parent, const QString& title, const QString& folder, const QString& filter) {
    // On the heap: the window that asks may go while the dialog waits, and takes its children along.
    QPointer<QFileDialog> dialog(new QFileDialog(parent, title, folder, filter));
    dialog->setObjectName(QStringLiteral("dlgOpenFile"));
    // The toolkit's own dialog: a desktop's dialog could be neither kept out of the task bar nor
    // sized for the display.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->resize(Open_File_Dialog_Size(parent));
    Show_Modal(dialog);
    if (!dialog) return QString();
    const QString chosen = dialog->result() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    return chosen;
}

} // namespace platform::ui

#include "platform/ui/file_dialog.h"

#include "platform/ui/modal.h"
#include "platform/ui/twips.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPointer>
#include <QScreen>
#include <QTreeView>
#include <QWidget>

namespace platform::ui {

QSize Open_File_Dialog_Size(const QWidget* parent) {
    QSize size(dp(900), dp(600));
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen) size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    return size;
}

QString Choose_Open_File(QWidget* parent, const QString& title, const QString& folder,
                         const QString& filter) {
    // On the heap: the window that asks may go while the dialog waits, and takes its children along.
    QPointer<QFileDialog> dialog(new QFileDialog(parent, title, folder, filter));
    dialog->setObjectName(QStringLiteral("dlgOpenFile"));
    // The toolkit's own dialog: a desktop's dialog could be neither kept out of the task bar nor
    // sized for the display.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->resize(Open_File_Dialog_Size(parent));
    // The columns of the file list take the display's scale too: the name has the room, size, type
    // and date what they need.
    if (auto* list = dialog->findChild<QTreeView*>()) {
        QHeaderView* header = list->header();
        const int widths[] = {380, 110, 130, 210}; // name, size, type, date
        for (int column = 0; column < header->count() && column < 4; ++column)
            header->resizeSection(column, dp(widths[column]));
    }
    Show_Modal(dialog);
    if (!dialog) return QString();
    const QString chosen =
        dialog->result() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    return chosen;
}

} // namespace platform::ui

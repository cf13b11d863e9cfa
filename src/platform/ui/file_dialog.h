#pragma once
// The open-file dialog as the program shows it: a window of the program's own, like its others (out
// of the desktop's task bar, kept above the window that asks, modal through Show_Modal so that tests
// can answer it), and sized for the display, so that its lists have room for the names at 4K too.
#include <QSize>
#include <QString>

class QWidget;

namespace platform::ui {

// The dialog's size on the display that shows `parent`: 900 by 600 pixels of the layout, scaled as
// every window is, and at most nine tenths of the screen.
QSize Open_File_Dialog_Size(const QWidget* parent);

// Asks for an existing file (title, start folder, filter in the dialog's form
// "Pictures (*.jpg *.bmp)"). The chosen file's full path; empty when the user cancels.
QString Choose_Open_File(QWidget* parent, const QString& title, const QString& folder, const QString& filter);

} // namespace platform::ui

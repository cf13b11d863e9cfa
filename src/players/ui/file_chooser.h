#pragma once
// The open-file dialog of the player screens (songs, avatar pictures): one place that tests can
// script. By default it is the desktop's file dialog, modal over the asking window.
#include <QString>

#include <functional>

class QWidget;

namespace Players_UI {

struct File_Choice {
    bool cancelled = false; // the user closed the dialog without choosing
    QString file;           // the chosen file's full path (empty when none)
};

// title, filter in the dialog's form ("Pictures (*.jpg *.bmp *.gif)"), start folder. The file must exist.
using File_Chooser = std::function<File_Choice(QWidget* parent, const QString& title, const QString& filter,
                                               const QString& folder)>;

// Installs a chooser and returns the previous one; an empty chooser restores the dialog.
File_Chooser Set_File_Chooser(File_Chooser chooser);

File_Choice Choose_File(QWidget* parent, const QString& title, const QString& filter, const QString& folder);

} // namespace Players_UI

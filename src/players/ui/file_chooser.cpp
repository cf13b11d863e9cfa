/*
 * Asks for a file through the installed chooser, or through the desktop's dialog when none is
 * installed. The chooser is a single setting shared by the whole program.
 */
#include "players/ui/file_chooser.h"

#include "platform/ui/file_dialog.h"
#include "platform/ui/modal.h"

namespace Players_UI {
namespace {

// Built on first use and empty at first, which means the dialog.
File_Chooser& chooser() {
    static File_Chooser c;
    return c;
}

File_Choice Dialog_Choice(QWidget* parent, const QString& title, const QString& filter,
                          const QString& folder) {
    if (platform::ui::modalIsScripted()) {
        // Nobody could answer a real dialog here (tests, no display).
        platform::ui::ModalScript::reportModalFailure(
            QStringLiteral("file dialog \"%1\" shown without a chooser").arg(title));
        return File_Choice{true, QString()};
    }
    const QString file = platform::ui::Choose_Open_File(parent, title, folder, filter);
    // The dialog's empty path is what marks a cancel.
    return File_Choice{file.isEmpty(), file};
}

} // namespace

File_Chooser Set_File_Chooser(File_Chooser c) {
    // Moved out before the new one takes its place, so a test can put the old one back afterwards.
    File_Chooser old = std::move(chooser());
    chooser() = std::move(c);
    return old;
}

File_Choice Choose_File(QWidget* parent, const QString& title, const QString& filter, const QString& folder) {
    if (chooser()) return chooser()(parent, title, filter, folder);
    return Dialog_Choice(parent, title, filter, folder);
}

} // namespace Players_UI

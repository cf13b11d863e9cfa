#pragma once
// Help pages: every screen that has one opens its page from the Help folder of the program folder
// in the desktop's browser (F1, the "?" labels, the Help menu's Help item).
#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

namespace Menus {

// The help page of a window, by the window's name (its objectName, e.g. "frm01"), as a path
// relative to the program folder ("Help/Help_01.htm"); empty for a window without a page.
QString Help_Page(const QString& windowName);

// Opens the help page of the window; nothing happens for a window without one, or when its page
// is missing from the Help folder. Errors show the error popup "Show_Help in Menus".
void Show_Help(QWidget* form);

// How a page is opened (by default QDesktopServices::openUrl); tests record instead. Returns the
// previous opener; an empty one restores the default.
using HelpOpener = std::function<void(const QUrl& page)>;
HelpOpener setHelpOpener(HelpOpener opener);

} // namespace Menus

namespace Menus {

// Registers the Help menu's items (Help: the current screen's page; Credits; About) and hands the
// shell the help pages, the on-screen keyboard, the welcome window and the picture show. The program
// calls it once at start-up.
void Install_Help_Menu();

} // namespace Menus

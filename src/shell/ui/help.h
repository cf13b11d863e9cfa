#pragma once
// Help pages: every screen that has one opens its page from the Help folder of the program folder
// in the desktop's browser (F1, the "?" labels, the Help menu's Help item).
#include <QString>
#include <QUrl>

#include <cstddef>
#include <functional>
#include <type_traits>

class QWidget;

namespace Menus {

// The help page of a window, by the window's name (its objectName, e.g. "frm01"), as a path
// relative to the program folder ("Help/Help_01.htm"); empty for a window without a page.
QString Help_Page(const QString& windowName);

// Opens the help page of the window; nothing happens for a window without one, or when its page
// is missing from the Help folder. When no browser opens the page, a yellow "Help" message names
// the file. Errors show the error popup "Show_Help in Menus".
void Show_Help(QWidget* form);

// How a page is opened (by default QDesktopServices::openUrl); answers whether it was opened. Tests
// record instead; an opener that answers nothing counts as having opened the page. setHelpOpener
// returns the previous opener; an empty one restores the default.
class HelpOpener {
public:
    HelpOpener() = default;
    HelpOpener(std::nullptr_t) {}
    template <class F>
        requires(!std::is_same_v<std::remove_cvref_t<F>, HelpOpener> && std::is_invocable_v<F&, const QUrl&>)
    HelpOpener(F f) {
        if constexpr (std::is_void_v<std::invoke_result_t<F&, const QUrl&>>)
            open_ = [f = std::move(f)](const QUrl& page) mutable {
                f(page);
                return true;
            };
        else
            open_ = [f = std::move(f)](const QUrl& page) mutable { return bool(f(page)); };
    }
    explicit operator bool() const { return bool(open_); }
    bool operator()(const QUrl& page) const { return open_(page); }

private:
    std::function<bool(const QUrl& page)> open_;
};
HelpOpener setHelpOpener(HelpOpener opener);

} // namespace Menus

namespace Menus {

// Registers the Help menu's items (Help: the current screen's page; Credits; About) and hands the
// shell the help pages, the on-screen keyboard, the welcome window and the picture show. The program
// calls it once at start-up.
void Install_Help_Menu();

} // namespace Menus

/*
 * Answers a request file with a text snapshot of the visible user interface. A timer polls for the
 * request, and Test_Probe_State then reads the live widgets, its helpers appending lines to one
 * shared list. Program-wide facts come first, then windows, header, menus and board, and last the
 * contents of the current screen and of a different modal window. It all runs in one timer call on
 * the interface's thread, so the lines of a snapshot belong to the same moment.
 */
#include "shell/ui/test_probe.h"

#include "shell/ui/game_screen.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop_windows.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu.h"
#include "shell/ui/menus_navigation.h"
#include "store/state_game.h"
#include "store/state_sounds.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSaveFile>
#include <QTimer>

namespace Menus {

namespace {
// The "-" for no widget keeps the field filled, so a line still has its value.
QString Name_Of(const QWidget* w) {
    if (!w) return QStringLiteral("-");
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The pair goes first: "a\r\nb" becomes "a|b", where replacing "\n" first would leave the "\r"
// behind.
QString One_Line(QString text) {
    text.replace(QLatin1String("\r\n"), QLatin1String("|"));
    text.replace(QLatin1Char('\n'), QLatin1Char('|'));
    return text;
}

// The search covers all descendants, and isVisible also fails for a control on a hidden panel. A
// list gives one line per item with its index from 0, as in name(0). The text is filled in last,
// so a percent sign in it is not taken for a placeholder.
void Add_Labels(QStringList& out, QWidget* window) {
    if (!window || !window->isVisible()) return;
    const QString owner = Name_Of(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisible()) continue;
        if (auto* l = qobject_cast<QLabel*>(w))
            out << QStringLiteral("label %1 %2 %3").arg(owner, l->objectName(), One_Line(l->text()));
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            out << QStringLiteral("label %1 %2 %3").arg(owner, e->objectName(), One_Line(e->text()));
        else if (auto* list = qobject_cast<QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                out << QStringLiteral("label %1 %2(%3) %4").arg(owner, list->objectName()).arg(i).arg(One_Line(list->item(i)->text()));
    }
}
// Each visible named control of a window (labels, cells, boxes, frames): its place on the screen.
void Add_Places(QStringList& out, QWidget* window) {
    if (!window || !window->isVisible()) return;
    const QString owner = Name_Of(window);
    for (QWidget* w : window->findChildren<QWidget*>()) {
        // A child that is a window of its own is found by the search too, but it is not part of
        // this window's layout.
        if (w->objectName().isEmpty() || !w->isVisible() || w->isWindow()) continue;
        const QPoint at = w->mapToGlobal(QPoint(0, 0));
        out << QStringLiteral("place %1 %2 %3 %4 %5 %6")
                   .arg(owner, w->objectName())
                   .arg(at.x())
                   .arg(at.y())
                   .arg(w->width())
                   .arg(w->height());
    }
}
// Each visible named clickable label (the header's labels, a menu's items, a popup's buttons) and
// each visible named list box of a window: its centre on the screen and its caption or text.
void Add_Controls(QStringList& out, QWidget* window) {
    // Unlike the two helpers above, this one needs a non-null window and leaves the check of the
    // window's own visibility to the caller. A label of 80 by 20 pixels at (100, 50) gives 139 59,
    // as QRect rounds its centre down to (39, 9).
    const auto add = [&](QWidget* w, const QString& text) {
        if (w->objectName().isEmpty() || !w->isVisible()) return;
        const QPoint c = w->mapToGlobal(w->rect().center());
        out << QStringLiteral("control %1 %2 %3 %4 %5").arg(Name_Of(window), w->objectName()).arg(c.x()).arg(c.y()).arg(text.trimmed());
    };
    for (auto* l : window->findChildren<platform::ui::ClickLabel*>()) add(l, l->text());
    for (auto* box : window->findChildren<QComboBox*>()) add(box, box->currentText());
    // (The turn buttons have no meta-object of their own: findChildren would take any widget.)
    for (auto* w : window->findChildren<QWidget*>())
        if (auto* b = dynamic_cast<Turn_Button*>(w)) add(b, b->caption());
}
} // namespace

QString Test_Probe_State() {
    QStringList out;
    out << QStringLiteral("current ") + Name_Of(G_Game.Current_Form);
    // A window is read as the screen the user sees of it (the topmost screen laid over it).
    out << QStringLiteral("active ") + Name_Of(platform::ui::screenShownIn(QApplication::activeWindow()));
    // Keys go to the focus control, or to the active window itself when none of its controls has it.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeWindow();
    // With neither a focus control nor an active window the line holds a lone "-", without the
    // slash.
    out << QStringLiteral("focus ") + (focus ? Name_Of(platform::ui::screenOf(focus)) + QLatin1Char('/') + Name_Of(focus) : QStringLiteral("-"));
    QWidget* modal = QApplication::activeModalWidget();
    out << QStringLiteral("modal ") + Name_Of(modal);
    out << QStringLiteral("game running=%1 sound=%2 player=%3 dart=%4")
               .arg(int(G_Game.Game_In_Progress)).arg(int(G_Sounds.Sound_Playing)).arg(G_Game.Current_Player).arg(G_Game.Dart_Number);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        // Includes the window manager's frame: under a title bar 30 pixels high, the contents
        // start 30 pixels below the y given here.
        const QRect g = w->frameGeometry();
        out << QStringLiteral("window %1 %2 %3 %4 %5").arg(Name_Of(platform::ui::screenShownIn(w))).arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    }
    // Names the top-level window itself, where the loop above names the screen shown in it, so the
    // two can differ for one window.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && platform::ui::isPlacedWindow(w)) out << QStringLiteral("placed ") + Name_Of(w);
    if (frmHeader* h = Header(); h && h->isVisible()) {
        const QPoint at = h->mapToGlobal(QPoint(0, 0));
        // Set_Back_Color writes the palette as well as the style sheet, so the theme's colour can
        // be read here without grabbing pixels.
        const QColor c = h->fraHeader->palette().color(h->fraHeader->backgroundRole());
        out << QStringLiteral("header %1 %2 %3 %4 %5 %6 %7")
                   .arg(at.x()).arg(at.y()).arg(h->width()).arg(h->height()).arg(c.red()).arg(c.green()).arg(c.blue());
        Add_Controls(out, h);
    }
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmMenu*>(w) && w->isVisible()) Add_Controls(out, w);
    // The cast gives null for no form and for one that is not a game screen; no board line is
    // written then.
    if (auto* screen = qobject_cast<GameScreen*>(G_Game.Current_Form); screen && screen->imgDartBoard->isVisible()) {
        const QPoint at = screen->imgDartBoard->mapToGlobal(QPoint(0, 0));
        out << QStringLiteral("board %1 %2 %3 %4")
                   .arg(at.x())
                   .arg(at.y())
                   .arg(screen->imgDartBoard->width())
                   .arg(screen->imgDartBoard->height());
    }
    // Visibility is tested here because Add_Controls does not test its window; the two calls below
    // do so themselves.
    if (G_Game.Current_Form && G_Game.Current_Form->isVisible()) Add_Controls(out, G_Game.Current_Form);
    Add_Labels(out, G_Game.Current_Form);
    Add_Places(out, G_Game.Current_Form);
    // When the current form is itself the modal window, its lines are already in the list and
    // would appear twice.
    if (modal && modal != G_Game.Current_Form) {
        Add_Labels(out, modal);
        Add_Places(out, modal);
        Add_Controls(out, modal);
    }
    return out.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

void Install_Test_Probe() {
    const QString path = qEnvironmentVariable("VANTOREL_TEST_PROBE");
    // The timer needs the application object as its parent, so a call before that exists installs
    // nothing.
    if (path.isEmpty() || !qApp) return;
    auto* timer = new QTimer(qApp);
    // In milliseconds: up to 25 looks a second. A modal window's own event loop runs the timer
    // too, so a popup can be read while it is open.
    timer->setInterval(40);
    QObject::connect(timer, &QTimer::timeout, qApp, [path] {
        const QString ask = path + QStringLiteral(".ask");
        if (!QFile::exists(ask)) return;
        // Removed before the state is read, so a request that arrives during the writing stays for
        // the next tick and the answer is never older than its request.
        QFile::remove(ask);
        QSaveFile state(path + QStringLiteral(".state"));
        // The request is already used up here: after a failed open, an answer comes only when
        // asked for again.
        if (!state.open(QIODevice::WriteOnly)) return;
        state.write(Test_Probe_State().toUtf8());
        state.commit();
    });
    timer->start();
}

} // namespace Menus

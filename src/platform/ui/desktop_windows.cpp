#include "platform/ui/desktop_windows.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform::ui {

namespace {
std::function<QWidget*()> g_mainSource;
unsigned g_changes = 0;
bool g_refreshPosted = false;

// What the desktop was last told of a window: out of the task bar or in it.
constexpr char kSkipsTaskBar[] = "vantorel_skips_task_bar";
// The window a window without an owner is kept above, where one is named (setKeptAbove).
constexpr char kKeptAbove[] = "vantorel_kept_above";

// ---- The X11 desktop --------------------------------------------------------------------------
// Qt names no window state for "not in the task bar": the window's _NET_WM_STATE carries it. Before
// the window is mapped the program writes the property itself (Qt adds its own states to what it
// finds there when it maps the window); on a mapped window the window manager owns the property and
// is asked through a message to the root window.
class X11Desktop {
  public:
    static X11Desktop* get() {
        static X11Desktop desktop;
        return desktop.c_ ? &desktop : nullptr;
    }

    void setSkipsTaskBar(xcb_window_t w, bool skip, bool mapped) {
        if (mapped)
            askWindowManager(w, skip);
        else
            writeState(w, skip);
        xcb_flush(c_);
    }

    // The window that has the keyboard now, as the X server has it.
    xcb_window_t focus() const {
        xcb_get_input_focus_reply_t* reply = xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr);
        const xcb_window_t w = reply ? reply->focus : xcb_window_t(XCB_NONE);
        free(reply);
        return w;
    }

  private:
    X11Desktop() {
        auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
        if (!x11 || !x11->connection()) return;
        c_ = x11->connection();
        state_ = atom("_NET_WM_STATE");
        skips_ = {atom("_NET_WM_STATE_SKIP_TASKBAR"), atom("_NET_WM_STATE_SKIP_PAGER")};
        if (!state_ || !skips_[0] || !skips_[1]) c_ = nullptr;
    }

    xcb_atom_t atom(const char* name) const {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c_, false, uint16_t(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c_, cookie, nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }

    void writeState(xcb_window_t w, bool skip) const {
        std::vector<xcb_atom_t> atoms;
        const xcb_get_property_cookie_t cookie =
            xcb_get_property(c_, false, w, state_, XCB_ATOM_ATOM, 0, 1024);
        if (xcb_get_property_reply_t* reply = xcb_get_property_reply(c_, cookie, nullptr)) {
            if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
                const auto* data = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
                atoms.assign(data, data + xcb_get_property_value_length(reply) / 4);
            }
            free(reply);
        }
        std::erase_if(atoms, [this](xcb_atom_t a) { return a == skips_[0] || a == skips_[1]; });
        if (skip) atoms.insert(atoms.end(), skips_.begin(), skips_.end());
        if (atoms.empty())
            xcb_delete_property(c_, w, state_);
        else
            xcb_change_property(c_, XCB_PROP_MODE_REPLACE, w, state_, XCB_ATOM_ATOM, 32,
                                uint32_t(atoms.size()), atoms.data());
    }

    void askWindowManager(xcb_window_t w, bool skip) const {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
        if (!screen) return;
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = w;
        message.type = state_;
        message.data.data32[0] = skip ? 1 : 0; // add or remove
        message.data.data32[1] = skips_[0];
        message.data.data32[2] = skips_[1];
        message.data.data32[3] = 1; // from an application
        xcb_send_event(c_, false, screen->root,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    }

    xcb_connection_t* c_ = nullptr;
    xcb_atom_t state_ = XCB_ATOM_NONE;
    std::array<xcb_atom_t, 2> skips_{};
};

// Tells the desktop whether the window is in the task bar, when that changed (or was never told).
void tellTaskBar(QWidget* w, bool mapped) {
    const bool skip = !inTaskBar(w);
    const QVariant told = w->property(kSkipsTaskBar);
    // Before a mapping the property is written each time: the window manager drops the window's
    // states when it is unmapped.
    if (mapped && told.isValid() && told.toBool() == skip) return;
    w->setProperty(kSkipsTaskBar, skip);
    if (X11Desktop* desktop = X11Desktop::get(); desktop && w->windowHandle())
        desktop->setSkipsTaskBar(xcb_window_t(w->windowHandle()->winId()), skip, mapped);
}

void watchX11Focus();

bool transientChainHolds(const QWindow* from, const QWindow* target) {
    for (const QWindow* w = from; w; w = w->transientParent())
        if (w == target) return true;
    return false;
}
} // namespace

void setMainScreenSource(std::function<QWidget*()> source) {
    g_mainSource = std::move(source);
}

QWidget* mainScreen() {
    QWidget* main = g_mainSource ? g_mainSource() : nullptr;
    // Only a window that still exists (the source may name one that has gone meanwhile).
    return main && QApplication::topLevelWidgets().contains(main) ? main : nullptr;
}

bool inTaskBar(const QWidget* window) {
    if (!window || !window->isWindow()) return false;
    const QWidget* main = mainScreen();
    if (main) return window == main;
    return !window->parentWidget();
}

QWidget* keptAbove(const QWidget* window) {
    if (!window || inTaskBar(window)) return nullptr;
    QWidget* above = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window && modal->isVisible())
        above = modal;
    else if (QWidget* owner = window->parentWidget())
        above = owner->window();
    else if (QWidget* named = window->property(kKeptAbove).value<QPointer<QWidget>>())
        above = named->window();
    else
        above = mainScreen();
    return above && above != window ? above : nullptr;
}

void setKeptAbove(QWidget* window, QWidget* above) {
    if (window)
        window->setProperty(kKeptAbove, above ? QVariant::fromValue(QPointer<QWidget>(above)) : QVariant());
}

void Prepare_To_Show(QWidget* window) {
    if (!window || !window->isWindow()) return;
    ++g_changes;
    // The native window is made now, so that the desktop learns of it before it is mapped. Only the
    // window gets one: by default Qt would make native windows of the owner's controls too (siblings
    // of a native window), whose repaints then reach the screen late or not at all on Wayland.
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    window->winId();
    QWindow* handle = window->windowHandle();
    if (!handle) return;
    watchX11Focus();
    QWidget* above = keptAbove(window);
    QWindow* aboveHandle = above ? above->windowHandle() : nullptr;
    if (aboveHandle && !transientChainHolds(aboveHandle, handle))
        handle->setTransientParent(aboveHandle);
    else if (!above && !window->parentWidget())
        handle->setTransientParent(nullptr);
    tellTaskBar(window, false);
    Task_Bar_Changed();
}

void Task_Bar_Changed() {
    ++g_changes;
    if (g_refreshPosted || !qApp) return;
    g_refreshPosted = true;
    QTimer::singleShot(0, qApp, [] {
        g_refreshPosted = false;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowHandle() && w->property(kSkipsTaskBar).isValid())
                tellTaskBar(w, true);
    });
}

namespace {
bool onWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// How many steps of transient parents lead from w to target; 0 when none does.
int stepsAbove(const QWindow* w, const QWindow* target) {
    int steps = 0;
    for (const QWindow* p = w ? w->transientParent() : nullptr; p; p = p->transientParent()) {
        ++steps;
        if (p == target) return steps;
    }
    return 0;
}

// How long a compositor that grants a request for the activation takes at most to hand over the
// keyboard (a few frames).
constexpr int kActivationGrantMs = 150;

void Show_Again_Above(QWidget* blocked) {
    static bool busy = false; // the showings below activate and block windows themselves
    QWidget* modal = QApplication::activeModalWidget();
    QWindow* beneath = blocked ? blocked->window()->windowHandle() : nullptr;
    if (busy || !beneath || !modal) return;
    // The windows kept above the clicked one, nearest first; the modal window among them.
    std::vector<std::pair<int, QPointer<QWidget>>> above;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !isPlacedWindow(w) && !w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
            if (const int steps = stepsAbove(w->windowHandle(), beneath)) above.emplace_back(steps, w);
    std::stable_sort(above.begin(), above.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const bool modalAmong = std::any_of(above.begin(), above.end(), [modal](const auto& a) { return a.second == modal; });
    if (!modalAmong) return;
    busy = true;
    // Hidden topmost first, so that hiding one hides none still to be shown again; shown nearest
    // first, so that each goes on top of the one it is kept above. Each stays open for the program:
    // a modal wait on it sees it shown again before it looks.
    for (auto it = above.rbegin(); it != above.rend(); ++it)
        if (it->second) it->second->hide();
    for (const auto& [steps, w] : above)
        if (w) w->show();
    busy = false;
}

// ---- The keyboard given to a blocked window on X ----------------------------------------------------
// When the desktop gives the keyboard to a window that an open modal window blocks (a click on it),
// Qt asks the desktop to activate the modal window instead and sees nothing more of it: no
// activation reaches the blocked window. An X window manager grants the request and raises the modal
// window; the X server of a Wayland compositor (sway's) passes the request on to a compositor that
// only marks the window urgent, while it has raised the clicked window: the popups go beneath it and
// the keys stay with the blocked window, which takes none. Where the keyboard is still with the
// blocked window a moment after it got it, the popups kept above it are shown again.
class X11FocusWatch : public QAbstractNativeEventFilter {
  public:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7f) != XCB_FOCUS_IN) return false;
        const auto* in = reinterpret_cast<const xcb_focus_in_event_t*>(event);
        // (Grabs and the pointer's own focus move no keyboard between windows.)
        if (in->mode == XCB_NOTIFY_MODE_GRAB || in->mode == XCB_NOTIFY_MODE_UNGRAB ||
            in->detail == XCB_NOTIFY_DETAIL_POINTER || in->detail == XCB_NOTIFY_DETAIL_POINTER_ROOT ||
            in->detail == XCB_NOTIFY_DETAIL_NONE)
            return false;
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            QWindow* handle = w->windowHandle();
            if (w == modal || !w->isVisible() || !handle || !handle->handle() || xcb_window_t(handle->winId()) != in->event)
                continue;
            const xcb_window_t id = in->event;
            QTimer::singleShot(kActivationGrantMs, w, [blocked = QPointer<QWidget>(w), id] {
                X11Desktop* desktop = X11Desktop::get();
                if (blocked && desktop && desktop->focus() == id) Show_Again_Above(blocked);
            });
            break;
        }
        return false;
    }
};

void watchX11Focus() {
    static X11FocusWatch* watch = nullptr;
    if (watch || !qApp || !X11Desktop::get()) return;
    watch = new X11FocusWatch;
    qApp->installNativeEventFilter(watch);
}
} // namespace

void Bring_Back_Above(QWidget* blocked) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!blocked || !modal || modal == blocked || !modal->isVisible() ||
        modal->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        return;
    modal->activateWindow();
    if (!onWayland()) return;
    // A compositor that grants the request has handed the keyboard over within a few frames.
    QTimer::singleShot(kActivationGrantMs, modal, [blocked = QPointer<QWidget>(blocked), modal = QPointer<QWidget>(modal)] {
        if (blocked && modal && QApplication::activeWindow() == blocked->window() &&
            QApplication::activeModalWidget() == modal && modal->isVisible())
            Show_Again_Above(blocked);
    });
}


bool desktopPlacesWindows() {
    return onWayland();
}

int centredTopBand(int ownerHeight, int height, int top) {
    // Centred, the window's top stands (ownerHeight - height - band) / 2 below the owner's top, its
    // own area the band lower.
    return std::max(0, 2 * top - (ownerHeight - height));
}

Qt::WindowFlags placedModalWindow() {
    return onWayland() ? Qt::ToolTip : Qt::Dialog;
}

bool isPlacedWindow(const QWidget* window) {
    return window && window->isWindow() && window->windowType() == Qt::ToolTip &&
           window->inherits("platform::ui::Form");
}

namespace {
constexpr char kBeneathModal[] = "vantorel_beneath_modal";
} // namespace

Placed_Windows_Beneath::Placed_Windows_Beneath(const QWidget* modal) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != modal && isPlacedWindow(w) && w->isVisible() && w->windowHandle() &&
            !w->property(kBeneathModal).toBool()) {
            w->setProperty(kBeneathModal, true);
            w->windowHandle()->lower();
            lowered_.emplace_back(w);
        }
}

Placed_Windows_Beneath::~Placed_Windows_Beneath() {
    for (const QPointer<QWidget>& w : lowered_) {
        if (!w) continue;
        w->setProperty(kBeneathModal, QVariant());
        if (w->isVisible() && w->windowHandle()) w->windowHandle()->raise();
    }
}

unsigned windowChanges() {
    return g_changes;
}

void Laid_Screen_Changed() {
    ++g_changes;
}

} // namespace platform::ui

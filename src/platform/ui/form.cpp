#include "platform/ui/form.h"

#include "platform/ui/desktop_windows.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace platform::ui {

namespace {
// The key press the preview saw last, so that one press reaches Form_KeyDown once: not again while
// it travels up to the parents of its target, nor when the application's list of event filters
// changed while Form_KeyDown ran (a modal window opened by the key installs its own preview, and the
// application then hands the same press to this preview a second time). Every key press is preceded
// by its shortcut-override event, which ends the record of the press before it.
struct SeenKey {
    const QEvent* event = nullptr;
    QPointer<QWidget> target;
    int key = 0;
};
SeenKey g_seen;

// The key held down: its press, and the count of window showings and hidings at that press. Its
// repeats (the keyboard's own, while it stays down) act only while no window opened or closed since
// the press: a key whose press closed a popup, or opened one, is done with, and its repeats do not
// go on to the window left under it or answer the popup it opened. The record begins with the
// press's shortcut-override event, before any filter or window acts on the press, and ends with
// the key's release or the next key's press.
struct HeldKey {
    bool down = false;
    int key = 0;
    unsigned changes = 0;
    quint64 releasedAt = 0; // the platform's time of the key's last release
};
HeldKey g_held;

// Whether the key event e is a repeat of the held key that must go nowhere.
bool followHeldKey(QEvent* e) {
    const QEvent::Type t = e->type();
    if (t != QEvent::ShortcutOverride && t != QEvent::KeyPress && t != QEvent::KeyRelease) return false;
    auto* k = static_cast<QKeyEvent*>(e);
    const quint64 at = k->timestamp();
    if (t == QEvent::KeyRelease) {
        if (!k->isAutoRepeat() && g_held.down && g_held.key == k->key()) {
            g_held.down = false;
            g_held.releasedAt = at;
        }
        return false;
    }
    // The platform names most repeats so; the others come as a release and a press of the key at
    // the same moment.
    const bool repeat = k->isAutoRepeat() || (at != 0 && g_held.key == k->key() && g_held.releasedAt == at);
    if (repeat) {
        if (g_held.key != k->key()) return false; // a key held since before the program saw it
        g_held.down = true;
        return t == QEvent::KeyPress && g_held.changes != windowChanges();
    }
    // A press that comes without a shortcut-override event of its own is recorded at the press while
    // no key is held: a press whose handling ran a modal window goes on to the other filters and to
    // its window only after that window closed, and it must not take the record of a key pressed
    // meanwhile.
    if (t == QEvent::ShortcutOverride || !g_held.down) g_held = {true, k->key(), windowChanges(), 0};
    return false;
}

int readBack(int twipsValue, int pixels) {
    return px(twipsValue) == pixels ? twipsValue : twips(pixels);
}
} // namespace

// Sees every key press of the application and hands those meant for its window to the preview.
class KeyPreviewFilter : public QObject {
  public:
    explicit KeyPreviewFilter(Form* f) : QObject(f), form_(f) {}
    bool eventFilter(QObject* obj, QEvent* e) override {
        // Every preview filter sees every key event of the application: the first one to see a
        // repeat that must go nowhere drops it.
        if (followHeldKey(e)) return true;
        if (e->type() == QEvent::ShortcutOverride) g_seen = {};
        return e->type() == QEvent::KeyPress && form_->previewKey(obj, e);
    }

  private:
    Form* form_;
};

namespace {
// A window with an owner is a dialog of it unless it names its own kind: the desktop keeps a
// dialog above its owner, and a plain window is not a dialog of anything.
Qt::WindowFlags windowFlagsFor(QWidget* owner, Qt::WindowFlags extraFlags) {
    const Qt::WindowFlags kind = extraFlags & Qt::WindowType_Mask;
    const Qt::WindowFlags type = kind && kind != Qt::Window ? kind : owner ? Qt::Dialog : Qt::Window;
    return type | Qt::FramelessWindowHint | (extraFlags & ~Qt::WindowType_Mask);
}
} // namespace

Form::Form(QWidget* owner, Qt::WindowFlags extraFlags) : QWidget(owner, windowFlagsFor(owner, extraFlags)) {
    // A placed window is only clicked: showing it never takes the activation from another window.
    if (windowType() == Qt::ToolTip && windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
        setAttribute(Qt::WA_ShowWithoutActivating);
    keyFilter_ = new KeyPreviewFilter(this);
    qApp->installEventFilter(keyFilter_);
}

Form::Form(QWidget* owner, Embedded) : QWidget(owner) {
    keyFilter_ = new KeyPreviewFilter(this);
    qApp->installEventFilter(keyFilter_);
}

Form::Form(QWidget* stage, Screen) : QWidget(stage, stage ? Qt::Widget : windowFlagsFor(nullptr, {})) {
    laidScreen_ = stage != nullptr;
    keyFilter_ = new KeyPreviewFilter(this);
    qApp->installEventFilter(keyFilter_);
}

Form::~Form() {
    if (g_seen.target && g_seen.target->window() == this) g_seen = {};
}

void Form::Unload() {
    close();
}

void Form::closeEvent(QCloseEvent* e) {
    if (unloaded_) {
        e->accept();
        return;
    }
    bool cancel = false;
    Form_Unload(cancel);
    if (cancel) {
        e->ignore();
        return;
    }
    e->accept();
    unloaded_ = true;
    emit unloaded();
    // A window that a modal wait is watching is deleted by that wait once it has ended.
    if (property(kInModalWait).toBool())
        setProperty(kDeleteAfterWait, true);
    else
        deleteLater();
}

void Form::Form_Unload(bool&) {}

bool Form::Form_KeyDown(QKeyEvent&) {
    return false;
}

int Form::Left() const {
    return readBack(twLeft_, x());
}
int Form::Top() const {
    return readBack(twTop_, y());
}
int Form::Width() const {
    return readBack(twWidth_, width());
}
int Form::Height() const {
    return readBack(twHeight_, height());
}

void Form::Move(int left, int top) {
    twLeft_ = left;
    twTop_ = top;
    move(px(left), px(top));
}

void Form::Move(int left, int top, int width, int height) {
    Move(left, top);
    setWidth(width);
    setHeight(height);
}

void Form::setWidth(int w) {
    twWidth_ = w;
    setFixedWidth(px(w));
}

void Form::setHeight(int h) {
    twHeight_ = h;
    setFixedHeight(px(h));
}

void Form::centerOnScreen() {
    QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = s ? s->availableGeometry() : QRect(0, 0, 1024, 768);
    // A desktop panel makes the free area smaller than a full-screen window: the window then starts
    // at the area's top-left corner instead of reaching above or left of it.
    move(area.x() + std::max(0, (area.width() - width()) / 2), area.y() + std::max(0, (area.height() - height()) / 2));
}

void Form::centerOnOwner() {
    QWidget* owner = parentWidget();
    if (!owner || !owner->isVisible()) {
        centerOnScreen();
        return;
    }
    // An owner laid inside another window is placed where it shows on the screen.
    const QRect g = owner->isWindow() ? owner->frameGeometry() : QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size());
    move(g.x() + (g.width() - width()) / 2, g.y() + (g.height() - height()) / 2);
}

void Form::makeDragHandle(QWidget* handle) {
    dragHandles_[handle] = true;
    handle->setMouseTracking(true);
    handle->setAttribute(Qt::WA_NoMousePropagation);
    handle->installEventFilter(this);
}

void Form::onMouseMove(QWidget* w, std::function<void()> fn) {
    moveHandlers_[w] = std::move(fn);
    w->setMouseTracking(true);
    if (w != this) {
        w->setAttribute(Qt::WA_NoMousePropagation);
        w->installEventFilter(this);
    }
}

bool Form::previews(const QWidget* w) const {
    // The keys of a screen laid over a stage are its own; those of the stage's other controls are
    // the topmost laid screen's while there is one (the stage and its controls are out of sight).
    if (isWindow() || laidScreen_) {
        QWidget* screen = screenOf(const_cast<QWidget*>(w));
        return (asLaidScreen(screen) ? screen : screenShownIn(screen)) == this;
    }
    return w == this || isAncestorOf(w);
}

bool Form::previewKey(QObject* obj, QEvent* e) {
    if (!obj->isWidgetType()) return false;
    auto* w = static_cast<QWidget*>(obj);
    if (!KeyPreview || unloaded_ || !previews(w)) return false;
    auto* key = static_cast<QKeyEvent*>(e);
    const bool seen = g_seen.event == e && g_seen.key == key->key() && g_seen.target &&
                      (g_seen.target == w || w->isAncestorOf(g_seen.target));
    if (seen) return false;
    const SeenKey press{e, w, key->key()};
    g_seen = press;
    const bool consumed = Form_KeyDown(*key);
    // Keys pressed in a window that Form_KeyDown opened have replaced the record meanwhile.
    g_seen = press;
    return consumed;
}

bool Form::eventFilter(QObject* obj, QEvent* e) {
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove) {
        auto* me = static_cast<QMouseEvent*>(e);
        if (t == QEvent::MouseButtonPress && dragHandles_.count(obj)) {
            dragX_ = int(std::lround(platform::pixelsToTwips(me->position().x())));
            dragY_ = int(std::lround(platform::pixelsToTwips(me->position().y())));
        }
        if (t == QEvent::MouseMove) {
            auto it = moveHandlers_.find(obj);
            if (it != moveHandlers_.end() && it->second) it->second();
            if (dragHandles_.count(obj) && me->buttons() == Qt::LeftButton) {
                const int dx = int(std::lround(platform::pixelsToTwips(me->position().x()))) - dragX_;
                const int dy = int(std::lround(platform::pixelsToTwips(me->position().y()))) - dragY_;
                Move(Left() + dx, Top() + dy);
            }
        }
    }
    return QWidget::eventFilter(obj, e);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::WindowBlocked) blocked_ = true;
    if (e->type() == QEvent::WindowUnblocked) blocked_ = false;
    if (e->type() == QEvent::WindowActivate && blocked_ && isWindow()) {
        // A window under an open modal window takes no input: the desktop gave it the activation
        // (a click on it, or it came up later than the popup), and the modal window takes it back,
        // so it stays in front and its keys reach it.
        QTimer::singleShot(0, this, [self = QPointer<Form>(this)] {
            if (self && self->blocked_ && QApplication::activeWindow() == self) Bring_Back_Above(self);
        });
    }
    if (e->type() == QEvent::WindowActivate && !unloaded_) {
        // The platform's first activation after a stand-in one (see ensureActivated) is the same
        // activation arriving late; later ones are new activations.
        const bool sameAsStandIn = standInActivation_;
        standInActivation_ = false;
        if (!sameAsStandIn) runActivation();
    }
    if (e->type() == QEvent::MouseMove) {
        auto it = moveHandlers_.find(this);
        if (it != moveHandlers_.end() && it->second) it->second();
    }
    return QWidget::event(e);
}

void Form::setVisible(bool visible) {
    const bool wasVisible = isVisible();
    if (visible && !wasVisible && isWindow()) Prepare_To_Show(this);
    if (visible && !wasVisible && laidScreen_) Laid_Screen_Changed();
    QWidget::setVisible(visible);
    if (!visible && wasVisible && isWindow()) Task_Bar_Changed();
    if (!visible && wasVisible && laidScreen_) Laid_Screen_Changed();
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // A screen laid over a stage comes up with the keyboard in one of its controls, as a window of
    // its own does when it is activated: the first that takes the focus, unless one already has it.
    if (laidScreen_) {
        QWidget* focus = window()->focusWidget();
        if (!focus || !(focus == this || isAncestorOf(focus)))
            for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
                if (isAncestorOf(w) && w->isVisibleTo(this) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
                    w->setFocus(Qt::ActiveWindowFocusReason);
                    break;
                }
    }
    // Where the platform never activates the window, the one-time step still runs once the event
    // loop is back.
    QPointer<Form> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self) self->ensureActivated();
    });
}

void Form::ensureActivated() {
    if (activatedOnce_ || unloaded_ || !isVisible()) return;
    standInActivation_ = true;
    runActivation();
}

Form* asLaidScreen(QObject* o) {
    auto* f = qobject_cast<Form*>(o);
    return f && f->isLaidScreen() ? f : nullptr;
}

QWidget* screenOf(QWidget* w) {
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || asLaidScreen(p)) return p;
    return w;
}

QWidget* screenShownIn(QWidget* window) {
    if (!window) return nullptr;
    const QObjectList& children = window->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (Form* f = asLaidScreen(*it); f && f->isVisible() && !f->isUnloaded()) return f;
    return window;
}

void Give_Focus(QWidget* control) {
    if (!control || !control->isEnabled()) return;
    control->setFocus(Qt::OtherFocusReason);
    QWidget* window = control->window();
    if (!window->isVisible() || window == QApplication::activeWindow()) return;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
    window->activateWindow();
}

void Form::runActivation() {
    activatedOnce_ = true;
    QPointer<Form> self(this);
    Form_Activate();
    if (self && FirstTime) {
        FirstTime = false;
        Form_FirstActivate();
    }
}

} // namespace platform::ui

#include "moc_form.cpp"

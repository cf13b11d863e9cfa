#include "platform/ui/modal.h"

#include "platform/ui/desktop_windows.h"
#include "platform/ui/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

namespace platform::ui {

namespace {
ModalScript* g_script = nullptr;
ModalFailureHook g_failureHook;
ModalMode g_mode = ModalMode::Auto;

QString describe(QWidget* w) {
    QString title = w->windowTitle();
    if (auto* f = qobject_cast<Form*>(w); f && title.isEmpty()) title = f->objectName();
    return QString::fromLatin1(w->metaObject()->className()) +
           (title.isEmpty() ? QString() : QStringLiteral(" \"%1\"").arg(title));
}

bool isOpen(const QPointer<QWidget>& w) {
    if (!w) return false;
    if (auto* f = qobject_cast<Form*>(w.data()); f && f->isUnloaded()) return false;
    return w->isVisible();
}

// The window that had the keyboard before a modal window opened gets it back when the modal window
// has closed, with the control that had the focus in it: without a window manager nothing else
// hands the keyboard back, and some window managers hand it to another window of the program (the
// one beneath a popup stacked over another popup). A window that closed or hid meanwhile (the modal
// window switched the main screen) is left alone.
class FocusKeeper {
  public:
    FocusKeeper() : window_(QApplication::activeWindow()), control_(QApplication::focusWidget()) {}
    // With no such window, the fallback gets the keyboard (the window beneath a modal window that
    // takes no activation: it keeps the keys, and nothing else hands them to it).
    void restore(const QPointer<QWidget>& modal, QWidget* fallback = nullptr) const {
        if ((!window_ || !isOpen(window_)) && fallback && isOpen(fallback) &&
            !QApplication::activeModalWidget() && QApplication::activeWindow() != fallback) {
            fallback->activateWindow();
            return;
        }
        if (!window_ || window_ == modal || !isOpen(window_)) return;
        if (QWidget* other = QApplication::activeModalWidget(); other && other != window_) return;
        if (control_ && control_->window() == window_ && control_->isVisible()) control_->setFocus(Qt::OtherFocusReason);
        if (QApplication::activeWindow() != window_) window_->activateWindow();
    }

  private:
    QPointer<QWidget> window_;
    QPointer<QWidget> control_;
};

// Waits until the window a modal window will be kept above is on the screen (for at most a little
// while): a popup opened by a window that has only just been shown (the new-record popup by the
// end-of-game screen) would otherwise reach a compositor first and go beneath it.
void waitUntilOnScreen(QWidget* above) {
    QWindow* handle = above && above->isVisible() ? above->windowHandle() : nullptr;
    if (!handle || handle->isExposed()) return;
    class ExposeWatcher : public QObject {
      public:
        ExposeWatcher(QWindow* w, QEventLoop* loop) : w_(w), loop_(loop) { w->installEventFilter(this); }
        bool eventFilter(QObject* obj, QEvent* e) override {
            if (obj == w_ && e->type() == QEvent::Expose)
                QMetaObject::invokeMethod(
                    loop_,
                    [w = w_, loop = loop_] {
                        if (!w || w->isExposed()) loop->quit();
                    },
                    Qt::QueuedConnection);
            return false;
        }

      private:
        QPointer<QWindow> w_;
        QEventLoop* loop_;
    };
    QEventLoop loop;
    ExposeWatcher watcher(handle, &loop);
    QObject::connect(handle, &QObject::destroyed, &loop, &QEventLoop::quit);
    QTimer::singleShot(2000, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

void closeLeftOver(const QPointer<QWidget>& w) {
    if (isOpen(w)) w->close();
    if (isOpen(w)) w->hide(); // a window that refused to close
}

// Quits the nested loop when the watched window hides, closes for good or is deleted.
class CloseWatcher : public QObject {
  public:
    CloseWatcher(QWidget* w, QEventLoop* loop) : w_(w), loop_(loop) { w->installEventFilter(this); }
    bool eventFilter(QObject* obj, QEvent* e) override {
        if (obj == w_ && (e->type() == QEvent::Hide || e->type() == QEvent::Close)) {
            QPointer<QWidget> w(w_);
            QMetaObject::invokeMethod(
                loop_,
                [w, loop = loop_] {
                    if (!isOpen(w)) loop->quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

  private:
    QPointer<QWidget> w_;
    QEventLoop* loop_;
};
} // namespace

ModalFailureHook setModalFailureHook(ModalFailureHook hook) {
    ModalFailureHook old = std::move(g_failureHook);
    g_failureHook = std::move(hook);
    return old;
}

void setModalMode(ModalMode mode) {
    g_mode = mode;
}

bool modalIsScripted() {
    switch (g_mode) {
    case ModalMode::Test:
        return true;
    case ModalMode::Interactive:
        return false;
    case ModalMode::Auto:
        break;
    }
    return g_script || QGuiApplication::platformName() == QLatin1String("offscreen");
}

void ModalScript::reportModalFailure(const QString& message) {
    if (g_failureHook) {
        g_failureHook(message);
        return;
    }
    std::fprintf(stderr, "FATAL modal window failure: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::abort();
}

ModalScript::ModalScript() : outer_(g_script) {
    g_script = this;
}

ModalScript::ModalScript(std::initializer_list<ModalHandler> handlers) : ModalScript() {
    for (const auto& h : handlers)
        handlers_.push_back(h);
}

ModalScript::~ModalScript() {
    g_script = outer_;
    if (!handlers_.empty())
        reportModalFailure(QStringLiteral("modal script ended with %1 unused answer(s); windows shown: %2")
                               .arg(handlers_.size())
                               .arg(shown_.isEmpty() ? QStringLiteral("none") : shown_.join(", ")));
}

ModalScript& ModalScript::then(ModalHandler handler) {
    handlers_.push_back(std::move(handler));
    return *this;
}

namespace {
// Marks a window as watched by a modal wait for the wait's lifetime; a window unloaded meanwhile is
// deleted (later) only once the wait has ended.
class WaitScope {
  public:
    explicit WaitScope(QWidget* w) : w_(w), outer_(w->property(kInModalWait).toBool()) {
        w->setProperty(kInModalWait, true);
    }
    ~WaitScope() {
        if (!w_ || outer_) return;
        w_->setProperty(kInModalWait, QVariant());
        if (w_->property(kDeleteAfterWait).toBool()) w_->deleteLater();
    }

  private:
    QPointer<QWidget> w_;
    bool outer_;
};
} // namespace

void Show_Modal(QWidget* window) {
    if (!window) return;
    QPointer<QWidget> w(window);
    WaitScope scope(window);
    const FocusKeeper keeper;
    w->setWindowModality(Qt::ApplicationModal);
    // A Form readies itself for the desktop; any other window is readied here.
    if (!qobject_cast<Form*>(w.data()) && !w->isVisible()) Prepare_To_Show(w);

    if (modalIsScripted()) {
        ModalScript* script = g_script;
        if (script) script->shown_ << QString::fromLatin1(w->metaObject()->className());
        if (!script || script->handlers_.empty()) {
            // Nobody can answer: report it, and do not leave the window on screen.
            ModalScript::reportModalFailure(
                QStringLiteral("modal window %1 shown with no scripted answer left").arg(describe(w)));
            closeLeftOver(w);
            return;
        }
        ModalHandler handler = std::move(script->handlers_.front());
        script->handlers_.pop_front();
        w->show();
        if (auto* f = qobject_cast<Form*>(w.data())) f->ensureActivated();
        if (!isOpen(w)) return; // the activation step closed it
        handler(*w);
        if (isOpen(w)) {
            ModalScript::reportModalFailure(
                QStringLiteral("scripted answer left modal window %1 open").arg(describe(w)));
            closeLeftOver(w);
        }
        keeper.restore(w);
        return;
    }

    QPointer<QWidget> above(keptAbove(w));
    waitUntilOnScreen(above);
    if (!w) return;
    const bool takesNoActivation = w->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus);
    const Placed_Windows_Beneath beneath(w);
    QEventLoop loop;
    CloseWatcher watcher(w, &loop);
    QObject::connect(w, &QObject::destroyed, &loop, &QEventLoop::quit);
    w->show();
    w->raise();
    if (!takesNoActivation) w->activateWindow();
    if (isOpen(w)) loop.exec(QEventLoop::DialogExec);
    // The window may be gone by now (deleted later by its own unload); only touch it through w.
    keeper.restore(w, takesNoActivation ? above.data() : nullptr);
}

} // namespace platform::ui

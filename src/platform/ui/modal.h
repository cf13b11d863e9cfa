#pragma once
// Every modal window of the program is shown through Show_Modal.
//
// In the program it runs a nested event loop until the window has closed (hidden or deleted); the
// window is never deleted inside that wait, and callers re-check it through a QPointer afterwards.
//
// Tests install a ModalScript: a queue of handlers, each of which receives the next window shown
// modally (already shown and activated) and answers it (clicks a label, sends a key, closes it).
// Show_Modal then returns at once; nothing ever blocks. A modal window that finds no handler, a
// handler that leaves its window open, and handlers left unused when the script ends are reported
// through the failure hook (tests report them as test failures); the window is then closed.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

namespace platform::ui {

// Shows the window application-modal and returns when it has closed.
void Show_Modal(QWidget* window);

using ModalHandler = std::function<void(QWidget& window)>;
using ModalFailureHook = std::function<void(const QString& message)>;

// Installs the hook that reports a modal window nobody answers; returns the previous hook. Without
// a hook such a failure prints the message and aborts the program.
ModalFailureHook setModalFailureHook(ModalFailureHook hook);

// Auto: windows shown while a script lives, and every window on the "offscreen" platform (where no
// user could answer), go to the script; otherwise the nested loop waits for the user.
// Test: every modal window must be answered by a script. Interactive: always the nested loop.
enum class ModalMode { Auto, Test, Interactive };
void setModalMode(ModalMode mode);
// True when the next modal window goes to the script.
bool modalIsScripted();

// A script of answers for the modal windows shown while it lives. Scripts nest: an inner script
// takes the windows shown during its lifetime.
class ModalScript {
  public:
    ModalScript();
    ModalScript(std::initializer_list<ModalHandler> handlers);
    ~ModalScript();
    ModalScript(const ModalScript&) = delete;
    ModalScript& operator=(const ModalScript&) = delete;

    // Appends a handler. The typed form casts the window (a failure when it is of another type).
    ModalScript& then(ModalHandler handler);
    template <class W> ModalScript& then(std::function<void(W&)> handler) {
        return then(ModalHandler([handler](QWidget& w) {
            if (auto* typed = qobject_cast<W*>(&w))
                handler(*typed);
            else
                reportModalFailure(QStringLiteral("modal script expected a %1 but %2 was shown")
                                       .arg(QString::fromLatin1(W::staticMetaObject.className()),
                                            QString::fromLatin1(w.metaObject()->className())));
        }));
    }

    int remaining() const { return int(handlers_.size()); }
    // Class names of the windows shown so far, in order.
    QStringList shown() const { return shown_; }

    static void reportModalFailure(const QString& message);

  private:
    friend void Show_Modal(QWidget*);
    std::deque<ModalHandler> handlers_;
    QStringList shown_;
    ModalScript* outer_ = nullptr;
};

} // namespace platform::ui

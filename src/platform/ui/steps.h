#pragma once
// A window's handler written as a list of steps. A popup's wait, a sound's wait or pending events
// may close a window and delete it before the wait returns; the runner watches the window through a
// pointer of its own and stops the chain after the step that closed it, so no step needs a check of
// its own after a wait and nothing touches a window that is gone. A step may also answer false to
// end the handler there.
#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <initializer_list>
#include <type_traits>
#include <utility>

namespace platform::ui {

class Step {
  public:
    // A step without an answer lets the chain go on; one that answers a bool goes on when true.
    template <class F>
    requires std::invocable<F&> &&(!std::same_as<std::remove_cvref_t<F>, Step>)
        Step(F step) { // NOLINT: a lambda is a step where a step is asked for
        if constexpr (std::is_void_v<std::invoke_result_t<F&>>)
            run_ = [step = std::move(step)]() mutable {
                step();
                return true;
            };
        else
            run_ = [step = std::move(step)]() mutable { return bool(step()); };
    }
    bool operator()() const { return run_(); }

  private:
    std::function<bool()> run_;
};

// Runs the steps in order while `window` exists; true when every step ran and went on. After the
// window has gone the runner touches neither the window nor a further step.
inline bool Run_Steps(QObject& window, std::initializer_list<Step> steps) {
    const QPointer<QObject> alive(&window);
    for (const Step& step : steps) {
        if (!step()) return false;
        if (!alive) return false;
    }
    return true;
}

} // namespace platform::ui

/*
 * Sends each time call through one owned clock: the free functions ask current(), which builds a
 * SystemClock on first use or after a null was installed. ScopedFixedClock swaps in a fixed clock
 * and later hands the previous one back. There is no lock, so swap clocks only while no other
 * thread uses them.
 */
#include "platform/clock_source.h"

#include <QElapsedTimer>
#include <QThread>

namespace platform {
namespace {

class SystemClock : public ClockSource {
  public:
    SystemClock() { timer_.start(); }
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 monotonicMs() const override { return timer_.elapsed(); }
    // A negative wait has to become 0, since the cast to ulong would make it enormous.
    void sleepMs(int ms) override { QThread::msleep(ulong(ms > 0 ? ms : 0)); }

  private:
    QElapsedTimer timer_;
};

std::unique_ptr<ClockSource>& installed() {
    static std::unique_ptr<ClockSource> c;
    return c;
}

ClockSource& current() {
    if (!installed()) installed() = std::make_unique<SystemClock>();
    return *installed();
}

} // namespace

QDateTime now() {
    return current().now();
}
qint64 monotonicMs() {
    return current().monotonicMs();
}

double secondsSinceMidnight() {
    const QTime t = now().time();
    return t.msecsSinceStartOfDay() / 1000.0;
}

void sleepMs(int ms) {
    current().sleepMs(ms);
}

std::unique_ptr<ClockSource> setClockSource(std::unique_ptr<ClockSource> source) {
    std::unique_ptr<ClockSource> previous = std::move(installed());
    installed() = std::move(source);
    return previous;
}

ScopedFixedClock::ScopedFixedClock(const QDateTime& start) {
    auto c = std::make_unique<FixedClock>(start);
    // Taken before the move gives up ownership; the pointer is valid only while this clock stays
    // installed.
    clock_ = c.get();
    previous_ = setClockSource(std::move(c));
}

ScopedFixedClock::~ScopedFixedClock() {
    setClockSource(std::move(previous_));
}

} // namespace platform

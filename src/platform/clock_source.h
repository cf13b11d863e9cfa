#pragma once
// Time of day and elapsed time, behind one replaceable source. Waits that poll the clock sleep
// through sleepMs(), so a fixed clock in a test moves forward instead of sleeping and a
// 15-second wait takes no time at all.
#include <QDateTime>

#include <memory>

namespace platform {

class ClockSource {
  public:
    virtual ~ClockSource() = default;
    // Local date and time.
    virtual QDateTime now() const = 0;
    // Milliseconds of a steady clock (never goes back).
    virtual qint64 monotonicMs() const = 0;
    // Waits the given time.
    virtual void sleepMs(int ms) = 0;
};

QDateTime now();
qint64 monotonicMs();
// Seconds since midnight of now(), with fractions (the classic Timer).
double secondsSinceMidnight();
void sleepMs(int ms);

// Installs a clock and returns the previous one; nullptr goes back to the system clock.
std::unique_ptr<ClockSource> setClockSource(std::unique_ptr<ClockSource> source);

// A clock that stands still until moved; sleeping moves it forward by the slept time.
class FixedClock : public ClockSource {
  public:
    explicit FixedClock(QDateTime start) : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    qint64 monotonicMs() const override { return monotonic_; }
    void sleepMs(int ms) override { advanceMs(ms); }

    void setNow(const QDateTime& t) { now_ = t; }
    void advanceMs(qint64 ms) {
        now_ = now_.addMSecs(ms);
        monotonic_ += ms;
    }

  private:
    QDateTime now_;
    qint64 monotonic_ = 1000000;
};

// Installs a FixedClock for a scope and puts the previous clock back afterwards.
class ScopedFixedClock {
  public:
    explicit ScopedFixedClock(const QDateTime& start);
    ~ScopedFixedClock();
    ScopedFixedClock(const ScopedFixedClock&) = delete;
    ScopedFixedClock& operator=(const ScopedFixedClock&) = delete;
    FixedClock& clock() const { return *clock_; }
    FixedClock* operator->() const { return clock_; }

  private:
    FixedClock* clock_;
    std::unique_ptr<ClockSource> previous_;
};

} // namespace platform

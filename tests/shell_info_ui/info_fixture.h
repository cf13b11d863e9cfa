#pragma once
// Shared fixture of the information-screen tests: a temporary program folder from assets/, sounds
// recorded instead of played, and a test clock that moves forward when the program sleeps and can
// act at a given moment of a wait.
#include "platform/clock_source.h"
#include "platform/sound_recorder.h"
#include "support/program_folder_fixture.h"

#include <QDateTime>

#include <functional>
#include <memory>

// A clock that stands still until slept on; after each sleep it calls onSleep with the
// milliseconds slept since it was installed.
class StepClock : public platform::FixedClock {
public:
    using FixedClock::FixedClock;
    void sleepMs(int ms) override {
        FixedClock::sleepMs(ms);
        slept += ms;
        if (onSleep) onSleep(slept);
    }
    qint64 slept = 0;
    std::function<void(qint64 sleptMs)> onSleep;
};

class InfoTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        auto c = std::make_unique<StepClock>(QDateTime(QDate(2026, 3, 14), QTime(20, 0, 0)));
        clock = c.get();
        previousClock = platform::setClockSource(std::move(c));
    }
    void TearDown() override {
        platform::setClockSource(std::move(previousClock));
        ProgramFolderTest::TearDown();
    }
    // Creates an empty file inside the program folder (enough for the existence checks).
    void touch(const QString& relative) const { writeFile(relative, {}); }

    platform::ScopedSoundRecorder sound;
    StepClock* clock = nullptr;
    std::unique_ptr<platform::ClockSource> previousClock;
};

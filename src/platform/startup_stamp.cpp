/*
 * Two independent one-shot steps of start-up, each guarded by a static flag: one writes a clock
 * reading to a file, the other holds callbacks in a list until a single call flips the flag and
 * runs them.
 */
#include "platform/startup_stamp.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

namespace platform {

void writeStartupStamp() {
    static bool written = false;
    if (written) return;
    // Set before the variable is read, so a call that finds no path or cannot open the file uses
    // up the one attempt too.
    written = true;
    const char* path = std::getenv(kStartupStampVariable);
    if (!path || !*path) return;
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // Written beside the target and renamed, so a reader never sees half a number.
    const std::string target(path);
    const std::string temp = target + ".part";
    if (FILE* f = std::fopen(temp.c_str(), "w")) {
        // 12 s and 345 ns give 12000000345.
        std::fprintf(f, "%lld\n", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
        std::fclose(f);
        std::rename(temp.c_str(), target.c_str());
    }
}

namespace {
struct First_Paint {
    bool over = false;
    std::vector<std::function<void()>> waiting;
};

First_Paint& firstPaint() {
    static First_Paint state;
    return state;
}
} // namespace

void afterFirstPaint(std::function<void()> work) {
    // An empty function would throw when called, so it is never queued.
    if (!work) return;
    if (firstPaint().over) {
        work();
        return;
    }
    firstPaint().waiting.push_back(std::move(work));
}

void firstPaintOver() {
    First_Paint& state = firstPaint();
    if (state.over) return;
    // Set before the loop: if the first of two waiting items queues a third, that one runs inside
    // the first, ahead of the second.
    state.over = true;
    // Work may queue more work, which then runs at once.
    std::vector<std::function<void()>> waiting = std::move(state.waiting);
    state.waiting.clear();
    for (auto& work : waiting)
        work();
}

} // namespace platform

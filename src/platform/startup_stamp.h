#pragma once
// Start-up time stamp for the start-up benchmark. When the environment variable
// VANTOREL_STARTUP_STAMP names a file, the first call writes the steady clock of the machine
// (CLOCK_MONOTONIC, nanoseconds, as decimal text) into that file; every later call, and every call
// without the variable, does nothing. The header bar calls it when it first paints.
//
// Work that start-up leaves until the program is on the display: afterFirstPaint queues it until
// firstPaintOver, which the header bar calls (from the event loop) once its first paint is over;
// queued work then runs once, in the order given. Work queued after that runs at once. UI thread
// only.
#include <functional>

namespace platform {

inline constexpr char kStartupStampVariable[] = "VANTOREL_STARTUP_STAMP";

void writeStartupStamp();

void afterFirstPaint(std::function<void()> work);
void firstPaintOver();

} // namespace platform

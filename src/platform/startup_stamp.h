#pragma once
// Start-up time stamp for the start-up benchmark. When the environment variable
// VANTOREL_STARTUP_STAMP names a file, the first call writes the steady clock of the machine
// (CLOCK_MONOTONIC, nanoseconds, as decimal text) into that file; every later call, and every call
// without the variable, does nothing. The header bar calls it when it first paints.
namespace platform {

inline constexpr char kStartupStampVariable[] = "VANTOREL_STARTUP_STAMP";

void writeStartupStamp();

} // namespace platform

#pragma once
// How many files the program may hold open at once (the process's open-files limit). The program
// holds some forty at its busiest (the display connection, sound, the network, the start-up merge's
// helper threads); below a limit of kOpenFilesNeeded it would run out of them part-way, and the
// windowing libraries stop the program when they cannot open what they need.
namespace platform {

inline constexpr long kOpenFilesNeeded = 128;

// Raises the process's open-files limit where it lies below kOpenFilesNeeded and the system allows
// more (to the system's upper limit, at most 1024), and answers the limit in force afterwards.
long raiseOpenFileLimit();

// The open-files limit in force (the soft limit); a large number when there is none.
long openFileLimit();

} // namespace platform

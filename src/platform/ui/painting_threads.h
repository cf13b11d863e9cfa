#pragma once
// Qt paints large pictures and fills on the helper threads of its global thread pool, and the
// painting thread waits for them. A helper the system refuses (a limit of tasks reached) leaves its
// share undone and that wait never ends, so the pool's helpers are started while threads can
// still be had, and kept.
namespace platform::ui {

// Starts the global thread pool's helpers (a few) and keeps them for the program's run; the pool
// then starts no further threads. Call once, early, after the application is made.
void keepPaintingThreads();

} // namespace platform::ui

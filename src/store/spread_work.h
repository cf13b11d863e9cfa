#pragma once
// Independent pieces of work (one file each, say) shared out over a few threads.
#include <cstddef>
#include <functional>

namespace store {

// Runs work(0) to work(count - 1), each once, on up to `threads` threads (this one always among them;
// when the system gives no more threads, on those it gave, at the least this one); returns when all
// have run. The pieces must not depend on each other. When a piece throws, the pieces not yet begun
// are not run, and the first exception is thrown here once every thread has ended.
void Spread_Work(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work);

} // namespace store

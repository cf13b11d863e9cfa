#pragma once
// Under a limit of address space (ulimit -v), what a thread costs counts whole, used or not: the C
// library reserves a stack of 8 MiB for each (the stack limit) and, for the threads that allocate,
// arenas of 64 MiB each (up to eight per core). A few threads then take the room the program's
// files and pictures need, and a thread that Qt starts for itself fails in a way that ends the
// program. When that limit is short, threads get smaller stacks and share fewer arenas.
#include <cstddef>
#include <cstdint>
#include <optional>

namespace platform {

// What a thread may cost under a limit of address space.
struct Thread_Costs {
    std::size_t stackBytes = 0;
    int arenas = 0; // malloc arenas, the first (the main thread's) among them
};

// Below this limit the threads are fitted to it.
inline constexpr std::uint64_t kShortAddressSpace = std::uint64_t(4) << 30;

// The costs for a limit of limitBytes (0: no limit): nothing to change when there is room.
std::optional<Thread_Costs> threadCostsFor(std::uint64_t limitBytes);

// Fits the threads started from now on to the process's own limit of address space, as above. Call
// first in main, before any thread is started.
void fitThreadsToAddressSpace();

} // namespace platform

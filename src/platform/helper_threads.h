#pragma once
// Helper threads that the system may refuse: under a limit of tasks (a container's, a service's) or
// of memory, starting a thread fails with std::system_error (or std::bad_alloc for its state). The
// work then runs on the calling thread instead, later or at once, and the program goes on.
#include <future>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <type_traits>

namespace platform {

// True once a helper thread could not be had in this run.
bool helperThreadRefused();
// Notes that one could not be had (the helpers below do).
void noteHelperThreadRefused();
// For tests: from now on every helper thread is refused, as the system refuses one (true), or
// started as asked (false).
void refuseHelperThreads(bool refuse);
bool helperThreadsRefusedForTests();

// True when threads are short: a helper thread was refused, or the limit of tasks (threads) of this
// process's control group leaves fewer than kTasksToSpare to start. Qt starts threads of its own for
// a network request (the system's proxy settings, a name look-up).
inline constexpr long kTasksToSpare = 4;
bool threadsAreShort();

// The tasks the control groups of this process still let it start (the fewest over the group and
// those above it), or nothing when none sets a limit. The groups' files are read below cgroupRoot
// (the system's mount point of the control groups by default).
std::optional<long> tasksLeft(const char* cgroupRoot = "/sys/fs/cgroup");

// A thread running a copy of work, or nothing when no thread can be had (work has not run then).
template <class Work> std::optional<std::thread> tryStartThread(const Work& work) {
    if (!helperThreadsRefusedForTests()) {
        try {
            return std::optional<std::thread>(std::in_place, work);
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
    }
    noteHelperThreadRefused();
    return std::nullopt;
}

// work on a helper thread, its result (or exception) in the future; when no thread can be had, the
// work is deferred and runs on the thread that first waits for the future's result (get or wait;
// wait_for then answers std::future_status::deferred).
template <class Work> std::future<std::invoke_result_t<std::decay_t<Work>>> runBeside(const Work& work) {
    if (!helperThreadsRefusedForTests()) {
        try {
            return std::async(std::launch::async, work);
        } catch (const std::system_error&) {
        } catch (const std::bad_alloc&) {
        }
    }
    noteHelperThreadRefused();
    return std::async(std::launch::deferred, work);
}

} // namespace platform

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

// A thread running a copy of work, or nothing when no thread can be had (work has not run then).
template <class Work> std::optional<std::thread> tryStartThread(const Work& work) {
    try {
        return std::optional<std::thread>(std::in_place, work);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return std::nullopt;
}

// work on a helper thread, its result (or exception) in the future; when no thread can be had, the
// work is deferred and runs on the thread that first waits for the future's result (get or wait;
// wait_for then answers std::future_status::deferred).
template <class Work> std::future<std::invoke_result_t<std::decay_t<Work>>> runBeside(const Work& work) {
    try {
        return std::async(std::launch::async, work);
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return std::async(std::launch::deferred, work);
}

} // namespace platform

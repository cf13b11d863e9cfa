#include "store/spread_work.h"

#include "platform/helper_threads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace store {

void Spread_Work(std::size_t count, std::size_t threads, const std::function<void(std::size_t)>& work) {
    threads = std::min(threads, count);
    std::atomic<std::size_t> next{0};
    // The first exception a piece throws (memory that ran out, say); the pieces not begun by then
    // are left, and it reaches the caller once every thread has ended.
    std::mutex failureLock;
    std::exception_ptr failure;
    const auto run = [&] {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i);
            } catch (...) {
                next = count;
                const std::lock_guard<std::mutex> lock(failureLock);
                if (!failure) failure = std::current_exception();
                return;
            }
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads);
    // Whatever threads the system gives: the ones it refuses leave their share to the others.
    for (std::size_t t = 1; t < threads; ++t) {
        std::optional<std::thread> helper = platform::tryStartThread(run);
        if (!helper) break;
        helpers.push_back(std::move(*helper));
    }
    run();
    for (std::thread& h : helpers)
        h.join();
    if (failure) std::rethrow_exception(failure);
}

} // namespace store

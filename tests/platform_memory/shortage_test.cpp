// Threads under a short limit of address space, and a shortage that ends the program.
#include "platform/address_space.h"
#include "platform/resource_shortage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>
#include <system_error>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
// The address space this process has in use.
std::uint64_t addressSpaceInUse() {
    unsigned long long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%llu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return pages * std::uint64_t(::sysconf(_SC_PAGESIZE));
}
} // namespace

TEST(AddressSpace, CostsOfAThreadFollowTheLimit) {
    struct Case {
        const char* name;
        std::uint64_t limit;
        bool fitted;
        int arenas;
    };
    constexpr std::uint64_t MiB = 1 << 20;
    const Case cases[] = {
        {"no limit", 0, false, 0},         {"300 MiB", 300 * MiB, true, 1}, {"1,800 MiB", 1800 * MiB, true, 1},
        {"2 GiB", 2048 * MiB, true, 2},    {"3.5 GiB", 3584 * MiB, true, 3}, {"4 GiB", 4096 * MiB, false, 0},
    };
    for (const Case& c : cases) {
        const std::optional<platform::Thread_Costs> costs = platform::threadCostsFor(c.limit);
        ASSERT_EQ(costs.has_value(), c.fitted) << c.name;
        if (!costs) continue;
        EXPECT_EQ(costs->arenas, c.arenas) << c.name;
        EXPECT_EQ(costs->stackBytes, 1 * MiB) << c.name;
    }
}

TEST(AddressSpace, ThreadsThatAllocateLeaveRoomUnderAShortLimit) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's shadow memory does not fit under a limit of address space";
#endif
    // A child with 200 MiB of address space above what it uses: eight threads that each allocate,
    // alive at once, then 96 MiB in one piece. With a stack and an arena reserved whole for each
    // thread, the threads alone would take more than the room there is.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlim_t limit = rlim_t(addressSpaceInUse() + (std::uint64_t(200) << 20));
        const rlimit address{limit, limit};
        if (::setrlimit(RLIMIT_AS, &address) != 0) ::_exit(10);
        platform::fitThreadsToAddressSpace();
        constexpr int kThreads = 8;
        std::atomic<int> ready{0};
        std::atomic<bool> done{false};
        std::vector<std::thread> threads;
        try {
            for (int i = 0; i < kThreads; ++i)
                threads.emplace_back([&] {
                    void* piece = std::malloc(4096);
                    if (piece) std::memset(piece, 1, 4096);
                    ++ready;
                    while (!done) std::this_thread::yield();
                    std::free(piece);
                });
        } catch (const std::exception&) {
            ::_exit(11); // a thread could not be started
        }
        while (ready < kThreads) std::this_thread::yield();
        void* large = std::malloc(std::size_t(96) << 20);
        done = true;
        for (std::thread& t : threads) t.join();
        ::_exit(large ? 0 : 12);
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "10: no limit set, 11: a thread refused, 12: the large piece refused";
}

TEST(ShortageAtTerminate, WhatRanOutIsToldBeforeTheEnd) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // A thread whose exception escapes ends the program, as one of Qt's own does.
    EXPECT_DEATH(
        {
            platform::tellShortageAtTerminate();
            std::thread([] { throw std::bad_alloc(); }).join();
        },
        "Vantorel: Out of Memory\nOut of memory\\.\nVantorel can't go on");
    EXPECT_DEATH(
        {
            platform::tellShortageAtTerminate();
            std::thread([] { throw std::system_error(EAGAIN, std::generic_category()); }).join();
        },
        "Vantorel: Too Many Threads\nToo many threads: the system would not start another");
}

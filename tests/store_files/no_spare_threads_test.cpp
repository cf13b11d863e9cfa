// Work shared out over threads when the system starts no more of them (a task limit reached), and
// how memory or a thread that could not be had is told. Each case under the limit runs in a child
// process (a death test) that the limit binds alone: a fault there ends the child, not the suite.
#include "platform/helper_threads.h"
#include "platform/resource_shortage.h"
#include "store/error_report.h"
#include "store/spread_work.h"
#include "support/thread_refusal.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <system_error>
#include <vector>

#include <unistd.h>

namespace {

class NoSpareThreadsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (!Threads_Can_Be_Refused()) GTEST_SKIP() << "threads cannot be refused to a process here";
    }
};

// Exits 0 when every piece ran exactly once on a process that starts no thread.
void Spread_Without_Threads(std::size_t count, std::size_t threads) {
    if (!Refuse_New_Threads()) ::_exit(2);
    std::vector<int> runs(count, 0);
    store::Spread_Work(count, threads, [&runs](std::size_t i) { ++runs[i]; });
    for (const int r : runs)
        if (r != 1) ::_exit(1);
    ::_exit(0);
}

TEST_F(NoSpareThreadsTest, SpreadWorkRunsEveryPieceOnceOnTheCallingThread) {
    struct Case {
        std::size_t count, threads;
    };
    for (const Case c : {Case{1200, 16}, Case{3, 8}, Case{10000, 2}})
        EXPECT_EXIT(Spread_Without_Threads(c.count, c.threads), ::testing::ExitedWithCode(0), "")
            << c.count << " pieces on up to " << c.threads << " threads";
}

TEST_F(NoSpareThreadsTest, WorkBesideRunsWhereItsResultIsAwaitedAndAThreadIsNotHad) {
    EXPECT_EXIT(
        {
            if (!Refuse_New_Threads()) ::_exit(2);
            const pid_t caller = ::gettid();
            std::future<pid_t> ranOn = platform::runBeside([] { return ::gettid(); });
            const bool started = platform::tryStartThread([] {}).has_value();
            ::_exit(ranOn.get() == caller && !started ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// A piece that runs out of memory, on whichever thread: the exception reaches the caller once all
// threads have ended, no piece runs twice, and the program goes on (in a child: a fault ends it).
TEST(SpreadWork, APieceThatThrowsPassesItsExceptionToTheCaller) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const std::size_t failing : {std::size_t(0), std::size_t(700), std::size_t(1199)})
        EXPECT_EXIT(
            {
                std::vector<std::atomic<int>> runs(1200);
                bool caught = false;
                try {
                    store::Spread_Work(runs.size(), 8, [&](std::size_t i) {
                        ++runs[i];
                        if (i == failing) throw std::bad_alloc();
                    });
                } catch (const std::bad_alloc&) {
                    caught = true;
                }
                bool once = true;
                for (const std::atomic<int>& r : runs)
                    once = once && r <= 1;
                ::_exit(caught && once && runs[failing] == 1 ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << "piece " << failing << " throws";
}

} // namespace

// Memory or a thread that cannot be had reaches the error popup by its cause; other errors as before.
TEST(ShortageReport, MemoryAndThreadsThatCannotBeHadAreToldByTheirCause) {
    struct Case {
        const char* name;
        std::exception_ptr error;
        long number;
        QString description;
    };
    const QString threads = QStringLiteral(
        "Too many threads: the system would not start another (its limit of tasks or of memory is reached)");
    const Case cases[] = {
        {"bad_alloc", std::make_exception_ptr(std::bad_alloc()), 7, QStringLiteral("Out of memory")},
        {"array length", std::make_exception_ptr(std::bad_array_new_length()), 7,
         QStringLiteral("Out of memory")},
        {"no thread", std::make_exception_ptr(std::system_error(EAGAIN, std::generic_category(), "thread")),
         EAGAIN, threads},
        {"no memory for a call", std::make_exception_ptr(std::system_error(ENOMEM, std::generic_category())),
         7, QStringLiteral("Out of memory")},
        {"another system error",
         std::make_exception_ptr(std::system_error(EPERM, std::generic_category(), "not allowed")), 0,
         QString::fromStdString(std::system_error(EPERM, std::generic_category(), "not allowed").what())},
        {"anything else", std::make_exception_ptr(std::runtime_error("broken")), 0, QStringLiteral("broken")},
    };
    for (const Case& c : cases) {
        QString procedure, description;
        long number = -1;
        const File_IO::Error_Reporter previous =
            File_IO::Set_Error_Reporter([&](const QString& p, long n, const QString& d) {
                procedure = p;
                number = n;
                description = d;
            });
        try {
            std::rethrow_exception(c.error);
        } catch (const std::exception& e) {
            File_IO::Report_Error(QStringLiteral("Merge_Player_Files in File_IO"), e);
        }
        File_IO::Set_Error_Reporter(previous);
        EXPECT_EQ(procedure, QStringLiteral("Merge_Player_Files in File_IO")) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        EXPECT_EQ(description, c.description) << c.name;
    }
}

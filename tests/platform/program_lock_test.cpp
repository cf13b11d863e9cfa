// The lock of a program folder: one holder at a time, let go when the holder goes (also when it is
// killed), never handed to a program the holder starts. The data folders that installs may share
// through links: held in use by each running copy, cleaned up only by a copy that has one to itself.
#include "platform/program_lock.h"
#include "platform/text_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <cerrno>
#include <csignal>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using platform::Folder_Use;
using platform::Program_Lock;
using State = Program_Lock::State;
using namespace std::chrono_literals;

namespace {

class ProgramLockTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    Program_Lock take(std::chrono::milliseconds wait = 0ms) const {
        return Program_Lock::Take(dir.path().toStdString(), wait);
    }
    QTemporaryDir dir;
};

// Starts a program with arguments; its id, or 0.
pid_t spawn(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    return ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 ? pid : 0;
}

void end(pid_t pid) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
}

TEST_F(ProgramLockTest, OneHolderAtATimeUntilItGoes) {
    {
        const Program_Lock first = take();
        ASSERT_EQ(first.state(), State::Held);
        const auto before = std::chrono::steady_clock::now();
        const Program_Lock second = take(100ms);
        EXPECT_EQ(second.state(), State::Busy);
        EXPECT_GE(std::chrono::steady_clock::now() - before, 100ms) << "the second waited for the first";
    }
    EXPECT_EQ(take().state(), State::Held) << "the first let go when it went";
}

TEST_F(ProgramLockTest, AStartWaitsForAHolderThatIsEnding) {
    auto first = std::make_unique<Program_Lock>(take());
    ASSERT_EQ(first->state(), State::Held);
    std::thread ending([&] {
        std::this_thread::sleep_for(300ms);
        first.reset();
    });
    const Program_Lock second = take(10s);
    ending.join();
    EXPECT_EQ(second.state(), State::Held);
}

TEST_F(ProgramLockTest, AKilledHolderLeavesNoLockBehind) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        // The other process: takes the lock, says so, and waits to be killed.
        const Program_Lock lock = take();
        const char held = lock.state() == State::Held ? 'y' : 'n';
        [[maybe_unused]] const ssize_t n = ::write(ready[1], &held, 1);
        for (;;)
            ::pause();
    }
    ::close(ready[1]);
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(held, 'y');
    EXPECT_EQ(take().state(), State::Busy) << "the other process holds the lock";
    end(holder);
    EXPECT_EQ(take().state(), State::Held);
}

TEST_F(ProgramLockTest, AProgramStartedByTheHolderDoesNotCarryTheLockOn) {
    auto held = std::make_unique<Program_Lock>(take());
    ASSERT_EQ(held->state(), State::Held);
    const pid_t child = spawn({"sleep", "30"});
    ASSERT_NE(child, 0);
    held.reset();
    // The new program lets go of its copy of the descriptor while it starts (close-on-exec), a
    // moment after posix_spawn returns.
    EXPECT_EQ(take(2s).state(), State::Held) << "the started program still runs, without the lock";
    end(child);
}

TEST(ProgramLockWait, TheEnvironmentCanOnlyShortenTheStartsWait) {
    const QByteArray saved = qgetenv(platform::kProgramLockWaitVariable);
    const bool wasSet = qEnvironmentVariableIsSet(platform::kProgramLockWaitVariable);
    struct Case {
        const char* value; // nullptr: not set
        std::chrono::milliseconds wait;
    };
    const Case cases[] = {
        {nullptr, platform::kProgramLockWait}, {"300", 300ms},  {"0", 0ms},
        {"60000", platform::kProgramLockWait}, {"-5", platform::kProgramLockWait},
        {"soon", platform::kProgramLockWait},  {"", platform::kProgramLockWait},
    };
    for (const Case& c : cases) {
        if (c.value)
            qputenv(platform::kProgramLockWaitVariable, c.value);
        else
            qunsetenv(platform::kProgramLockWaitVariable);
        EXPECT_EQ(platform::programLockWait().count(), c.wait.count()) << (c.value ? c.value : "not set");
    }
    if (wasSet)
        qputenv(platform::kProgramLockWaitVariable, saved);
    else
        qunsetenv(platform::kProgramLockWaitVariable);
}

TEST_F(ProgramLockTest, AFolderThatCannotBeOpenedIsNotLocked) {
    const Program_Lock lock = Program_Lock::Take(dir.path().toStdString() + "/absent", 0ms);
    EXPECT_EQ(lock.state(), State::Not_Locked);
    EXPECT_EQ(lock.error(), ENOENT);
}

TEST_F(ProgramLockTest, AFolderInUseIsHadToItselfByNoOneUntilAllItsUsersGo) {
    const std::string folder = dir.path().toStdString();
    auto first = std::make_unique<Folder_Use>(Folder_Use::Take(folder, 0ms));
    ASSERT_EQ(first->state(), Folder_Use::State::Alone);
    EXPECT_EQ(Folder_Use::Take(folder, 0ms).state(), Folder_Use::State::Not_Held)
        << "not even in use beside one that has it to itself";
    // One that has the folder to itself is waited for until it shares it.
    std::thread sharing([&] {
        std::this_thread::sleep_for(100ms);
        first->Share(0ms);
    });
    auto second = std::make_unique<Folder_Use>(Folder_Use::Take(folder, 10s));
    sharing.join();
    EXPECT_EQ(first->state(), Folder_Use::State::Shared);
    EXPECT_EQ(second->state(), Folder_Use::State::Shared);
    first.reset();
    EXPECT_EQ(Folder_Use::Take(folder, 0ms).state(), Folder_Use::State::Shared) << "the second uses it";
    second.reset();
    EXPECT_EQ(Folder_Use::Take(folder, 0ms).state(), Folder_Use::State::Alone);
    EXPECT_EQ(Folder_Use::Take(folder + "/absent", 0ms).state(), Folder_Use::State::Not_Held);
}

// Two installs, the second sharing the first one's Data and Players through links; each has its
// own Saves. A running copy writes temporary files into the shared folders while the other
// install starts.
TEST_F(ProgramLockTest, AStartLeavesTheTemporaryFilesOfAnotherInstallThatSharesAFolder) {
    const QString first = dir.path() + "/first", second = dir.path() + "/second";
    for (const QString& folder : {first + "/Data", first + "/Players", first + "/Saves", second + "/Saves"})
        ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::link(first + "/Data", second + "/Data"));
    ASSERT_TRUE(QFile::link(first + "/Players", second + "/Players"));
    const QStringList subFolders{"Data", "Players", "Saves"};
    auto leftover = [](const QString& target) {
        const QString temp = platform::tempPathFor(target);
        EXPECT_TRUE(platform::writeTextLines(temp, {"half a file"})) << temp.toStdString();
        return temp;
    };
    struct Case {
        const char* running;
        QString runningFolder, startingFolder;
    };
    const Case cases[] = {{"the first install runs", first, second}, {"the second install runs", second, first}};
    for (const Case& c : cases) {
        auto running = std::make_unique<std::vector<Folder_Use>>(
            platform::removeLeftoversAtStart(c.runningFolder, subFolders));
        EXPECT_EQ(running->size(), 3u) << c.running;
        const QStringList atWork{leftover(c.runningFolder + "/Data/Settings.txt"),
                                 leftover(c.runningFolder + "/Players/Ann.stats")};
        const QStringList ownLeftovers{leftover(c.startingFolder + "/Records.txt"),
                                       leftover(c.startingFolder + "/Saves/Game.sav")};
        const QString runnersOwn = leftover(c.runningFolder + "/Saves/Game.sav");

        int removed = -1;
        platform::removeLeftoversAtStart(c.startingFolder, subFolders, &removed);
        EXPECT_EQ(removed, 2) << c.running;
        for (const QString& temp : atWork + QStringList{runnersOwn})
            EXPECT_TRUE(QFileInfo::exists(temp)) << c.running << ": " << temp.toStdString();
        for (const QString& temp : ownLeftovers)
            EXPECT_FALSE(QFileInfo::exists(temp)) << c.running << ": " << temp.toStdString();

        // The running copy stopped in mid-write: the other install's next start removes what it
        // left in the shared folders.
        running.reset();
        platform::removeLeftoversAtStart(c.startingFolder, subFolders, &removed);
        EXPECT_EQ(removed, 2) << c.running;
        for (const QString& temp : atWork) EXPECT_FALSE(QFileInfo::exists(temp)) << c.running << ": " << temp.toStdString();
        EXPECT_TRUE(QFile::remove(runnersOwn)) << c.running;
    }
}

} // namespace

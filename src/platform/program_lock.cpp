#include "platform/program_lock.h"

#include "platform/text_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

using namespace std::chrono_literals;

namespace {

// Locks the open folder as asked (LOCK_EX or LOCK_SH), trying again every 20 ms while another
// process holds it in a way that keeps this one out, up to wait: 0, EWOULDBLOCK when the wait ran
// out, or the errno of why it cannot be locked at all.
int lockWithin(int fd, int operation, std::chrono::milliseconds wait) {
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0) return 0;
        const int e = errno;
        if (e == EINTR) continue;
        if (e != EWOULDBLOCK) return e;
        const auto now = std::chrono::steady_clock::now();
        if (now >= until) return EWOULDBLOCK;
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(until - now, 20ms));
    }
}

} // namespace

std::chrono::milliseconds programLockWait() {
    bool ok = false;
    const qint64 ms = qEnvironmentVariable(kProgramLockWaitVariable).toLongLong(&ok);
    if (!ok || ms < 0 || ms >= kProgramLockWait.count()) return kProgramLockWait;
    return std::chrono::milliseconds(ms);
}

Program_Lock Program_Lock::Take(const std::string& folder, std::chrono::milliseconds wait) {
    // Close-on-exec: a program started from here (the Updater, the program itself after a data-file
    // update) must not carry the lock on after this process has ended.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Program_Lock(-1, State::Not_Locked, errno);
    const int e = lockWithin(fd, LOCK_EX, wait);
    if (e == 0) return Program_Lock(fd, State::Held, 0);
    ::close(fd);
    return e == EWOULDBLOCK ? Program_Lock(-1, State::Busy, 0) : Program_Lock(-1, State::Not_Locked, e);
}

Program_Lock::Program_Lock(Program_Lock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Not_Locked)),
      error_(other.error_) {}

Program_Lock& Program_Lock::operator=(Program_Lock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Not_Locked);
        error_ = other.error_;
    }
    return *this;
}

Program_Lock::~Program_Lock() {
    // Closing the only descriptor of the lock lets go of it.
    if (fd_ >= 0) ::close(fd_);
}

Folder_Use Folder_Use::Take(const std::string& folder, std::chrono::milliseconds wait) {
    // A link is followed: the lock is on the folder it leads to, where every copy that shares the
    // folder takes its lock. Close-on-exec as Program_Lock's.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Folder_Use(-1, State::Not_Held);
    const int e = lockWithin(fd, LOCK_EX, 0ms);
    if (e == 0) return Folder_Use(fd, State::Alone);
    if (e == EWOULDBLOCK && lockWithin(fd, LOCK_SH, wait) == 0) return Folder_Use(fd, State::Shared);
    ::close(fd);
    return Folder_Use(-1, State::Not_Held);
}

void Folder_Use::Share(std::chrono::milliseconds wait) {
    if (state_ != State::Alone) return;
    // The system may let go of the exclusive lock before it takes the shared one, and another copy
    // may have the folder to itself in between: then that one is waited for.
    if (lockWithin(fd_, LOCK_SH, wait) == 0) {
        state_ = State::Shared;
        return;
    }
    ::close(fd_);
    fd_ = -1;
    state_ = State::Not_Held;
}

Folder_Use::Folder_Use(Folder_Use&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), state_(std::exchange(other.state_, State::Not_Held)) {}

Folder_Use& Folder_Use::operator=(Folder_Use&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
        state_ = std::exchange(other.state_, State::Not_Held);
    }
    return *this;
}

Folder_Use::~Folder_Use() {
    if (fd_ >= 0) ::close(fd_);
}

std::vector<Folder_Use> removeLeftoversAtStart(const QString& programFolder, const QStringList& subFolders,
                                              int* removed) {
    // The program folder itself is this copy's alone: its lock is held, and a copy that shares it
    // through a link finds it held.
    int count = removeLeftoverTempFiles(programFolder);
    std::vector<Folder_Use> uses;
    // One folder after the other, each shared before the next is taken: two names of one folder
    // (a link to a sibling) then never wait for each other.
    for (const QString& sub : subFolders) {
        const QString folder = programFolder + QLatin1Char('/') + sub;
        Folder_Use use = Folder_Use::Take(QFile::encodeName(folder).toStdString(), kFolderUseWait);
        if (use.state() == Folder_Use::State::Alone) {
            count += removeLeftoverTempFiles(folder);
            use.Share(kFolderUseWait);
        }
        if (use.state() != Folder_Use::State::Not_Held) uses.push_back(std::move(use));
    }
    if (removed) *removed = count;
    return uses;
}

} // namespace platform

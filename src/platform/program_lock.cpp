#include "platform/program_lock.h"

#include <cerrno>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

Program_Lock Program_Lock::Take(const std::string& folder, std::chrono::milliseconds wait) {
    // Close-on-exec: a program started from here (the Updater, the program itself after a data-file
    // update) must not carry the lock on after this process has ended.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Program_Lock(-1, State::Not_Locked, errno);
    const auto until = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return Program_Lock(fd, State::Held, 0);
        const int e = errno;
        if (e == EINTR) continue;
        if (e != EWOULDBLOCK) {
            ::close(fd);
            return Program_Lock(-1, State::Not_Locked, e);
        }
        if (std::chrono::steady_clock::now() >= until) {
            ::close(fd);
            return Program_Lock(-1, State::Busy, 0);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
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

} // namespace platform

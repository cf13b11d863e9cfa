#pragma once
// One running copy of the program per program folder. The folder itself is locked (an advisory
// lock on the folder, no file in it), so taking the lock writes nothing and a read-only folder is
// locked as well. The lock lasts while its holder lives: the system lets go of it when the process
// ends, however it ends, so a crash leaves no stale lock behind. Programs this one starts do not
// inherit it.
#include <chrono>
#include <string>

namespace platform {

// How long a start waits for the lock before it takes the folder as in use: a copy that restarts
// itself starts the new copy while it is still shutting down.
inline constexpr std::chrono::milliseconds kProgramLockWait{5000};

class Program_Lock {
  public:
    enum class State {
        Held,       // this process holds the folder's lock until the object goes
        Busy,       // another process held it for the whole wait
        Not_Locked, // the folder cannot be opened or its file system keeps no such locks
    };

    // Locks the folder, trying again every 20 ms while another process holds it, up to wait.
    static Program_Lock Take(const std::string& folder, std::chrono::milliseconds wait);

    Program_Lock(Program_Lock&& other) noexcept;
    Program_Lock& operator=(Program_Lock&& other) noexcept;
    Program_Lock(const Program_Lock&) = delete;
    Program_Lock& operator=(const Program_Lock&) = delete;
    ~Program_Lock();

    State state() const { return state_; }
    // The errno that made the lock Not_Locked (0 otherwise).
    int error() const { return error_; }

  private:
    Program_Lock(int fd, State state, int error) : fd_(fd), state_(state), error_(error) {}

    int fd_ = -1;
    State state_ = State::Not_Locked;
    int error_ = 0;
};

} // namespace platform

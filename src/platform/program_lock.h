#pragma once
// One running copy of the program per program folder. The folder itself is locked (an advisory
// lock on the folder, no file in it), so taking the lock writes nothing and a read-only folder is
// locked as well. The lock lasts while its holder lives: the system lets go of it when the process
// ends, however it ends, so a crash leaves no stale lock behind. Programs this one starts do not
// inherit it.
#include <QString>
#include <QStringList>

#include <chrono>
#include <string>
#include <vector>

namespace platform {

// How long a start waits for the lock before it takes the folder as in use: a copy that restarts
// itself starts the new copy while it is still shutting down.
inline constexpr std::chrono::milliseconds kProgramLockWait{5000};
// The wait a start takes: kProgramLockWait, or less where the environment variable
// VANTOREL_LOCK_WAIT_MS names fewer milliseconds (the tests of a second start, which would otherwise
// sit out the whole wait); it never makes the wait longer.
inline constexpr char kProgramLockWaitVariable[] = "VANTOREL_LOCK_WAIT_MS";
std::chrono::milliseconds programLockWait();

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

// A sub-folder of the program folder that the program writes into (Data, Players, ...). Another
// install may share it through a link, and then the program folder's lock does not cover it: each
// install holds only its own. So every running copy holds each such folder in use (a shared lock
// on the folder itself, where a link leads as well) while it runs, and has a folder to itself (an
// exclusive lock) only while no other copy uses it. As with Program_Lock, the system lets go when
// the process ends, and programs this one starts do not inherit it.
class Folder_Use {
  public:
    enum class State {
        Alone,    // no other copy uses the folder: this one has it to itself
        Shared,   // held in use, maybe beside other copies
        Not_Held, // the folder cannot be opened or locked
    };

    // Takes the folder to itself when no other copy uses it, else in use beside the others; a copy
    // that has it to itself is waited for up to wait.
    static Folder_Use Take(const std::string& folder, std::chrono::milliseconds wait);

    Folder_Use(Folder_Use&& other) noexcept;
    Folder_Use& operator=(Folder_Use&& other) noexcept;
    Folder_Use(const Folder_Use&) = delete;
    Folder_Use& operator=(const Folder_Use&) = delete;
    ~Folder_Use();

    State state() const { return state_; }
    // From having the folder to itself to using it beside others, who may then take it in use
    // too; waits as Take does.
    void Share(std::chrono::milliseconds wait);

  private:
    Folder_Use(int fd, State state) : fd_(fd), state_(state) {}

    int fd_ = -1;
    State state_ = State::Not_Held;
};

// How long a copy waits for another one that has a folder to itself: that one is removing its
// leftovers there, which takes a directory read.
inline constexpr std::chrono::milliseconds kFolderUseWait{1000};

// The start-up clean-up of a copy that holds the program folder's lock: the leftover temporary
// files of the program folder itself and of each of the sub-folders named that no other copy uses
// (removeLeftoverTempFiles), each sub-folder then held in use for as long as the answer is kept,
// so that another copy's clean-up leaves it alone meanwhile. *removed counts the files that went.
std::vector<Folder_Use> removeLeftoversAtStart(const QString& programFolder, const QStringList& subFolders,
                                              int* removed = nullptr);

} // namespace platform

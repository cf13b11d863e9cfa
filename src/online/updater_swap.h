#pragma once
// The Updater's file work, free of any window: it checks for the downloaded program file, keeps a
// backup of the installed one, waits until no running process executes the program file, puts the
// new file in its place and restores the backup when that fails.
//
// Every file is written whole through a temporary file in the same folder that is flushed and then
// renamed over its target, so a failure never leaves a half-written program file or backup behind.
//
// The waits are polled: the Updater window calls the tick functions from its 20 ms timers.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace updater {

namespace fs = std::filesystem;

// The files in the Updater's folder.
struct Swap_Paths {
    fs::path Folder;
    fs::path New_File;     // "Vantorel.New": the downloaded, verified program file
    fs::path Program_File; // "Vantorel": the installed program, replaced here
    fs::path Backup_File;  // "VantorelOld": the previous program, kept after the update

    static Swap_Paths In(const fs::path& folder);
};

// The smallest program file the Updater installs; a real one is several times larger.
inline constexpr long long kMinProgramBytes = 1000000;

// The first bytes of a program file of this platform (an ELF executable).
inline constexpr char kElfMagic[] = "\x7F" "ELF";

// True when the file may be installed as the program: a regular file (not a link), at least
// kMinProgramBytes long, starting with the ELF header. Anything else (a FIFO, a device) is refused
// without waiting on it.
bool Is_Program_File(const fs::path& path);

// Removes the hidden temporary copies ("." name "." and six letters or digits) that an interrupted
// run left beside each named file, e.g. ".Vantorel.a1B2c3". Only regular files of exactly that form
// go; links, folders and every other name stay. Returns how many were removed.
int Remove_Leftover_Copies(const fs::path& folder, const std::vector<std::string>& names);

// Seconds the waits allow: the program file must be free within this (the wait ends once more
// time has passed), and the new file is waited for until this much time has passed.
inline constexpr double kProgramWaitSeconds = 30;
inline constexpr double kNewFileWaitSeconds = 5;

// The stages of a checked copy; a test fault hook sees each of them for the file being written.
enum class Copy_Stage {
    Open_Temp,   // create the temporary file beside the target
    Write,       // copy the bytes into it
    Sync,        // flush it to disk
    Rename,      // rename it over the target
    After_Rename // the target has been replaced; the folder is flushed and the length checked next
};
// Returns 0 to let the stage run, or an errno value to make it fail with that error.
using Copy_Fault = std::function<int(Copy_Stage stage, const fs::path& target)>;

// True when the path names an existing entry that is not a folder (symbolic links followed).
bool File_Exists(const fs::path& path);

// True when the file exists and a running process executes it (its /proc/<pid>/exe is this file).
// Processes whose entries cannot be read are not counted.
bool IsFileLocked(const fs::path& path);

// Write protection: a file that does not exist gives true; otherwise the owner's write permission
// is added when it is missing, and the answer is whether the file is then writable by its owner.
// Links are never followed: a link gives true and nothing changes (what it leads to keeps its
// permissions; the checked copy replaces the link itself).
bool Clear_Read_Only(const fs::path& path);

// Copies source over target (an existing target is replaced) through a flushed temporary file and
// rename(2), then flushes the folder. The target keeps its own permission bits (so the installed
// program stays executable); a new target takes the source's. Ownership is kept where the process
// may set it. True when the copy succeeded and the target has the source's length; otherwise false,
// with the reason in error: "The copied file is the wrong size.", "<source's name> is not a regular
// file." (a FIFO or a device, refused without waiting on it or reading it) or "Error <errno>: <text>".
// No more bytes are copied than the source held when it was opened. A failure before the rename
// leaves the target untouched.
bool Copy_File_Checked(const fs::path& source, const fs::path& target, std::string& error,
                       const Copy_Fault& fault = {});

// True when both are regular files (links followed) that can be read and hold the same bytes; a
// FIFO or a device is never waited on and never the same.
bool Same_Content(const fs::path& a, const fs::path& b);

// Seconds from waitStart to now, both times of day in seconds; a negative difference (midnight
// passed) has 86,400 added.
double Elapsed_Seconds(double waitStart, double now);

// The local time of day in seconds since midnight, with fractions.
double Time_Of_Day();

// "Error", the number with a blank before a number that is not negative, ": " and the text.
std::string Error_Text(int number, const std::string& description);

// A message for the user; every one is shown as a red OK popup. CR LF breaks its lines.
struct Swap_Message {
    std::string Title;
    std::string Body;
    int Font_Size = 12;
};

// What the swap uses from outside; tests replace each of them.
struct Swap_Hooks {
    std::function<bool(const fs::path&)> Is_File_Locked; // default IsFileLocked
    std::function<double()> Time_Of_Day;                 // default updater::Time_Of_Day
    Copy_Fault Fault;                                    // default none
};

enum class Wait_Result { Waiting, Finished, Failed };

// One run of the Updater over a folder. Used in this order: Check_New_File (step 1), Make_Backup
// (step 2), Start_Program_Wait, Program_Wait_Tick until it is no longer Waiting (installs the new
// file), New_File_Wait_Tick until it is no longer Waiting (step 3). A step that fails returns its
// message; the run then ends.
class Swap {
  public:
    explicit Swap(Swap_Paths paths, Swap_Hooks hooks = {});

    const Swap_Paths& Paths() const { return paths_; }

    // Removes the hidden temporary copies of the program and the backup that an interrupted run
    // left behind (see Remove_Leftover_Copies); nothing else.
    void Remove_Leftovers();
    // The new file must exist ("File Not Found") and be a program file: a regular file with the ELF
    // header and a plausible size ("Update Failed"; nothing is changed, the file stays).
    std::optional<Swap_Message> Check_New_File();
    // The program file must exist, both files lose a write protection, and the program file is
    // copied to the backup file (an older backup is replaced). A program file that already holds
    // the new file's bytes (a run stopped before its clean-up) is left as it is, and so is the
    // backup: only the clean-up is left (see Already_Installed).
    std::optional<Swap_Message> Make_Backup();
    // The wait for the program file begins now.
    void Start_Program_Wait();
    // One poll of the program file. Waiting while it is in use and at most 30 s have passed;
    // Failed when it is still in use after that; otherwise the new file, checked once more, is
    // installed: Finished (the wait for the new file has begun) or Failed with the program file
    // restored when needed. When the new file was already installed, Finished at once.
    Wait_Result Program_Wait_Tick();
    // One poll of the new file. Waiting while it is in use and less than 5 s have passed;
    // otherwise the new file is deleted when it is free and the answer is Finished.
    Wait_Result New_File_Wait_Tick();

    // The message of the step that failed.
    const Swap_Message& Failure() const { return failure_; }
    // True when the new file was deleted after the install.
    bool New_File_Deleted() const { return newFileDeleted_; }
    // True when Make_Backup found the new file installed already: no backup was made and nothing
    // is copied, only the new file is removed.
    bool Already_Installed() const { return alreadyInstalled_; }

  private:
    bool locked(const fs::path& p) const;
    double now() const;
    Wait_Result fail(std::string title, std::string body, int fontSize);
    // The "Update Failed" message for a new file that is no program file.
    Wait_Result refuse_new_file();

    Swap_Paths paths_;
    Swap_Hooks hooks_;
    double waitStart_ = 0;
    std::string copyError_;
    Swap_Message failure_;
    bool newFileDeleted_ = false;
    bool alreadyInstalled_ = false;
};

} // namespace updater

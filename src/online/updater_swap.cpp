#include "online/updater_swap.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace updater {

namespace {

constexpr const char* kCrLf = "\r\n";

// Closes a descriptor when it goes out of scope.
class Fd {
  public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            if (fd_ >= 0) ::close(fd_);
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    int get() const { return fd_; }
    // Closes now and reports the close's own error (0 when fine).
    int close() {
        const int fd = fd_;
        fd_ = -1;
        return fd >= 0 && ::close(fd) != 0 ? errno : 0;
    }

  private:
    int fd_;
};

// Removes the temporary file unless it was renamed into place.
class Temp_File {
  public:
    explicit Temp_File(fs::path p) : path_(std::move(p)) {}
    ~Temp_File() {
        if (!path_.empty()) ::unlink(path_.c_str());
    }
    Temp_File(const Temp_File&) = delete;
    Temp_File& operator=(const Temp_File&) = delete;
    const fs::path& path() const { return path_; }
    void release() { path_.clear(); }

  private:
    fs::path path_;
};

int write_all(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        data += n;
        size -= size_t(n);
    }
    return 0;
}

// Reads up to size bytes, fewer only at the end of the file; the count, or -1 with errno set.
ssize_t read_full(int fd, char* data, size_t size) {
    size_t got = 0;
    while (got < size) {
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            return -1;
        }
        if (n == 0) break;
        got += size_t(n);
    }
    return ssize_t(got);
}

// Copies the first `length` bytes of in to out, never more, however much the file holds by then
// (one that ends sooner gives a shorter copy); 0 or the errno of the failing call.
int copy_bytes(int in, int out, off_t length) {
    std::vector<char> buf(1 << 16);
    while (length > 0) {
        const ssize_t n = read_full(in, buf.data(), size_t(std::min<off_t>(length, off_t(buf.size()))));
        if (n < 0) return errno;
        if (n == 0) return 0;
        if (int e = write_all(out, buf.data(), size_t(n))) return e;
        length -= n;
    }
    return 0;
}

// Opens a file to read without ever waiting in the open (a FIFO, a device) and answers only for a
// regular file: the descriptor and what fstat says of it. follow: whether a symbolic link at the
// path is followed to a regular file (for the installed program) or refused (ELOOP).
struct Opened_File {
    int error = 0;        // the errno of the open or fstat; 0 when opened
    bool regular = false; // a regular file, as its own descriptor says
    struct stat st {};
};
Opened_File open_regular(Fd& fd, const fs::path& path, bool follow) {
    Opened_File f;
    fd = Fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW)));
    if (fd.get() < 0)
        f.error = errno;
    else if (::fstat(fd.get(), &f.st) != 0)
        f.error = errno;
    else
        f.regular = S_ISREG(f.st.st_mode);
    return f;
}

// Flushes the folder entry of a rename to disk. Filesystems that cannot flush a folder say EINVAL;
// that is not a failure of the copy.
int sync_folder(const fs::path& folder) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() < 0) return errno;
    if (::fsync(dir.get()) != 0 && errno != EINVAL) return errno;
    return 0;
}

std::optional<long long> file_length(const fs::path& p) {
    struct stat st {};
    if (::stat(p.c_str(), &st) != 0) return std::nullopt;
    return static_cast<long long>(st.st_size);
}

const char* const kWrongSize = "The copied file is the wrong size.";
const char* const kNotRegular = " is not a regular file.";

bool is_copy_suffix(const std::string& s) {
    if (s.size() != 6) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return false;
    return true;
}

} // namespace

bool Is_Program_File(const fs::path& path) {
    // The file that is opened is the one judged: a name swapped for a FIFO or a device between a
    // look at the name and the open is refused, never waited on.
    Fd in;
    const Opened_File f = open_regular(in, path, false);
    if (!f.regular || f.st.st_size < kMinProgramBytes) return false;
    char head[4] = {};
    return read_full(in.get(), head, sizeof head) == ssize_t(sizeof head) &&
           std::memcmp(head, kElfMagic, sizeof head) == 0;
}

int Remove_Leftover_Copies(const fs::path& folder, const std::vector<std::string>& names) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return 0;
    std::vector<std::string> found;
    while (const dirent* e = ::readdir(dir)) {
        const std::string entry = e->d_name;
        for (const std::string& name : names) {
            const std::string head = "." + name + ".";
            if (entry.size() == head.size() + 6 && entry.compare(0, head.size(), head) == 0 &&
                is_copy_suffix(entry.substr(head.size())))
                found.push_back(entry);
        }
    }
    ::closedir(dir);
    int removed = 0;
    for (const std::string& entry : found) {
        const fs::path p = folder / entry;
        struct stat st {};
        if (::lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(p.c_str()) == 0) ++removed;
    }
    return removed;
}

Swap_Paths Swap_Paths::In(const fs::path& folder) {
    Swap_Paths p;
    p.Folder = folder;
    p.New_File = folder / "Vantorel.New";
    p.Program_File = folder / "Vantorel";
    p.Backup_File = folder / "VantorelOld";
    return p;
}

bool File_Exists(const fs::path& path) {
    if (path.empty()) return false;
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool IsFileLocked(const fs::path& path) {
    struct stat target {};
    if (::stat(path.c_str(), &target) != 0) return false;
    DIR* proc = ::opendir("/proc");
    if (!proc) return false;
    bool found = false;
    while (const dirent* e = ::readdir(proc)) {
        const char* name = e->d_name;
        if (*name < '0' || *name > '9') continue;
        // The exe entry leads to the file the process runs, even once that file has been replaced.
        const std::string exe = std::string("/proc/") + name + "/exe";
        struct stat st {};
        if (::stat(exe.c_str(), &st) == 0 && st.st_dev == target.st_dev && st.st_ino == target.st_ino) {
            found = true;
            break;
        }
    }
    ::closedir(proc);
    return found;
}

bool Clear_Read_Only(const fs::path& path) {
    // The entry itself is looked at and changed, never what a link leads to: a link has no
    // protection of its own, and the copies replace it by a rename instead of writing through it.
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR;
    if (S_ISLNK(st.st_mode)) return true;
    if ((st.st_mode & S_IWUSR) == 0) {
        // Should the entry have become a link meanwhile, this refuses instead of following it.
        if (::fchmodat(AT_FDCWD, path.c_str(), (st.st_mode & 07777) | S_IWUSR, AT_SYMLINK_NOFOLLOW) != 0)
            return false;
        if (::lstat(path.c_str(), &st) != 0 || S_ISLNK(st.st_mode)) return false;
    }
    return (st.st_mode & S_IWUSR) != 0;
}

std::string Error_Text(int number, const std::string& description) {
    return std::string("Error") + (number >= 0 ? " " : "") + std::to_string(number) + ": " + description;
}

bool Copy_File_Checked(const fs::path& source, const fs::path& target, std::string& error,
                       const Copy_Fault& fault) {
    error.clear();
    const auto failed = [&error](int e) {
        error = Error_Text(e, std::strerror(e));
        return false;
    };
    const auto injected = [&](Copy_Stage stage) { return fault ? fault(stage, target) : 0; };

    Fd in;
    const Opened_File opened = open_regular(in, source, true);
    if (opened.error) return failed(opened.error);
    const struct stat& src = opened.st;
    if (S_ISDIR(src.st_mode)) return failed(EISDIR);
    if (!opened.regular) {
        error = source.filename().string() + kNotRegular;
        return false;
    }

    struct stat old {};
    const bool targetExists = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    const mode_t mode = (targetExists ? old.st_mode : src.st_mode) & 07777;

    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    if (int e = injected(Copy_Stage::Open_Temp)) return failed(e);
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    Fd out(::mkostemp(pattern.data(), O_CLOEXEC));
    if (out.get() < 0) return failed(errno);
    Temp_File temp(pattern);

    if (int e = injected(Copy_Stage::Write)) return failed(e);
    if (int e = copy_bytes(in.get(), out.get(), src.st_size)) return failed(e);
    if (::fchmod(out.get(), mode) != 0) return failed(errno);
    if (targetExists && (old.st_uid != ::geteuid() || old.st_gid != ::getegid())) {
        // Keep the owner of the installed file when running with the rights to do so.
        [[maybe_unused]] const int ignored = ::fchown(out.get(), old.st_uid, old.st_gid);
    }
    if (int e = injected(Copy_Stage::Sync)) return failed(e);
    if (::fsync(out.get()) != 0) return failed(errno);
    struct stat written {};
    if (::fstat(out.get(), &written) != 0) return failed(errno);
    if (int e = out.close()) return failed(e);
    if (written.st_size != src.st_size) {
        error = kWrongSize;
        return false;
    }

    if (int e = injected(Copy_Stage::Rename)) return failed(e);
    if (::rename(temp.path().c_str(), target.c_str()) != 0) return failed(errno);
    temp.release();

    if (int e = injected(Copy_Stage::After_Rename)) return failed(e);
    if (int e = sync_folder(folder)) return failed(e);
    const auto a = file_length(source);
    const auto b = file_length(target);
    if (!a || !b || *a != *b) {
        error = kWrongSize;
        return false;
    }
    return true;
}

bool Same_Content(const fs::path& a, const fs::path& b) {
    Fd fa, fb;
    const Opened_File sa = open_regular(fa, a, true);
    const Opened_File sb = open_regular(fb, b, true);
    if (!sa.regular || !sb.regular || sa.st.st_size != sb.st.st_size) return false;
    std::vector<char> ba(1 << 16), bb(1 << 16);
    // No more than the length both had when opened is compared.
    for (off_t left = sa.st.st_size; left > 0;) {
        const size_t want = size_t(std::min<off_t>(left, off_t(ba.size())));
        const ssize_t na = read_full(fa.get(), ba.data(), want);
        const ssize_t nb = read_full(fb.get(), bb.data(), want);
        if (na != ssize_t(want) || nb != ssize_t(want) || std::memcmp(ba.data(), bb.data(), want) != 0)
            return false;
        left -= off_t(want);
    }
    return true;
}

double Elapsed_Seconds(double waitStart, double now) {
    double d = now - waitStart;
    if (d < 0) d += 86400;
    return d;
}

double Time_Of_Day() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    ::localtime_r(&t, &local);
    const double fraction = duration<double>(now - system_clock::from_time_t(t)).count();
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + fraction;
}

Swap::Swap(Swap_Paths paths, Swap_Hooks hooks) : paths_(std::move(paths)), hooks_(std::move(hooks)) {}

bool Swap::locked(const fs::path& p) const {
    return hooks_.Is_File_Locked ? hooks_.Is_File_Locked(p) : IsFileLocked(p);
}

double Swap::now() const {
    return hooks_.Time_Of_Day ? hooks_.Time_Of_Day() : Time_Of_Day();
}

Wait_Result Swap::fail(std::string title, std::string body, int fontSize) {
    failure_ = Swap_Message{std::move(title), std::move(body), fontSize};
    return Wait_Result::Failed;
}

void Swap::Remove_Leftovers() {
    Remove_Leftover_Copies(paths_.Folder, {paths_.Program_File.filename().string(),
                                           paths_.Backup_File.filename().string()});
}

Wait_Result Swap::refuse_new_file() {
    return fail("Update Failed",
                std::string("Vantorel.New is not a Vantorel program file,") + kCrLf +
                    "so the update was not installed." + kCrLf + kCrLf + "Please try to download again" +
                    kCrLf + "using the Vantorel app." + kCrLf + kCrLf + "Nothing was changed.",
                12);
}

std::optional<Swap_Message> Swap::Check_New_File() {
    struct stat st {};
    if (::lstat(paths_.New_File.c_str(), &st) == 0) {
        if (Is_Program_File(paths_.New_File)) return std::nullopt;
        refuse_new_file();
        return failure_;
    }
    fail("File Not Found",
         std::string("The latest version could not be found.") + kCrLf + kCrLf +
             "Please try to download again" + kCrLf + "using the Vantorel app.",
         14);
    return failure_;
}

std::optional<Swap_Message> Swap::Make_Backup() {
    if (!File_Exists(paths_.Program_File)) {
        fail("Vantorel Not Found",
             std::string("Vantorel was not found.") + kCrLf + kCrLf + "Updater must be in the same" + kCrLf +
                 "folder as Vantorel." + kCrLf + kCrLf + "Nothing was changed.",
             14);
        return failure_;
    }
    // A run that was stopped after the install and before the clean-up left the new program in
    // place: the backup already holds the previous version and must not become a copy of the new
    // one. The clean-up is all that is left.
    alreadyInstalled_ = Same_Content(paths_.Program_File, paths_.New_File);
    if (alreadyInstalled_) return std::nullopt;
    // Both run, so that a second update does not stop on the backup's protection either.
    const bool programWritable = Clear_Read_Only(paths_.Program_File);
    const bool backupWritable = Clear_Read_Only(paths_.Backup_File);
    if (!programWritable || !backupWritable) {
        fail("Update Failed",
             std::string("Vantorel is marked Read-only and the") + kCrLf + "updater could not change that." +
                 kCrLf + kCrLf + "Untick Read-only in its Properties," + kCrLf +
                 "then start Vantorel to retry the update." + kCrLf + kCrLf + "Vantorel was not changed.",
             12);
        return failure_;
    }
    if (!Copy_File_Checked(paths_.Program_File, paths_.Backup_File, copyError_, hooks_.Fault)) {
        fail("Update Failed",
             std::string("A backup of Vantorel could not be made,") + kCrLf +
                 "so the update was not installed." + kCrLf + kCrLf + "Vantorel was not changed." + kCrLf +
                 kCrLf + copyError_,
             12);
        return failure_;
    }
    return std::nullopt;
}

void Swap::Start_Program_Wait() {
    waitStart_ = now();
}

Wait_Result Swap::Program_Wait_Tick() {
    if (alreadyInstalled_) {
        // Nothing is written to the program file: the wait for the new file begins at once.
        waitStart_ = now();
        return Wait_Result::Finished;
    }
    if (locked(paths_.Program_File)) {
        if (Elapsed_Seconds(waitStart_, now()) <= kProgramWaitSeconds) return Wait_Result::Waiting;
        return fail("Update Failed",
                    std::string("Vantorel is still in use,") + kCrLf + "so it could not be updated." + kCrLf +
                        kCrLf + "Close Vantorel, then start it" + kCrLf + "again to retry the update.",
                    14);
    }
    // The new file may have been changed during the wait: only a program file is installed.
    if (!Is_Program_File(paths_.New_File)) return refuse_new_file();
    if (Copy_File_Checked(paths_.New_File, paths_.Program_File, copyError_, hooks_.Fault)) {
        waitStart_ = now();
        return Wait_Result::Finished;
    }
    const std::string installError = copyError_;
    // A replacement that failed before its rename left the installed file whole; only a program
    // file that differs from the backup is copied back.
    const bool restored =
        Same_Content(paths_.Program_File, paths_.Backup_File) ||
        Copy_File_Checked(paths_.Backup_File, paths_.Program_File, copyError_, hooks_.Fault);
    if (restored)
        return fail("Update Failed",
                    std::string("The update could not be installed.") + kCrLf + kCrLf +
                        "Your previous version was restored." + kCrLf + kCrLf + installError,
                    12);
    return fail("Update Failed",
                std::string("The update could not be installed and the") + kCrLf +
                    "previous version could not be restored." + kCrLf + kCrLf +
                    "To fix this, rename VantorelOld to" + kCrLf + "Vantorel in the Vantorel folder." +
                    kCrLf + kCrLf + installError,
                12);
}

Wait_Result Swap::New_File_Wait_Tick() {
    const bool inUse = locked(paths_.New_File);
    if (inUse && Elapsed_Seconds(waitStart_, now()) < kNewFileWaitSeconds) return Wait_Result::Waiting;
    // A new file still in use after the wait stays where it is.
    if (!inUse && File_Exists(paths_.New_File)) {
        std::error_code ignored;
        newFileDeleted_ = fs::remove(paths_.New_File, ignored);
    }
    return Wait_Result::Finished;
}

} // namespace updater

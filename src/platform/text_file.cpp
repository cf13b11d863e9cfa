#include "platform/text_file.h"

#include "platform/app_error.h"
#include "platform/helper_threads.h"
#include "platform/open_file_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <mutex>
#include <thread>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
Sync_Fault& syncFault() {
    static Sync_Fault fault;
    return fault;
}
Write_Fault& writeFault() {
    static Write_Fault fault;
    return fault;
}
Read_Fault& readFault() {
    static Read_Fault fault;
    return fault;
}

// From this many files on, a batch flushes the file system once instead of each file.
constexpr std::size_t kFlushTogetherFrom = 8;

// A file replaced by a rename has its previous content freed, which on some file systems (online
// discard, a busy journal) waits for the disk each time: one after the other, that is most of a
// large batch's time. The previous files are held open over their renames instead and let go of
// on several threads at once, where those waits overlap; this many at a time (fewer under a low
// limit of open files, which they count against), on so many threads.
constexpr std::size_t kHeldAtOnce = 256;
constexpr std::size_t kReleaseThreads = 16;

// A random token of thirteen characters (0-9, a-z), drawn from the system's random source:
// unforeseeable, and as good as never drawn twice, also by another machine that shares the folder.
QString drawnToken() {
    const quint64 token = QRandomGenerator::system()->generate64();
    return QString::number(token, 36).rightJustified(13, QLatin1Char('0'));
}

// Runs each(0) .. each(count - 1), spread over several threads when there are many: the calls
// that wait for the disk then overlap.
template <class Each> void onSeveralThreads(std::size_t count, const Each& each) {
    const std::size_t threads = std::min(kReleaseThreads, count / 8);
    if (threads < 2) {
        for (std::size_t i = 0; i < count; ++i) each(i);
        return;
    }
    // The pieces are taken in turn; a thread the system refuses leaves its share to the others, and
    // this thread takes part too.
    std::atomic<std::size_t> next{0};
    const auto run = [&each, &next, count] {
        for (std::size_t i = next++; i < count; i = next++) each(i);
    };
    std::vector<std::thread> helpers;
    helpers.reserve(threads);
    for (std::size_t t = 1; t < threads; ++t) {
        std::optional<std::thread> helper = tryStartThread(run);
        if (!helper) break;
        helpers.push_back(std::move(*helper));
    }
    run();
    for (std::thread& helper : helpers) helper.join();
}

// Closes the descriptors.
void releaseAll(std::vector<int>& fds) {
    onSeveralThreads(fds.size(), [&fds](std::size_t i) { ::close(fds[i]); });
    fds.clear();
}

// Removes the files.
void removeAll(const std::vector<QByteArray>& names) {
    onSeveralThreads(names.size(), [&names](std::size_t i) { ::unlink(names[i].constData()); });
}

// The previous contents of a batch's files, swapped out to the temporary names, removed beside the
// program's further work rather than on its way. Until then they stand under names that
// removeLeftoverTempFiles takes, so a copy stopped before it got to them removes them at its next
// start. At the program's end whatever is still under way is finished.
class Background_Removal {
  public:
    ~Background_Removal() { waitForAll(); }
    // The names, then the folders (each once empty).
    void start(std::vector<QByteArray> names, std::vector<QByteArray> folders) {
        if (names.empty() && folders.empty()) return;
        const auto removal = [names = std::move(names), folders = std::move(folders)] {
            removeAll(names);
            for (const QByteArray& folder : folders) ::rmdir(folder.constData());
        };
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            running_.reserve(running_.size() + 1);
            if (std::optional<std::thread> started = tryStartThread(removal)) {
                running_.push_back(std::move(*started));
                return;
            }
        }
        // No thread to be had: the removal is made on the way instead.
        removal();
    }
    void waitForAll() {
        std::vector<std::thread> running;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            running.swap(running_);
        }
        for (std::thread& removal : running) removal.join();
    }

  private:
    std::mutex mutex_;
    std::vector<std::thread> running_;
};

Background_Removal& backgroundRemoval() {
    static Background_Removal removal;
    return removal;
}

QString fileNameOf(const QString& path) {
    QString name = path;
    name.replace('\\', '/');
    return name.mid(name.lastIndexOf('/') + 1);
}
} // namespace

int syncFile(int fd, const QString& path) {
    if (syncFault())
        if (const int e = syncFault()(path)) return e;
    return ::fsync(fd) == 0 ? 0 : errno;
}

Sync_Fault setSyncFault(Sync_Fault fault) {
    Sync_Fault previous = std::move(syncFault());
    syncFault() = std::move(fault);
    return previous;
}

Read_Fault setReadFault(Read_Fault fault) {
    Read_Fault previous = std::move(readFault());
    readFault() = std::move(fault);
    return previous;
}

Write_Fault setWriteFault(Write_Fault fault) {
    Write_Fault previous = std::move(writeFault());
    writeFault() = std::move(fault);
    return previous;
}

QString saveFailureText(const QString& targetPath, int error) {
    const char* cause = nullptr;
    switch (error) {
    case ENOSPC: cause = "the disk is full"; break;
    case EDQUOT: cause = "the disk quota is used up"; break;
    case EROFS: cause = "the disk is read-only"; break;
    case EACCES:
    case EPERM: cause = "there is no permission to write in its folder"; break;
    case EMFILE:
    case ENFILE: cause = "too many files are open"; break;
    default: break;
    }
    QString text = QStringLiteral("Could not save ") + fileNameOf(targetPath);
    if (cause) text += QStringLiteral(": ") + QLatin1String(cause);
    text += QStringLiteral(" (system error %1: %2).")
                .arg(error)
                .arg(QString::fromLocal8Bit(std::strerror(error)));
    // A file saved for the first time had nothing before it to keep.
    struct stat st {};
    const bool before = ::lstat(QFile::encodeName(targetPath).constData(), &st) == 0;
    return text + (before ? QStringLiteral(" The previous file was kept.")
                          : QStringLiteral(" The file was not created."));
}

namespace {

// Windows-1252 is Latin-1 but for 0x80 to 0x9F, where it holds 27 printable characters; its five
// unused bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// What a character without a byte of its own becomes (the code page's substitute, SUB).
constexpr char kSubstitute = 0x1A;

// Characters that are invisible by nature (joiners, direction marks, variation selectors and the
// like) and have no byte: they are left out rather than written as a substitute.
bool Is_Ignorable(char32_t c) {
    static constexpr struct {
        char32_t first, last;
    } kRanges[] = {
        {0x034F, 0x034F}, {0x061C, 0x061C},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
        {0x180B, 0x180F}, {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x206F},
        {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
    };
    for (const auto& r : kRanges)
        if (c >= r.first && c <= r.last) return true;
    return false;
}

// The byte of a character of the basic plane, or -1 when it has none.
int Ansi_Byte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
    static const auto table = [] {
        std::array<std::pair<char16_t, unsigned char>, 32> t{};
        for (int i = 0; i < 32; ++i)
            t[i] = {kHighControls[i], (unsigned char)(0x80 + i)};
        std::sort(t.begin(), t.end());
        return t;
    }();
    const auto it = std::lower_bound(table.begin(), table.end(), std::pair<char16_t, unsigned char>(c, 0));
    return it != table.end() && it->first == c ? it->second : -1;
}

} // namespace

QString fromAnsi(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    for (const char b : bytes) {
        const auto u = (unsigned char)b;
        *out++ = u >= 0x80 && u < 0xA0 ? kHighControls[u - 0x80] : char16_t(u);
    }
    return text;
}

QByteArray toAnsi(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    const char16_t* p = reinterpret_cast<const char16_t*>(text.constData());
    const char16_t* const end = p + text.size();
    while (p < end) {
        const char16_t c = *p++;
        if (c < 0x80) {
            bytes += char(c);
        } else if (QChar::isHighSurrogate(c)) {
            // A pair is one character; a lone half of one is a substitute, and one that ends the text
            // is left out (it was cut off).
            if (p == end) break;
            if (QChar::isLowSurrogate(*p)) {
                if (!Is_Ignorable(QChar::surrogateToUcs4(c, *p))) bytes += kSubstitute;
                ++p;
            } else {
                bytes += kSubstitute;
            }
        } else if (const int b = Ansi_Byte(c); b >= 0) {
            bytes += char(b);
        } else if (QChar::isLowSurrogate(c) || !Is_Ignorable(c)) {
            bytes += kSubstitute;
        }
    }
    return bytes;
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    const QChar* d = text.constData();
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != QLatin1Char('\r') && d[i] != QLatin1Char('\n')) continue;
        lines << text.mid(start, i - start);
        if (d[i] == QLatin1Char('\r') && i + 1 < n && d[i + 1] == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    if (start < n) lines << text.mid(start);
    return lines;
}

int openDataFile(const QString& path, qint64 maxBytes, int* error) {
    const QByteArray name = QFile::encodeName(path);
    int failure = readFault() ? readFault()(path) : 0;
    int fd = -1;
    // Looked at before it is opened: opening a FIFO waits for a writer, and opening a device may do
    // more than reading. What is opened is looked at again, in case the name changed meanwhile (a
    // FIFO opened without waiting is then only looked at).
    struct stat st {};
    if (failure == 0) {
        if (::stat(name.constData(), &st) != 0)
            failure = errno;
        else if (!S_ISREG(st.st_mode))
            failure = kNotRegularFile;
        else if ((fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) < 0)
            failure = errno;
        else if (::fstat(fd, &st) != 0)
            failure = errno;
        else if (!S_ISREG(st.st_mode))
            failure = kNotRegularFile;
        else if (st.st_size > maxBytes)
            failure = kFileTooLarge;
    }
    if (failure != 0 && fd >= 0) {
        ::close(fd);
        fd = -1;
    }
    if (error) *error = failure;
    return fd;
}

std::optional<QByteArray> readOpenFile(int fd, qint64 maxBytes, int* error) {
    int failure = 0;
    std::optional<QByteArray> result;
    {
        struct stat st {};
        ::fstat(fd, &st);
        // The size is only a hint: a file that grows while it is read stops at the bound all the same.
        QByteArray bytes(qsizetype(std::min<qint64>(st.st_size, maxBytes)) + 1, Qt::Uninitialized);
        qsizetype got = 0;
        for (;;) {
            if (got == bytes.size()) {
                if (bytes.size() > maxBytes) break;
                bytes.resize(qsizetype(std::min<qint64>(qint64(bytes.size()) * 2, maxBytes + 1)));
            }
            const ssize_t n = ::read(fd, bytes.data() + got, std::size_t(bytes.size() - got));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) failure = errno;
            if (n <= 0) break;
            got += n;
        }
        if (failure == 0 && got > maxBytes) failure = kFileTooLarge;
        if (failure == 0) {
            bytes.truncate(got);
            result = std::move(bytes);
        }
    }
    if (error) *error = failure;
    return result;
}

std::optional<QByteArray> readDataFile(const QString& path, int* error, qint64 maxBytes) {
    const int fd = openDataFile(path, maxBytes, error);
    if (fd < 0) return std::nullopt;
    std::optional<QByteArray> bytes = readOpenFile(fd, maxBytes, error);
    ::close(fd);
    return bytes;
}

QString readFailureText(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("not found");
    case EACCES:
    case EPERM:
        return QStringLiteral("no permission to read it");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("too many open files");
    case EISDIR:
    case kNotRegularFile:
        return QStringLiteral("not a regular file");
    case EFBIG:
    case EOVERFLOW:
    case kFileTooLarge:
        return QStringLiteral("too large");
    default:
        break;
    }
    return QStringLiteral("system error %1: %2").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}

bool isOutOfFileHandles(int error) {
    return error == EMFILE || error == ENFILE;
}

QByteArrayView withoutByteOrderMark(QByteArrayView bytes) {
    return bytes.startsWith("\xEF\xBB\xBF") ? bytes.sliced(3) : bytes;
}

std::optional<QStringList> readTextLines(const QString& path, int* error) {
    const std::optional<QByteArray> bytes = readDataFile(path, error);
    if (!bytes) return std::nullopt;
    return splitLines(fromAnsi(withoutByteOrderMark(*bytes).toByteArray()));
}

namespace {

// Writes all the bytes to the open file: 0, or the errno of what failed.
int writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;
        data += n;
        left -= n;
    }
    return 0;
}

// Creates the file at the name exclusively, never following a link, and writes the bytes into it.
// Whatever already stands at the name makes it fail (EEXIST) and stays as it is. 0, or the errno of
// what failed; a file that was created but not written whole is removed again. With startWriteBack
// the system starts writing the content to the disk at once, without waiting for it: a temporary
// file is flushed before it replaces its file, and many written together then find most of their
// content already there.
int writeNewFile(const QByteArray& name, const QByteArray& bytes, bool startWriteBack = false) {
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    int failure = writeAll(fd, bytes);
    if (failure == 0 && startWriteBack) ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
    if (::close(fd) != 0 && failure == 0) failure = errno;
    if (failure != 0) ::unlink(name.constData());
    return failure;
}

// What writeNewFile with startWriteBack does, with the file written while it has no name yet and
// given its name last: adding a name is the one step that needs the folder to itself, so many
// files written at once into one folder wait less for each other, and a write that fails or is
// stopped leaves nothing behind. Where the file system or the system cannot (no unnamed files, no
// /proc), writeNewFile does it as before. Whatever already stands at the name makes it fail
// (EEXIST) and stays as it is.
int writeNewFileLinkedLast(const QByteArray& name, const QByteArray& bytes) {
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : name.left(slash);
    const int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0) return writeNewFile(name, bytes, true);
    int failure = writeAll(fd, bytes);
    bool notLinked = false;
    if (failure == 0) {
        ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
        char self[32];
        std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        // The new name is never followed: a link or anything else there makes it fail.
        if (::linkat(AT_FDCWD, self, AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) != 0) {
            failure = errno;
            notLinked = true;
        }
    }
    if (::close(fd) != 0 && failure == 0) {
        failure = errno;
        ::unlink(name.constData());
    }
    // No /proc, or a system that does not name unnamed files: the ordinary way, which also tells
    // why the folder takes no new name.
    if (notLinked && failure != EEXIST) return writeNewFile(name, bytes, true);
    return failure;
}

QByteArray linesToAnsi(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toAnsi(line);
        bytes += "\r\n";
    }
    return bytes;
}

} // namespace

bool writeFreshFile(const QString& path, const QByteArray& bytes, int* error) {
    int failure = writeFault() ? writeFault()(path) : 0;
    if (failure == 0) {
        const QByteArray name = QFile::encodeName(path);
        // A link, a stale file or anything else at the name goes; a folder stays and makes the create
        // fail.
        ::unlink(name.constData());
        failure = writeNewFile(name, bytes);
    }
    if (error) *error = failure;
    return failure == 0;
}

bool writeTextLines(const QString& path, const QStringList& lines, int* error) {
    return writeFreshFile(path, linesToAnsi(lines), error);
}

QString tempPathFor(const QString& targetPath) {
    const qsizetype slash =
        std::max(targetPath.lastIndexOf(QLatin1Char('/')), targetPath.lastIndexOf(QLatin1Char('\\')));
    const qsizetype dot = targetPath.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? targetPath.left(dot) : targetPath;
    return stem + QLatin1Char('.') + drawnToken() + QStringLiteral(".tmp");
}

namespace {

// Whether every character is one that drawnToken draws (0-9, a-z), thirteen of them.
bool isDrawnToken(std::string_view text) {
    return text.size() == 13 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z');
           });
}

// A stem, "." and a drawn token, then ".tmp": the names tempPathFor draws.
bool isTempFileName(std::string_view name) {
    constexpr std::string_view kEnd = ".tmp";
    if (name.size() < 1 + 1 + 13 + kEnd.size() || !name.ends_with(kEnd)) return false;
    const std::string_view withoutEnd = name.substr(0, name.size() - kEnd.size());
    return withoutEnd[withoutEnd.size() - 14] == '.' && isDrawnToken(withoutEnd.substr(withoutEnd.size() - 13));
}

// ".tmp-" and a drawn token: the sub-folders makeTempFolder makes.
bool isTempFolderName(std::string_view name) {
    return name.starts_with(".tmp-") && isDrawnToken(name.substr(5));
}

// Removes the leftovers of the open folder (the descriptor is closed here), with the temporary
// sub-folders and the leftovers in them when asked. One read of the folder: the names are looked
// at first, and nothing is asked of the file system about any other entry. Answers how many
// files went.
int removeLeftoversIn(int folderFd, bool withSubFolders) {
    DIR* folder = ::fdopendir(folderFd);
    if (!folder) {
        ::close(folderFd);
        return 0;
    }
    int removed = 0;
    std::vector<std::string> subFolders;
    while (const dirent* entry = ::readdir(folder)) {
        const std::string_view name(entry->d_name);
        if (isTempFileName(name)) {
            // A folder of such a name is no file of ours: the removal refuses it.
            if (entry->d_type != DT_DIR && ::unlinkat(folderFd, entry->d_name, 0) == 0) ++removed;
        } else if (withSubFolders && isTempFolderName(name) &&
                   (entry->d_type == DT_DIR || entry->d_type == DT_UNKNOWN)) {
            subFolders.emplace_back(name);
        }
    }
    for (const std::string& name : subFolders) {
        // A link of such a name is no folder of ours and is not followed; it stays.
        const int sub = ::openat(folderFd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (sub < 0) continue;
        removed += removeLeftoversIn(sub, false);
        // One that holds anything else stays.
        ::unlinkat(folderFd, name.c_str(), AT_REMOVEDIR);
    }
    ::closedir(folder);
    return removed;
}

} // namespace

QString makeTempFolder(const QString& folder) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        const QString path = QDir(folder).filePath(QStringLiteral(".tmp-") + drawnToken());
        if (::mkdir(QFile::encodeName(path).constData(), 0777) == 0) return path;
        if (errno != EEXIST) break;
    }
    return QString();
}

int removeLeftoverTempFiles(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return fd < 0 ? 0 : removeLeftoversIn(fd, true);
}

QString writeTempFile(const QString& targetPath, const QByteArray& bytes, int* error) {
    QString temp;
    int failure = 0;
    for (int attempt = 0; attempt < 3; ++attempt) {
        temp = tempPathFor(targetPath);
        failure = writeFault() ? writeFault()(temp) : 0;
        if (failure == 0) failure = writeNewFileLinkedLast(QFile::encodeName(temp), bytes);
        if (failure != EEXIST) break; // a name already taken is drawn anew
    }
    if (error) *error = failure;
    return failure == 0 ? temp : QString();
}

QString writeTempLines(const QString& targetPath, const QStringList& lines, int* error) {
    return writeTempFile(targetPath, linesToAnsi(lines), error);
}

void replaceFile(const QString& tempPath, const QString& targetPath) {
    int err = 0;
    {
        const QByteArray tmp = QFile::encodeName(tempPath);
        const QByteArray target = QFile::encodeName(targetPath);
        const int fd = ::open(tmp.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            err = errno;
        } else {
            // Content that never reached the disk must not replace the previous file.
            err = syncFile(fd, tempPath);
            ::close(fd);
            if (err == 0) {
                if (QFileInfo(targetPath).isDir()) err = EISDIR;
                else if (::rename(tmp.constData(), target.constData()) != 0) err = errno;
            }
        }
        if (err == 0) {
            // The new content is in place; flushing the folder entry only makes the rename last
            // through a power cut, and the previous file is gone whatever it answers.
            const QByteArray folder = QFile::encodeName(QFileInfo(targetPath).absolutePath());
            int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (dfd >= 0) {
                ::fsync(dfd);
                ::close(dfd);
            }
            return;
        }
    }
    QFile::remove(tempPath);
    throw AppError(kReplaceFileError, QStringLiteral("Replace_File"), saveFailureText(targetPath, err), err);
}

Replace_Batch::Replace_Batch(const QString& folder)
    : folderFd_(::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {}

Replace_Batch::~Replace_Batch() {
    if (folderFd_ >= 0) ::close(folderFd_);
    // Never committed: a folder that is empty goes, one with files in it is left for the next
    // start's clean-up.
    for (const QByteArray& folder : tempFolders_) ::rmdir(folder.constData());
}

void Replace_Batch::add(const QString& tempPath, const QString& targetPath) {
    pairs_.emplace_back(tempPath, targetPath);
}

void Replace_Batch::removeAfterwards(const QString& tempFolder) {
    tempFolders_.push_back(QFile::encodeName(tempFolder));
}

std::vector<int> Replace_Batch::commit(std::atomic<int>* replaced) {
    std::vector<int> errors(pairs_.size(), 0);
    std::vector<QByteArray> temps, targets;
    for (const auto& [temp, target] : pairs_) {
        temps.push_back(QFile::encodeName(temp));
        targets.push_back(QFile::encodeName(target));
    }
    // Content that never reached the disk must not replace a previous file. Many files are flushed
    // with the file system they are on, which since this batch was made reports any of them that
    // could not be written back; one at a time otherwise, and when that flush failed.
    bool flushed = false;
    if (pairs_.size() >= kFlushTogetherFrom && folderFd_ >= 0) {
        if (syncFault())
            for (std::size_t i = 0; i < pairs_.size(); ++i) errors[i] = syncFault()(pairs_[i].first);
        flushed = ::syncfs(folderFd_) == 0;
    }
    // What stands at each name is looked at on several threads: each look walks its paths alone.
    std::vector<char> targetIsFolder(pairs_.size(), 0);
    onSeveralThreads(pairs_.size(), [&](std::size_t i) {
        if (errors[i] != 0) return;
        struct stat st {};
        if (::lstat(temps[i].constData(), &st) != 0) errors[i] = errno;
        else if (!S_ISREG(st.st_mode)) errors[i] = EINVAL;
        targetIsFolder[i] = ::stat(targets[i].constData(), &st) == 0 && S_ISDIR(st.st_mode);
    });
    for (std::size_t i = 0; i < pairs_.size() && !flushed; ++i) {
        if (errors[i] != 0) continue;
        const int fd = ::open(temps[i].constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) errors[i] = errno;
        else {
            errors[i] = syncFile(fd, pairs_[i].first);
            ::close(fd);
        }
    }
    bool renamed = false;
    std::vector<int> previous; // the replaced files, held (as paths only) until let go of together
    std::vector<QByteArray> swappedOut; // the previous files, now under the temporary names
    const std::size_t heldAtOnce = std::clamp<long>(openFileLimit() / 4, 1, long(kHeldAtOnce));
    for (std::size_t i = 0; i < pairs_.size(); ++i) {
        if (errors[i] == 0) {
            if (targetIsFolder[i]) {
                errors[i] = EISDIR;
            } else if (::renameat2(AT_FDCWD, temps[i].constData(), AT_FDCWD, targets[i].constData(),
                                   RENAME_EXCHANGE) == 0) {
                // One step swaps the new file in and the previous one out to the temporary name,
                // from where it goes in the background.
                renamed = true;
                swappedOut.push_back(temps[i]);
            } else {
                // No previous file to swap with, or a file system that cannot swap: a plain rename,
                // the previous file held over it.
                const int held = ::open(targets[i].constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
                if (::rename(temps[i].constData(), targets[i].constData()) != 0) errors[i] = errno;
                else renamed = true;
                if (held >= 0) previous.push_back(held);
                if (previous.size() >= heldAtOnce) releaseAll(previous);
            }
        }
        if (errors[i] != 0) ::unlink(temps[i].constData());
        if (replaced) ++*replaced;
    }
    releaseAll(previous);
    // As in replaceFile: the folder's flush only makes the renames last through a power cut.
    if (renamed && folderFd_ >= 0) ::fsync(folderFd_);
    backgroundRemoval().start(std::move(swappedOut), std::move(tempFolders_));
    tempFolders_.clear();
    pairs_.clear();
    return errors;
}

void waitForReplacedFilesGone() {
    backgroundRemoval().waitForAll();
}

} // namespace platform

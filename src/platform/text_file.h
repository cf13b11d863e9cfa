#pragma once
// Text files as the program keeps them: bytes in Windows-1252, lines written with CR LF,
// and CR LF, LF or a lone CR accepted when reading.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

QString fromAnsi(const QByteArray& bytes);
QByteArray toAnsi(const QString& text);

// Splits text into lines at CR LF, LF or CR. A final line ending does not make an extra empty line.
QStringList splitLines(const QString& text);

// The largest data file that is read: far above any the program writes (a list of 10,000
// players is a few hundred kilobytes).
inline constexpr qint64 kMaxDataFileBytes = qint64(64) << 20;

// Why a file could not be read: the system's error number of what failed (ENOENT, EACCES, EMFILE,
// ...), or one of these two of the program's own (no system error has their numbers).
inline constexpr int kNotRegularFile = -1; // a folder, a FIFO, a device, a socket
inline constexpr int kFileTooLarge = -2;   // larger than the bound of its kind of file

// The one guard of every file the program reads from a place the user can change (data files,
// saves, pictures, sounds): only a regular file (or a link to one) of at most maxBytes is opened,
// and never by an open that waits (a FIFO) or does more than open (a device); what is opened is
// looked at again. An open descriptor (O_CLOEXEC, to be closed by the caller), or -1 with the reason
// in *error when asked for.
int openDataFile(const QString& path, qint64 maxBytes, int* error = nullptr);

// For tests: every open of openDataFile asks this first (on the thread that opens, with the path),
// and a non-zero answer makes that open fail with that errno. Returns the previous one; nothing
// installed by default.
using Read_Fault = std::function<int(const QString& path)>;
Read_Fault setReadFault(Read_Fault fault);

// The whole of a file opened by openDataFile, read from where it stands, at most maxBytes (a file
// that grows past them while it is read gives nothing, kFileTooLarge); the descriptor stays open.
std::optional<QByteArray> readOpenFile(int fd, qint64 maxBytes, int* error = nullptr);

// A data file's bytes, through openDataFile with the bound given (for a data file
// kMaxDataFileBytes). Anything else (a folder, a FIFO, a device such as /dev/zero, a larger file) or
// a file that cannot be read gives nothing, with the reason in *error when asked for (0 when read).
// Nothing here waits for a writer or reads without end.
std::optional<QByteArray> readDataFile(const QString& path, int* error = nullptr,
                                       qint64 maxBytes = kMaxDataFileBytes);

// A reason of readDataFile in words for a message: "not found", "no permission to read it", "too many
// open files", "not a regular file", "too large", or "system error <n>: <the system's text>".
QString readFailureText(int error);

// True for the reasons that mean the program can open no more files at all (EMFILE, ENFILE).
bool isOutOfFileHandles(int error);

// The text of a data file's bytes without a UTF-8 byte-order mark that some editors put at the
// start (EF BB BF): the file's first line begins after it.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

// Reads a whole text file (as readDataFile) into lines, a byte-order mark at its start skipped;
// nothing when it cannot be read (the reason in *error when asked for).
std::optional<QStringList> readTextLines(const QString& path, int* error = nullptr);

// Writes bytes into a new file at path, a temporary name beside a file about to be replaced.
// Whatever stands at the name is removed first (a symbolic link itself, never what it points to)
// and the file is created exclusively without following links, so nothing planted there can send
// the write elsewhere. False when anything failed (the errno in *error when asked for); the file is
// then removed again. replaceFile flushes it to disk.
bool writeFreshFile(const QString& path, const QByteArray& bytes, int* error = nullptr);

// Writes the lines, each ending with CR LF, as writeFreshFile does. False when anything failed.
bool writeTextLines(const QString& path, const QStringList& lines, int* error = nullptr);

// A temporary file's name beside a target that no other writer picks, in this or another process
// or on another machine that shares the folder: the target's path with its extension replaced by a
// random token and "tmp" ("Data/Settings.txt" -> "Data/Settings.0k3x9q2m1v7ab.tmp"). A new one at
// every call.
QString tempPathFor(const QString& targetPath);

// Removes from the folder (not below it) the temporary files that writers of tempPathFor's names
// left behind when they were stopped in mid-write. Only for a caller that has the folder to itself
// (the program folder's lock, a Folder_Use alone), so that no other writer is at work there. One
// read of the folder, the names alone looked at. Answers how many went.
int removeLeftoverTempFiles(const QString& folder);

// Makes a new, empty sub-folder of the folder for temporary files (".tmp-" and a drawn token) and
// answers its path; empty when it could not be made. Many files written at once spread over a few
// such folders wait less for each other than in one folder. removeLeftoverTempFiles takes such a
// folder with the temporary files left in it.
QString makeTempFolder(const QString& folder);

// Writes bytes into a new temporary file beside the target (tempPathFor) and answers its path, for
// replaceFile. The file is created exclusively without following links; nothing that stands at any
// name is removed or written through, so two writers of one file never touch each other's temporary
// file. An empty path when anything failed (the errno in *error when asked for); the file is then
// removed again.
QString writeTempFile(const QString& targetPath, const QByteArray& bytes, int* error = nullptr);
// Writes the lines, each ending with CR LF, as writeTempFile does.
QString writeTempLines(const QString& targetPath, const QStringList& lines, int* error = nullptr);

// For tests: every write of a fresh or temporary file asks this first (with its path), and a
// non-zero answer makes that write fail with that errno (a full disk, a read-only folder). Returns
// the previous one; nothing installed by default.
using Write_Fault = std::function<int(const QString& path)>;
Write_Fault setWriteFault(Write_Fault fault);

// What the user is told when a file could not be saved: its name, why (the disk is full or
// read-only, no permission, too many open files) with the system's own reason and number, and that
// the previous file was kept: "Could not save LockOut.txt: the disk is full (system error 28: No
// space left on device). The previous file was kept." When there is no file at the target (it was to
// be saved for the first time) the end says so instead: "The file was not created."
QString saveFailureText(const QString& targetPath, int error);

// Flushes an open file's data to disk (fsync); 0, or the errno of a flush that failed.
int syncFile(int fd, const QString& path);
// For tests: every flush of a file asks this first, and a non-zero answer makes that flush fail with
// that errno. Returns the previous one; nothing installed by default.
using Sync_Fault = std::function<int(const QString& path)>;
Sync_Fault setSyncFault(Sync_Fault fault);

// Moves a freshly written temporary file over its target so that the target is wholly old or wholly
// new, and the new content is on disk when this returns (fsync, rename, fsync folder). A flush that
// fails is a failed replace: the temporary file is deleted, the target keeps its content, and
// AppError kReplaceFileError is thrown with source "Replace_File" and saveFailureText, as for a
// failed rename.
void replaceFile(const QString& tempPath, const QString& targetPath);

// Many files of one folder replaced at once, each replace as atomic as replaceFile's: the temporary
// files are written first (writeFreshFile), then flushed to disk together (many of them with one
// flush of the file system instead of one flush each), renamed over their targets, and the folder
// flushed once. Made before the first temporary file is written, so a flush failure of any of them
// is seen.
class Replace_Batch {
  public:
    explicit Replace_Batch(const QString& folder);
    ~Replace_Batch();
    Replace_Batch(const Replace_Batch&) = delete;
    Replace_Batch& operator=(const Replace_Batch&) = delete;

    // A written temporary file and its target, the target in the folder and the temporary file in
    // the folder or in a sub-folder of it from makeTempFolder; the temporary names differ.
    void add(const QString& tempPath, const QString& targetPath);
    // A sub-folder from makeTempFolder that held temporary files of this batch: removed after the
    // commit, with the previous contents swapped out into it.
    void removeAfterwards(const QString& tempFolder);
    // Flushes, renames and flushes the folder. The errno of each added pair in order (0: replaced).
    // A failed pair's temporary file is deleted and its target keeps its content. When given,
    // replaced counts up by one for each pair as it is done with (replaced or failed). Where the file
    // system can swap two names in one step, each new file is swapped with its target and the
    // previous contents are removed from their temporary names on a helper thread after this returns
    // (freeing a file can wait for the disk); waitForReplacedFilesGone waits for that.
    std::vector<int> commit(std::atomic<int>* replaced = nullptr);

  private:
    int folderFd_ = -1;
    std::vector<std::pair<QString, QString>> pairs_;
    std::vector<QByteArray> tempFolders_;
};

// Returns once the previous contents of every committed Replace_Batch are removed from the folder.
void waitForReplacedFilesGone();

} // namespace platform

#pragma once
// The tests make thousands of small temporary files and sync every file they replace; on a disk that
// is most of the suite's time, spent in the kernel. Where TMPDIR is not set and the machine has a
// memory file system at /dev/shm, the tests' temporary files (QDir::tempPath, QTemporaryDir) go
// there, and so do those of the programs the tests start. A test of a failed sync injects the
// failure (platform::setSyncFault): none needs a real disk.
#include <QByteArray>
#include <QtGlobal>

#include <linux/magic.h>
#include <sys/vfs.h>
#include <unistd.h>

inline void Use_Memory_Temp_Folder() {
    if (!qEnvironmentVariableIsEmpty("TMPDIR")) return;
    struct statfs fs {};
    if (statfs("/dev/shm", &fs) != 0 || fs.f_type != TMPFS_MAGIC || access("/dev/shm", W_OK | X_OK) != 0)
        return;
    qputenv("TMPDIR", "/dev/shm");
}

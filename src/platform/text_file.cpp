#include "platform/text_file.h"

#include "platform/app_error.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {
Sync_Fault& syncFault() {
    static Sync_Fault fault;
    return fault;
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

QString fromAnsi(const QByteArray& bytes) {
    QStringDecoder decoder("windows-1252");
    if (!decoder.isValid()) return QString::fromLatin1(bytes);
    return decoder.decode(bytes);
}

QByteArray toAnsi(const QString& text) {
    QStringEncoder encoder("windows-1252", QStringConverter::Flag::Default);
    if (!encoder.isValid()) return text.toLatin1();
    return encoder.encode(text);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    QString current;
    const int n = text.size();
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c == '\r' || c == '\n') {
            lines << current;
            current.clear();
            if (c == '\r' && i + 1 < n && text.at(i + 1) == '\n') ++i;
        } else {
            current += c;
        }
    }
    if (!current.isEmpty()) lines << current;
    return lines;
}

std::optional<QStringList> readTextLines(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    return splitLines(fromAnsi(f.readAll()));
}

bool writeFreshFile(const QString& path, const QByteArray& bytes) {
    const QByteArray name = QFile::encodeName(path);
    // A link, a stale file or anything else at the name goes; a folder stays and makes the create fail.
    ::unlink(name.constData());
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) {
            data += n;
            left -= n;
        }
    }
    if (::close(fd) != 0) ok = false;
    if (!ok) ::unlink(name.constData());
    return ok;
}

bool writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toAnsi(line);
        bytes += "\r\n";
    }
    return writeFreshFile(path, bytes);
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
    QString name = targetPath;
    name.replace('\\', '/');
    name = name.mid(name.lastIndexOf('/') + 1);
    throw AppError(kReplaceFileError, QStringLiteral("Replace_File"),
                   QStringLiteral("Could not save %1 (system error %2). The previous file was kept.")
                       .arg(name)
                       .arg(err));
}

} // namespace platform

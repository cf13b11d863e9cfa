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

bool writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += toAnsi(line);
        bytes += "\r\n";
    }
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (f.write(bytes) != bytes.size()) return false;
    if (!f.flush()) return false;
    ::fsync(f.handle());
    f.close();
    return f.error() == QFile::NoError;
}

void replaceFile(const QString& tempPath, const QString& targetPath) {
    int err = 0;
    {
        const QByteArray tmp = QFile::encodeName(tempPath);
        const QByteArray target = QFile::encodeName(targetPath);
        int fd = ::open(tmp.constData(), O_RDONLY);
        if (fd < 0) {
            err = errno;
        } else {
            ::fsync(fd);
            ::close(fd);
            if (QFileInfo(targetPath).isDir()) err = EISDIR;
            else if (::rename(tmp.constData(), target.constData()) != 0) err = errno;
        }
        if (err == 0) {
            const QByteArray folder = QFile::encodeName(QFileInfo(targetPath).absolutePath());
            int dfd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY);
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

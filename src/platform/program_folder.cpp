#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace platform {
namespace {
QString& overridePath() {
    static QString path;
    return path;
}
} // namespace

QString appPath() {
    if (!overridePath().isEmpty()) return overridePath();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    // Before the application exists (the start locks its folder while the display is connected):
    // the running executable's folder, as the application would tell it.
    const QString executable = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
    return executable.isEmpty() ? QDir::currentPath() : QFileInfo(executable).absolutePath();
}

void setAppPath(const QString& path) {
    overridePath() = path.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QString resolvePath(const QString& path) {
    QString p = path;
    p.replace('\\', '/');
    if (p.isEmpty()) return p;
    const bool absolute = p.startsWith('/');
    const QStringList parts = p.split('/', Qt::SkipEmptyParts);
    QString current = absolute ? QStringLiteral("/") : QString();
    // A path that exists as spelled (the usual case) needs no look-up part by part: every part then
    // exists with its exact spelling, and the result is the path put together as below.
    if (QFileInfo::exists(p)) {
        current += parts.join('/');
        if (p.endsWith('/') && !current.endsWith('/')) current += '/';
        return current;
    }
    bool exists = true;
    for (const QString& part : parts) {
        QString name = part;
        if (exists && part != "." && part != "..") {
            const QDir dir(current.isEmpty() ? QStringLiteral(".") : current);
            if (!QFileInfo::exists(dir.filePath(part))) {
                // Several spellings may be present ("Ann.stats" and "ann.stats"): the exact one
                // wins, else the first in sorted order, so the same file is always read and written.
                const QStringList entries = dir.entryList(
                    QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
                QString best;
                for (const QString& e : entries) {
                    if (e.compare(part, Qt::CaseInsensitive) != 0) continue;
                    if (e == part) {
                        best = e;
                        break;
                    }
                    if (best.isEmpty() || e < best) best = e;
                }
                exists = !best.isEmpty();
                if (exists) name = best;
            }
        }
        if (current.isEmpty()) current = name;
        else if (current.endsWith('/')) current += name;
        else current += '/' + name;
    }
    if (p.endsWith('/') && !current.endsWith('/')) current += '/';
    return current;
}

QString programPath(const QString& relative) {
    QString r = relative;
    r.replace('\\', '/');
    while (r.startsWith('/')) r.remove(0, 1);
    return resolvePath(appPath() + '/' + r);
}

} // namespace platform

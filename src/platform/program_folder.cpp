#include "platform/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dirent.h>

namespace platform {
namespace {
QString& overridePath() {
    static QString path;
    return path;
}

// The entry of folder that is part in other capitals, or nothing. Several spellings may be present
// ("Ann.stats" and "ann.stats"): the exact one wins, else the first in sorted order, so the same
// file is always read and written. The folder is read one entry at a time and no list of its names
// is kept: a Players folder of tens of thousands of files is looked through for each name asked.
QString entryInOtherCapitals(const QString& folder, const QString& part) {
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir) return {};
    QString best;
    while (const dirent* entry = ::readdir(dir)) {
        const char* raw = entry->d_name;
        if (raw[0] == '.' && (raw[1] == '\0' || (raw[1] == '.' && raw[2] == '\0'))) continue;
        const QString name = QFile::decodeName(raw);
        if (name.compare(part, Qt::CaseInsensitive) != 0) continue;
        if (name == part) {
            best = name;
            break;
        }
        if (best.isEmpty() || name < best) best = name;
    }
    ::closedir(dir);
    return best;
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
                const QString found = entryInOtherCapitals(dir.path(), part);
                exists = !found.isEmpty();
                if (exists) name = found;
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

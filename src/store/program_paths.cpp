/*
 * Turns absolute paths below the program folder into paths with a leading backslash, and back
 * again, so a stored path does not depend on where the folder lies.
 */
#include "store/program_paths.h"

#include "platform/program_folder.h"

#include <QDir>

namespace store {

QString Stored_Path_Text(const QString& path) {
    if (!path.startsWith(QLatin1Char('/'))) return path;
    QString folder = QDir::cleanPath(platform::appPath());
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/'); // "/" itself ends with one
    const QString file = QDir::cleanPath(path);
    // The closing slash in folder keeps neighbours out: with "/opt/app/", "/opt/app2/a.gif" stays
    // as it is, while "/opt/app/Darts/a.gif" becomes "\Darts\a.gif".
    if (!file.startsWith(folder) || file.size() == folder.size()) return path;
    QString relative = file.mid(folder.size() - 1);
    relative.replace(QLatin1Char('/'), QLatin1Char('\\'));
    return relative;
}

QString Complete_Program_Path(const QString& value) {
    if (!value.startsWith(QLatin1Char('\\'))) return value;
    return platform::programPath(value.mid(1));
}

} // namespace store

#include "online/file_update.h"

#include "online/http.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/text_file.h"
#include "platform/user_locale.h"
#include "store/state_update.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>

namespace FileUpdate {

int New_File_Count = 0;
QStringList New_File_Path;
QVector<qint64> New_File_Size;
QStringList New_File_Hash;
double New_Files_Bytes = 0;

namespace {
const QString kCrLf = QStringLiteral("\r\n");

bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

bool lowerHex32(const QString& s) {
    if (s.size() != 32) return false;
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

QString trimBlanks(const QString& s) {
    int b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' ')) ++b;
    while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

QString firstPart(const QString& path) {
    const int slash = path.indexOf(QLatin1Char('\\'));
    return (slash < 0 ? path : path.left(slash)).toLower();
}

void resetTable() {
    New_File_Count = 0;
    New_Files_Bytes = 0;
    New_File_Path.clear();
    New_File_Size.clear();
    New_File_Hash.clear();
}

QString exceptionText(const std::exception& e) { return QString::fromLocal8Bit(e.what()); }

// The program's own files, which only the Updater may replace (after its checks).
bool isProgramFile(const QString& name) {
    static const char* const names[] = {"vantorel", "updater", "vantorelold", "vantorel.new"};
    for (const char* n : names)
        if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
    return false;
}
} // namespace

QString App_Folder() {
    QString folder = platform::appPath();
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder;
}

bool New_Files_Available() {
    if (G_Update.Update_Files_Hash.isEmpty()) return false;
    return G_Update.Update_Files_Hash != Read_File_Set_Hash();
}

bool Is_Safe_Relative_Path(const QString& path) {
    if (path.isEmpty() || path.size() > 200) return false;
    if (path.contains(QLatin1String("..")) || path.contains(QLatin1Char(':')) || path.contains(QLatin1Char('/')))
        return false;
    if (path.startsWith(QLatin1Char('\\')) || path.endsWith(QLatin1Char('\\'))) return false;
    for (QChar c : path) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('"') || c == QLatin1Char('<') ||
            c == QLatin1Char('>'))
            return false;
        if (c.unicode() < 32 || c.unicode() == 127) return false; // control characters
    }
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const QString extension = (dot < 0 ? path : path.mid(dot + 1)).toLower();
    static const char* const refused[] = {"exe", "dll", "ocx", "com", "bat", "cmd", "vbs", "js",  "scr", "msi",
                                          "pif", "lnk", "ps1", "hta", "reg", "so",  "sh",  "desktop", "new"};
    for (const char* r : refused)
        if (extension == QLatin1String(r)) return false;
    const QStringList parts = path.split(QLatin1Char('\\'));
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".")) return false; // "Data\\x", "Data\.\x"
    // Only the Updater replaces the program files.
    if (parts.size() == 1 && isProgramFile(parts.first())) return false;
    return true;
}

QString Target_Path(const QString& relativePath) {
    if (!Is_Safe_Relative_Path(relativePath)) return {};
    const QString base = QFileInfo(App_Folder()).canonicalFilePath();
    if (base.isEmpty()) return {};
    const QString target = platform::programPath(relativePath);
    const QString clean = QDir::cleanPath(target);
    if (!clean.startsWith(QDir::cleanPath(platform::appPath()) + QLatin1Char('/'))) return {};
    // Every existing folder on the way must really lie below the program folder (no link out of it).
    QFileInfo parent(QFileInfo(clean).path());
    while (!parent.exists()) parent = QFileInfo(parent.path());
    const QString real = parent.canonicalFilePath();
    if (real != base && !real.startsWith(base + QLatin1Char('/'))) return {};
    if (QFileInfo(clean).isSymLink()) return {};
    return clean;
}

void Make_Folders(const QString& relativePath) {
    const QStringList parts = relativePath.split(QLatin1Char('\\'));
    QString folder = App_Folder();
    for (int i = 0; i + 1 < parts.size(); ++i) {
        folder = platform::resolvePath(folder + parts[i]);
        if (!QFileInfo::exists(folder)) QDir().mkdir(folder);
        folder += QLatin1Char('/');
    }
}

QString MD5_Hex(const QByteArray& bytes, qint64 n) {
    QCryptographicHash md5(QCryptographicHash::Md5);
    if (n > 0) md5.addData(QByteArrayView(bytes.constData(), qMin<qint64>(n, bytes.size())));
    return QString::fromLatin1(md5.result().toHex());
}

QString File_MD5(const QString& fullPath) {
    const std::optional<QByteArray> bytes = platform::readDataFile(fullPath);
    if (!bytes) return {};
    return MD5_Hex(*bytes, bytes->size());
}

QString Read_File_Set_Hash() {
    const auto lines = platform::readTextLines(platform::programPath(QStringLiteral("Data/FileSet.txt")));
    if (!lines || lines->isEmpty()) return {};
    return trimBlanks(lines->first()).toLower();
}

void Save_File_Set_Hash() {
    // Through a temporary file, so a failed write never leaves half a digest behind; failures ignored.
    const QString target = platform::programPath(QStringLiteral("Data/FileSet.txt"));
    try {
        const QString temp = platform::writeTempLines(target, {G_Update.Update_Files_Hash});
        if (!temp.isEmpty()) platform::replaceFile(temp, target);
    } catch (...) {
    }
}

QString File_Url(const QString& relativePath) {
    QString encoded;
    for (QChar c : relativePath) {
        if (c == QLatin1Char('\\')) {
            encoded += QLatin1Char('/');
        } else if ((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
                   (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('.') || c == QLatin1Char('_') ||
                   c == QLatin1Char('~') || c == QLatin1Char('-')) {
            encoded += c;
        } else {
            for (unsigned char b : platform::toAnsi(QString(c)))
                encoded += QStringLiteral("%%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
        }
    }
    return G_Update.Update_Server + QStringLiteral("/update/files/") + encoded + QStringLiteral(".dat");
}

bool Http_Get_Bytes(const QString& url, QByteArray& bytes, double limitSeconds, bool cancellable,
                    qint64 maxBytes) {
    bytes.clear();
    try {
        auto request = Online::Send_Request("GET", url, {}, {}, 30000);
        if (!request) return false;
        request->Set_Body_Limit(maxBytes);
        const double start = platform::secondsSinceMidnight();
        for (;;) {
            platform::doEvents();
            if (request->Is_Complete()) break;
            platform::sleepMs(20);
            if (cancellable && G_Update.Update_Cancel) {
                request->Abort();
                return false;
            }
            double elapsed = platform::secondsSinceMidnight() - start;
            if (elapsed < 0) elapsed += 86400;
            if (elapsed > limitSeconds) {
                request->Abort();
                return false;
            }
        }
        if (request->Body_Too_Large() || request->Status() != 200) return false;
        bytes = request->Body();
        return true;
    } catch (...) {
        return false;
    }
}

bool Fetch_File_List(QString& text, bool cancellable) {
    text.clear();
    QByteArray bytes;
    if (!Http_Get_Bytes(G_Update.Update_Server + QStringLiteral("/update/VN_Files.dat"), bytes, 60, cancellable,
                        kMaxListBytes))
        return false;
    if (bytes.size() > kMaxListBytes) return false;
    if (MD5_Hex(bytes, bytes.size()) != G_Update.Update_Files_Hash) return false;
    text = platform::fromAnsi(bytes);
    return true;
}

bool Parse_File_List(const QString& listText) {
    resetTable();
    try {
        QString text = listText;
        text.replace(kCrLf, QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int n = 0; n < lines.size(); ++n) {
            const QString line = trimBlanks(lines[n]);
            if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) {
                const QStringList f = line.split(QLatin1Char('|'));
                if (f.size() != 4) return false;
                if (f[0] != QLatin1String("n") && f[0] != QLatin1String("r")) return false;
                if (!Is_Safe_Relative_Path(f[1])) return false;
                if (f[2].isEmpty() || f[2].size() > 9 || !allDigits(f[2])) return false;
                const qint64 size = f[2].toLongLong();
                if (size > kMaxFileBytes) return false;
                if (!lowerHex32(f[3])) return false;
                const QString target = Target_Path(f[1]);
                if (target.isEmpty()) return false;
                const QFileInfo info(target);
                bool needed = !info.exists();
                if (!needed && f[0] == QLatin1String("r"))
                    needed = info.size() != size || File_MD5(target) != f[3];
                if (needed) {
                    New_File_Path << f[1];
                    New_File_Size << size;
                    New_File_Hash << f[3];
                    ++New_File_Count;
                    New_Files_Bytes += static_cast<double>(size);
                }
            }
            if (n % 25 == 0) platform::doEvents();
        }
        return true;
    } catch (...) {
        New_File_Count = 0;
        return false;
    }
}

QString Describe_File_Kinds() {
    bool help = false, pictures = false, sounds = false, data = false;
    for (const QString& path : New_File_Path) {
        const QString first = firstPart(path);
        if (first == QLatin1String("help")) help = true;
        else if (first == QLatin1String("sounds")) sounds = true;
        else if (first == QLatin1String("data") || first == QLatin1String("players")) data = true;
        else pictures = true;
    }
    QStringList kinds;
    if (help) kinds << QStringLiteral("Help pages");
    if (pictures) kinds << QStringLiteral("pictures");
    if (sounds) kinds << QStringLiteral("sounds");
    if (data) kinds << QStringLiteral("game data");
    return kinds.join(QStringLiteral(", "));
}

QString Format_Download_Size(double bytes) {
    if (bytes >= 1048576) {
        QString text = QString::number(bytes / 1048576.0, 'f', 1);
        text.replace(QLatin1Char('.'), platform::userLocale().decimalPoint);
        return text + QStringLiteral(" MB");
    }
    return QString::number(static_cast<qint64>(std::floor((bytes + 1023) / 1024))) + QStringLiteral(" KB");
}

int Offer_New_Files(const Online::Caller& caller) {
    int result = -1;
    try {
        QString text;
        if (!Fetch_File_List(text, caller.is_about)) return -1;
        if (!Parse_File_List(text)) return -1;
        if (caller.is_about && G_Update.Update_Cancel) return -1;
        if (New_File_Count == 0) {
            Save_File_Set_Hash();
            return 0;
        }
        result = 1;
        const QString body = QStringLiteral("Vantorel has %1 new or updated file").arg(New_File_Count) +
                             (New_File_Count == 1 ? QString() : QStringLiteral("s")) + kCrLf + QLatin1Char('(') +
                             Describe_File_Kinds() + QStringLiteral(", ") + Format_Download_Size(New_Files_Bytes) +
                             QStringLiteral(").") + kCrLf + kCrLf + QStringLiteral("Download them now?");
        if (Online::Show_Message(body, QStringLiteral("New Files"), Message_Kind::Yes_No, QStringLiteral("Blue"), 14) ==
            Popup_Answer::Yes)
            Download_Files(caller);
        return 1;
    } catch (const std::exception& e) {
        Online::Show_Error(QStringLiteral("Offer_New_Files in FileUpdate"), 0, exceptionText(e));
        return result;
    }
}

void Set_Download_Status(const Online::Caller& caller, const QString& text) {
    if (Online::Hooks().Set_Status) Online::Hooks().Set_Status(caller, text);
    platform::doEvents();
}

void End_Download_UI(const Online::Caller& caller) {
    try {
        if (Online::Hooks().End_Download_Display) Online::Hooks().End_Download_Display(caller);
    } catch (...) {
    }
}

void Delete_New_Files() {
    for (const QString& path : New_File_Path) {
        const QString target = Target_Path(path);
        if (target.isEmpty()) continue;
        // A link planted at the name goes too (never what it points to).
        QFile::remove(target + QStringLiteral(".new"));
    }
}

void Restart_Program() {
    try {
        const QString name = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        const QString program = App_Folder() + name;
        if (!name.isEmpty() && QFileInfo(program).isFile()) Online::Start_Program(program, platform::appPath());
    } catch (...) {
    }
    Online::Shutdown();
}

void Download_Files(const Online::Caller& caller) {
    if (Online::Hooks().Begin_Download_Display) Online::Hooks().Begin_Download_Display(caller);
    platform::doEvents();
    try {
        bool stopped = false;
        for (int i = 0; i < New_File_Count && !stopped; ++i) {
            Set_Download_Status(caller, QStringLiteral("File %1 of %2").arg(i + 1).arg(New_File_Count));
            const QString target = Target_Path(New_File_Path[i]);
            if (target.isEmpty()) {
                stopped = true;
                break;
            }
            const QString staging = target + QStringLiteral(".new");
            Make_Folders(New_File_Path[i]);
            QByteArray bytes;
            if (New_File_Size[i] > 0) {
                if (!Http_Get_Bytes(File_Url(New_File_Path[i]), bytes, 120, false, New_File_Size[i]) || bytes.size() != New_File_Size[i] ||
                    MD5_Hex(bytes, bytes.size()) != New_File_Hash[i]) {
                    stopped = true;
                    break;
                }
            }
            // Whatever stands at the staging name (a link included) is replaced, never followed.
            if (!platform::writeFreshFile(staging, bytes))
                throw AppError(75, QStringLiteral("Download_Files"),
                               QStringLiteral("Path/File access error: ") + staging);
        }
        int failedMoves = 0;
        bool restart = false;
        if (!stopped) {
            Set_Download_Status(caller, QStringLiteral("Installing..."));
            for (int i = 0; i < New_File_Count; ++i) {
                const QString target = Target_Path(New_File_Path[i]);
                try {
                    if (target.isEmpty()) throw AppError(75, QStringLiteral("Download_Files"), QStringLiteral("refused"));
                    platform::replaceFile(target + QStringLiteral(".new"), target);
                    const QString first = firstPart(New_File_Path[i]);
                    if (first == QLatin1String("data") || first == QLatin1String("players")) restart = true;
                } catch (...) {
                    ++failedMoves;
                }
            }
        }
        Delete_New_Files();
        End_Download_UI(caller);
        if (stopped) {
            Online::Show_Message(QStringLiteral("The new files did not download correctly.") + kCrLf +
                                     QStringLiteral("Nothing has been changed.") + kCrLf +
                                     QStringLiteral("Vantorel will try again next time it starts."),
                                 QStringLiteral("Download Failed"), Message_Kind::OK, QStringLiteral("Red"), 14);
        } else if (failedMoves == 0) {
            Save_File_Set_Hash();
            if (restart) {
                Online::Show_Message(QStringLiteral("The new files are installed.") + kCrLf +
                                         QStringLiteral("Vantorel will now restart to use them."),
                                     QStringLiteral("New Files"), Message_Kind::OK, QStringLiteral("Blue"), 14);
                Restart_Program();
            } else {
                Online::Show_Message(QStringLiteral("The new files are installed."), QStringLiteral("New Files"), Message_Kind::OK,
                                     QStringLiteral("Blue"), 14);
            }
        } else {
            Online::Show_Message(QStringLiteral("%1 of the new files could not be saved.").arg(failedMoves) + kCrLf +
                                     QStringLiteral("Vantorel will try again next time it starts."),
                                 QStringLiteral("Download Failed"), Message_Kind::OK, QStringLiteral("Red"), 14);
        }
    } catch (const std::exception& e) {
        const long number = dynamic_cast<const AppError*>(&e) ? static_cast<const AppError&>(e).number : 0;
        Delete_New_Files();
        End_Download_UI(caller);
        Online::Show_Error(QStringLiteral("Download_Files in FileUpdate"), number, exceptionText(e));
    }
}

} // namespace FileUpdate

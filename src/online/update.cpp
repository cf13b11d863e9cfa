/*
 * Finds out whether a newer program is offered, lets the user accept it, and checks the downloaded
 * file before the Updater is started. The start-up poll and the manual check both fetch a short
 * key=value list, parse it into the Update_ variables and G_Update, and compare versions; if the
 * program is current they ask FileUpdate about new files instead. After a Yes, Download_Complete
 * stages the download beside its target, and Download_Done checks it, gives it its final name and
 * calls Start_Updater. The parsed values are shared state, so offering an update and checking a
 * file both depend on the list parsed last.
 */
#include "online/update.h"

#include "online/file_update.h"
#include "online/http.h"
#include "online/updater_swap.h"
#include "platform/app_error.h"
#include "platform/clock_source.h"
#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/startup_stamp.h"
#include "platform/text_file.h"
#include "shell/update_check.h"
#include "store/state_update.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

#include <fcntl.h>
#include <unistd.h>

namespace Update {

QString Update_Version;
QString Update_Url;
QString Update_Notes;
QString Update_Program_Hash;

// Keeps Check_For_Update from being entered twice: it processes events while it waits, so a second
// click can arrive before the first check has finished.
bool Update_Check_Busy = false;
// Counts the polls made while a request was open, not seconds.
int Startup_Poll_Count = 0;
// This flag and the next keep a finding from one poll to the next, so that the offer can wait for
// a suitable window.
bool Startup_Update_Found = false;
bool Startup_Files_Found = false;

namespace {
const QString kCrLf = QStringLiteral("\r\n");
// Set from the sending of the request until its answer has been taken or given up.
std::unique_ptr<Online::Http_Request> g_startupRequest;
// The start-up request waits until the program is on the display: loading the secure-connection
// support and opening the request would hold up its first paint, while the answer is polled for
// only hundreds of milliseconds later. A poll that comes first sends it itself. The address is
// the one in force when the check starts.
QString g_startupAddress;
bool g_startupSendWaiting = false;
QString g_versionOverride;

// True for empty text too, so callers test for that themselves. Only ASCII digits count.
bool allDigits(const QString& s) {
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

// Accepts lower case only, so the parser lowers the value first. The stored hash then compares
// directly with the output of toHex, which is lower case.
bool lowerHex(const QString& s, int length) {
    if (s.size() != length) return false;
    for (QChar c : s)
        if (!((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))))
            return false;
    return true;
}

// Strips spaces only; unlike trimmed(), it keeps tabs as part of the text.
QString trimBlanks(const QString& s) {
    int b = 0, e = s.size();
    while (b < e && s[b] == QLatin1Char(' ')) ++b;
    while (e > b && s[e - 1] == QLatin1Char(' ')) --e;
    return s.mid(b, e - b);
}

QString exceptionText(const std::exception& e) { return QString::fromLocal8Bit(e.what()); }
} // namespace

QString Program_Version() {
    if (!g_versionOverride.isEmpty()) return g_versionOverride;
    return QStringLiteral("%1.%2.%3").arg(VANTOREL_VERSION_MAJOR).arg(VANTOREL_VERSION_MINOR).arg(VANTOREL_VERSION_PATCH);
}

void Set_Program_Version(const QString& version) { g_versionOverride = version; }

// An empty result means no server is set: the start-up check then sends nothing and a manual fetch
// fails at once.
QString Update_List_Address() {
    const QString server = G_Update.Update_Server.trimmed();
    if (server.isEmpty()) return {};
    return server + QStringLiteral("/update/VN_Update.txt");
}

bool Is_Valid_Version(const QString& text) {
    if (text.isEmpty()) return false;
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() > 4) return false;
    for (const QString& p : parts)
        if (p.isEmpty() || p.size() > 5 || !allDigits(p)) return false;
    return true;
}

int Compare_Versions(const QString& a, const QString& b) {
    const QStringList pa = a.split(QLatin1Char('.'));
    const QStringList pb = b.split(QLatin1Char('.'));
    for (int i = 0; i < 4; ++i) {
        const long long na = i < pa.size() ? pa[i].toLongLong() : 0;
        const long long nb = i < pb.size() ? pb[i].toLongLong() : 0;
        if (na != nb) return na > nb ? 1 : -1;
    }
    return 0;
}

// Clears all results first, so that nothing of an earlier list survives. A false return can still
// leave some of them filled, so callers must go by the return value. A missing or malformed sha256
// does not make the list invalid, but Is_Valid_Program_File then refuses the download.
bool Parse_Update_List(const QString& listText) {
    Update_Version.clear();
    Update_Url.clear();
    Update_Notes.clear();
    Update_Program_Hash.clear();
    G_Update.Update_Size = 0;
    G_Update.Update_Files_Hash.clear();
    try {
        QString text = listText;
        if (text.isEmpty() || text.size() > 4096) return false;
        // CR LF is replaced before single CRs, so that a pair becomes one line end and not two.
        text.replace(kCrLf, QStringLiteral("\n"));
        text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        int notes = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            const int eq = line.indexOf(QLatin1Char('='));
            // indexOf gives -1 without an equals sign and 0 for an empty key; both are skipped.
            // Only the first sign splits the line, so an address containing further ones stays
            // whole.
            if (eq < 1) continue;
            const QString key = trimBlanks(line.left(eq)).toLower();
            const QString value = trimBlanks(line.mid(eq + 1));
            if (key == QLatin1String("version")) {
                Update_Version = value;
            } else if (key == QLatin1String("url")) {
                Update_Url = value;
            } else if (key == QLatin1String("size")) {
                // Nine digits at most always fit an int: 999999999 is below 2147483647. Other
                // values are ignored, and a size still 0 at the end makes the list invalid.
                if (!value.isEmpty() && value.size() <= 9 && allDigits(value)) G_Update.Update_Size = value.toInt();
            } else if (key == QLatin1String("notes")) {
                // The key may repeat: the first three notes with text are joined by line breaks,
                // and later ones are dropped.
                if (!value.isEmpty() && notes < 3) {
                    if (notes > 0) Update_Notes += kCrLf;
                    Update_Notes += value;
                    ++notes;
                }
            } else if (key == QLatin1String("files")) {
                if (lowerHex(value.toLower(), 32)) G_Update.Update_Files_Hash = value.toLower();
            } else if (key == QLatin1String("sha256")) {
                if (lowerHex(value.toLower(), 64)) Update_Program_Hash = value.toLower();
            }
        }
        return Is_Valid_Version(Update_Version) &&
               (Update_Url.startsWith(QLatin1String("https://"), Qt::CaseInsensitive) ||
                Update_Url.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)) &&
               G_Update.Update_Size > 0;
    } catch (...) {
        return false;
    }
}

// An unusable answer is still passed on as an empty string, because Parse_Update_List then clears
// the earlier results as well as returning false.
bool Parse_Update_List_Bytes(const QByteArray& body) {
    QString text = platform::fromAnsi(body);
    if (text.isEmpty() || text.size() > 4096) return Parse_Update_List(QString());
    // The UTF-8 byte order mark takes up three characters here. Left in, it would become part of
    // the first key, and that line would not be recognised.
    if (body.startsWith("\xEF\xBB\xBF")) text = text.mid(3);
    if (text.isEmpty()) return Parse_Update_List(QString());
    return Parse_Update_List(text);
}

namespace {
std::unique_ptr<Online::Http_Request> Open_List_Request(const QString& address) {
    if (address.isEmpty()) return nullptr;
    auto request = Online::Send_Request("GET", address, {}, {}, 15000);
    // A list is at most 4,096 characters of one byte each: a longer answer is no list, and it ends
    // as soon as it grows past that instead of filling memory.
    if (request) request->Set_Body_Limit(kMaxUpdateListBytes);
    return request;
}
} // namespace

std::unique_ptr<Online::Http_Request> Open_Update_List_Request() {
    return Open_List_Request(Update_List_Address());
}

// Holds the caller until the answer is there but processes events about every 50 ms, so the
// windows stay alive. True only for a complete answer with status 200 within the size limit; a
// cancel, more than 60 seconds or an exception gives false.
bool Fetch_Update_List(QString& text) {
    text.clear();
    try {
        auto request = Open_Update_List_Request();
        if (!request) return false;
        const double start = platform::secondsSinceMidnight();
        for (;;) {
            platform::doEvents();
            if (request->Is_Complete()) {
                if (request->Status() != 200 || request->Body_Too_Large()) return false;
                const QByteArray body = request->Body();
                // The caller parses the bytes; keep them as Latin-1 so no byte is lost on the way.
                text = QString::fromLatin1(body);
                return true;
            }
            platform::sleepMs(50);
            if (G_Update.Update_Cancel) {
                request->Abort();
                return false;
            }
            double elapsed = platform::secondsSinceMidnight() - start;
            // The clock starts again at midnight: a start at 86390 and a reading of 5 give -86385,
            // and adding 86400 makes that the true 15 seconds.
            if (elapsed < 0) elapsed += 86400;
            if (elapsed > 60) {
                request->Abort();
                return false;
            }
        }
    } catch (...) {
        return false;
    }
}

// ---- start-up check ---------------------------------------------------------------------------------

namespace {
// Called by the after-paint callback and by each poll, whichever comes first. The flag is cleared
// before sending, so the request goes out once. If opening it throws, no request remains and the
// poll ends with nothing found.
void Send_Startup_Request() {
    if (!g_startupSendWaiting) return;
    g_startupSendWaiting = false;
    try {
        g_startupRequest = Open_List_Request(g_startupAddress);
    } catch (...) {
        g_startupRequest.reset();
    }
}
} // namespace

// Drops whatever an earlier check left and only schedules the request. Without an address nothing
// is scheduled, and the first poll reports the check as finished.
void Startup_Check_Start() {
    Startup_Poll_Count = 0;
    Startup_Update_Found = false;
    Startup_Files_Found = false;
    g_startupRequest.reset();
    g_startupAddress = Update_List_Address();
    g_startupSendWaiting = !g_startupAddress.isEmpty();
    if (g_startupSendWaiting)
        platform::afterFirstPaint([] { Online::Prepare_Secure_Connections([] { Send_Startup_Request(); }); });
}

// Returns false while the check has to go on and true when it is over. Once the answer has been
// evaluated the request is gone, so later polls go straight to the window tests and hold the
// finding until the start screen is in front.
bool Startup_Check_Poll() {
    try {
        Send_Startup_Request();
        if (g_startupRequest) {
            ++Startup_Poll_Count;
            if (!g_startupRequest->Is_Complete()) {
                // The counter was raised just before, so the 241st poll without an answer gives
                // up.
                if (Startup_Poll_Count > 240) {
                    g_startupRequest->Abort();
                    g_startupRequest.reset();
                    return true;
                }
                return false;
            }
            // Stays empty for any status but 200; parsing it then clears the old results and
            // returns false.
            QByteArray body;
            if (g_startupRequest->Status() == 200) body = g_startupRequest->Body();
            g_startupRequest.reset();
            if (Parse_Update_List_Bytes(body)) {
                // A newer program takes precedence: new files are looked for only when the version
                // is not newer.
                if (Compare_Versions(Update_Version, Program_Version()) > 0)
                    Startup_Update_Found = true;
                else
                    Startup_Files_Found = FileUpdate::New_Files_Available();
            }
        }
        if (!Startup_Update_Found && !Startup_Files_Found) return true;
        const auto& hooks = Online::Hooks();
        if (hooks.Start_Screen_Is_Current && !hooks.Start_Screen_Is_Current()) return false;
        const QString active = hooks.Active_Window_Name ? hooks.Active_Window_Name() : QStringLiteral("frmStart");
        // While another window is active, or none, the offer waits and the flags keep the finding.
        if (active != QLatin1String("frmStart") && active != QLatin1String("frmHeader")) return false;
    } catch (...) {
        g_startupRequest.reset();
        Startup_Update_Found = false;
        Startup_Files_Found = false;
        return true;
    }
    const Online::Caller start{false, nullptr};
    try {
        if (Startup_Update_Found) {
            // Both flags are cleared before the offer opens its popup, so that a poll arriving
            // meanwhile finds nothing left to offer.
            Startup_Update_Found = false;
            Startup_Files_Found = false;
            Offer_Update(start);
        } else {
            Startup_Files_Found = false;
            FileUpdate::Offer_New_Files(start);
        }
    } catch (const std::exception& e) {
        Online::Show_Error(QStringLiteral("Poll_Startup_Update_Check in Update"), 0, exceptionText(e));
    }
    return true;
}

namespace {
class Online_Startup_Check : public Startup_Check {
  public:
    void start() override { Startup_Check_Start(); }
    bool poll() override { return Startup_Check_Poll(); }
};
} // namespace

void Install_Startup_Update_Check() { Set_Startup_Check(std::make_unique<Online_Startup_Check>()); }

// ---- manual check -----------------------------------------------------------------------------------

void Check_For_Update(const Online::Caller& caller) {
    if (Update_Check_Busy) return;
    Update_Check_Busy = true;
    // A cancel left from an earlier run would otherwise end the fetch on its first pass.
    G_Update.Update_Cancel = false;
    const auto& hooks = Online::Hooks();
    auto rest = [&] {
        if (caller.is_about && hooks.Rest_Update_Button) hooks.Rest_Update_Button(caller);
    };
    try {
        if (caller.is_about) {
            if (hooks.Set_Status) hooks.Set_Status(caller, QStringLiteral("Checking..."));
            // Lets the "Checking..." text be painted before the fetch begins.
            platform::doEvents();
        }
        QString text;
        bool valid = false;
        if (Fetch_Update_List(text)) valid = Parse_Update_List_Bytes(text.toLatin1());
        // Tested before the result is used: a cancelled fetch also returns false and would
        // otherwise be reported as a failed check.
        if (G_Update.Update_Cancel) {
            Update_Check_Busy = false;
            return;
        }
        if (valid && Compare_Versions(Update_Version, Program_Version()) <= 0) {
            // Stays 0 when there are no new files, which leads to "You are up to date."; -1 leads
            // to the failure message, and any other value adds no message. Callers other than
            // About see neither.
            int r = 0;
            if (FileUpdate::New_Files_Available()) r = FileUpdate::Offer_New_Files(caller);
            Update_Check_Busy = false;
            if (G_Update.Update_Cancel || !caller.is_about) return;
            if (r == 0) {
                if (hooks.Set_Status) hooks.Set_Status(caller, QStringLiteral("Done."));
                platform::doEvents();
                Online::Show_Message(QStringLiteral("You are up to date."), QStringLiteral("Check for Update"), Message_Kind::OK,
                                     QStringLiteral("Blue"), 14);
            } else if (r == -1) {
                Online::Show_Message(QStringLiteral("Could not check for new files.") + kCrLf +
                                         QStringLiteral("Please try again later."),
                                     QStringLiteral("Check for Update"), Message_Kind::OK, QStringLiteral("Blue"), 14);
            }
            rest();
            return;
        }
        if (valid) {
            Update_Check_Busy = false;
            Offer_Update(caller);
            rest();
            return;
        }
        // A failed check is reported only on the About screen; any other caller gets no message.
        if (caller.is_about) {
            Online::Show_Message(QStringLiteral("Could not check for updates.") + kCrLf +
                                     QStringLiteral("Please try again later."),
                                 QStringLiteral("Check for Update"), Message_Kind::OK, QStringLiteral("Blue"), 14);
            rest();
        }
        Update_Check_Busy = false;
    } catch (const std::exception& e) {
        Update_Check_Busy = false;
        Online::Show_Error(QStringLiteral("Check_For_Update in Update"), 0, exceptionText(e));
    }
}

// Builds its text from the list parsed last, so it must follow a successful parse. The notes, if
// any, go between the version and the question, and the text is then shown smaller.
void Offer_Update(const Online::Caller& caller) {
    QString body = QStringLiteral("Version ") + Update_Version + QStringLiteral(" is available.");
    if (!Update_Notes.isEmpty()) body += kCrLf + Update_Notes;
    body += kCrLf + QStringLiteral("Do you want to update now?");
    if (caller.is_about) body += kCrLf + kCrLf + QStringLiteral("Warning: Vantorel will close.");
    if (Online::Show_Message(body, QStringLiteral("Update Vantorel"), Message_Kind::Yes_No, QStringLiteral("Blue"),
                             Update_Notes.isEmpty() ? 14 : 12) != Popup_Answer::Yes)
        return;
    // Only a Yes gets this far. The address and target are stored before the download popup opens.
    G_Update.Download_Url = Update_Url;
    G_Update.Download_File = Download_Target();
    Online::Show_Message(QStringLiteral("Downloading...") + kCrLf + kCrLf, QStringLiteral("Update Vantorel"), Message_Kind::Download,
                         QStringLiteral("Blue"), 14);
}

// ---- program download -------------------------------------------------------------------------------

QString Download_Target() { return platform::appPath() + QStringLiteral("/Vantorel.New"); }

// The cheap tests come first and the hash last, since it reads the whole file. An expectedSize of
// 0 or less skips the size comparison, but the minimum of 1,000,000 bytes still applies.
bool Is_Valid_Program_File(const QString& path, qint64 expectedSize) {
    try {
        QFileInfo info(path);
        // A link is refused even if it points to a good file, because naming it afterwards would
        // move the link and not the file that was checked.
        if (path.isEmpty() || info.isSymLink() || !info.exists() || !info.isFile()) return false;
        const qint64 length = info.size();
        if (length < 1000000) return false;
        if (expectedSize > 0 && length != expectedSize) return false;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return false;
        // The program file of this platform is an ELF executable.
        if (file.read(4) != QByteArray("\x7F" "ELF", 4)) return false;
        // Without a hash from the list there is nothing to compare with, so no file passes.
        if (Update_Program_Hash.isEmpty()) return false;
        // Reading the first four bytes moved the position; without going back, the hash would miss
        // them and not match.
        file.seek(0);
        QCryptographicHash sha(QCryptographicHash::Sha256);
        if (!sha.addData(&file)) return false;
        return QString::fromLatin1(sha.result().toHex()) == Update_Program_Hash;
    } catch (...) {
        return false;
    }
}

// Copies the finished download into a uniquely named file in the target's own folder, so that
// giving it its final name later needs no copy across file systems. Download_Failed starts as true
// and is cleared only at the very end, so each early return reports a failure.
Download_Outcome Download_Complete(const QString& localFileName, const QString& tmpFileName) {
    Download_Outcome outcome;
    outcome.Downloaded_File = localFileName;
    outcome.Download_Failed = true;
    const QFileInfo local(localFileName);
    const std::filesystem::path folder(QFile::encodeName(local.absolutePath()).toStdString());
    const std::string name = QFile::encodeName(local.fileName()).toStdString();
    updater::Remove_Leftover_Copies(folder, {name});
    QFile in(tmpFileName);
    if (!in.open(QIODevice::ReadOnly)) return outcome;
    // For Vantorel.New the pattern is ".Vantorel.New.XXXXXX". mkostemp writes the real ending over
    // the X's, so pattern holds the actual name after the call.
    std::string pattern = (folder / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) return outcome;
    const QString staged = QFile::decodeName(QByteArray::fromStdString(pattern));
    QFile out;
    bool ok = out.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle);
    while (ok && !in.atEnd()) {
        // Pieces of 1,048,576 bytes keep memory use small. An empty read before the end counts as
        // an error, or the loop could run forever.
        const QByteArray chunk = in.read(1 << 20);
        ok = !chunk.isEmpty() && out.write(chunk) == chunk.size();
    }
    // flush has to come before syncFile: bytes still in Qt's buffer would not be covered by the
    // sync.
    ok = ok && in.error() == QFileDevice::NoError && out.flush() && platform::syncFile(out.handle(), staged) == 0;
    // Once open has succeeded, AutoCloseHandle makes QFile close the descriptor; if it failed, the
    // descriptor is still ours to close.
    if (!out.isOpen()) ::close(fd);
    out.close();
    if (!ok) {
        QFile::remove(staged);
        return outcome;
    }
    outcome.Staged_File = staged;
    outcome.Download_Failed = false;
    return outcome;
}

namespace {
// Names the checked file, replacing whatever stands at the name (a link itself, never what it
// points to); a folder there makes it fail.
bool nameProgramFile(const QString& staged, const QString& name) {
    try {
        platform::replaceFile(staged, name);
        return true;
    } catch (const AppError&) {
        return false;
    }
}
} // namespace

// The conditions run in order, so the staged file gets its final name only after it has passed the
// check. If any of them fails, both the staged file and the one at the final name are removed.
void Download_Done(const Download_Outcome& outcome) {
    try {
        if (!outcome.Download_Failed && !outcome.Staged_File.isEmpty() &&
            Is_Valid_Program_File(outcome.Staged_File, G_Update.Update_Size) &&
            nameProgramFile(outcome.Staged_File, outcome.Downloaded_File)) {
            Online::Show_Message(QStringLiteral("Vantorel will now close and restart."),
                                 QStringLiteral("Download Complete"), Message_Kind::OK, QStringLiteral("Blue"), 14);
            Start_Updater();
            return;
        }
        if (!outcome.Staged_File.isEmpty()) QFile::remove(outcome.Staged_File);
        // A failed download leaves no program file for the Updater (a link there goes, a folder stays).
        if (!outcome.Downloaded_File.isEmpty()) QFile::remove(outcome.Downloaded_File);
        Online::Show_Message(QStringLiteral("The update did not download correctly.") + kCrLf +
                                 QStringLiteral("Vantorel has not been changed. Please try again later."),
                             QStringLiteral("Update Failed"), Message_Kind::OK, QStringLiteral("Red"), 14);
    } catch (const std::exception& e) {
        Online::Show_Error(QStringLiteral("tmrDownloadDone_Timer in frmMessage"), 0, exceptionText(e));
    }
}

// An existing program file must be writable as well as the folder; a program file that is missing
// does not count against it.
bool Needs_Elevation() {
    const QFileInfo folder(platform::appPath());
    if (!folder.isDir() || !folder.isWritable()) return true;
    const QFileInfo program(platform::programPath(QStringLiteral("Vantorel")));
    return program.exists() && !program.isWritable();
}

// Unless the Updater really starts, the user gets a message and this program keeps running.
void Start_Updater() {
    try {
        const QString updater = platform::programPath(QStringLiteral("Updater"));
        if (!QFileInfo(updater).isFile()) {
            Online::Show_Message(QStringLiteral("Updater was not found in the Vantorel folder.") + kCrLf +
                                     QStringLiteral("Vantorel has not been changed."),
                                 QStringLiteral("Update Failed"), Message_Kind::OK, QStringLiteral("Red"), 14);
            return;
        }
        // No elevation here: a program folder this user cannot write is reported as "access denied".
        int code = 5;
        if (!Needs_Elevation()) {
            if (Online::Start_Program(updater, platform::appPath())) {
                // Shuts down only once the Updater has started. The Updater waits for the program
                // file, so this program has to end for it to go on.
                Online::Shutdown();
                return;
            }
            // Code 2 means that the start was tried and failed, while 5 stays when it was not
            // tried for lack of write access.
            code = 2;
        }
        Online::Show_Message(QStringLiteral("The updater could not be started (code %1).").arg(code) + kCrLf +
                                 QStringLiteral("Vantorel has not been changed."),
                             QStringLiteral("Update Failed"), Message_Kind::OK, QStringLiteral("Red"), 14);
    } catch (const std::exception& e) {
        Online::Show_Error(QStringLiteral("Start_Updater in Update"), 0, exceptionText(e));
    }
}

} // namespace Update

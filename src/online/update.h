#pragma once
// The program update: the update list on the maker's web server is fetched at start-up (polled from
// the start screen's timer) or on demand from the About screen; a newer version is offered and its
// program file downloaded to "Vantorel.New", checked (size, ELF header, SHA-256) and handed to the
// Updater. With no newer version the data-file update takes over.
#include "online/online_hooks.h"

#include <QString>

#include <memory>

namespace Online {
class Http_Request;
}

namespace Update {

// ---- The update list (values reset by every parse) ------------------------------------------------
extern QString Update_Version;
extern QString Update_Url;
extern QString Update_Notes;        // up to three notes joined by CR LF
extern QString Update_Program_Hash; // 64 lowercase hex digits or empty
// Update_Size and Update_Files_Hash live in the update hand-off (G_Update).

// ---- Control state ----------------------------------------------------------------------------------
extern bool Update_Check_Busy;
extern int Startup_Poll_Count;
extern bool Startup_Update_Found;
extern bool Startup_Files_Found;

// The program's own version: major, minor and revision joined by ".".
QString Program_Version();
// Overrides the program's own version (tests); empty goes back to the built one.
void Set_Program_Version(const QString& version);

// The update list's address below Update_Server; empty when no server is set.
QString Update_List_Address();

bool Is_Valid_Version(const QString& text);
// 1 when a is newer than b, -1 when older, 0 when equal (up to four parts, missing parts are 0).
int Compare_Versions(const QString& a, const QString& b);
// The longest update list: 4,096 characters of one byte each (a byte-order mark included).
inline constexpr qint64 kMaxUpdateListBytes = 4096;

// Parses the list's bytes (Windows-1252, optional UTF-8 mark, any line ends, at most 4096
// characters) into the variables above; true when the list is valid.
bool Parse_Update_List_Bytes(const QByteArray& body);
bool Parse_Update_List(const QString& text);

// The request of the update list; its answer ends once it is longer than kMaxUpdateListBytes.
std::unique_ptr<Online::Http_Request> Open_Update_List_Request();
// The manual fetch: waits (letting events run) up to 60 s; false on failure, an error status,
// an answer longer than a list, a time-out or Update_Cancel.
bool Fetch_Update_List(QString& text);

// The start-up check as this program runs it. The start screen reaches it through
// Update::Start_Startup_Update_Check and Update::Poll_Startup_Update_Check (shell/update_check.h)
// once Install_Startup_Update_Check has installed it.
void Startup_Check_Start();
// True when the check is finished (the caller stops polling).
bool Startup_Check_Poll();
void Install_Startup_Update_Check();

// The manual check of the About screen (or any caller).
void Check_For_Update(const Online::Caller& caller);
// Asks the user and, on Yes, opens the download popup (kind 3), which starts the download itself.
void Offer_Update(const Online::Caller& caller);

// ---- Program download ------------------------------------------------------------------------------
// True when the downloaded file may be installed: a regular file (not a link), at least 1,000,000
// bytes, the expected size when above 0, starts with the ELF header, and its SHA-256 equals
// Update_Program_Hash (an empty hash refuses every file).
bool Is_Valid_Program_File(const QString& path, qint64 expectedSize);
// The local file of the program download: the program folder's "Vantorel.New".
QString Download_Target();

// The outcome of a download job, as the popup's completion and error handlers leave it.
struct Download_Outcome {
    QString Downloaded_File; // the name the checked file gets ("Vantorel.New")
    QString Staged_File;     // the downloaded bytes under a hidden name beside it, until checked
    bool Download_Failed = false;
};
// Completion: the downloaded bytes are copied from the temporary file into a new hidden file beside
// Downloaded_File (".Vantorel.New.XXXXXX"; such copies left by an interrupted run are removed
// first). Nothing is named Downloaded_File yet; any failure marks the download failed.
Download_Outcome Download_Complete(const QString& localFileName, const QString& tmpFileName);
// The end of the download, after the popup has closed: the staged file is checked (size, ELF header,
// SHA-256) and only then renamed to Downloaded_File, replacing whatever stood there, and the Updater
// is started; otherwise the staged file and any old Downloaded_File are deleted and "Update Failed"
// is reported.
void Download_Done(const Download_Outcome& outcome);

// True when the program folder cannot be written (the Updater could not replace the program).
bool Needs_Elevation();
// Starts the Updater (no shell, no arguments) and shuts the program down; reports when it cannot.
void Start_Updater();

} // namespace Update

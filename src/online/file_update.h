#pragma once
// The data-file update: the maker's file list (its MD5 announced by the update list) names the data,
// picture, sound and help files of the program folder; missing or changed ones are offered, fetched
// into ".new" staging files, each checked for length and MD5, and only when all of them arrived
// intact moved over their targets. Data/FileSet.txt remembers the digest of the last list applied.
// Every path from the list goes through Is_Safe_Relative_Path and Target_Path, so nothing is written
// outside the program folder and no program file is replaced.
#include "online/online_hooks.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

namespace FileUpdate {

// The needed-file table, rebuilt by Parse_File_List (parallel, index 0 is the first file).
extern int New_File_Count;
extern QStringList New_File_Path; // relative, "\" between folders, as listed
extern QVector<qint64> New_File_Size;
extern QStringList New_File_Hash;
extern double New_Files_Bytes;

constexpr qint64 kMaxListBytes = 1048576;
constexpr qint64 kMaxFileBytes = 52428800;

bool New_Files_Available();
// -1 list not fetched, verified or parsed (or a manual check cancelled); 0 nothing needed (the
// digest stored); 1 the user was asked.
int Offer_New_Files(const Online::Caller& caller);
bool Fetch_File_List(QString& text, bool cancellable);
bool Parse_File_List(const QString& text);
void Download_Files(const Online::Caller& caller);
// GET with a limit in seconds: true only for status 200 with a body (an empty body of a 200 counts
// too). Lets events run every 20 ms. A body that is announced or grows larger than maxBytes (when not
// negative) ends the transfer at once and fails.
bool Http_Get_Bytes(const QString& url, QByteArray& bytes, double limitSeconds, bool cancellable,
                    qint64 maxBytes);
QString File_Url(const QString& relativePath);
bool Is_Safe_Relative_Path(const QString& relativePath);
// The absolute target of a listed path inside the program folder; empty when the path is refused or
// its folder would lie outside the program folder (a link, for example).
QString Target_Path(const QString& relativePath);
void Make_Folders(const QString& relativePath);
QString File_MD5(const QString& fullPath);
QString MD5_Hex(const QByteArray& bytes, qint64 n);
QString Read_File_Set_Hash();
void Save_File_Set_Hash();
QString Describe_File_Kinds();
QString Format_Download_Size(double bytes);
void Set_Download_Status(const Online::Caller& caller, const QString& text);
void End_Download_UI(const Online::Caller& caller);
void Delete_New_Files();
void Restart_Program();
// The program folder with one trailing "/".
QString App_Folder();

} // namespace FileUpdate

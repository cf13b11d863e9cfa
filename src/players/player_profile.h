#pragma once
// A player's profile as the player setup screen edits it: the 18 lines of Players/<name>.info, the
// name rule of the screen, the zip filter, and the files a save writes (profile, list entry,
// statistics and achievements from their templates, the avatar under the player's name).
#include <QString>
#include <QStringList>

namespace Players {

struct Player_Profile {
    QString F_Name, L_Name, P_Name, Address, City, State, Zip, E_Mail, Phone;
    QString Fees, Fees_Paid, Fees_Owed;
    QString Dart_Barrel, Dart_Shaft, Dart_Flight; // full paths of the chosen pictures
    QString Avatar;                               // full path of the avatar picture, empty for none
    QString Use_Avatar;                           // "1" or "0"
    QString Song;                                 // full path of the winning song
};

// The profile as its file holds it: 18 "Key: value" lines, values exactly as they stand, except
// that a picture or song below the program folder is written as its path from there
// ("\Darts\Barrels\Assorted\6.gif", store::Stored_Path_Text).
QStringList Profile_Text(const Player_Profile& profile);

// Reads profile lines into a profile: a line that begins with a key, ":" and a blank sets that
// field (the last such line wins); fields whose key is missing keep their value; other lines are
// ignored. Picture and song paths come back as full paths (store::Profile_Path_File).
void Read_Profile(const QStringList& lines, Player_Profile& into);

// True when the whole name is letters A-Z and a-z, digits, "_", blank and "-" (at least one).
bool Is_Valid_Player_Name(const QString& name);

// The zip box's filter: characters are taken off the end while the text is not empty and does not
// read as a plain decimal number (digits with at most one "." and an optional leading sign).
QString Zip_Filter(const QString& text);

// True when a "Use Avatar" value reads as the number 1.
bool Use_Avatar_On(const QString& value);

// The avatar file name the creator leaves for the next save.
inline const char* const kNewAvatarFile = "~NewAvatar.bmp";

// What a save did.
struct Save_Result {
    bool is_new = false;     // the profile did not exist before
    QString avatar_file;     // the avatar file name the profile named before the save (F)
    bool new_avatar = false; // F was the creator's ~NewAvatar.bmp
};

// True when Players/<name>.info exists. A refused name answers false.
bool Profile_Exists(const QString& name);

// Writes a profile under a name that passed Is_Valid_Player_Name (blanks at the ends are not part
// of file names): the avatar the profile names is copied from Avatars/ to Avatars/<name>.bmp
// (the creator's ~NewAvatar.bmp is then deleted) and the profile's Avatar becomes that path; an
// empty Avatar stores "Use Avatar: 0"; the profile goes through Players/<name>.tmp. A new player
// is added to Players/Players.lst (unless listed already) and gets statistics and achievements
// files from the templates (files already there are kept). Throws AppError on any failure; the
// steps after it are not done and a profile already there stays as it was.
Save_Result Save_Profile_Files(Player_Profile& profile, const QString& name);

} // namespace Players

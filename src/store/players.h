#pragma once
// The player list Players/Players.lst and the player profiles Players/<name>.info: filling player
// boxes, naming the dart pictures a profile uses, offering and creating profiles, the reserved
// players, and deleting a player. The pictures themselves are loaded by board/players_darts.h.
// Every operation reports its own errors (error hook) and returns normally.
#include "store/players_box.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace File_IO {

// Box count of a window's player boxes: the screen of a Games menu entry with player boxes has its
// entry's count, any other window (Practice's too) keeps the caller's count.
int Player_Box_Count(const QString& formName, int callerCount);

// Fills the lists of the first count boxes (boxes[0] is cboPlayer(1)) of the window formName from
// the player list; count is replaced by a game screen's own box count. With leaveOut, reserved names
// are left out, and "Computer" too on the tournament, achievements, admin and statistics windows.
// Box 1's names become Player_Count and Player_Names. A missing list shows "Player List File Not
// Found" and leaves the boxes empty.
void Get_Player_Names(const QString& formName, const std::vector<store::Player_Box*>& boxes, int& count,
                      bool leaveOut);

// Offers a profile for a name typed into a player box, and creates it on Yes: the profile, a list
// entry, and the statistics and achievements files. Files that already exist are kept.
void Offer_New_Profile(const QString& name);
// Forgets the names declined so far in this run (tests; a restart does the same).
void Reset_Declined_Profiles();

// Writes a profile from the player setup screen's dart picks (absolute picture paths).
void Create_INFO_File(const QString& name, const QString& barrelPath, const QString& shaftPath,
                      const QString& flightPath);

// Copies the statistics template to the player's statistics file; true when the file exists then.
bool Create_STATS_File(const QString& name);

// Writes the profiles of Player 1 to Player 12 and Computer that are missing.
void Create_Reserved_Players();

// Deletes a listed player (the admin screen's first player box text) and all their files, after
// the user confirms.
void Del_Player(const QString& name);

// The 18 lines of a profile (16 for "Computer", which has no avatar lines); dart pictures below the
// program folder are written in their stored form (store::Stored_Path_Text).
QStringList Profile_Lines(const QString& name, const QString& barrel, const QString& shaft,
                          const QString& flight, const QString& useAvatar, bool avatarLines = true);

// The dart picture paths a profile names (absolute, under the program folder's Darts folder).
QString Default_Barrel_Path(); // Darts/Barrels/Assorted/6.gif
QString Default_Shaft_Path();  // Darts/Shafts/Solid/1.gif
QString Default_Flight_Path(); // Darts/Flights/Solid/13.gif

} // namespace File_IO

namespace store {

// The numeric value of a text as the program reads loose numbers (vb::Val): blanks are skipped,
// the leading number counts, anything else reads as 0. A profile's "Use Avatar" value is read so.
double Loose_Number(const QString& text);

} // namespace store

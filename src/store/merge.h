#pragma once
// Data files are merged with their shipped templates at every start. A file written by an older
// version gains the keys, sections and lines the template added and takes over the template's
// order and labels, while every value the user set stays, including keys the template does not
// know. A missing data file becomes a copy of its template. A file is rewritten only when the merge
// changes something, and then through a temporary file and the safe replace.
#include <QString>

#include <functional>

namespace File_IO {

// How far the players' merge has come: files merged so far of those that need a full merge. Called
// on the calling thread, now and then while the files are merged (often enough to show it moving),
// and once more at the end with done equal to total.
using Merge_Progress = std::function<void(int done, int total)>;

// What becomes of the players' files after the data files: merged before Merge_All_Defaults
// returns, or merged beside the program's thread (Begin_Player_Merge), which goes on meanwhile.
enum class Player_Files { Merged_Now, Begun_Beside };

// Merges Settings, Sounds, LockOut, Backgrounds and Records of the Data folder, in that order,
// then every player's statistics and achievements files. Each merge reports its own errors. When
// the data files' merge stops (the folder cannot be written to, no more files can be opened), the
// players' files are left as they are.
void Merge_All_Defaults(const Merge_Progress& progress = {}, Player_Files players = Player_Files::Merged_Now);

// The system error for which this start's merge stopped because the program folder cannot be
// written to (EROFS, EACCES, EPERM) or its disk is full (ENOSPC, EDQUOT), told then; else 0. A
// later save of the start that fails alike has nothing new to tell.
int Merge_Stopped_By();

// Starts the reading half of the players' merge (the list of files and the quick look at each) on
// helper threads, so that Merge_Player_Files, when the start-up sequence runs it, finds it done. It
// only reads: whether and when anything is merged stays with the start-up sequence. The program
// calls it once, as soon as it starts.
void Start_Checking_Player_Files();

// Begins the players' merge (what Merge_Player_Files does) on a helper thread and returns: the
// program goes on meanwhile. What it has to tell (its messages, as Merge_Player_Files tells them)
// waits until End_Player_Merge takes its end. Nothing may read or write a player's statistics or
// achievements before that: the paths of those files (store/player_files.h, store/safe_names.h)
// take the end first. A merge begun before and not yet ended is ended first. Without a thread to
// spare, the merge runs when its end is taken. Program's thread only.
void Begin_Player_Merge();

// While a merge begun by Begin_Player_Merge goes on beside: true, with the files merged so far and
// the files that need a full merge (0 until its checks found them). False once it is over (its
// end may still have to be taken), and when none was begun.
bool Player_Merge_Going_On(int& done, int& total);

// Waits for the merge begun by Begin_Player_Merge to end and tells what it has to tell, as
// Merge_Player_Files does with progress; does nothing when none was begun or its end was taken.
// Program's thread only.
void End_Player_Merge(const Merge_Progress& progress = {});

// Merges every "*.stats" file of the Players folder with Players/PlayerStats.bak (separator "|",
// two key fields, the template's first three fields kept) and every "*.Achievements" file with
// Players/BlankAchievements.txt (separator ":", one key field). The files that change are written
// together: each is replaced atomically, and they are flushed to disk together rather than one by
// one. A file whose name is not UTF-8 is left as it is, and such names are reported once.
void Merge_Player_Files(const Merge_Progress& progress = {});

// Merges one file with its template. Errors are shown in the error popup under
// "Merge_Defaults (<file name>) in File_IO" and end only this merge.
// Returns true when the user file was created or rewritten.
bool Merge_Defaults(const QString& userPath, const QString& templatePath, QChar separator, int keyFields,
                    int keptFields);

// The merge key of a line: a section line (first character "[") gives the whole line trimmed of
// blanks and in lower case; any other line the text before its n-th separator, trimmed and in lower
// case; empty when that separator is missing or stands in the first column.
QString Merge_Key_Of(const QString& line, QChar separator, int keyFields);

// Position (from 1) of the n-th separator in the text; 0 when there are fewer than n or n < 1.
int Nth_Separator(const QString& text, QChar separator, int n);

// The merged form of a matched line: with kept fields k > 0 the template line up to and including
// its k-th separator followed by the user's line after its k-th separator; otherwise (or when either
// line has fewer than k separators) the user's line unchanged.
QString Merge_Line_Values(const QString& templateLine, const QString& userLine, QChar separator,
                          int keptFields);

} // namespace File_IO

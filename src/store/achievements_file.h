#pragma once
// Achievements: the shipped list Data/AchievementList.txt and each player's achievements file
// Players/<name>.Achievements (one line per achievement: two-digit number, ": ", "True" or "False").
#include <QString>

namespace File_IO {

// True when the achievements file of Achievement_Player holds Achievement_Id as "True", and also when
// the player has no achievements file (reserved names and names without a profile never get an
// award). A later line for the same number wins over an earlier one. Errors are shown under
// "AchievementUnlocked in File_IO" and answer what was found so far.
bool AchievementUnlocked();

// Reads Data/AchievementList.txt into Achievement_Count and the four list arrays (entries from 1).
// Lines with fewer than four "|"-separated fields are skipped. A missing file is reported under
// "Load_Achievement_List in File_IO" and leaves the list empty.
void Load_Achievement_List();

// Reloads the list and answers the position (from 1) of the first entry with that number; 0 when none.
int Find_Achievement(int number);

// Records an unlock: the player's line for the number becomes "NN: True" (written through a temporary
// file). Nothing happens when the player has no achievements file or no line for the number. Throws
// AppError when a line's number cannot be read or the file cannot be replaced; the file then keeps
// its previous content.
void Update_Achievements(const QString& player, int number);

// The award steps every game repeats: nothing for a reserved name ("Computer" included); otherwise
// sets Achievement_Player and Achievement_Id and shows the achievement popup when the player does
// not hold the achievement yet.
void Award_Achievement(const QString& player, int number);

} // namespace File_IO

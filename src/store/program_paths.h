#pragma once
// How the data files store the path of a file the user chose (sounds, backgrounds, the scoreboard
// picture, image-set pictures, dart pictures, avatar and song): a file below the program folder is
// kept as its path from there, "\Sounds\Bust.wav", so the files still find it after the program
// folder is copied or moved; a file anywhere else keeps its absolute path. In memory the paths are
// always full.
#include <QString>

namespace store {

// The stored form of a full path: below the program folder its path from there with "\"
// separators ("\Darts\Barrels\Assorted\6.gif"); any other path (elsewhere on the disk, already in
// the stored form, empty) unchanged.
QString Stored_Path_Text(const QString& path);

// A stored path made full: a value beginning with "\" lies below the program folder (its folders
// and name matched case-insensitively); any other value as it stands.
QString Complete_Program_Path(const QString& value);

} // namespace store

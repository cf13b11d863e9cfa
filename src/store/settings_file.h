#pragma once
// Data/Settings.txt: every game's default options, the computer's scatter sizes, the header and
// menu colours, the picture-show settings and the ladder rule. The reader fills the settings mirror
// in Globals and shows each value on the settings screen; the writer writes the mirror back (the
// scoreboard picture, when it lies below the program folder, as its path from there:
// store/program_paths.h).
#include <QString>

namespace File_IO {

// Reads Data/Settings.txt (when it exists) into the mirror, shows the values on the settings screen
// and brings the Killer values into range. An unreadable value ends the reading with the error popup
// "Load_Settings in File_IO"; the Killer ranges are then not applied.
void Load_Settings();

// Brings the Killer values into range (Lives 2..5 else 3, Target 0 or 1, Hits 2..9 else 3, the
// four flags 0 or 1) and shows them on the settings screen.
void Apply_Killer_Settings();

// Writes the whole settings file from the mirror (through Data/Settings.tmp and the safe replace).
// A missing file is created. Returns false, after the error popup "Save_Settings in File_IO", when
// the file could not be written; the previous file is then kept.
bool Save_Settings();

} // namespace File_IO

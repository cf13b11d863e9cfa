#pragma once
// Data/Settings.txt: every game's default options, the computer's scatter sizes, the header and
// menu colours, the picture-show settings and the ladder rule, section by section and key by key
// as the key table says (store/settings_keys.h). The reader fills the games' typed settings and the
// program's fields of the shared state and shows each value on the settings screen; the writer writes them
// back.
#include <QString>

namespace File_IO {

// Reads Data/Settings.txt (when it exists), shows the values on the settings screen and then runs
// each section's after-load step (Killer brings its values into range). An unreadable value ends
// the reading with the error popup "Load_Settings in File_IO"; the after-load steps are then not run.
void Load_Settings();

// Writes the whole settings file (through Data/Settings.tmp and the safe replace).
// A missing file is created. Returns false, after the error popup "Save_Settings in File_IO", when
// the file could not be written; the previous file is then kept.
bool Save_Settings();

// How many times the settings have been read or written since the start: what was made from them
// before a later count is out of date.
unsigned Settings_Generation();

} // namespace File_IO

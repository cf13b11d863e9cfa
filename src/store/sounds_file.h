#pragma once
// Data/Sounds.txt: for every section (a game, or "Other" for the program's own events) and event,
// which sound file plays and whether it is switched on, plus the two global switches "Mute Sounds"
// and "Play Song". The tables live in G_Sounds (Sound_Events, Sound_Files, one pair per slot); a
// sound entry is the full path followed by "X" when the row is on. The file holds a sound below the
// program folder as its path from there (store/program_paths.h).
#include <QString>
#include <QStringList>

#include <array>

namespace File_IO {

using Sound_Row_Array = std::array<QString, 11>;

// A sound section: one a Games menu entry, on the entry's slot, then the program's own ("Other", on
// store::kOtherSlot); the same slots index the backgrounds.
struct Sound_Section {
    int slot;
    QString name;       // as a request names it ("Pint Battle")
    QString header;     // its line in the file ("[Pint Battle]")
    QStringList events; // fixed event names, row 0 first
};

// The sections in file order: the entries of the installed game list in its order, then "Other".
QList<Sound_Section> Sound_Sections();
// The section of a slot; the first section for a slot no section has.
Sound_Section Sound_Section_Of_Slot(int slot);
// The slot of a section name as a request gives it (blanks around it ignored); -1 for none.
int Sound_Slot(const QString& sectionName);
// Number of rows the settings screen shows for a slot: one per fixed event of its section.
int Sound_Row_Count(int slot);

// The path of the first row, from row 0, whose event is the name (exact) and which is switched on;
// empty when the name is empty or no such row exists.
QString Find_Sound_File(const Sound_Row_Array& events, const Sound_Row_Array& files,
                        const QString& eventName);

// Reads Data/Sounds.txt (when it exists) into the tables and switches, then shows every section on
// the settings screen. An unreadable value ends the reading with the error popup "Load_Sounds in
// File_IO" (the rows already read stay; the screen is not filled).
void Load_Sounds();

// Stores one row line of a section: the first fixed event whose name followed by ": " begins the
// line names the row; the rest of the line is the row's entry (a path beginning with "\" is made
// full under the program folder). A line that names no event changes nothing.
void Parse_Sound_Line(const QString& line, const QStringList& eventNames, Sound_Row_Array& events,
                      Sound_Row_Array& files);

// Shows rows 0 to count-1 of a section on the settings screen.
void Show_Sound_Section(int slot, const Sound_Row_Array& events, const Sound_Row_Array& files, int count);

// Writes the whole file from the tables and the settings screen's rows (event captions, on/off
// pictures, row counts) through Data/Sounds.tmp and the safe replace. Returns false, after the error
// popup "Save_Sounds in File_IO", when it could not be written; the previous file is then kept.
bool Save_Sounds();

// The lines of one section: the header, one line a row (event caption, ": ", path in its stored
// form, "X" when the row's picture is on), then an empty line.
void Write_Sound_Section(QStringList& out, int slot, const QString& header, int rowCount,
                         const Sound_Row_Array& files);

} // namespace File_IO

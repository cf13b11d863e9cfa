#pragma once
// The hall of fame: the records of the game list's entries kept in Data/Records.txt, one line a
// record (lines 1..store::Record_Slot_Count()) with four fields each ended by "|" (name, value,
// holder, date "m-d-yyyy"); a record that is not set is its name followed by "||||". In memory:
// Record_Names, Record_Values, Record_Holders, Record_Dates (by line, from 1).
#include <QString>

namespace File_IO {

// Reads the records file into the tables; a missing file leaves them as they are. A slot whose
// holder is empty or "-" is cleared (value 0, no holder, no date); its name stays. Errors are shown
// under "Load_Records in File_IO".
void Load_Records();

// Writes the tables through Data/Records.tmp and reads the file back. A record without a name blocks
// the save with the "Records Not Saved" message and leaves the file as it was. Errors (the file
// could not be replaced) are shown under "Save_Records in File_IO"; the previous file stays.
// Answers whether the file was written.
bool Save_Records();

} // namespace File_IO

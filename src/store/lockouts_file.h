#pragma once
// Data/LockOut.txt: which setup screens and menu items the administrator has locked, and whether
// the welcome screen is shown at start-up. Seven lines "<key>: True|False", no section.
#include <QString>
#include <QStringList>

namespace File_IO {

// Reads the file (when it exists) into the seven flags of G_Locks. Lines may stand in any order; a
// missing key leaves its flag as it was. A value that is not a Boolean text ends the reading with the
// error popup "Check_Lockouts in File_IO" (the flags read before it keep their new values).
void Check_Lockouts();

// Writes the seven flags of G_Locks (through Data/LockOut.tmp and the safe replace). Returns false,
// after the error popup "Save_Lockouts in File_IO", when the file could not be written.
bool Save_Lockouts();

// The seven flags in file order.
struct Lockout_Flags {
    bool playerSetup = false;
    bool computerSetup = false;
    bool settingsSetup = false;
    bool imageSetup = false;
    bool ladder = false;
    bool saveLoad = false;
    bool welcome = false;
};

// The flags as G_Locks holds them.
Lockout_Flags Current_Lockouts();
// The seven lines of the file for these flags (the admin screen writes the same lines).
QStringList Lockout_Lines(const Lockout_Flags& flags);
// Writes the file for these flags, like Save_Lockouts, reporting errors under the given procedure
// text; false when it could not be written.
bool Write_Lockouts(const Lockout_Flags& flags, const QString& procedure);

} // namespace File_IO

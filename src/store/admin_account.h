#pragma once
// Data/User.Data: the administrator account, two lines "E=<e-mail>" and "P=<stored password>".
// The password is only ever kept in its stored form: "pbkdf2-sha256$<iterations>$<salt>$<key>",
// PBKDF2 with HMAC-SHA-256 over the UTF-8 bytes of the password, a fresh 16-byte salt from the
// system's secure random source (32 lower-case hex digits) and a 32-byte key (64 hex digits).
#include <QString>

namespace File_IO {

// Iterations of every stored form this program makes.
constexpr int kAdminPasswordIterations = 100000;

// Reads the account into Admin_Email and Admin_Password (both emptied first; a missing file means no
// account). A password held in plain text by an earlier release is converted to the stored form and
// the file is rewritten at once. Errors: popup "Get_Email_Pass in File_IO".
void Get_Email_Pass();

// Writes Admin_Email and Admin_Password (through Data/User.tmp and the safe replace). Returns false,
// after the error popup "Save_Email_Pass in File_IO", when the file could not be written.
bool Save_Email_Pass();

// Puts the stored form of the typed password (may be empty) into Admin_Password, with a new salt.
// Writes nothing; the caller then calls Save_Email_Pass.
void Set_Admin_Password(const QString& typed);

// True when the typed text (letter case included) matches the stored form in Admin_Password. An empty
// Admin_Password counts as the empty password; a malformed stored form, or one whose iteration count
// lies outside 10,000 to 1,000,000, matches nothing.
bool Check_Admin_Password(const QString& typed);

} // namespace File_IO

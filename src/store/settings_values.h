#pragma once
// How the settings-like files (settings, sounds, lockouts) read their values: whole numbers, the
// lenient number reading, Boolean texts. A value that cannot be read raises AppError with the
// runtime's numbers (13 type mismatch, 6 overflow) for the caller's error trap.
#include "store/file_io_basics.h"

#include <QString>

namespace store::values {

constexpr long kOverflow = 6;          // "Overflow"
constexpr long kTypeMismatch = 13;     // "Type mismatch"
constexpr long kFileNotFound = 53;     // "File not found"
constexpr long kFileAccess = 75;       // "Path/File access error"
constexpr long kInvalidProperty = 380; // "Invalid property value"
constexpr long kNoSuchElement = 340;   // "Control array element doesn't exist"
constexpr long kInvalidPicture = 481;  // "Invalid picture"

// A whole number: blanks around it allowed, a fraction rounded half to even; text that is not a
// number raises type mismatch, a result outside -32768..32767 overflow.
int Whole_Number(const QString& value);

// The number at the start of the text (sign, digits, one decimal point, exponent), 0 when there is
// none; "," is not a decimal sign here. Rounded half to even; overflow outside -32768..32767.
int Lenient_Number(const QString& value);

// The leading number of a text as a double (0 when there is none); blanks before it are skipped.
double Leading_Number(const QString& value);

// "True" / "False" in any letter case, or a number (0 false, anything else true); anything else
// raises type mismatch.
bool Boolean_Text(const QString& value);

// Rounds half to even, as whole-number conversions of stored values do.
double Round_Half_Even(double v);

// Blanks (only) removed at both ends; the text after the last "\" or "/" (store/file_io_basics.h).
using File_IO::File_Name_Of;
using File_IO::Trim_Blanks;

} // namespace store::values

#pragma once
// Number, date and text conversions with the classic BASIC runtime rules the game rules and data
// files rely on: Val reads the leading number of a text, CInt and Round round half to even, Format
// rounds half away from zero, and stored dates are written as "m-d-yyyy".
// None of these depends on the user's locale unless a decimal sign is passed in.
#include <QChar>
#include <QDate>
#include <QString>

#include <optional>

namespace vb {

// The number at the start of the text: blanks, tabs and line feeds anywhere are ignored, then an
// optional sign, digits, one ".", and an exponent (E or D, optional sign, digits). "&H" reads
// hexadecimal, "&O" octal (four digits or fewer as a 16-bit, else as a 32-bit signed value).
// Reading stops at the first character that cannot continue the number; no number gives 0.
double Val(const QString& text);

// The number at the very start of the text (sign, digits, one ".", exponent), nothing skipped and
// no hexadecimal: "12.5kg" gives 12.5, "-" or "" gives 0.
double LeadingNumber(const QString& text);

// The whole text (blanks around it allowed) is a number in the user's form: optional sign, digits
// with optional group separators (skipped wherever they stand after the first digit, as the classic
// runtime does), the given decimal sign, an optional exponent; or "&H" hexadecimal.
std::optional<double> CDbl(const QString& text, QChar decimalSign = QLatin1Char('.'),
                           QChar groupSeparator = QLatin1Char(','));

// Rounding half to even ("banker's rounding"): 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double Round(double value, int decimals = 0);
// Half to even and clamped to the int range.
int CInt(double value);

// Formats a number with a digit pattern of "0" and "#" with an optional "." ("0.0#", "0.0",
// "0", "00", "0.00"): a "0" is a digit always written, a "#" one written only when it is not a
// trailing zero. Rounds half away from zero on the decimal value, counted with the 7 significant
// digits of a float. The decimal sign written is the given one.
QString Format(float value, const QString& pattern, QChar decimalSign = QLatin1Char('.'));

// The shortest text of a number without a leading blank, "." as decimal sign unless another is
// given: 7 significant digits for a float, 15 for a double, exponent form "1.234568E+07" outside
// the plain range. 0.5 gives "0.5".
QString CStr(float value, QChar decimalSign = QLatin1Char('.'));
QString CStr(double value, QChar decimalSign = QLatin1Char('.'));
// Stored dates: month, day and four-digit year joined by "-" without leading zeros ("m-d-yyyy").
QString StoredDate(const QDate& date);

} // namespace vb

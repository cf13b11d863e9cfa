#pragma once
// Number, date and text conversions with the classic BASIC runtime rules the game rules and data
// files rely on: Val reads the leading number of a text, CInt and Round round half to even, Format
// rounds half away from zero, Str writes a leading blank for positive numbers, and dates and times
// are written with "mm-dd-yy", "hh-mm AM/PM" or "m-d-yyyy" patterns.
// None of these depends on the user's locale unless a decimal sign is passed in.
#include <QChar>
#include <QDate>
#include <QDateTime>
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
inline bool IsNumeric(const QString& text, QChar decimalSign = QLatin1Char('.'),
                      QChar groupSeparator = QLatin1Char(',')) {
    return CDbl(text, decimalSign, groupSeparator).has_value();
}

// Rounding half to even ("banker's rounding"): 2.5 -> 2, 3.5 -> 4, -2.5 -> -2.
double Round(double value, int decimals = 0);
// Half to even and clamped to the int range.
int CInt(double value);
// Int rounds down (Int(-2.5) = -3), Fix cuts towards zero (Fix(-2.5) = -2).
double Int(double value);
double Fix(double value);

// Formats a number with a digit pattern of "0" and "#" with an optional "." ("0.0#", "0.0",
// "0", "00", "0.00"): a "0" is a digit always written, a "#" one written only when it is not a
// trailing zero. Rounds half away from zero on the decimal value (a float counts with 7 significant
// digits, a double with 15). The decimal sign written is the given one.
QString Format(double value, const QString& pattern, QChar decimalSign = QLatin1Char('.'));
QString Format(float value, const QString& pattern, QChar decimalSign = QLatin1Char('.'));

// Formats a date and time with the pattern letters yyyy, yy, m, mm (minutes right after an hour or
// before seconds), d, dd, h, hh, n, nn, s, ss and AM/PM, am/pm, A/P, a/p (12-hour clock when one of
// those is present). Letters are matched in either case; other characters are copied.
QString Format(const QDateTime& when, const QString& pattern);
QString Format(const QDate& date, const QString& pattern);

// The shortest text of a number without a leading blank, "." as decimal sign unless another is
// given: 7 significant digits for a float, 15 for a double, exponent form "1.234568E+07" outside
// the plain range. 0.5 gives "0.5".
QString CStr(float value, QChar decimalSign = QLatin1Char('.'));
QString CStr(double value, QChar decimalSign = QLatin1Char('.'));
// The classic Str: a leading blank for zero and positive numbers, no "0" before a bare point
// (" .5", "-.5", " 12").
QString Str(double value);

// Stored dates: month, day and four-digit year joined by "-" without leading zeros ("m-d-yyyy").
QString StoredDate(const QDate& date);
// Reads a stored date, also with "/" as separator; nothing for any other text or an impossible date.
std::optional<QDate> ParseStoredDate(const QString& text);

} // namespace vb

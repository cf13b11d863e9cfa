#include "store/settings_values.h"

#include "platform/app_error.h"

#include <cmath>

namespace store::values {
namespace {

AppError typeMismatch(const QString& value) {
    return AppError(kTypeMismatch, QStringLiteral("File_IO"),
                    QStringLiteral("Type mismatch (\"%1\")").arg(value));
}

int toInteger16(double v) {
    const double r = Round_Half_Even(v);
    // Tested after rounding and before the cast, since casting a double that int cannot hold is
    // undefined: 32767.4 gives 32767, but 32767.5 rounds to 32768 and overflows.
    if (!std::isfinite(r) || r < -32768.0 || r > 32767.0)
        throw AppError(kOverflow, QStringLiteral("File_IO"), QStringLiteral("Overflow"));
    return int(r);
}

// Length of the number at the start of s (after position from), 0 when none.
qsizetype scanNumber(const QString& s, qsizetype from) {
    qsizetype i = from;
    const qsizetype n = s.size();
    if (i < n && (s.at(i) == '+' || s.at(i) == '-')) ++i;
    qsizetype digits = 0;
    // isDigit also accepts digits of other scripts, so the limit of 128 keeps the scan to 0-9.
    while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128) {
        ++i;
        ++digits;
    }
    if (i < n && s.at(i) == '.') {
        ++i;
        while (i < n && s.at(i).isDigit() && s.at(i).unicode() < 128) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) return 0;
    if (i < n && (s.at(i) == 'e' || s.at(i) == 'E')) {
        // The exponent is scanned with its own index and counts only if a digit follows: "5e3" has
        // length 3, "5e" has length 1.
        qsizetype j = i + 1;
        if (j < n && (s.at(j) == '+' || s.at(j) == '-')) ++j;
        qsizetype expDigits = 0;
        while (j < n && s.at(j).isDigit() && s.at(j).unicode() < 128) {
            ++j;
            ++expDigits;
        }
        if (expDigits > 0) i = j;
    }
    return i - from;
}

} // namespace

double Round_Half_Even(double v) {
    return std::nearbyint(v);
}

double Leading_Number(const QString& value) {
    const QString t = Trim_Blanks(value);
    const qsizetype len = scanNumber(t, 0);
    if (len == 0) return 0.0;
    bool ok = false;
    const double v = t.left(len).toDouble(&ok);
    return ok ? v : 0.0;
}

int Whole_Number(const QString& value) {
    const QString t = Trim_Blanks(value);
    if (t.isEmpty() || scanNumber(t, 0) != t.size()) throw typeMismatch(value);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok) throw typeMismatch(value);
    return toInteger16(v);
}

int Lenient_Number(const QString& value) {
    return toInteger16(Leading_Number(value));
}

bool Boolean_Text(const QString& value) {
    const QString t = Trim_Blanks(value);
    if (t.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0) return true;
    if (t.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0) return false;
    // The number is not rounded here, so "0.4" is true.
    if (!t.isEmpty() && scanNumber(t, 0) == t.size()) return t.toDouble() != 0.0;
    throw typeMismatch(value);
}

} // namespace store::values

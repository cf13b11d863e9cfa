#include "platform/vb_runtime.h"

#include <QStringList>

#include <climits>
#include <cmath>

namespace vb {
namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int hexValue(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    return -1;
}

// Length of the number at position `from`: sign, digits, one point, exponent with at least one digit.
// `decimalSign` is the point; `group` (when not null) may appear between integer digits.
int scanNumber(const QString& t, int from, QChar decimalSign, QChar group, bool expD, bool* anyDigit) {
    int i = from;
    const int n = t.size();
    bool digits = false;
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) ++i;
    // The group sign counts only after a first digit: with "," as group, ",5" stops here at once
    // while "1,,2" is taken whole.
    while (i < n && (isDigit(t[i]) || (!group.isNull() && digits && t[i] == group))) {
        digits = digits || isDigit(t[i]);
        ++i;
    }
    // A lone "." has length 1 but leaves digits false, so callers must test anyDigit and not the
    // length.
    if (i < n && t[i] == decimalSign) {
        ++i;
        while (i < n && isDigit(t[i])) {
            digits = true;
            ++i;
        }
    }
    // The exponent is tried with j and taken only when a digit follows: "12E+" has length 2,
    // "12E+3" length 5.
    if (digits && i < n) {
        const QChar e = t[i].toUpper();
        if (e == QLatin1Char('E') || (expD && e == QLatin1Char('D'))) {
            int j = i + 1;
            if (j < n && (t[j] == QLatin1Char('+') || t[j] == QLatin1Char('-'))) ++j;
            if (j < n && isDigit(t[j])) {
                while (j < n && isDigit(t[j]))
                    ++j;
                i = j;
            }
        }
    }
    *anyDigit = digits;
    return i - from;
}

double toDouble(QString s, QChar decimalSign, QChar group) {
    // Group signs must go before the decimal sign is replaced. With "," as decimal and "." as
    // group, "1.234,5" becomes "1234,5" and then "1234.5"; the other way round the new point would
    // be removed as well.
    if (!group.isNull()) s.remove(group);
    if (decimalSign != QLatin1Char('.')) s.replace(decimalSign, QLatin1Char('.'));
    for (QChar& c : s)
        if (c == QLatin1Char('d') || c == QLatin1Char('D')) c = QLatin1Char('E');
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    if (s.startsWith(QLatin1Char('+'))) s.remove(0, 1);
    bool ok = false;
    const double v = s.toDouble(&ok);
    return ok ? v : 0.0;
}

double radixValue(const QString& t, int from, int radix, int* consumed) {
    quint64 v = 0;
    int i = from;
    while (i < t.size()) {
        const int d = hexValue(t[i]);
        if (d < 0 || d >= radix) break;
        v = v * radix + d;
        ++i;
    }
    *consumed = i - from;
    const int digits = *consumed;
    // The count of digits, not the value, picks the width: "&HFFFF" has four and gives -1,
    // "&H0FFFF" has five and gives 65535. Octal texts count as 16-bit up to six digits.
    const bool small = radix == 16 ? digits <= 4 : digits <= 6;
    if (small) return double(qint16(quint16(v)));
    return double(qint32(quint32(v)));
}

// The decimal digits of |value| with `significant` digits and the place of the point.
void decimalDigits(double value, int significant, QString* digits, int* pointPos) {
    // For 12.5 and 7 digits this is "1.250000e+01": digits "1250000", point after 2. For 0.05 the
    // point is -1, meaning one zero between the decimal point and the first digit.
    const QString e = QString::number(std::fabs(value), 'e', significant - 1); // d.ddde+XX
    const int ePos = e.indexOf(QLatin1Char('e'));
    *digits = e.left(ePos).remove(QLatin1Char('.'));
    *pointPos = e.mid(ePos + 1).toInt() + 1;
}

QString formatNumber(double value, int significant, const QString& pattern, QChar decimalSign) {
    const int dot = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = dot < 0 ? pattern : pattern.left(dot);
    const QString fracPattern = dot < 0 ? QString() : pattern.mid(dot + 1);
    const int minInt = int(intPattern.count(QLatin1Char('0')));
    const int minDec = int(fracPattern.count(QLatin1Char('0')));
    const int maxDec = int(fracPattern.size());

    QString intPart, frac;
    // Zero and non-finite values leave both parts empty, and the padding below then writes them as
    // zero.
    if (value != 0 && std::isfinite(value)) {
        QString d;
        int point = 0;
        decimalDigits(value, significant, &d, &point);
        if (point <= 0) {
            intPart = QString();
            frac = QString(-point, QLatin1Char('0')) + d;
        } else if (point >= d.size()) {
            // The value has more places than significant digits, so zeros fill up: 12345678 at 7
            // digits becomes "12345680".
            intPart = d + QString(point - d.size(), QLatin1Char('0'));
        } else {
            intPart = d.left(point);
            frac = d.mid(point);
        }
    }
    // Round half away from zero at maxDec decimals.
    if (frac.size() > maxDec) {
        // Rounding looks at the decimal text, not at the binary value: 2.675 as a float lies just
        // below the half, but its 7 digits read 2.675000, so "0.00" gives 2.68.
        const bool up = frac[maxDec] >= QLatin1Char('5');
        frac.truncate(maxDec);
        if (up) {
            // Both parts are joined so that a carry can cross the point. 9.96 with "0.0" is cut to
            // "99", turns to "00" and gets a leading "1"; split again by the length of frac, it
            // reads "10" and "0".
            QString all = intPart + frac;
            int i = all.size() - 1;
            while (i >= 0 && all[i] == QLatin1Char('9'))
                all[i--] = QLatin1Char('0');
            if (i >= 0)
                all[i] = QChar(all[i].unicode() + 1);
            else
                all.prepend(QLatin1Char('1'));
            intPart = all.left(all.size() - frac.size());
            frac = all.right(frac.size());
        }
    }
    // First drop the zeros that only a "#" allows, then pad up to the "0" places: 12.5 with "0.0#"
    // goes from "50" to "5".
    while (frac.size() > minDec && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    while (frac.size() < minDec)
        frac += QLatin1Char('0');
    while (intPart.startsWith(QLatin1Char('0')))
        intPart.remove(0, 1);
    while (intPart.size() < minInt)
        intPart.prepend(QLatin1Char('0'));

    // The sign depends on the digits left after rounding, so -0.04 with "0.0" is written "0.0" and
    // not "-0.0".
    bool zero = true;
    for (QChar c : intPart + frac)
        if (c != QLatin1Char('0')) zero = false;
    QString out = intPart;
    if (dot >= 0) out += decimalSign + frac; // "0.#" writes "12." for twelve, as the runtime does
    if (value < 0 && !zero) out.prepend(QLatin1Char('-'));
    return out;
}

QString shortest(double value, int significant, QChar decimalSign) {
    if (value == 0 || !std::isfinite(value)) return QStringLiteral("0");
    QString s = QString::number(value, 'G', significant);
    if (decimalSign != QLatin1Char('.')) s.replace(QLatin1Char('.'), decimalSign);
    return s;
}

} // namespace
} // namespace vb

namespace vb {

double LeadingNumber(const QString& text) {
    bool digits = false;
    // D is no exponent letter here, so "1D5" gives 1, while Val reads it as 100000.
    const int len = scanNumber(text, 0, QLatin1Char('.'), QChar(), false, &digits);
    return digits ? toDouble(text.left(len), QLatin1Char('.'), QChar()) : 0.0;
}

double Val(const QString& text) {
    QString t;
    t.reserve(text.size());
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')) t += c;
    // The blanks are already gone, so "& H1F" is hexadecimal as well and gives 31. Any letter
    // other than H or O after the "&" gives 0.
    if (t.size() >= 2 && t[0] == QLatin1Char('&')) {
        const QChar k = t[1].toUpper();
        int used = 0;
        if (k == QLatin1Char('H')) return radixValue(t, 2, 16, &used);
        if (k == QLatin1Char('O')) return radixValue(t, 2, 8, &used);
        return 0.0;
    }
    bool digits = false;
    const int len = scanNumber(t, 0, QLatin1Char('.'), QChar(), true, &digits);
    return digits ? toDouble(t.left(len), QLatin1Char('.'), QChar()) : 0.0;
}

std::optional<double> CDbl(const QString& text, QChar decimalSign, QChar groupSeparator) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return std::nullopt;
    if (t.size() >= 3 && t[0] == QLatin1Char('&') && t[1].toUpper() == QLatin1Char('H')) {
        int used = 0;
        const double v = radixValue(t, 2, 16, &used);
        // Unlike Val, digits must reach the end of the text, and more than eight are refused
        // because they do not fit 32 bits.
        if (used == 0 || 2 + used != t.size() || used > 8) return std::nullopt;
        return v;
    }
    bool digits = false;
    const int len = scanNumber(t, 0, decimalSign, groupSeparator, true, &digits);
    // Anything left over refuses the text, so "12x" is no number here though Val reads 12.
    if (!digits || len != t.size()) return std::nullopt;
    return toDouble(t, decimalSign, groupSeparator);
}

double Round(double value, int decimals) {
    if (!std::isfinite(value)) return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    // Half-way cases are decided on the decimal value, so 2.675 counts as a half at 2 decimals.
    const double whole = std::floor(scaled);
    const double rest = scaled - whole;
    double r;
    // The tolerance grows with the size of the number, because 2.675 * 100 comes out just below
    // 267.5. It counts as a half, 267 is odd, and so the result is 268, or 2.68. For -2.5 the
    // floor is -3, also odd, which gives -2.
    if (std::fabs(rest - 0.5) < 1e-9 * std::max(1.0, std::fabs(scaled)))
        r = std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
    else
        r = std::nearbyint(scaled);
    return r / scale;
}

int CInt(double value) {
    const double r = Round(value);
    // The negated test also catches NaN, which Round passes through and which gives INT_MIN. Both
    // limits are checked before the cast, as casting a double outside the int range is undefined.
    if (!(r >= double(INT_MIN))) return INT_MIN;
    if (r > double(INT_MAX)) return INT_MAX;
    return int(r);
}

QString Format(float value, const QString& pattern, QChar decimalSign) {
    // Seven digits hide the tail that widening a float brings: 0.1f is 0.10000000149 as a double.
    return formatNumber(double(value), 7, pattern, decimalSign);
}

QString CStr(float value, QChar decimalSign) {
    return shortest(double(value), 7, decimalSign);
}
QString CStr(double value, QChar decimalSign) {
    return shortest(value, 15, decimalSign);
}

QString StoredDate(const QDate& date) {
    // Plain integers carry no leading zeros; an invalid date gives "0-0-0".
    return QStringLiteral("%1-%2-%3").arg(date.month()).arg(date.day()).arg(date.year());
}

} // namespace vb

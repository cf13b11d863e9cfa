/*
 * Turns text into numbers and back for the game rules and save files. One scanner, numberLength,
 * decides what counts as a number; leadingNumber converts the part it measured, while isNumeric
 * demands that it cover the whole trimmed text. A text without a number reads as 0, so a caller
 * that must tell "0" from "abc" asks isNumeric first.
 */
#include "games/core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace number_text {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Length of the number starting at pos (0 when none), following the leading-number rule.
size_t numberLength(const std::string& t, size_t pos) {
    size_t i = pos;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && isDigit(t[i]))
        ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && isDigit(t[i]))
            ++i, ++digits;
    }
    // A sign or point alone is no number: "-." counts no digits, while "5." and ".5" pass.
    if (digits == 0) return 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        size_t j = i + 1;
        if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
        size_t expDigits = 0;
        while (j < t.size() && isDigit(t[j]))
            ++j, ++expDigits;
        // The exponent joins only when it has digits: "2e+" has length 1, so it still leads with 2
        // but is not numeric.
        if (expDigits > 0) i = j;
    }
    return i - pos;
}

} // namespace

double leadingNumber(const std::string& text) {
    size_t pos = 0;
    while (pos < text.size() && isBlank(text[pos]))
        ++pos;
    const size_t len = numberLength(text, pos);
    if (len == 0) return 0.0;
    // Cutting the text to the measured length keeps strtod from taking forms the scanner refuses,
    // such as hexadecimal: "0x1F" gives 0. A huge exponent ("1e999") comes back infinite, so
    // callers test for that before converting to int.
    return std::strtod(text.substr(pos, len).c_str(), nullptr);
}

bool isNumeric(const std::string& text) {
    const std::string t = trimmed(text);
    if (t.empty()) return false;
    return numberLength(t, 0) == t.size();
}

// Needs a finite value that fits long long. Floor makes negatives follow the same path: -2.5 has
// floor -3 and diff 0.5, and odd -3 moves up to -2.
long long roundHalfEven(double value) {
    const double f = std::floor(value);
    const double diff = value - f;
    if (diff < 0.5) return static_cast<long long>(f);
    if (diff > 0.5) return static_cast<long long>(f) + 1;
    const auto whole = static_cast<long long>(f);
    return (whole % 2 == 0) ? whole : whole + 1;
}

long long wholePart(double value) {
    return static_cast<long long>(std::floor(value));
}

std::string formatAverage(double value) {
    // Hundredths, a half (within the noise of binary fractions) going away from zero.
    const double scaled = std::fabs(value) * 100.0;
    double hundredths = std::floor(scaled);
    // The small tolerance catches halves that binary storage puts just below: 1.005 scales to
    // about 100.49999999999999 and still becomes 101, shown as "1.01".
    if (scaled - hundredths >= 0.5 - 1e-9) hundredths += 1.0;
    const auto h = static_cast<long long>(hundredths);
    std::string text = std::to_string(h / 100) + "." + std::to_string((h % 100) / 10);
    if (h % 10 != 0) text += std::to_string(h % 10);
    // The sign is added only when a hundredth is left, so -0.001 shows as "0.0".
    if (value < 0 && h != 0) text = "-" + text;
    return text;
}

std::string shortestReal(double value) {
    char buf[64];
    // to_chars writes no terminating zero, so the string ends at the pointer it returns.
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string trimmed(const std::string& text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    return text.substr(b, e - b);
}

} // namespace number_text

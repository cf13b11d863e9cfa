#pragma once
// Number reading and writing the way the game screens and their files need it: the leading number of
// a text, a whole-text numeric test, rounding half to even, the "0.0#" average format and the
// shortest text of a real value. Plain C++, no Qt.
#include <string>

namespace number_text {

// Leading number of a text: blanks skipped, optional sign, digits with one decimal point, optional
// exponent. 0 when the text does not start with a number ("12a" -> 12, "a12" -> 0).
double leadingNumber(const std::string& text);

// True when the whole text, blanks around ignored, is one number ("12", " -3.5 ", "1e2").
bool isNumeric(const std::string& text);

// Nearest whole number, a half to the even neighbour (2.5 -> 2, 3.5 -> 4).
long long roundHalfEven(double value);

// Whole part, rounded down (37.9 -> 37, -1.5 -> -2).
long long wholePart(double value);

// Average with at least one and at most two decimals, a half rounded away from zero:
// 20 -> "20.0", 2.5 -> "2.5", 2.333 -> "2.33", 2.675 -> "2.68".
std::string formatAverage(double value);

// Shortest decimal text that reads back as the same value: 3 -> "3", -40 -> "-40", 2.5 -> "2.5".
std::string shortestReal(double value);

// Upper-cased copy (ASCII letters only) and copy without blanks around.
std::string upper(std::string text);
std::string trimmed(const std::string& text);

} // namespace number_text

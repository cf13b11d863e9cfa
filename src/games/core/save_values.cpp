/*
 * Matches and checks single values of a save file. Save_Integer builds on Save_Real, so both
 * refuse non-numeric text with the key named in the error.
 */
#include "games/core/save_values.h"

#include "games/core/number_text.h"

#include <cmath>

using number_text::leadingNumber;
using number_text::roundHalfEven;

bool Read_Key_Value(const std::string& line, const std::string& key, std::string& value) {
    // The colon and blank belong to the match, so key "Player 1" does not take a line starting
    // "Player 10: ". On a mismatch the value is left alone.
    const std::string prefix = key + ": ";
    if (line.compare(0, prefix.size(), prefix) != 0) return false;
    value = line.substr(prefix.size());
    return true;
}

double Save_Real(const std::string& key, const std::string& value) {
    if (!number_text::isNumeric(value)) throw SaveFormatError("\"" + key + "\" is not a number: " + value);
    const double v = leadingNumber(value);
    // "1e999" passes the numeric test but converts to infinity.
    if (!std::isfinite(v)) throw SaveFormatError("\"" + key + "\" is out of range: " + value);
    return v;
}

int Save_Integer(const std::string& key, const std::string& value) {
    const double v = Save_Real(key, value);
    // The limit applies before rounding, so 32767.4 is refused.
    if (std::fabs(v) > 32767.0) throw SaveFormatError("\"" + key + "\" is out of range: " + value);
    return static_cast<int>(roundHalfEven(v));
}

std::string Real_Text(const double& value) {
    return number_text::shortestReal(value);
}

std::string Player_Key(int n, const std::string& what) {
    return "Player " + std::to_string(n) + (what.empty() ? "" : " " + what);
}

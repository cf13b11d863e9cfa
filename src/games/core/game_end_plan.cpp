/*
 * Small text helpers for game ends and score entry: reserved names, dart marks and typed numbers.
 */
#include "games/core/game_end_plan.h"

#include "games/core/number_text.h"

#include <cmath>

namespace game_rules {

bool isReservedName(const std::string& name) {
    const std::string n = number_text::upper(number_text::trimmed(name));
    if (n == "PRACTICE" || n == "COMPUTER") return true;
    for (int i = 1; i <= 12; ++i)
        if (n == "PLAYER " + std::to_string(i)) return true;
    return false;
}

int dartNumber(const std::string& markText) {
    // "T20" has three characters and yields "20"; "S5" has only two, so just "5" is taken and the
    // letter stays out.
    const std::string piece = markText.size() > 2 ? markText.substr(markText.size() - 2)
                              : markText.empty()  ? std::string()
                                                  : markText.substr(markText.size() - 1);
    const double v = number_text::leadingNumber(piece);
    // Converting an infinite or NaN value to int would be undefined, so it counts as 0.
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(number_text::wholePart(v));
}

std::string numericEntry(std::string text) {
    while (!text.empty() && !number_text::isNumeric(text))
        text.pop_back();
    return text;
}

} // namespace game_rules

/*
 * Trims by cutting between the first and last non-blank; text of blanks only gives an empty
 * string.
 */
#include "competitions/competition_text.h"

namespace competition_text {

std::string Trim_Blanks(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(' ');
    return s.substr(first, last - first + 1);
}

} // namespace competition_text

#pragma once
// Small text helpers shared by the practice, tournament and ladder rules.
#include <string>

namespace competition_text {

// Blanks (only) removed at both ends, as the stored names and mark texts are compared.
std::string Trim_Blanks(const std::string& s);

} // namespace competition_text

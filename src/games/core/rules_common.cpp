#include "games/core/rules_common.h"

#include "games/core/number_text.h"
#include "store/validation.h"

#include <QString>
#include <cmath>

namespace game_rules {

bool Earns_No_Achievements(const std::string& name) {
    return Validation::Is_Reserved_Name(QString::fromStdString(name), true);
}

double Average_Of(double total, double count) {
    if (count <= 0) return 0.0;
    return number_text::leadingNumber(number_text::formatAverage(total / count));
}

int Leading_Whole(const std::string& text) {
    const double v = number_text::leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return 0;
    return static_cast<int>(number_text::roundHalfEven(v));
}

} // namespace game_rules

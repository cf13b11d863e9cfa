/*
 * Helpers without state of their own: callers pass in the scores, marks and darts, which are
 * changed in place. Number handling is left to number_text, so averages and typed numbers follow
 * the same rounding as elsewhere.
 */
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
    // Going through the text makes the result equal to what is displayed: 7 / 3 becomes "2.33" and
    // then 2.33.
    return number_text::leadingNumber(number_text::formatAverage(total / count));
}

int Leading_Whole(const std::string& text) {
    const double v = number_text::leadingNumber(text);
    if (!std::isfinite(v) || std::fabs(v) > 2147483647.0) return 0;
    return static_cast<int>(number_text::roundHalfEven(v));
}

// With a leader score of 0 and scores 40, 60, 50, the first pass marks players 1 and 2 and raises
// the leader to 60; the second unmarks player 1. If nobody reaches the leader score passed in, no
// one is marked.
void Mark_Leaders(int count, const std::array<int, 16>& scores, int& leader_score,
                  std::array<bool, 16>& marks) {
    for (int i = 1; i <= count; ++i) {
        marks[i] = false;
        if (scores[i] >= leader_score) {
            leader_score = scores[i];
            marks[i] = true;
        }
    }
    // A later player on a higher score takes the mark from the earlier ones.
    for (int i = 1; i <= count; ++i)
        marks[i] = marks[i] && scores[i] >= leader_score;
}

void Record_Dart(Turn_Darts& darts, int dart, const std::string& mark) {
    if (dart >= 1 && dart <= 3) darts[static_cast<std::size_t>(dart)] = mark;
}

int Take_Back_Last_Dart(Turn_Darts& darts) {
    // An empty text means not thrown, so the search runs back from dart 3 to the latest one noted.
    for (int d = 3; d >= 1; --d) {
        std::string& text = darts[static_cast<std::size_t>(d)];
        if (!text.empty()) {
            text.clear();
            return d;
        }
    }
    return 0;
}

} // namespace game_rules

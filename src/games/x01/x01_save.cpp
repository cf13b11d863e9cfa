/*
 * Turns the values of a saved '01 game into text lines and back through one table of keys, built
 * on first use. Each key pairs the function that writes a field with the one that reads it, so
 * both directions follow the same table.
 */
#include "games/x01/x01_save.h"

#include "games/core/number_text.h"
#include "games/core/option_save.h"

#include <cmath>
#include <limits>

using number_text::leadingNumber;
using number_text::roundHalfEven;

namespace {

using D = X01SaveData;

std::string whole(const double& v) {
    return std::to_string(roundHalfEven(v));
}

std::string text(const int& v) {
    return std::to_string(v);
}

// Text without a finite number, or with one beyond the int range, counts as 0 instead of throwing:
// "3000000000" reads as 0. The unused key keeps the signature Of_Player expects.
int leadingInt(const std::string&, const std::string& value) {
    const double v = leadingNumber(value);
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(roundHalfEven(v));
}

double leadingReal(const std::string&, const std::string& value) {
    const double x = leadingNumber(value);
    return std::isfinite(x) ? x : 0.0;
}

double real(const std::string& key, const std::string& value) {
    return Save_Real(key, value);
}

// One key of each player 1 to 4, whatever the number of players.
template <typename T>
Save_Key<D> Of_Player(const std::string& key, int n, std::array<T, 5> D::*field,
                      std::string (*write)(const T&), T (*read)(const std::string&, const std::string&)) {
    // The lambdas capture by copy because the table outlives this call. n runs from 1 to 4; slot 0
    // is unused.
    return {key, [=](const D& d) { return write((d.*field)[std::size_t(n)]); },
            [=](D& d, const std::string& v) { (d.*field)[std::size_t(n)] = read(key, v); }};
}

const Save_Keys<D>& Keys() {
    static const Save_Keys<D> keys = [] {
        const auto all = [](int last) { return [last](const D&) { return last; }; };
        // The start value and the darts in and out lead, the kind of match follows the players.
        const Save_Keys<D> options = save_key::Options(X01_Options(), &D::options);
        // Positions follow the order declared in X01_Options: 0 to 2 here, then game type, legs
        // and sets as 3 to 5 below. The description must stay first, because gameLines drops the
        // first line.
        Save_Keys<D> k{save_key::Description<D>(), options[0], options[1], options[2]};
        k += save_key::Game_With_Scores<D>(4, all(4));
        k += save_key::Player_Wholes<D>("Legs", &D::legs, 2, all(2));
        k += save_key::Player_Wholes<D>("Sets", &D::sets, 2, all(2));
        k += save_key::Players<D, double, 5>("Points", &D::points, 4, all(4), whole, real);
        k += save_key::Player_Wholes<D>("Throws", &D::throws, 4, all(4));
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            k += {Of_Player<double>("Match " + n + " Points", i, &D::matchPoints, whole, leadingReal),
                  Of_Player<int>("Match " + n + " Throws", i, &D::matchThrows, text, leadingInt),
                  Of_Player<int>(Player_Key(i, "Wins"), i, &D::wins, text, leadingInt),
                  Of_Player<int>(Player_Key(i, "Losses"), i, &D::losses, text, leadingInt)};
        }
        k += {options[3], options[4], options[5], save_key::Whole<D>("LegNumber", &D::legNumber),
              save_key::Whole<D>("SetNumber", &D::setNumber)};
        return k;
    }();
    return keys;
}

} // namespace

std::vector<std::string> Write_X01_Save(const X01SaveData& d) {
    return Write_Save_Keys(Keys(), d);
}

X01SaveData Read_X01_Save(const std::vector<std::string>& lines) {
    X01SaveData unread;
    // The default game type is 1, so without this a save lacking that line would look like a
    // one-game save.
    unread.options.Game_Type = 0;
    return Read_Save_Keys(Keys(), lines, unread);
}

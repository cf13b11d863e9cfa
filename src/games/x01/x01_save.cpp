#include "games/x01/x01_save.h"

#include "games/core/number_text.h"

#include <cmath>
#include <functional>
#include <limits>

using number_text::leadingNumber;
using number_text::roundHalfEven;

namespace {

std::string whole(double v) {
    return std::to_string(roundHalfEven(v));
}

int leadingInt(const std::string& value) {
    const double v = leadingNumber(value);
    if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(roundHalfEven(v));
}

} // namespace

std::vector<std::string> Write_X01_Save(const X01SaveData& d) {
    std::vector<std::string> out;
    auto add = [&](const std::string& key, const std::string& value) { out.push_back(key + ": " + value); };
    add("Description", d.description);
    add("Value", d.value);
    add("Dart In", d.dartIn);
    add("Dart Out", d.dartOut);
    add("Round", std::to_string(d.round));
    add("Current Player", std::to_string(d.currentPlayer));
    add("Number Players", std::to_string(d.numberPlayers));
    for (int n = 1; n <= 4; ++n)
        add("Player " + std::to_string(n) + " Name", d.names[n]);
    for (int n = 1; n <= 4; ++n)
        add("Player " + std::to_string(n) + " Score", std::to_string(d.scores[n]));
    for (int n = 1; n <= 2; ++n)
        add("Player " + std::to_string(n) + " Legs", std::to_string(d.legs[n]));
    for (int n = 1; n <= 2; ++n)
        add("Player " + std::to_string(n) + " Sets", std::to_string(d.sets[n]));
    for (int n = 1; n <= 4; ++n)
        add("Player " + std::to_string(n) + " Points", whole(d.points[n]));
    for (int n = 1; n <= 4; ++n)
        add("Player " + std::to_string(n) + " Throws", std::to_string(d.throws[n]));
    for (int i = 1; i <= 4; ++i) {
        const std::string n = std::to_string(i);
        add("Match " + n + " Points", whole(d.matchPoints[i]));
        add("Match " + n + " Throws", std::to_string(d.matchThrows[i]));
        add("Player " + n + " Wins", std::to_string(d.wins[i]));
        add("Player " + n + " Losses", std::to_string(d.losses[i]));
    }
    add("Game Type", std::to_string(d.gameType));
    add("Legs", d.legsText);
    add("Sets", d.setsText);
    add("LegNumber", std::to_string(d.legNumber));
    add("SetNumber", std::to_string(d.setNumber));
    return out;
}

X01SaveData Read_X01_Save(const std::vector<std::string>& lines) {
    X01SaveData d;
    d.gameType = 0;
    using Setter = std::function<void(const std::string&)>;
    std::vector<std::pair<std::string, Setter>> keys;
    auto text = [&](const std::string& key, std::string& field) {
        keys.emplace_back(key, [&field](const std::string& v) { field = v; });
    };
    auto integer = [&](const std::string& key, int& field) {
        keys.emplace_back(key, [&field, key](const std::string& v) { field = Save_Integer(key, v); });
    };
    auto real = [&](const std::string& key, double& field) {
        keys.emplace_back(key, [&field, key](const std::string& v) { field = Save_Real(key, v); });
    };
    auto leadingReal = [&](const std::string& key, double& field) {
        keys.emplace_back(key, [&field](const std::string& v) {
            const double x = leadingNumber(v);
            field = std::isfinite(x) ? x : 0.0;
        });
    };
    auto leadingInteger = [&](const std::string& key, int& field) {
        keys.emplace_back(key, [&field](const std::string& v) { field = leadingInt(v); });
    };
    text("Description", d.description);
    text("Value", d.value);
    text("Dart In", d.dartIn);
    text("Dart Out", d.dartOut);
    integer("Round", d.round);
    integer("Current Player", d.currentPlayer);
    integer("Number Players", d.numberPlayers);
    for (int n = 1; n <= 4; ++n) {
        const std::string p = "Player " + std::to_string(n);
        text(p + " Name", d.names[n]);
        integer(p + " Score", d.scores[n]);
        real(p + " Points", d.points[n]);
        integer(p + " Throws", d.throws[n]);
        leadingReal("Match " + std::to_string(n) + " Points", d.matchPoints[n]);
        leadingInteger("Match " + std::to_string(n) + " Throws", d.matchThrows[n]);
        leadingInteger(p + " Wins", d.wins[n]);
        leadingInteger(p + " Losses", d.losses[n]);
    }
    for (int n = 1; n <= 2; ++n) {
        integer("Player " + std::to_string(n) + " Legs", d.legs[n]);
        integer("Player " + std::to_string(n) + " Sets", d.sets[n]);
    }
    integer("Game Type", d.gameType);
    text("Legs", d.legsText);
    text("Sets", d.setsText);
    integer("LegNumber", d.legNumber);
    integer("SetNumber", d.setNumber);

    for (const std::string& line : lines) {
        std::string value;
        for (const auto& [key, set] : keys)
            if (Read_Key_Value(line, key, value)) set(value);
    }
    return d;
}

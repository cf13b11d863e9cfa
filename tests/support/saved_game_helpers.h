#pragma once
// Games in a known state for the saved-game tests of Baseball and Pint Battle.
#include "games/baseball/baseball_rules.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace saved_game_helpers {

// The random numbers of Pint Battle's throws: each number n (1..20) in turn, round and round.
inline std::function<float()> draws(std::vector<int> numbers) {
    auto state = std::make_shared<std::pair<std::vector<int>, size_t>>(std::move(numbers), 0);
    return [state] {
        const int n = state->first[state->second++ % state->first.size()];
        return (static_cast<float>(n) - 1.0f) / 20.0f + 0.01f;
    };
}

// The options of a Baseball game with the 7th inning rule on.
inline Baseball_Settings seventhInningOn() {
    Baseball_Settings o;
    o.Seventh_Inning = 1;
    return o;
}

inline BaseballCommitResult commit(BaseballGame& g, int runs) {
    g.Type_Digit(runs);
    return g.Commit();
}

// A Baseball game of three players in extra innings: Cid is out, Ann and Bob play page 2.
inline BaseballGame extraInningsGame() {
    BaseballGame g;
    g.Start_New_Game({"", "Ann", "Bob", "Cid", ""}, seventhInningOn());
    for (int i = 1; i <= 9; ++i)
        for (int p = 1; p <= 3; ++p)
            commit(g, p == 3 ? 0 : 2);
    commit(g, 1); // inning 10: Ann 1, Bob 1
    commit(g, 1);
    commit(g, 3); // inning 11: Ann 3, Bob to throw
    return g;
}

} // namespace saved_game_helpers

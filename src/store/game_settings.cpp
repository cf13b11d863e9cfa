/*
 * Holds one type-erased settings object for each game, paired with its descriptor, and copies or
 * assigns them without knowing their types. Construction makes new objects, while both assignment
 * operators go through Assign, which writes into the objects already held.
 */
#include "store/game_settings.h"

#include "store/games.h"

namespace store {

Game_Settings::Game_Settings() {
    for (const Game_Descriptor* game : Games())
        if (game->new_settings) held_.emplace_back(game, game->new_settings());
}

Game_Settings::Game_Settings(const Game_Settings& other) {
    held_.reserve(other.held_.size());
    for (const auto& [game, values] : other.held_)
        held_.emplace_back(game, values->Copy());
}

Game_Settings::~Game_Settings() = default;

Game_Settings& Game_Settings::operator=(const Game_Settings& other) {
    if (this != &other) Assign(other);
    return *this;
}

// Copies the values instead of taking other's vector, which would destroy the objects that callers
// hold references to.
Game_Settings& Game_Settings::operator=(Game_Settings&& other) {
    if (this != &other) Assign(other);
    return *this;
}

void Game_Settings::Assign(const Game_Settings& other) {
    // Values into the objects already held, each where it is; an entry other lacks keeps its values
    // and one this lacks is added.
    for (const auto& [game, values] : other.held_) {
        bool assigned = false;
        for (auto& [own, mine] : held_)
            if (own == game) {
                assigned = mine->Assign_From(*values);
                // The types differ, so the object itself is replaced and references to the old one
                // end here.
                if (!assigned) mine = values->Copy();
                assigned = true;
                break;
            }
        if (!assigned) held_.emplace_back(game, values->Copy());
    }
}

const Section_Values* Game_Settings::Find(const Game_Descriptor& game) const {
    for (const auto& [own, values] : held_)
        if (own == &game) return values.get();
    return nullptr;
}

Section_Values& Game_Settings::Values(const Game_Descriptor& game) {
    for (auto& [own, values] : held_)
        if (own == &game) return *values;
    // Growing the vector moves only the owning pointers, so references given out earlier stay
    // valid.
    return *held_.emplace_back(&game, game.new_settings()).second;
}

} // namespace store

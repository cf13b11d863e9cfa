#pragma once
// A turn effect: one step of the end of a turn, a leg or a game that the rules hand to the game
// screen (games/core/game_results.h) and the game-screen base carries out (GameScreen's
// Run_Effects_In_Order).
#include <string>
#include <utility>

// One step the screen carries out, in the order given: ask for a sound, or test an achievement for
// a player name (the award itself skips reserved names and achievements already unlocked).
struct TurnEffect {
    enum class Kind { Sound, Achievement };
    Kind kind = Kind::Sound;
    std::string sound;   // event name of the game's sound section
    bool wait = false;   // wait for the sound to end
    int achievement = 0; // achievement number
    std::string player;  // name the achievement goes to

    static TurnEffect Sound(std::string event, bool wait) {
        TurnEffect e;
        e.kind = Kind::Sound;
        e.sound = std::move(event);
        e.wait = wait;
        return e;
    }
    static TurnEffect Achievement(int number, std::string name) {
        TurnEffect e;
        e.kind = Kind::Achievement;
        e.achievement = number;
        e.player = std::move(name);
        return e;
    }
    bool operator==(const TurnEffect&) const = default;
};

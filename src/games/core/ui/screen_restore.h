#pragma once
// What every game screen shows of a saved game it restores at START, done once
// (ComputerGameScreen::Restore_Game): the restored options on the settings panel and the restored
// players in the player boxes. A game's Restore_From_Save hands them over and adds only its own.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/settings_panel.h"
#include "store/game_options.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

struct ComputerGameScreen::Restored_Game {
    // The names of players 1 to the number restored (index 0 unused), for player boxes 1, 2, ...;
    // the boxes beyond them are emptied, so that no name typed before joins the restored game and
    // the restored number of players plays on.
    std::vector<std::string> players;
    // Shows the restored options on the settings panel; none for a game without options.
    std::function<void()> options = {};
};

// Players 1 to `count` of a game's names (index 0 unused), for Restored_Game::players.
template <std::size_t N>
std::vector<std::string> Restored_Players(const std::array<std::string, N>& names, int count) {
    const int last = std::clamp(count, 0, int(N) - 1);
    return std::vector<std::string>(names.begin(), names.begin() + last + 1);
}

// The values of a game's options shown on its settings panel as they are
// (settings_panel::Show_Panel_Values), for Restored_Game::options.
template <class T>
std::function<void()> Restored_Options(GameScreen& screen, const store::Game_Options& options,
                                       const T& values) {
    return [&screen, &options, values] { settings_panel::Show_Panel_Values(screen, options, values); };
}

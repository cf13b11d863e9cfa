/*
 * Puts a saved game back on the screen: inside Restore_Saved the game is restored first, then come
 * its options, the player boxes and the extras.
 */
#include "games/core/ui/computer_game_screen.h"

#include <QString>

// `players` is a reference, read after restore() has run, so a count changed there is the one
// used. With 2 players, boxes 1 and 2 get names and the rest are emptied.
bool ComputerGameScreen::Restore_Game(const std::function<void()>& restore,
                                      std::span<const std::string> names, const int& players,
                                      const std::function<void()>& options,
                                      const std::function<void()>& extras) {
    return Restore_Saved([&] {
        restore();
        if (options) options();
        for (int i = 1; i <= info().Player_Boxes && i < int(cboPlayer.size()); ++i)
            cboPlayer[std::size_t(i)]->setEditText(i <= players && i < int(names.size())
                                                       ? QString::fromStdString(names[std::size_t(i)])
                                                       : QString());
        if (extras) extras();
    });
}

bool ComputerGameScreen::Restore_From_Save() {
    if (!savedPlayers_) return false;
    return Restore_Game([this] { Restore_Rules(); }, savedNames_, *savedPlayers_,
                        [this] { Show_Saved_Options(); }, [this] { Show_Saved_Extras(); });
}

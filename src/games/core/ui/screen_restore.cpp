#include "games/core/ui/screen_restore.h"

bool ComputerGameScreen::Restore_Game(const std::function<Restored_Game()>& restore,
                                      const std::function<void()>& extras) {
    return Restore_Saved([&] {
        const Restored_Game shown = restore();
        if (shown.options) shown.options();
        for (std::size_t i = 1; i <= std::size_t(info().Player_Boxes) && i < cboPlayer.size(); ++i)
            cboPlayer[i]->setEditText(i < shown.players.size() ? QString::fromStdString(shown.players[i])
                                                               : QString());
        if (extras) extras();
    });
}

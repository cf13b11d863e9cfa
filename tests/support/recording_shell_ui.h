#pragma once
// A game shell for a competition screen's tests: the defaults step runs the shell's own (the
// settings panel takes the saved defaults); the header, help and the return to the start screen are
// only recorded, in order, in `calls` (the stop of a victory song: Song_Stops of the sound recorder).
#include "board/ui/game_shell.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screen_defaults.h"
#include "store/state_game.h"
#include "support/shell_windows_recorder_ui.h"

#include <QStringList>

class Recording_Shell : public GameShell {
  public:
    QStringList calls;
    void Get_Defaults(GameScreen& screen) override {
        calls << QStringLiteral("defaults");
        Menus::Get_Defaults(screen);
    }
    void Load_Header(GameScreen&) override { calls << QStringLiteral("header"); }
    void Return_To_Start() override {
        calls << QStringLiteral("return to start");
        G_Game.Current_Form = nullptr;
    }
    // The help page (and the computer-level popup), which a screen opens through the shell's windows.
    Shell_Windows_Recorder windows{calls};
};

#pragma once
// A game shell for a competition screen's tests: the defaults step runs the shell's own (the
// settings panel takes the saved defaults); the header, help, the return to the start screen and the
// stop of a victory song are only recorded, in order, in `calls`.
#include "board/ui/game_shell.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screen_defaults.h"
#include "store/state_game.h"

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
    void Show_Help(GameScreen&) override { calls << QStringLiteral("help"); }
    void Stop_Victory_Song() override { calls << QStringLiteral("stop song"); }
};

#pragma once
// What the shell does for a game screen as it opens and closes: its background picture, its start
// sound, the saved defaults and the colours of its settings panel, the header bar over it and the
// return to the start screen when it closes. The shell installs its own GameShell at start-up; until
// then (and in tests that need no shell) every call does nothing.
#include <QString>

class GameScreen;
class QWidget;

class GameShell {
  public:
    virtual ~GameShell() = default;

    // Menus.Get_Background_Image: the screen's background picture from slot of Background_Files.
    virtual void Get_Background_Image(GameScreen&, int /*slot*/) {}
    // Menus.Play_Startup_Sound: the screen's start sound (silent while sounds are muted).
    virtual void Play_Startup_Sound(const QString& /*section*/, const QString& /*event*/, bool /*wait*/) {}
    // Menus.Get_Defaults: the settings panel takes the saved defaults.
    virtual void Get_Defaults(GameScreen&) {}
    // The settings panel takes the theme's colours while it is still empty (the screen's controls
    // are made inside it after this): the same colours the screen's loading gives it, set before
    // there are controls to restyle.
    virtual void Color_Settings_Panel(GameScreen&, QWidget& /*panel*/) {}
    // Menus.Load_Header: the header bar is loaded afresh over the screen.
    virtual void Load_Header(GameScreen&) {}
    // Menus.Return_To_Start: the start screen becomes Current_Form again, under its header.
    virtual void Return_To_Start() {}
};

// The shell in force; a do-nothing shell while none is installed.
GameShell& gameShell();
// Installs the shell (not owned; nullptr restores the do-nothing shell). Returns the previous one.
GameShell* setGameShell(GameShell* shell);

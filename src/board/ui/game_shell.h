#pragma once
// What a game screen asks of the application shell: its background picture, its start sound, the
// saved defaults of its settings panel, the header bar over it and the return to the start screen
// when it closes, plus the help page, the on-screen keyboard, the victory song, the header's START
// label and the computer-level popup. The shell installs its own GameShell at start-up; until then
// (and in tests that need no shell) every call does nothing.
#include <QString>

class GameScreen;
class QWidget;

class GameShell {
  public:
    virtual ~GameShell() = default;

    // The window the game screens are laid over (they then make no window of their own), or none.
    virtual QWidget* Screen_Stage() { return nullptr; }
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
    // Menus.Show_Help: the screen's help page (F1).
    virtual void Show_Help(GameScreen&) {}
    // Menus.Show_Keyboard: the on-screen keyboard (the keyboard label).
    virtual void Show_Keyboard(GameScreen&) {}
    // The sound player's song is stopped (Space while a victory song may play).
    virtual void Stop_Victory_Song() {}
    // Shows or hides the header's START label.
    virtual void Show_Header_Start(bool /*visible*/) {}
    // Shows the computer-level popup, not modal, at the place given in twips.
    virtual void Show_CPU_Popup(GameScreen&, int /*left*/, int /*top*/) {}
};

// The shell in force; a do-nothing shell while none is installed.
GameShell& gameShell();
// Installs the shell (not owned; nullptr restores the do-nothing shell). Returns the previous one.
GameShell* setGameShell(GameShell* shell);

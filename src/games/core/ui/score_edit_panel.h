#pragma once
// The "Edit Score" panel of a game screen (picNewScore): a caption, the game's own score box, an OK
// button and the on-screen keyboard button. The game hands in its box (its filter of what may be
// typed) and where the parts stand; what a taken or refused value does stays with the game.
#include "shell/ui/game_screen.h"

#include <QFrame>
#include <QString>

#include <functional>

class QLabel;
namespace platform::ui {
class ClickLabel;
}

// A score box for the panel that holds a number: a text that stops reading as one, typed or pasted,
// loses its last characters at once, until it is a number or empty. Enter and Esc are reported,
// never typed.
class Number_Score_Box : public Score_Entry_Box {
  public:
    explicit Number_Score_Box(QWidget* parent);
};

class Score_Edit_Panel : public QFrame {
  public:
    // Places inside the panel (twips); the panel itself is 3000 x 2700. OK and the keyboard button
    // share the row below the box, centred in the panel, the keyboard as wide as its symbol.
    struct Layout {
        int left = 0; // where the panel first stands on the screen
        int top = 0;
        int boxLeft = 400;
        int boxWidth = 2200;
        QString captionStyle{}; // the caption's style sheet, empty for the plain look
    };
    // Builds the panel with its caption on screen. The game then makes its box on the panel and hands
    // it to Take_Box.
    Score_Edit_Panel(GameScreen& screen, const Layout& layout);
    // Places the game's box, adds the OK and keyboard buttons and hides the panel. Enter and OK call
    // enter, Esc calls escape; while the box has the focus the screen's keys give way to it.
    void Take_Box(Score_Entry_Box* box, std::function<void()> enter, std::function<void()> escape);

    QLabel* caption = nullptr;                    // "Edit Score" (lblScoreChange)
    Turn_Button* ok = nullptr;                    // cmdScoreOK
    platform::ui::ClickLabel* keyboard = nullptr; // lblKB(2)
    // The key cap behind the keyboard symbol, in the theme's background colour: the theme gives the
    // symbol its text colour, which reads there as on the settings panel.
    QFrame* keyboardCap = nullptr;

    // Whether a press of button on a score opens the panel: only the right button, on a score that may
    // be edited now (editable), while the game runs (running) and the settings panel is closed.
    bool Opens_On(int button, bool editable, bool running) const;
    // Opens the panel at (left, top) twips with value in the box: the screen's keys give way to the
    // box, which takes the focus with its text selected.
    void Open_At(int left, int top, int value);
    // Hides the panel; true when it was open.
    bool Close();
    // Hides the panel and gives the keys back to the screen (the focus goes to picDecoy).
    void Close_And_Give_Keys_Back();
    // A value the game refused: the popup (message, title) in the game's yellow look; the box takes
    // the focus again if the screen and the panel are still there (the answer: whether it did).
    bool Refuse(const QString& message, const QString& title);

  private:
    void Paint_Keyboard_Cap();

    GameScreen& screen_;
    Layout layout_;
    Score_Entry_Box* box_ = nullptr;
};

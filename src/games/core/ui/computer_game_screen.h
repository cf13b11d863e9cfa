#pragma once
// A game screen the computer opponent can play on: the computer's darts take the road of a human
// dart on the board (Deliver_Computer_Dart) and a failure trapped by a computer routine shows the
// error popup. A screen that scores in cells instead of on a board takes the computer's darts in its
// own Take_Computer_Dart.
#include "shell/ui/game_screen.h"
#include "computer/cpu_throw.h"
#include "games/core/shared_state.h"
#include "games/core/ui/score_edit_panel.h"
#include "games/core/ui/screen_parts.h"

#include <QComboBox>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

class ComputerGameScreen : public GameScreen, public CPU_Player::Dart_Receiver {
  public:
    using GameScreen::GameScreen;

    // On a screen with a board: the dart by the road of a human one, then, when the screen's info
    // says so, its dart value label `dart` (1 to 3) through Set_Dart_Value.
    void Take_Computer_Dart(const CPU_Player::Throw_Result& result, int dart) override;
    // Shows `mark` on dart value label `dart` when the game took it as that dart; nothing here.
    virtual void Set_Dart_Value(int dart, const QString& mark);
    void Show_Error(const QString& procedure, long number, const QString& description) override;

    // ---- Fixed labels from tables (screen_parts.cpp) ------------------------------------------------
    // The label of the row made on `parent` (the screen when none), or the rows of the table in their
    // order; this screen filters the events of the rows that say so.
    QLabel* Make_Label(const screen_parts::Label_Spec& spec, QWidget* parent = nullptr);
    void Make_Labels(std::initializer_list<screen_parts::Label_Spec> table, QWidget* parent = nullptr);

    // ---- The Edit Score panel (score_edit_panel.cpp) ---------------------------------------------
    // On a screen whose scores may be corrected by hand: the panel and the game's own box on it.
    Score_Edit_Panel* picNewScore = nullptr;
    Score_Entry_Box* txtNewScore = nullptr;

  protected:
    // Builds the Edit Score panel where `layout` says, with the box `make_box` makes on it (the
    // game's filter of what may be typed); Enter and OK call `enter`, Esc calls `escape`.
    void Build_Score_Edit(const Score_Edit_Panel::Layout& layout,
                          const std::function<Score_Entry_Box*(QWidget* panel)>& make_box,
                          std::function<void()> enter, std::function<void()> escape);

    // ---- The turn's controls (turn_flow.cpp) ------------------------------------------------------
    // End Turn and Undo together: usable while a turn is played, locked before START and between turns.
    void Set_Turn_Buttons(bool usable);
    // Dart value labels 1 to 3 emptied for a new turn.
    void Clear_Dart_Values();
    // Whether the computer may throw now: the game runs, in the shared state and in the game's own
    // (`running`).
    static bool Computer_May_Throw(bool running);
    // The hover box goes whenever the pointer moves over the screen's own background, off the board.
    void Hover_Box_Goes_Off_Board();
    // A control lying on the board (a target marker) hands the pointer on to the board beneath it:
    // X, Y are twips inside `overlay`. A press records the buttons held (Right_Down, Middle_Down)
    // unless `keep_buttons`; a release throws, undoes or ends the turn as on the board itself.
    void Overlay_Press(const QWidget& overlay, int button, float X, float Y, bool keep_buttons = false);
    void Overlay_Move(const QWidget& overlay, float X, float Y);

    // The rules' effects of a turn (sounds of the game's own section, achievement tests) in their
    // order, those Effect_Filter takes; stops when the screen is closed meanwhile.
    void Run_Effects(const std::vector<TurnEffect>& effects);
    // Which effects a turn carries out (the game's rules for muted sounds); none: every one.
    std::function<bool(const TurnEffect&)> Effect_Filter;

    // ---- Turn flow (turn_flow.cpp) ---------------------------------------------------------------
    // End Turn is refused while the turn is busy (another End Turn, the computer's darts), no game
    // runs (`running`: the game's own state as well) or the settings panel is open.
    bool End_Turn_Refused(bool running) const;
    // What a failed End Turn leaves: nothing more, or End Turn enabled again while the game runs.
    enum class End_Turn_Failure { Reported, Gives_End_Turn_Back };
    // End Turn: unless refused, `step` runs with the turn busy and its errors trapped (reported under
    // "cmdNext_Click").
    void Run_End_Turn(bool running, End_Turn_Failure failure, const std::function<void()>& step);
    // The same for an End Turn written as a list of steps (Run_Steps).
    void Run_End_Turn(bool running, End_Turn_Failure failure, std::initializer_list<Step> steps) {
        Run_End_Turn(running, failure, [&] { Run_Steps(steps); });
    }
    // End Turn whose turn is busy only while `result` runs (the game's result of the turn and what
    // shows it; false ends End Turn there); `next` runs with the turn free again, so that the next
    // thrower's turn or the end of the game begins as after any other step.
    void Run_End_Turn(bool running, End_Turn_Failure failure, const Step& result, const Step& next);
    // End Turn of a screen whose turns end on a key, a card's picker or a pad: `step` runs with the
    // screen's own `busy` flag set (put back as it was after, also when it fails) and its failures
    // reported under `procedure`, the handler it runs in.
    void Run_End_Turn(const QString& procedure, bool& busy, const std::function<void()>& step);
    // Trap_Errors, and when the step fails `recover` runs first (while the screen is open), before
    // the failure is reported.
    void Trap_Errors_Recovering(const QString& procedure, const std::function<void()>& step,
                                const std::function<void()>& recover);
    // Undo: unless refused, `undo` takes the game's last dart back and answers its number (below 1
    // when there was none); that dart's value and pictures go. True when a dart was taken back.
    bool Undo_Dart(const std::function<int()>& undo);
    // The computer's three darts: Undo is locked and the turn is busy while `dart` throws dart 1 to 3
    // (false stops the turn early). Stops when the game ends or the screen closes; false then.
    bool Throw_Computer_Darts(const std::function<bool(const CPU_Player::Turn_Context&, int)>& dart);
    // START: unless a step fails (reported under "lblStart_Click"), the first steps run (Open_Start
    // with player boxes 1 to `boxes`; `running`, the game's own flag, is read after a saved game was
    // tried; `newGame`, when given, the game's own check of a new game) and, when they let START go
    // on, `rest`, told whether a saved game is being loaded.
    void Run_Start(int boxes, const bool& running, const std::function<void(bool loading)>& rest,
                   const std::function<bool()>& newGame = {});
    // The names typed in player boxes 1 to N - 1, trimmed, as the rules of a new game take them.
    template <std::size_t N> std::array<std::string, N> Typed_Names() const {
        std::array<std::string, N> names{};
        for (std::size_t i = 1; i < N; ++i)
            names[i] = cboPlayer[i]->currentText().trimmed().toStdString();
        return names;
    }
    // START offers a profile to each name typed in player boxes 1 to `boxes` that has none; false
    // when the screen was closed meanwhile.
    bool Offer_Profiles(int boxes);
    // START loads the dart pictures of players 1 to `players` by their name labels; with
    // Offer_Setup::Each_New_Name each player whose name is neither reserved nor in the screen's player
    // list is first asked whether to add him through the player setup. False when the screen was closed
    // meanwhile.
    enum class Offer_Setup { None, Each_New_Name };
    bool Load_Dart_Styles(int players, Offer_Setup offer = Offer_Setup::None);
    // The game has ended: the header's clock stops, the keys go back to the controls, Undo and End
    // Turn are locked and the hover box goes.
    void Freeze_Play();
    // The same for a screen with no End Turn, Undo or hover box (its turns end on a card or a pad):
    // the clock and the keys stop, and the game no longer runs.
    void Stop_Play();
    // The tail of End Turn once the next thrower shows: the board picture for him, Undo for a person,
    // the computer's turn when it throws, then End Turn again while the game runs and the hover box
    // gone. False when the screen was closed during the computer's turn.
    bool Hand_Turn_On(bool computer);

    // ---- A saved game at START (screen_restore.cpp) ------------------------------------------------
    // The screen's restore of the saved game G_Saves.Selected_Save (its Restore_From_Save): `restore`
    // reads the file and restores the game's rules from it; a file that cannot be read or is damaged
    // is reported, answers false and changes nothing on the screen (Restore_Saved). Then, read from
    // the restored game, `options` shows its options on the settings panel, the player boxes show
    // `names` of players 1 to `players` (index 0 unused) and the boxes beyond them are emptied, so
    // that no name typed before joins the restored game; last `extras` shows what the game adds.
    bool Restore_Game(const std::function<void()>& restore, std::span<const std::string> names,
                      const int& players, const std::function<void()>& options = {},
                      const std::function<void()>& extras = {});

    // ---- The end of a game (turn_flow.cpp) ---------------------------------------------------------
    // What differs from game to game at its end, in the order the shared end runs it.
    struct Game_End_Hooks {
        // The screen stops where the game ended: Freeze_Play and what the game adds, the game no
        // longer in progress.
        std::function<void()> freeze;
        // What the end-of-game window and the record check are told (Publish_Game_Over_Report).
        std::function<Game_Over_Report()> report;
        // The end-of-game window and its wait; none: the shared one.
        std::function<void()> window;
        // After the window: the statistics of the players it left ticked, the achievements and the
        // computer level, then the screen's last steps.
        std::function<void()> hand_over;
    };
    // The record check's view of the screen: the captions of player labels 1 to `players`.
    Validation::Record_Screen Label_Captions(int players) const;
    // The end of a game, its failures reported under `procedure`: freeze, report, window, hand-over,
    // in that order; the chain stops when the screen is closed meanwhile (the window's wait).
    void Run_Game_End(const QString& procedure, const Game_End_Hooks& hooks);

  private:
    // End Turn's step with its errors trapped under "cmdNext_Click", as `failure` says.
    void Trap_End_Turn(End_Turn_Failure failure, const std::function<void()>& step);
};

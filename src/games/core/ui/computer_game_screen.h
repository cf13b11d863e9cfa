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
#include <QEvent>

#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <vector>

namespace store {
struct Game_Option;
}

class ComputerGameScreen : public GameScreen, public CPU_Player::Dart_Receiver {
  public:
    using GameScreen::GameScreen;

    // On a screen with a board: the dart by the road of a human one, then, when the screen's info
    // says so, its dart value label `dart` (1 to 3) through Set_Dart_Value.
    void Take_Computer_Dart(const CPU_Player::Throw_Result& result, int dart) override;
    // Shows `mark` on dart value label `dart` when the game took it as that dart
    // (Show_Accepted_Dart_Value over the values Dart_Values_Read names); unnamed: nothing.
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
    // game's filter of what may be typed); Enter and OK call `enter`, Esc calls `escape` (none: the
    // panel closes and the keys go back to the screen, Close_And_Give_Keys_Back).
    void Build_Score_Edit(const Score_Edit_Panel::Layout& layout,
                          const std::function<Score_Entry_Box*(QWidget* panel)>& make_box,
                          std::function<void()> enter, std::function<void()> escape = {});

    // ---- Pointer and key routes, the saved defaults (screen_input.cpp) -----------------------------
    // The screen's event filter (on the controls it was installed on) hands `type` events of
    // `control` to `handle` alone, whose answer is the filter's (true: the event stops there).
    void Route_Event(QObject* control, QEvent::Type type, std::function<bool(QEvent&)> handle);
    // `watch` sees the event first; then it goes on through the routes after it and the shared filter.
    void Watch_Event(QObject* control, QEvent::Type type, std::function<void(QEvent&)> watch);
    // A mouse button pressed on `control` calls `press` with its number (1 left, 2 right, 4 middle);
    // the press stops there.
    void Route_Press(QObject* control, std::function<void(int button)> press);
    // A control lying on the board hands its presses, moves and releases on to the board beneath it
    // (Overlay_Press, Overlay_Move, Board_Marker_Release); they stop there.
    void Route_Pointer_To_Board(QWidget* overlay);
    bool eventFilter(QObject* obj, QEvent* e) override;

  public:
    // The game's declared options (its <game>_Options()), when the settings panel takes the saved
    // defaults as declared: Show_Saved_Defaults runs Menus::Defaults::Show_Options over them.
    const std::vector<store::Game_Option>* Panel_Option_Rows = nullptr;
    void Show_Saved_Defaults() override;

  private:
    struct Input_Route {
        QObject* control;
        QEvent::Type type;
        std::function<bool(QEvent&)> handle;
        bool ends; // the route's answer is the filter's
    };
    std::vector<Input_Route> inputRoutes_;

  protected:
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

    // ---- The game's flow (game_flow.cpp) ---------------------------------------------------------
    // The base runs START, End Turn, Undo, the computer's turn and the end of a game, one flow each;
    // a game supplies what differs: its state (Flow_Reads), its settings of the flow (`flow`) and the
    // hooks below, each doing nothing unless the game fills it in. A game whose handler has another
    // shape overrides the handler and builds it of the steps in the next sections.
  public:
    // START: unless a step fails (reported under "lblStart_Click"), Open_Start with every player box
    // and New_Game_Allowed; then Before_Start, for a new game Start_New_Game once the music stopped,
    // Show_Started and, when it lets START go on, Begin_Play.
    void lblStart_Click() override;
    // The computer's turn, while the game runs: Begin_Computer_Turn, then Throw_Computer_Darts with
    // Aim_Computer_Dart for each dart and, when the screen is still there, Computer_Turn_Thrown.
    void Computers_Turn() override;
    // End Turn (Run_End_Turn with flow.end_turn_failure): Turn_Result with the turn busy; when it
    // lets the turn go on, Show_Next_Thrower and Hand_Next_Turn_On, busy too with flow.busy_to_the_end
    // (else free again, as after any other step). A screen whose turns end on a card or a pad
    // (flow.board_turns false) keeps the shared screen's End Turn and Undo.
    void cmdNext_Click() override;
    // Undo (Undo_Dart over Undo_Rules_Dart); Dart_Taken_Back when a dart went.
    void cmdErase_Click() override;
    // The end of the game, its failures reported under flow.game_end_name (Run_Game_End): the play
    // stops (Freeze_Play, or Stop_Play with flow.stop_play_at_end), Freeze_Game, the game no longer
    // in progress; End_Report goes out; Game_Over_Window; After_Game_Over.
    void Game_Over();

  protected:
    // What End Turn's failure leaves: nothing more, or End Turn enabled again while the game runs.
    enum class End_Turn_Failure { Reported, Gives_End_Turn_Back };
    struct Game_Flow {
        // START locks Undo before the computer throws first (Start_Play's lock_undo).
        bool lock_undo_at_start = false;
        // End Turn is busy up to the next thrower's turn (true), or only while Turn_Result runs.
        bool busy_to_the_end = false;
        End_Turn_Failure end_turn_failure = End_Turn_Failure::Reported;
        // False on a screen without End Turn and Undo of its own (a card, a pad).
        bool board_turns = true;
        // The name the end of the game reports its failures under.
        QString game_end_name = QStringLiteral("Game_Over");
        // The end stops the clock and the keys only (Stop_Play): a screen without End Turn or Undo.
        bool stop_play_at_end = false;
    };
    Game_Flow flow;
    // The game's own state that the flow reads: whether its game runs, whose turn it is and, when
    // given, its round (the rules' fields, which outlive the screen's handlers). Unbound: the shared
    // state's, and no round.
    void Flow_Reads(const bool& running, const int& current_player, const int* round = nullptr) {
        rulesRunning_ = &running;
        rulesPlayer_ = &current_player;
        rulesRound_ = round;
    }
    bool Rules_Running() const;
    int Rules_Current_Player() const;
    // The header's round caption for the game's round (Show_Header_Round); nothing without one.
    virtual void Set_Round_Caption();
    // Whether player (1..Player_Boxes) is the computer: its name label shows it.
    virtual bool Is_Computer(int player) const { return Name_Label_Is_Computer(player); }

    // START's hooks: the game's check of a new game (false stops START); what START closes first;
    // the rules' new game from the panel and the typed names; what shows the started game (false:
    // START stops there, the screen closed during an offer); the last steps (Set_Turn_Buttons, the
    // keys, Start_Play with the thrower).
    virtual bool New_Game_Allowed() { return true; }
    virtual void Before_Start() {}
    virtual void Start_New_Game() {}
    virtual bool Show_Started() { return true; }
    virtual void Begin_Play();
    // The computer's turn: before its darts; dart `dart` (1 to 3), false stops the turn early; after.
    virtual void Begin_Computer_Turn() {}
    virtual bool Aim_Computer_Dart(const CPU_Player::Turn_Context&, int) { return false; }
    virtual void Computer_Turn_Thrown() {}
    // Undo: the rules take their last dart back and answer its number (below 1: none); what shows it.
    virtual int Undo_Rules_Dart() { return 0; }
    virtual void Dart_Taken_Back() {}
    // End Turn: the turn's result (the rules' end of the turn, what shows it, its effects; false ends
    // End Turn there: the game ended or no turn was played); the next thrower shown (false: the game
    // ended); his turn handed on (Hand_Turn_On).
    virtual bool Turn_Result() { return false; }
    virtual bool Show_Next_Thrower() { return true; }
    virtual void Hand_Next_Turn_On() { Hand_Turn_On(Is_Computer(Rules_Current_Player())); }
    // The game's end: what the game adds to the freeze; the report for the end-of-game window and
    // the record check; the window and its wait (the shared one); the hand-over after it (statistics,
    // achievements, the screen's last steps).
    virtual void Freeze_Game() {}
    virtual Game_Over_Report End_Report() { return {}; }
    virtual void Game_Over_Window();
    virtual void After_Game_Over() {}

    // ---- Steps of the turn (turn_flow.cpp) -------------------------------------------------------
    // End Turn is refused while the turn is busy (another End Turn, the computer's darts), no game
    // runs (`running`: the game's own state as well) or the settings panel is open.
    bool End_Turn_Refused(bool running) const;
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
    // The restore of the saved game at START, once the game named what it reads (Restore_Reads):
    // Restore_Game with the game's hooks, Restore_Rules (the rules read the file: G_Saves.
    // Selected_Save), Show_Saved_Options and Show_Saved_Extras. Unnamed: nothing is restored.
    bool Restore_From_Save() override;
    // The restored game's names of players 1 to `players` (index 0 unused), which the player boxes
    // show; the rules' fields.
    void Restore_Reads(std::span<const std::string> names, const int& players) {
        savedNames_ = names;
        savedPlayers_ = &players;
    }
    virtual void Restore_Rules() {}
    virtual void Show_Saved_Options() {}
    virtual void Show_Saved_Extras() {}
    // The screen's restore of the saved game G_Saves.Selected_Save (its Restore_From_Save): `restore`
    // reads the file and restores the game's rules from it; a file that cannot be read or is damaged
    // is reported, answers false and changes nothing on the screen (Restore_Saved). Then, read from
    // the restored game, `options` shows its options on the settings panel, the player boxes show
    // `names` of players 1 to `players` (index 0 unused) and the boxes beyond them are emptied, so
    // that no name typed before joins the restored game; last `extras` shows what the game adds.
    bool Restore_Game(const std::function<void()>& restore, std::span<const std::string> names,
                      const int& players, const std::function<void()>& options = {},
                      const std::function<void()>& extras = {});

    // ---- The end of a game built of its steps (turn_flow.cpp) --------------------------------------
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

    // ---- The dart values the rules took (computer_game_screen.cpp) ---------------------------------
    // The rules' values of darts 1 to 3 of the turn (index 0 unused), which Set_Dart_Value shows.
    void Dart_Values_Read(const std::array<std::string, 4>& accepted) { acceptedDarts_ = &accepted; }

  private:
    const std::array<std::string, 4>* acceptedDarts_ = nullptr;
    // End Turn's step with its errors trapped under "cmdNext_Click", as `failure` says.
    void Trap_End_Turn(End_Turn_Failure failure, const std::function<void()>& step);
    const bool* rulesRunning_ = nullptr;
    const int* rulesPlayer_ = nullptr;
    const int* rulesRound_ = nullptr;
    std::span<const std::string> savedNames_;
    const int* savedPlayers_ = nullptr;
};

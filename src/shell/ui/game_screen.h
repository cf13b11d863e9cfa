#pragma once
// The base of every game screen. It holds what all games share: the load order, the keys, the
// shared START steps, the duplicate-player check, the quit question, the unload that hands the
// window back to the start screen, the board with its hover box and dart pictures and their mouse
// wiring, and the members that the shell and the computer opponent call on the current screen.
// Each game is a small subclass that fills in its own rules and layout (the virtual functions here:
// its START, its darts, its End Turn and Undo, its computer's turn and its save).
#include "shell/ui/board_controls.h"
#include "platform/ui/form.h"
#include "platform/ui/steps.h"

#include <QFrame>
#include <QLineEdit>
#include <QPixmap>
#include <QPointer>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct AppError;
namespace platform::ui {
class ClickLabel;
}
namespace store {
struct Game_Descriptor;
}
struct TurnEffect;
class QComboBox;
class QLabel;

// The controls of a game screen's settings panel that wear the colour theme (Menus::Set_Form_Colors),
// by their names: a single control (first -1) or the elements first..last of a control array.
struct Themed_Controls {
    const char* name;
    int first = -1;
    int last = -1;
};
struct Panel_Theme {
    std::vector<Themed_Controls> labels;     // text colour only
    std::vector<Themed_Controls> backLabels; // back and text colour (Golf's score table)
    std::vector<Themed_Controls> controls;   // frames, option buttons, check boxes: back and text colour
};

// What tells one game screen from another as far as the shared contract goes.
struct Game_Screen_Info {
    QString Form_Name;       // "frm01", "frmCricket", ...
    QString Game_Title;      // quit title after "Exit ": "'01", "ATC", "Cricket", ...
    int Background_Slot = 0; // slot of Background_Files
    QString Sound_Section;   // start sound: section and event
    QString Start_Event;
    int Player_Boxes = 2; // cboPlayer 1..n (0 on Practice)
    bool Loads_Defaults = true;
    bool Has_Board = true;
    QString Prefix = QStringLiteral("S");  // single prefix of the mark texts ("" on Practice)
    bool Has_Now_Shooting = true;          // lblPlayerNow, picAvatar, the thrower's dart pictures
    bool Has_Dart_Values = true;           // lblDartValue 1..3
    bool Computer_Sets_Dart_Value = false; // after a computer dart lands, its value label takes the mark
    bool Asks_To_Quit = true;              // Practice never asks
    QString Quit_Body = QStringLiteral("Do you wish to Quit this game and exit?");
    bool Loads_Player_Names = true; // not on Practice
    Panel_Theme Theme;              // none: the panel keeps its design colours
    // The settings panel's own style sheet, made from the base's one: set before the player boxes
    // are made, so that they are styled once, under the sheet they keep (a sheet set on the panel
    // later restyles every box and its list again). None: the base's sheet.
    std::function<QString(const QString& base)> Settings_Sheet;

    // The fields the entry's descriptor names (window name, quit title and sound section from its
    // caption, background slot, start sound, player boxes); the rest keep their defaults until the
    // game sets them.
    static Game_Screen_Info Of(const store::Game_Descriptor& game);
};

// A score entry box of a game screen: Enter and Esc are reported to the screen (onKeyDown with
// Qt::Key_Return or Qt::Key_Escape), never typed; taking the focus selects the text and calls
// onFocus. Each game adds its own filter of what may be typed.
class Score_Entry_Box : public QLineEdit {
    Q_OBJECT
  public:
    explicit Score_Entry_Box(QWidget* parent) : QLineEdit(parent) {}
    std::function<void(int key)> onKeyDown;
    std::function<void()> onFocus;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

class GameScreen : public platform::ui::Form {
    Q_OBJECT
  public:
    // Laid over the owner, by default over the shell's stage (see Menus::Screen_Stage); a window
    // of its own when there is neither.
    explicit GameScreen(Game_Screen_Info info, QWidget* owner = nullptr);
    ~GameScreen() override;

    const Game_Screen_Info& info() const { return info_; }
    QString Name() const { return info_.Form_Name; }

    // The load step; runs once, before the screen is first shown (also callable directly).
    void Load();
    // What a screen made ahead of its choice has had loaded already (the background picture, the
    // player boxes' lists): its load leaves that as it is.
    struct Loaded_Ahead {
        bool background = false;
        bool player_names = false;
    };
    Loaded_Ahead loadedAhead;
    // The player boxes take the program's list of players (a part of the load); false for a screen
    // whose boxes take none.
    bool Load_Player_Names();

    // ---- Members called by name -------------------------------------------------------------
    // START: the header's START, the saved-game list, '01's next leg. Each game screen runs its
    // own, through the shared steps below (Open_Start, Hide_Settings_For_Start, Start_Play).
    virtual void lblStart_Click() {}
    // A dart has landed (from Dartboard::Click_Dartboard).
    virtual void Dart_Landed(int& dart, QString& mark);
    // The board press and click, also driven by the computer opponent (button 1, shift 0).
    void imgDartBoard_MouseDown(int button, int shift, float X, float Y);
    void imgDartBoard_Click();
    // The computer throws its turn.
    virtual void Computers_Turn() {}
    // The now-shooting panel shows player's darts or avatar from the dart-picture store.
    void Set_Dart_Image(int player);
    // The Games menu's Save Game for this screen.
    virtual void Save_Game() {}
    // End Turn (cmdNext) and Undo (cmdErase) actions.
    virtual void cmdNext_Click();
    virtual void cmdErase_Click();

    // ---- Board wiring -------------------------------------------------------------------------
    // A person's press on the board picture: a left press names the pressed point in lblMark
    // (whatever the pointer did before it), then imgDartBoard_MouseDown runs.
    void Board_Press(int button, int shift, float X, float Y);
    void imgDartBoard_MouseMove(int button, int shift, float X, float Y);
    void imgDartBoard_MouseUp(int button, int shift, float X, float Y);
    void imgDartBoard_DblClick();
    void Dart_Picture_MouseDown(Dart_Picture& picture, int button, int shift, float X, float Y);
    void Dart_Picture_MouseMove(Dart_Picture& picture, int button, int shift, float X, float Y);
    void Dart_Picture_MouseUp(Dart_Picture& picture, int button, int shift, float X, float Y);
    // A release over a marker on the board (a thrown dart, a target dot): the right button is Undo,
    // the middle one End Turn, any other the board click.
    void Board_Marker_Release(int button);
    void Undo_If_Enabled();
    void End_Turn_If_Enabled();
    // A name chosen in player box index: "Computer" opens the computer-level popup beside the
    // settings panel.
    virtual void cboPlayer_Click(int index);
    bool Right_Down = false;
    bool Middle_Down = false;

    // ---- Shared steps -------------------------------------------------------------------------
    // Menus.Check_Duplicate_Players: true (and the popup) when two boxes hold the same player.
    bool Check_Duplicate_Players(int boxes);
    // Menus.Set_Focus: the control takes the keyboard focus and its window becomes the active
    // window; failures are ignored.
    static void Set_Focus(QWidget* control);
    // Loads the thrown-dart pictures 1..3 with a player's pictures from the dart-picture store and
    // hides them.
    void Load_Thrown_Darts(int player);
    // The board picture for a human thrower (imgRegular) or the computer (imgCPU).
    void Show_Board_For(bool computer);
    // The background picture (the shell sets it from the screen's background slot).
    void setPicture(const QPixmap& picture);
    // The background picture as painted (made to the screen's size); null without one.
    const QPixmap& screenPicture() const { return background_; }
    // Whether the left or right mouse button is down now (the hover hides the box then).
    bool Pointer_Buttons_Down() const;
    // The quit question is asked while this holds (a running game; Baseball also its extra
    // innings, the tournament its bracket).
    virtual bool Game_Running() const;
    // The quit question of a running game: true when the screen may close, that is when it asks
    // nothing (no game runs, or the screen never asks) or the user answers Yes. A Yes holds for the
    // closing that follows, which asks no more; Keep_Quit_Question takes it back when that closing
    // does not come.
    bool Confirm_Quit();
    void Keep_Quit_Question() { quitAnswered_ = false; }
    // The keyboard button of a score box ("lblKB(2)") on parent at the given place (twips): a click
    // opens the on-screen keyboard.
    platform::ui::ClickLabel* Add_Score_Keyboard(QWidget* parent, int left, int top, int width, int height);
    // Hands the focus back to picDecoy whenever the mouse button is released over the control
    // (option buttons, check boxes and lists of the settings panel).
    void Focus_Back_On_Release(QWidget* control);

    // ---- Controls -----------------------------------------------------------------------------
    QFrame* fraSettings = nullptr;
    Focus_Sink* picDecoy = nullptr;
    std::array<QComboBox*, 13> cboPlayer{}; // 1..Player_Boxes
    std::array<QLabel*, 13> lblPlayer{};    // player names, 1..12
    platform::ui::ClickLabel* lblStart = nullptr;
    platform::ui::ClickLabel* lblKB = nullptr;
    QLabel* lblPlayerNow = nullptr;
    QLabel* picAvatar = nullptr;
    QLabel* imgBarrelPlayer = nullptr;
    QLabel* imgShaftPlayer = nullptr;
    QLabel* imgFlightPlayer = nullptr;
    Board_Image* imgDartBoard = nullptr;
    Mark_Box* picMark = nullptr;
    QLabel* lblMark = nullptr;
    std::array<Dot_Shape*, 4> Dot{}; // 1..3
    std::array<Dart_Picture*, 4> imgBarrel{};
    std::array<Dart_Picture*, 4> imgShaft{};
    std::array<Dart_Picture*, 4> imgFlight{};
    std::array<QLabel*, 4> lblDartValue{};
    QPixmap imgRegular;              // board picture for a human thrower
    QPixmap imgCPU;                  // board picture for the computer
    Turn_Button* cmdNext = nullptr;  // "End Turn"
    Turn_Button* cmdErase = nullptr; // "Undo"

    // Player boxes as the name rules see them (index 1..Player_Boxes).
    store::Player_Box& playerBox(int i);

    // The settings panel takes the saved defaults of the screen's game (Menus::Get_Defaults runs it
    // inside its error trap, after clearing the last game's names). Nothing for a screen without
    // saved defaults.
    virtual void Show_Saved_Defaults() {}

  signals:
    // START has run its shared steps and the game is running.
    void started();

  protected:
    // ---- Game hooks (defaults do nothing) ----------------------------------------------------
    // Lays out what the defaults need before they are applied (Killer's lives labels).
    virtual void Before_Defaults() {}
    // The unload clears the per-player result arrays.
    virtual void Clear_Results() {}
    // Esc: return true when the key closed an open sub-panel instead of the screen.
    virtual bool Close_Sub_Panel() { return false; }

    // ---- Turn-busy guard and the computer's dart hand-off --------------------------------------
    // While End Turn or the computer's turn runs (turnBusy_), no board click lands except the
    // computer's own dart (cpuDelivering_); screens also refuse Undo and End Turn then.
    bool turnBusy_ = false;
    bool cpuDelivering_ = false;
    // Sets a flag for the length of a scope and puts back what it was.
    class Busy_Scope {
      public:
        explicit Busy_Scope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
        ~Busy_Scope() { flag_ = was_; }
        Busy_Scope(const Busy_Scope&) = delete;
        Busy_Scope& operator=(const Busy_Scope&) = delete;

      private:
        bool& flag_;
        bool was_;
    };
    // The computer's dart takes the road of a human one: lblMark takes the mark text, then the
    // board press (button 1, shift 0) at x, y, then the board click, which only this dart may
    // pass while the turn is busy.
    void Deliver_Computer_Dart(const QString& mark, int x, int y);
    // A saved game (G_Saves.Selected_Save) that could not be read: tells the user why and that no game
    // was started ("Load Game" popup).
    void Report_Failed_Restore(const AppError& e);
    // Runs the screen's restore of the saved game (G_Saves.Selected_Save). The file is read and checked
    // before anything on the screen changes: a save that vanished, cannot be read or is damaged
    // (AppError) is reported and answers false, and no game starts.
    bool Restore_Saved(const std::function<void()>& restore);
    // The screen's loading of the saved game G_Saves.Selected_Save at START; false when nothing started.
    virtual bool Restore_From_Save() { return false; }
    // The first START steps of a screen: a new game checks the `boxes` player boxes for a player
    // chosen twice (unless checkPlayers is false) and then passes the game's own check (`newGame`,
    // when given: false stops START); a saved game is restored, and when nothing started the
    // settings panel comes back unless `running` says a game runs; then the settings panel and the
    // header's START give way. False when START stops here (or the screen was closed meanwhile).
    bool Open_Start(int boxes, bool checkPlayers, const std::function<bool()>& running,
                    const std::function<bool()>& newGame = {});
    // A handler of the screen as a list of steps (platform/ui/steps.h): they run in order while the
    // screen is open, and the chain stops after the step that closed it (a popup's or a sound's wait,
    // pending events) or that answered false. True when every step ran.
    using Step = platform::ui::Step;
    bool Run_Steps(std::initializer_list<Step> steps) { return platform::ui::Run_Steps(*this, steps); }
    // Runs one of the screen's steps (procedure: "lblStart_Click", ...) and reports its failure: an
    // AppError by the error popup under "<procedure> in <form name>", any other exception by the
    // error trap of the screen.
    void Trap_Errors(const QString& procedure, const std::function<void()>& step);
    // The same for a handler written as a list of steps (Run_Steps).
    void Trap_Errors(const QString& procedure, std::initializer_list<Step> steps);
    // START goes ahead: an open settings panel and the header's START give way, and pending events
    // run. False when the screen was closed meanwhile: the caller stops at once.
    bool Hide_Settings_For_Start();
    // START started nothing (a saved game that could not be opened): the settings panel and the
    // header's START come back.
    void Show_Settings_Again();
    // The last START step of a dartboard screen: the saved game is no longer loading, `started` is
    // emitted, the board picture shows the first thrower, the hover box is reset, the computer
    // throws when it is first (with `lock_undo`, Undo is off first) and the focus goes back on
    // picDecoy. False when the screen was closed during the computer's turn: the caller stops.
    bool Start_Play(bool computer, bool lock_undo = false);
    // The computer's dart value label `dart` (1 to 3) shows `mark` only when it is the dart the game
    // took (accepted, the game's dart values 1..3); a dart the board refused is never written.
    void Show_Accepted_Dart_Value(int dart, const QString& mark, const std::array<std::string, 4>& accepted);
    // Carries out the rules' sounds (of the game's sound section) and achievement tests in their
    // order; stops when the screen is closed meanwhile.
    // `take`, when given, picks the effects that are carried out (a game's rules for muted sounds).
    void Run_Effects_In_Order(const std::vector<TurnEffect>& effects, const QString& section,
                              const std::function<bool(const TurnEffect&)>& take = {});
    // Whether the name label of player (1..Player_Boxes) shows the computer.
    bool Name_Label_Is_Computer(int player) const;
    // Undo is refused while no game runs, the settings panel is open or the turn is busy.
    bool Undo_Refused() const;
    // Dart d (1..3) was taken back: its value label empties, the dart count steps back and its
    // thrown-dart pictures go.
    void Take_Back_Dart(int d);

    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void showEvent(QShowEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* obj, QEvent* e) override;

    // Standard places of the board and its pictures (twips); screens may move them.
    static constexpr int Board_Left_Twips = 14040;
    static constexpr int Board_Top_Twips = 960;

  private:
    void buildControls();

    Game_Screen_Info info_;
    bool loaded_ = false;
    bool shownOnce_ = false;
    QPointer<QWidget> blockWatch_; // the window watched for popups that block it
    bool quitAnswered_ = false; // the user has answered Yes to the quit question
    QPixmap background_;
    std::vector<std::unique_ptr<Combo_Player_Box>> boxes_;
};

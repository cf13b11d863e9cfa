#pragma once
// The Killer game screen: 2 to 12 players each own a board number; a player becomes a Killer by
// hitting their own number and then takes lives by hitting the others' numbers in the target ring.
// The rules live in KillerGame (Qt-free); this window shows the rows of players on a scroll (number
// box, name, Killer mark, lives), the thrower's panel, the target dots beside the board numbers and
// the turn history, takes the darts from the dartboard or the computer, ends the turns, saves and
// restores games, and at the end shows the end-of-game window and writes statistics, the record and
// the achievements.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/scoreboard.h"
#include "games/core/ui/pointer_widget.h"
#include "games/killer/killer_rules.h"

#include <QLineEdit>

#include <array>
#include <functional>
#include <vector>

class QCheckBox;
class QGroupBox;
class QListWidget;
class QRadioButton;

// A small picture that stands on the board (the target dots): it forwards the pointer to the board,
// so a press on it throws at the board point under it.
class Killer_Board_Marker : public Pointer_Widget {
    Q_OBJECT
public:
    explicit Killer_Board_Marker(QWidget* parent);
    void setColour(const QColor& c);
    QColor colour() const { return colour_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor colour_;
};

// A number box of the settings panel: digits only, the whole text selected when it takes the focus,
// Esc reported to the screen.
class Killer_Number_Box : public QLineEdit {
    Q_OBJECT
public:
    explicit Killer_Number_Box(QWidget* parent);
    std::function<void()> onEscape;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
};

// The parchment scroll behind the rows: the body with its top roller, or the bottom roller alone.
class Killer_Scroll_Part : public QWidget {
public:
    Killer_Scroll_Part(bool bottomRoller, QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    bool bottom_;
};

class frmKiller : public ComputerGameScreen {
    Q_OBJECT
public:
    explicit frmKiller(QWidget* owner = nullptr);
    ~frmKiller() override;

    // ---- Members called by name -------------------------------------------------------------
    void lblStart_Click() override;
    void Dart_Landed(int& dart, QString& mark) override;
    void Save_Game() override { Save_Game_Killer(); }
    void Save_Game_Killer();
    const KillerGame& game() const { return game_; }

    // The computer's road into the board.

    // ---- Settings panel -----------------------------------------------------------------------
    void cmdRandomNumbers_Click();
    void chkBecomeKiller_Click();
    void Show_Settings();

    // ---- Drawing ------------------------------------------------------------------------------
    void Show_Player_Name(int row);
    void Show_Player_Row(int row);
    void Show_Hits_Left();
    void Show_Target_Dots();

    // ---- Controls -----------------------------------------------------------------------------
    std::array<QLabel*, 13> lblPlayerScore{};
    std::array<QLabel*, 13> lblKiller{};
    std::array<QLabel*, 13> lblLivesLeft{};
    QLabel* lblNow = nullptr;
    QLabel* lblHitsLeftText = nullptr;
    QLabel* lblHitsLeft = nullptr;
    QLabel* lblLivesTakenText = nullptr;
    QLabel* lblLivesTaken = nullptr;
    QLabel* lblDarts = nullptr;
    std::array<QLabel*, 4> lblNumDarts{};
    QLabel* lblGameHistory = nullptr;
    QListWidget* lstHistory = nullptr;
    std::vector<Killer_Board_Marker*> lblDot; // 0 and more
    Killer_Scroll_Part* imgScrollTop = nullptr;
    Killer_Scroll_Part* imgScrollBottom = nullptr;

    std::array<Killer_Number_Box*, 13> txtKillNumber{};
    std::array<QLabel*, 13> lblNum{};
    Turn_Button* cmdRandomNumbers = nullptr;
    QGroupBox* fraLives = nullptr;
    std::array<QRadioButton*, 4> optLives{};
    QGroupBox* fraTargetType = nullptr;
    std::array<QRadioButton*, 2> optTargetType{};
    QCheckBox* chkBecomeKiller = nullptr;
    QComboBox* cboBecomeKiller = nullptr;
    QCheckBox* chkHoneymoonLife = nullptr;
    QCheckBox* chkFriendlyFire = nullptr;
    QCheckBox* chkRandomizeStart = nullptr;

    // Place of the row names (twips), kept from row 1 at load.
    int Name_Left = 0;
    int Name_Width = 0;
    int Name_Height = 0;

    // Row places (twips).
    static constexpr scoreboard::Rows kRows{2000, 1080, 900};

protected:
    void Before_Defaults() override;

private:
    void buildRows();
    void buildTurnPanel();
    void buildSettings();

    // Begin_Turn: the thrower's turn starts (the computer throws at once).
    void Begin_Turn();
    // Rows, thrower's panel and dots from the game state.
    void Show_State();
    void Size_Scroll();
    // The game's part of the flow the base runs (a saved game, the computer's darts, Undo, End Turn,
    // the end).
    void Restore_Rules() override;
    void Show_Saved_Options() override;
    void Show_Saved_Extras() override;
    bool Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int dart) override;
    int Undo_Rules_Dart() override { return game_.Undo(); }
    void Dart_Taken_Back() override { Show_State(); }
    bool Turn_Result() override;
    bool Show_Next_Thrower() override;
    void Hand_Next_Turn_On() override { Begin_Turn(); }
    void Freeze_Game() override;
    Game_Over_Report End_Report() override;
    void After_Game_Over() override;
    // START's two ways in, each false when START stops there: the chosen save is restored (the
    // panel comes back when that fails), or the panel's players and numbers start a new game (a
    // faulty number is shown by a popup and chosen in the panel).
    bool Start_Saved_Game();
    bool Start_From_Panel();
    Killer_Settings Panel_Options() const;
    std::array<std::string, 13> Panel_Names() const;
    std::array<std::string, 13> Panel_Numbers() const;

    KillerGame game_;
    KillerTurnResult turn_; // the last End Turn's result
    KillerEnd end_;
};

// Registers the Killer screen under its Games menu caption "Killer".
void Register_Killer_Screen();

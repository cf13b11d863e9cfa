#pragma once
// The '01 game screen: two to four players count a start value (101 to 901) down to exactly zero
// under a single or double in rule and a single or double out rule, as one game, as legs, or as legs
// and sets. The rules live in X01Game (Qt-free); this window shows the game, takes the darts from
// the board or the computer, ends the turns, restores and saves games, and at the end of every leg
// writes statistics, records and achievements.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/score_edit_panel.h"
#include "games/x01/checkout_engine.h"
#include "games/x01/x01_rules.h"

#include <QLineEdit>

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QRadioButton;
class QTimer;

namespace platform::ui {
class ClickLabel;
}

// Registers the '01 screen under its Games menu caption.
void Register_X01_Screen();

class frm01 : public ComputerGameScreen {
    Q_OBJECT
public:
    explicit frm01(QWidget* owner = nullptr);
    ~frm01() override;
    // The saved defaults onto the settings panel (inside Menus::Get_Defaults).
    void Show_Saved_Defaults() override;

    // ---- Members called by name -------------------------------------------------------------
    void lblStart_Click() override;
    void Dart_Landed(int& dart, QString& mark) override;
    void cmdErase_Click() override;  // Undo
    void Save_Game() override { Save_Game_01(); }
    void Save_Game_01();
    // The game: the rules and the checkout engine behind the screen (read only for others).
    const X01Game& game() const { return game_; }

    // Computer opponent's road into the board.

    // The computer's aim for dart m of its turn.
    QString Computer_Target(int m);
    // Checkout hint: at the start of a turn, or refreshed after a dart or an Undo.
    void GetOutChart() { Show_Outs(true); }
    void Show_Outs(bool startOfTurn);
    void Show_Out_Chart(bool show);
    // Passes the turn's display to the player now to throw (after the rules passed the turn).
    void UpdateDisplay(int thrower);
    // Points per dart of a player as shown ("0.0#").
    QString PPD_Text(int player) const;

    // Score edit box: a right-button press on row `row` of column `player`.
    void Score_Row_MouseDown(int player, int row, int button);
    void Score_Edit_Enter();

    // The settings panel's defaults from the settings mirror (start value, in, out, game type, legs
    // and sets).
    void Apply_Defaults();
    // The kind of match chosen in the settings panel (stops a running game).
    void optGameType_Click(int index);

    // ---- Controls -----------------------------------------------------------------------------
    QComboBox* cbo01 = nullptr;
    QGroupBox* fraDartIn = nullptr;
    QGroupBox* fraDartOut = nullptr;
    QGroupBox* frmGameType = nullptr;
    QRadioButton* optSIn = nullptr;
    QRadioButton* optDIn = nullptr;
    QRadioButton* optSOut = nullptr;
    QRadioButton* optDOut = nullptr;
    std::array<QRadioButton*, 4> optGameType{}; // 1..3
    QComboBox* cboLegs = nullptr;
    QComboBox* cboSets = nullptr;

    std::array<std::array<QLabel*, 12>, 5> lblPOut{}; // lblP1Out .. lblP4Out, rows 0..11
    std::array<QLabel*, 5> lblP{};                    // "P1:" .. "P4:"
    std::array<QLabel*, 5> lblMarksAve{};             // points per dart
    QLabel* imgArrow = nullptr;
    QTimer* tmrPointer = nullptr;
    int Arrow_Offset = 0;

    QFrame* picOutChart = nullptr;
    QLabel* lblOutChartBody = nullptr;
    Turn_Button* cmdCloseOut = nullptr;
    platform::ui::ClickLabel* lblOut = nullptr;
    std::array<platform::ui::ClickLabel*, 4> lblGetData{}; // 1..3

    QLabel* lblInOut = nullptr;
    QLabel* lblLegsSets = nullptr;
    QLabel* lblPlayerLegs = nullptr;
    QLabel* lblPlayerSets = nullptr;
    QLabel* lblRoundNow = nullptr; // round and start value beside the thrower's panel
    // Whether the settings panel has the turn arrow and the round caption put aside, and which of
    // them showed before it opened.
    bool Marks_Under_Panel = false;
    bool Arrow_Was_Shown = false;
    bool Round_Was_Shown = false;

    int EditIndex = 0;
    bool Next_Leg = false;

protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    void Clear_Results() override;
    void Before_Defaults() override { Apply_Defaults(); }

private:
    void Settings_Panel_Shown();
    void buildPlayArea();
    void buildSettings();
    void buildEditAndChart();

    X01_Settings Options_From_Panel() const;
    void Show_Options(const X01_Settings& o);
    bool Restore_From_Save() override;
    void Show_Start();
    void Show_Columns();
    // The round caption between the first two columns.
    void Show_Round(int round);
    void Place_Name(int player);
    void Place_Arrow();
    void Refresh_Counters();
    void Prepare_Turn();
    void Game_Over(int winner, const X01LegResult& leg);
    void Save_Leg_Stats(const X01LegResult& leg);
    void Set_Header_Legs_Sets();
    bool Is_Computer(int player) const override;
    // End Turn's hooks: the turn's result, the next thrower's turn, End Turn back.
    bool Turn_Result() override;
    bool Show_Next_Thrower() override;
    void Hand_Next_Turn_On() override;
    X01TurnResult turn_; // the turn End Turn ended
    int legBefore_ = 0;  // the leg it was thrown in
    // The computer's dart `m` at the target the out chart names (the base throws the turn).
    bool Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int m) override;

    X01Game game_;
    CheckoutEngine engine_;
};

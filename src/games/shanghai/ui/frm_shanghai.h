#pragma once
// The Shanghai game screen: two to twelve players throw at the round's number, from the start number
// to the stop number; a single, a double and a treble of the number in one turn win at once. The rules
// live in ShanghaiGame (Qt-free); this window shows the players' list on a paper scroll with scores
// and leader crowns, the round's target and the arrow beside the board, takes the darts from the
// dartboard or the computer, ends and undoes turns, shows a player's turn history while the mouse is
// held on the name, lets the current player's score be corrected, saves and resumes games, and at the
// end shows the end-of-game window and writes statistics, records and achievements.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/scoreboard.h"
#include "games/core/ui/score_edit_panel.h"
#include "games/shanghai/shanghai_rules.h"

#include <QLineEdit>

#include <array>
#include <functional>

class QCheckBox;
class QRadioButton;

namespace platform::ui {
class ClickLabel;
}

class frmShanghai : public ComputerGameScreen {
    Q_OBJECT
  public:
    explicit frmShanghai(QWidget* owner = nullptr);
    ~frmShanghai() override;

    // ---- Members called by name -------------------------------------------------------------
    void Dart_Landed(int& dart, QString& mark) override;
    void Save_Game() override { Save_Game_Shanghai(); }
    void Save_Game_Shanghai();
    const ShanghaiGame& game() const { return game_; }

    // The computer's road into the board.

    // ---- Screen aids --------------------------------------------------------------------------
    // History popup while a button is held on a player's name.
    void lblPlayer_MouseDown(int index);
    void lblPlayer_MouseUp(int index);
    // Score correction: a right-button press on the current player's score opens the box.
    void lblPlayerScore_MouseDown(int index, int button);
    void cmdScoreOK_Click();
    // Leader marks of every player from the game's leader flags.
    void Check_High_Score();
    // The settings panel's choices.
    Shanghai_Settings Panel_Options() const;
    // The stop list rebuilt after the start number changed.
    void cboStartRounds_Click();

    // ---- Controls -----------------------------------------------------------------------------
    std::array<QLabel*, 13> lblPlayerScore{};
    std::array<QLabel*, 13> lblLeader{};
    std::array<QLabel*, 13> lblNum{};
    QLabel* imgScrollTop = nullptr;
    QLabel* imgScrollBottom = nullptr;
    QLabel* lblShootingTaget = nullptr;
    QLabel* lblShooting = nullptr; // the marker beside the round's number on the board
    QLabel* imgShanghai = nullptr;
    QLabel* imgGold = nullptr;
    QWidget* fraNowShooting = nullptr;

    QFrame* picHistory = nullptr;
    QLabel* lblHistoryPlayer = nullptr;
    QLabel* lblHistory = nullptr;

    int EditIndex = 0;

    QComboBox* cboStartRounds = nullptr;
    QComboBox* cboStopRounds = nullptr;
    QComboBox* cboTriple = nullptr;
    QCheckBox* chkRandom = nullptr;
    QCheckBox* chkMultiplier = nullptr;
    QCheckBox* chkTripleRound = nullptr;
    std::array<QRadioButton*, 2> optTripleMiss{};

    // Layout (twips).
    static constexpr int kNameCentre = 2767;
    static constexpr int kNameWidth = 3405;
    static constexpr scoreboard::Rows kRows{1560, 1155, 810};
    static constexpr int kScrollTop = 1000;
    static constexpr int kScrollBelow = 245; // paper below the last name

  protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    bool Close_Sub_Panel() override;
    void Clear_Results() override;

  private:
    void buildList();
    void buildCentre();
    void buildSettings();
    void buildHistory();
    void buildScoreBox();

    // The game's part of the flow the base runs (a saved game, START, the computer's darts, Undo, End
    // Turn, the end).
    void Restore_Rules() override;
    void Show_Saved_Options() override { Show_Options(game_.state().options); }
    void Before_Start() override;
    void Start_New_Game() override { game_.Start_New_Game(Panel_Options(), Typed_Names<13>()); }
    bool Show_Started() override;
    bool Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int dart) override;
    int Undo_Rules_Dart() override { return game_.Undo(); }
    bool Turn_Result() override;
    bool Show_Next_Thrower() override;
    void Freeze_Game() override;
    Game_Over_Report End_Report() override;
    void After_Game_Over() override;
    void Show_Options(const Shanghai_Settings& o);
    void Apply_Panel_Options();
    void Place_Name(int i);
    void Size_Scroll();
    void Show_Rows();
    void Show_Target();
    void Show_Thrower();
    void Run_Effects(const std::vector<TurnEffect>& effects, TurnEffect::Kind kind);
    void Close_Score_Box();

    ShanghaiGame game_;
    ShanghaiTurnResult turn_; // the last End Turn's result
    ShanghaiGameOver over_; // the result the game's last End Turn decided
    bool showingOptions_ = false;
};

// Registers the Shanghai screen under its Games menu caption "Shanghai".
void Register_Shanghai_Screen();

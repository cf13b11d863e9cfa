#pragma once
// The Shanghai game screen: two to twelve players throw at the round's number, from the start number
// to the stop number; a single, a double and a treble of the number in one turn win at once. The rules
// live in ShanghaiGame (Qt-free); this window shows the players' list on a paper scroll with scores
// and leader crowns, the round's target and the arrow beside the board, takes the darts from the
// dartboard or the computer, ends and undoes turns, shows a player's turn history while the mouse is
// held on the name, lets the current player's score be corrected, saves and resumes games, and at the
// end shows the end-of-game window and writes statistics, records and achievements.
#include "games/core/ui/computer_game_screen.h"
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
    void lblStart_Click() override;
    void Dart_Landed(int& dart, QString& mark) override;
    void Computers_Turn() override;
    void cmdNext_Click() override;  // End Turn
    void cmdErase_Click() override; // Undo
    void Save_Game() override { Save_Game_Shanghai(); }
    void Save_Game_Shanghai();
    // The end of the game: position of the Shanghai thrower, or 0 to decide by score.
    void Game_Over_Shanghai(int position);
    const ShanghaiGame& game() const { return game_; }

    // The computer's road into the board.
    void Set_Dart_Value(int dart, const QString& mark) override;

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
    static constexpr int kRowTop = 1560;
    static constexpr int kRowStep = 1155;
    static constexpr int kRowHeight = 810;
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

    bool Restore_From_Save() override;
    void Show_Options(const Shanghai_Settings& o);
    void Apply_Panel_Options();
    void Place_Name(int i);
    void Size_Scroll();
    void Show_Rows();
    void Show_Target();
    void Show_Thrower();
    void Set_Round_Caption();
    void Run_Effects(const std::vector<TurnEffect>& effects, TurnEffect::Kind kind);
    void Close_Score_Box();

    ShanghaiGame game_;
    ShanghaiGameOver over_; // the result the game's last End Turn decided
    bool showingOptions_ = false;
};

// Registers the Shanghai screen under its Games menu caption "Shanghai".
void Register_Shanghai_Screen();

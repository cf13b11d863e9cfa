#pragma once
// The Around The Clock game screen: two to twelve players work through 1 to 20 and the bull, one
// number per dart that hits it. The rules live in AtcGame (Qt-free); this window shows the list of
// players on its scroll with their next numbers and the leader marks, the thrower's live target, the
// three target markers on the board, the history of the turns, takes the darts from the board or
// the computer, ends the turns, lets the thrower's number be corrected by hand, saves and resumes
// games, and at the end fills the end-of-game table and writes statistics, records and achievements.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/scoreboard.h"
#include "games/core/ui/score_edit_panel.h"
#include "games/around_the_clock/atc_rules.h"

#include <QLineEdit>

#include <array>
#include <functional>

class QListWidget;
class frmATC;

// A target marker on the board. It covers part of the board, so the pointer goes on to the board:
// a press stores the dart's point, a move feeds the hover mark, a release throws, undoes or ends the
// turn.
class Atc_Target_Marker : public QLabel {
    Q_OBJECT
  public:
    Atc_Target_Marker(frmATC* screen, int index, QWidget* parent);
    int index() const { return index_; }

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

  private:
    frmATC* screen_;
    int index_;
};

class frmATC : public ComputerGameScreen {
    Q_OBJECT
  public:
    explicit frmATC(QWidget* owner = nullptr);
    ~frmATC() override;

    // ---- Members called by name -------------------------------------------------------------
    void Dart_Landed(int& dart, QString& mark) override;
    void Save_Game() override { Save_Game_ATC(); }
    void Save_Game_ATC();
    const AtcGame& game() const { return game_; }

    // ---- Target markers -----------------------------------------------------------------------
    // Marker `marker` (1..3) beside board number `number` (21 the bull).
    void Show_Target_Marker(int number, int marker);
    // Pointer on a marker (X, Y in twips inside the marker).
    void lblTarget_MouseDown(int index, int button, int shift, float X, float Y);
    void lblTarget_MouseMove(int index, int button, int shift, float X, float Y);
    void lblTarget_MouseUp(int index, int button, int shift, float X, float Y);

    // ---- Number editor ------------------------------------------------------------------------
    // A press on a player's number label: the right button on the thrower's opens the editor.
    void lblPlayerScore_MouseDown(int index, int button);
    void cmdScoreOK_Click();
    void txtNewScore_KeyDown(int key);
    int EditIndex = 0;

    // ---- Controls -----------------------------------------------------------------------------
    std::array<QLabel*, 13> lblPlayerScore{}; // 1..12
    std::array<QLabel*, 13> lblLeader{};
    std::array<QLabel*, 13> lblNum{}; // numbers beside the player boxes
    std::array<QLabel*, 2> lblPlayersATC{};
    std::array<Atc_Target_Marker*, 4> lblTarget{}; // 1..3
    QLabel* lblShootingTaget = nullptr;
    QLabel* imgScrollTop = nullptr;
    QLabel* imgScrollBottom = nullptr;
    QWidget* fraNowShooting = nullptr;
    QListWidget* lstHistory = nullptr;

    // Layout of the player list (twips): its rows, the names' centre, the scroll behind them.
    static constexpr scoreboard::Rows kRows{2280, 1080, 810};
    static constexpr int kNameCentre = 2767;
    static constexpr int kScrollLeft = 600;
    static constexpr int kScrollTop = 1200;
    static constexpr int kScrollWidth = 6450;

  protected:
    void Clear_Results() override;
    bool Close_Sub_Panel() override;

  private:
    void buildList();
    void buildTurnPanel();
    void buildSettings();
    void buildScoreBox();

    // The game's part of the flow the base runs (a saved game, START, the computer's darts, Undo, End
    // Turn, the end).
    void Restore_Rules() override;
    void Before_Start() override { Close_Score_Box(); }
    void Start_New_Game() override { game_.Start_New_Game(Typed_Names<13>()); }
    bool Show_Started() override;
    bool Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int dart) override;
    int Undo_Rules_Dart() override { return game_.Undo(); }
    void Dart_Taken_Back() override;
    bool Turn_Result() override;
    bool Show_Next_Thrower() override;
    void Freeze_Game() override;
    Game_Over_Report End_Report() override;
    void After_Game_Over() override;
    void Place_Name(int player);
    void Clear_Players();
    void Show_Players();
    void Show_Leaders();
    void Show_Scores();
    void Colour_Names();
    void Place_Scroll();
    void Show_Thrower();
    void Show_Markers();
    void Show_History();
    void Close_Score_Box();

    AtcGame game_;
    AtcTurnResult turn_;         // the last End Turn's result
    AtcGameOver lastOver_;       // the end-of-game table of the winning turn
};

// Registers the Around The Clock screen under its Games menu caption "ATC".
void Register_ATC_Screen();

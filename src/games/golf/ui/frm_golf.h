#pragma once
// The Golf game screen: two to four players play nine or eighteen holes on a score card, one stroke
// count 1 to 5 per player and hole (1 the double of the hole's number, 2 the treble, 3 the inner
// single, 4 the outer single, 5 anything else). There is no dartboard: strokes are typed with the
// number keys or picked on the stroke picker that opens over a clicked cell, and the computer writes
// its own stroke and finishes its hole. The rules live in GolfGame (Qt-free); this window shows the
// card, takes the strokes, finishes the holes, saves and restores games, and at the end shows the
// end-of-game window and writes statistics, records and achievements. A hole ends with Enter or
// the picker, not End Turn, and a stroke is typed over, not taken back: the shared End Turn and Undo
// steps (Run_End_Turn, Undo_Dart) have nothing to run here.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/scoreboard.h"
#include "games/golf/golf_rules.h"

#include <QWidget>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QRadioButton;

namespace platform::ui {
class ClickLabel;
}

// The graphical stroke picker: a vertical key of the rings of one segment; a press reports its
// height in twips from the top of the picture.
class Golf_Ring_Key : public QWidget {
    Q_OBJECT
  public:
    explicit Golf_Ring_Key(QWidget* parent);
    std::function<void(double yTwips)> onPress;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    QPixmap picture_;
};

class frmGolf : public ComputerGameScreen {
    Q_OBJECT
  public:
    explicit frmGolf(QWidget* owner = nullptr);
    ~frmGolf() override;

    // ---- Members called by name -------------------------------------------------------------
    void Computers_Turn() override;
    void Save_Game() override { Save_Game_Golf(); }
    void Save_Game_Golf();
    const GolfGame& game() const { return game_; }

    // A computer dart: anything but the hole's number counts as ring 5 (Last_Throw_Ring), and the
    // ring is the stroke written into the current player's cell.
    void Take_Computer_Dart(const CPU_Player::Throw_Result& result, int dart) override;
    // The computer writes its stroke into the current cell (player 1 to 4, hole 1 to 18).
    void Set_Hole_Cell(int player, int hole, const QString& caption);

    // ---- Score card ---------------------------------------------------------------------------
    // A click on a cell: opens the stroke picker over it when the current player may set it.
    void Hole_Cell_Click(int slot, int hole);
    // Places and opens the picker chosen under "Scoring Input" for the cell in HoldPlayerData.
    void Set_Up_Input_Box();
    // A stroke picked for the cell in HoldPlayerData (a box of the numbers picker, a ring of the
    // graphical one).
    void lblInput_Click(int stroke);
    void lblInput_MouseMove(int index);
    void imgVertScore_MouseDown(double yTwips);
    // Sum of the nine cells of a slot from the first hole on.
    int Nine_Hole_Total(int slot, int firstHole) const { return game_.Nine_Hole_Total(slot, firstHole); }
    // Text colour of a cell as shown.
    QColor Cell_Text_Colour(int slot, int hole) const;
    bool Picker_Open() const;

    // ---- Controls -----------------------------------------------------------------------------
    std::array<std::array<platform::ui::ClickLabel*, 19>, 5> lblPHole{}; // [slot][hole]
    std::array<QLabel*, 5> lblTotal{};
    std::array<QLabel*, 19> lblHole{}; // column heads 1..18
    QLabel* lblTotals = nullptr;
    QFrame* shpCPBox = nullptr;
    QWidget* fraNowShooting = nullptr;
    std::array<QLabel*, 18> imgGolfBall{};
    QLabel* lblHoleNow = nullptr; // the hole and its number to aim at, under the card

    QGroupBox* fraHoles = nullptr;
    std::array<QRadioButton*, 4> optHoles{}; // 1 "All 18", 2 "Front 9", 3 "Back 9"
    QGroupBox* fraScoring = nullptr;
    std::array<QRadioButton*, 3> optScoringOptions{}; // 1 "Graphical", 2 "Numbers"
    QCheckBox* chkShowAvatar = nullptr;
    QCheckBox* chkColor = nullptr;
    QCheckBox* chkHorizontalKey = nullptr; // kept hidden; the colour themes name it

    QFrame* fraScore = nullptr;
    std::array<platform::ui::ClickLabel*, 6> lblInput{}; // 1..5
    std::array<QFrame*, 6> shpInput{};
    Golf_Ring_Key* imgVertScore = nullptr;

    // ---- Screen-level values ------------------------------------------------------------------
    int StartHole = 1;
    QString HoldPlayerData;     // slot digit and hole number of the cell being picked ("312")
    bool FinishingHole = false; // a hole finish runs: only Space is taken

    // Layout of the card (twips).
    static constexpr int kCellLeft = 4900;
    static constexpr int kCellPitch = 1080;
    static constexpr int kCellWidth = 1000;
    static constexpr scoreboard::Rows kRows{3300, 1150, 1000}; // the players' rows, as high as a cell
    static constexpr int kTotalLeft = 24450;
    static constexpr int kTotalWidth = 1800;
    static constexpr int kNameCentre = 2950;
    static constexpr int kNameWidth = 3405;

  protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    void Clear_Results() override;
    void Before_Defaults() override;

  private:
    void buildCard();
    void buildSettings();
    void buildPickers();
    void buildLowerPanel();

    Golf_Settings Options_From_Panel() const;
    void Show_Options(const Golf_Settings& o);
    // The game's part of the flow the base runs (a saved game, START and the end of the game).
    void Restore_Rules() override;
    void Show_Saved_Options() override { Show_Options(game_.state().options); }
    void Show_Saved_Extras() override;
    void Before_Start() override;
    void Start_New_Game() override { game_.Start_New_Game(Options_From_Panel(), Typed_Names<5>()); }
    bool Show_Started() override;
    void Begin_Play() override;
    void Freeze_Game() override;
    Game_Over_Report End_Report() override;
    void After_Game_Over() override;
    // Enter: the current player's current hole is finished.
    void Enter_Key();
    // A stroke key 1..5 for the current cell.
    void Stroke_Key(int stroke);
    void After_Hole(const GolfHoleResult& result, const std::array<int, 19>& cellsBefore, bool colorCoded);
    void Show_Card(bool markCurrent);
    void Show_Cell(int slot, int hole, bool current);
    void Place_Current_Box();
    void Place_Name(int slot);
    void Show_Thrower();
    void Show_Full_Card();
    void Close_Pickers();
    void Colour_Cell(int slot, int hole, bool colorCoded);

    GolfGame game_;
    GolfGameOver over_;
    std::array<std::array<GolfColour, 19>, 5> colour_{}; // text colour of each cell
    bool cpuBusy_ = false;                               // the computer's darts are being thrown
};

// Registers the Golf screen under its Games menu caption "Golf".
void Register_Golf_Screen();

#pragma once
// The Pint Battle screen: two players race to fill their half of a pint glass. Every turn three
// numbers are chalked on the board beside the dartboard, one per dart, and pointed out on the board
// by markers; a single, double or treble of the dart's number pours 1, 2 or 3 marks, anything else
// takes the miss penalty out at End Turn. The rules live in PintGame (Qt-free); this window draws
// the chalk board and the glass, takes the darts from the board or the computer, lets the thrower
// set their fill level by hand, saves and resumes games, and at the end shows the end-of-game
// window and writes statistics, records and achievements.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/pointer_widget.h"
#include "games/pint_battle/pint_rules.h"

#include <QPainterPath>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <functional>

class QGroupBox;
class QLineEdit;
class QRadioButton;
class QSlider;
class QTimer;

namespace platform::ui {
class ClickLabel;
class Shape;
} // namespace platform::ui

// A picture placed in twips that reports its mouse events in twips relative to itself (the chalk
// numbers, the board markers, the glass and its halves).
class Pint_Picture : public Pointer_Widget {
    Q_OBJECT
  public:
    explicit Pint_Picture(QWidget* parent);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    // Place and size in twips, kept exactly as set.
    void Move(int left, int top);
    void Resize(int width, int height);
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // Draws only the part of the picture that the widget covers, from its top-left corner (the
    // glass halves are clipped, not stretched). With extra, the bottom of the widget shows a head
    // of foam `extra` pixels high inside `clip` (picture coordinates).
    bool Clip_Not_Stretch = false;
    QPoint Source_Offset;
    int Foam = 0;
    QPainterPath Foam_Clip;
    // The text a chalk number or a marker stands for.
    QString Text;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPixmap picture_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
};

class frmPintBattle : public ComputerGameScreen {
    Q_OBJECT
  public:
    explicit frmPintBattle(QWidget* owner = nullptr);
    ~frmPintBattle() override;

    const PintGame& game() const { return game_; }

    // ---- Members called by name -------------------------------------------------------------
    void Dart_Landed(int& dart, QString& mark) override;
    void Save_Game() override { Save_Game_PintBattle(); }
    void Save_Game_PintBattle();

    // The computer's road into the board.

    // ---- Chalk board and markers --------------------------------------------------------------
    // Writes a chalk-board number and moves its marker to it (numbers outside 1..20 leave it).
    void Set_Mark_Number(int k, const QString& text);
    void lblMarkNum_Change(int k);
    void Check_Duplicates();
    void tmrNumbers_Timer();
    void lblTarget_MouseDown(int k, int button, float X, float Y);
    void lblTarget_MouseMove(int k, int button, float X, float Y);
    void lblTarget_MouseUp(int k, int button, float X, float Y);
    QString DuplicateType;
    int Marker_Cycle = 0;

    // ---- Glass and fill-level adjuster --------------------------------------------------------
    void imgBeer_MouseDown(int index, int button);
    void imgPintGlass_MouseDown(int button);
    void Slider1_Scroll();
    void Slider1_Change();
    void lblOK_Click();
    void lblCancel_Click();
    bool Adjuster_Open() const;
    // Draws player i's glass at a number of marks (the empty part 10400 - marks x BeerInc high).
    void Show_Glass(int player, double marks);

    // ---- Options -------------------------------------------------------------------------------
    Pint_Settings Panel_Options() const;
    void txtMarks_Change();

    // ---- Controls -----------------------------------------------------------------------------
    Pint_Picture* imgChalk = nullptr;
    Pint_Picture* imgShelf = nullptr;
    std::array<Pint_Picture*, 4> lblNumChalkBoard{};
    std::array<Pint_Picture*, 4> lblMarkNum{};
    std::array<Pint_Picture*, 4> imgScore{};
    std::array<Pint_Picture*, 4> lblMod{};
    std::array<Pint_Picture*, 4> lblTarget{};
    QTimer* tmrNumbers = nullptr;
    std::array<QPixmap, 4> strokePictures{}; // 1..3 strokes

    Pint_Picture* imgPintGlass = nullptr;
    std::array<Pint_Picture*, 3> imgBeer{};
    QWidget* picFill = nullptr;
    QWidget* PicSliderBackground = nullptr;
    QWidget* picFillFix = nullptr;
    QSlider* Slider1 = nullptr;
    QLabel* lblAdjustFill = nullptr;
    platform::ui::Shape* shpOK = nullptr;
    platform::ui::ClickLabel* lblOK = nullptr;
    platform::ui::Shape* shpCancel = nullptr;
    platform::ui::ClickLabel* lblCancel = nullptr;
    std::array<QLabel*, 3> lblArrow{};
    QLabel* lblMiddleArrow = nullptr;
    // The turn arrow over the thrower's name and its bounce.
    QLabel* imgArrow = nullptr;
    QTimer* tmrPointer = nullptr;

    QGroupBox* fraMinus = nullptr;
    QGroupBox* fraMarks = nullptr;
    std::array<QRadioButton*, 4> optMiss{};  // 0..3
    std::array<QRadioButton*, 5> optCount{}; // 1..4
    QLineEdit* txtMarks = nullptr;

    // Layout (twips).
    static constexpr int kArrowRest = 3500;
    static constexpr int kGlassLeft = 22320;
    static constexpr int kGlassTop = 1560;
    static constexpr int kGlassWidth = 5400;
    static constexpr int kGlassHeight = 11250;
    static constexpr std::array<int, 3> kBeerLeft{0, 22320, 24945};
    static constexpr std::array<int, 3> kBeerWidth{0, 2625, 2775};
    static constexpr std::array<int, 4> kNumberTop{0, 5062, 6855, 8662};
    static constexpr std::array<int, 4> kStrokeTop{0, 5250, 7043, 8843};
    static constexpr std::array<int, 4> kSymbolTop{0, 5580, 7373, 9180};
    static constexpr std::array<int, 3> kNameCentre{0, 17120, 19980};
    static constexpr int kStrokeCentre = 19980;

  protected:
    bool Close_Sub_Panel() override;
    void Clear_Results() override;
    bool Form_KeyDown(QKeyEvent& key) override;

  private:
    void buildChalkBoard();
    void buildGlass();
    void buildAdjuster();
    void buildSettings();

    // The game's part of the flow the base runs (a saved game, START, the computer's darts, End Turn,
    // the end).
    static constexpr int kPlayers = 2;
    void Restore_Rules() override;
    void Show_Saved_Options() override;
    bool New_Game_Allowed() override;
    void Before_Start() override { Close_Adjuster(); }
    void Start_New_Game() override;
    bool Show_Started() override;
    bool Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int dart) override;
    void Computer_Turn_Thrown() override;
    int Undo_Rules_Dart() override;
    void Dart_Taken_Back() override;
    bool Turn_Result() override;
    bool Show_Next_Thrower() override;
    void Freeze_Game() override;
    Game_Over_Report End_Report() override;
    void After_Game_Over() override;
    void Show_Turn();
    void Place_Name(int player);
    void Place_Arrow();
    void Clear_Row(int k);
    void Close_Adjuster();
    void Hover_Buttons(int which);
    bool Is_Computer(int player) const override;

    PintGame game_;
    PintTurnResult turn_; // the last End Turn's result
    PintEnd end_;         // the end of the game it decided
    int Arrow_Bounce = 0;
    bool editingMarks_ = false;
    QPixmap glassEmpty_;
    QPixmap crossPicture_;
};

// Registers the Pint Battle screen under its Games menu caption "Pint Battle".
void Register_PintBattle_Screen();

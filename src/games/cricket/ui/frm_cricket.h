#pragma once
// The Cricket game screen: two players close 20 to 15 and the bull on a chalk scoreboard and score
// points on the numbers only they have closed. The rules live in CricketGame (Qt-free); this window
// shows the board of marks, takes the darts from the dartboard or the computer, ends the turns, lets
// a mark or a score be corrected by hand, saves and restores games, and at the end shows the
// end-of-game window with its chart and writes statistics, records and achievements.
#include "games/core/ui/computer_game_screen.h"
#include "games/core/ui/score_edit_panel.h"
#include "games/cricket/cricket_rules.h"

#include <QLineEdit>

#include <array>
#include <functional>

class QListWidget;
class QTimer;

namespace platform::ui {
class ClickLabel;
}

// One box of the scoreboard (a player's mark of a target): it shows its mark picture whether or
// not it is enabled, and reports button presses while enabled.
class Cricket_Mark_Box : public QWidget {
    Q_OBJECT
public:
    explicit Cricket_Mark_Box(QWidget* parent);
    void setPicture(const QPixmap& picture);
    QPixmap picture() const { return picture_; }
    std::function<void(int button)> onPress;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QPixmap picture_;
};

// The score editor: digits only; Enter and Esc are reported, never typed.
class Cricket_Score_Box : public Number_Score_Box {
    Q_OBJECT
public:
    using Number_Score_Box::Number_Score_Box;

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class frmCricket : public ComputerGameScreen {
    Q_OBJECT
public:
    explicit frmCricket(QWidget* owner = nullptr);
    ~frmCricket() override;

    // ---- Members called by name -------------------------------------------------------------
    void Dart_Landed(int& dart, QString& mark) override;
    void Save_Game() override { Save_Game_Cricket(); }
    void Save_Game_Cricket();
    const CricketGame& game() const { return game_; }

    // The computer's road into the board.

    // ---- Mark palette -------------------------------------------------------------------------
    // A button press on box `index` (0..6) of `player`.
    void picPlayer_MouseDown(int player, int index, int button);
    // Palette pictures in their order: Empty, Single, Double, DoubleClosed, SingleClosed, Closed.
    static CricketMark Palette_Mark(int order);
    void Palette_Select(int order);
    void Palette_Apply(int order);
    void Palette_Close();
    int Palette_Selected() const { return paletteSelected_; }
    int Palette_Target() const { return paletteTarget_; } // target whose state the palette sets

    // ---- Score box ----------------------------------------------------------------------------
    // A button press on the score of `player`.
    void Score_MouseDown(int player, int button);
    void Score_Edit_Enter();
    bool Score_Editing = false;

    // ---- Controls -----------------------------------------------------------------------------
    QLabel* imgCricketBoard = nullptr;
    std::array<Cricket_Mark_Box*, 7> picPlayer1{};
    std::array<Cricket_Mark_Box*, 7> picPlayer2{};
    QLabel* lblP1Score = nullptr;
    QLabel* lblP2Score = nullptr;
    std::array<QLabel*, 3> lblMarksAve{}; // 1, 2
    std::array<QLabel*, 7> lblMarkIt{};
    QLabel* lblRoundBoard = nullptr;      // the round, in chalk beside the boxes
    QWidget* lblHide = nullptr;
    QLabel* imgArrow = nullptr;
    QTimer* tmrPointer = nullptr;
    int Arrow_Offset = 0;
    QWidget* fraNowShooting = nullptr;
    QListWidget* lstHistory = nullptr;

    QFrame* picNewMark = nullptr;
    std::array<platform::ui::ClickLabel*, 6> imgMarkPic{}; // palette order
    QLabel* lblSelect = nullptr;
    platform::ui::ClickLabel* lblClose = nullptr;


    // Layout of the scoreboard (twips).
    static constexpr int kBoardLeft = 360;
    static constexpr int kBoardTop = 1560;
    static constexpr int kBoardWidth = 10755;
    static constexpr int kBoardHeight = 13560;
    static constexpr std::array<int, 7> kRowTop{3315, 4740, 6150, 7560, 8970, 10380, 11805};
    static constexpr int kBoxSize = 1335;
    static constexpr std::array<int, 3> kColumnLeft{0, 3075, 7065};
    static constexpr std::array<int, 3> kNameCentre{0, 3740, 7730};
    static constexpr int kArrowRest = 1900;

protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    bool Close_Sub_Panel() override;
    void Clear_Results() override;

private:
    void buildBoard();
    void buildTurnPanel();
    void buildSettings();
    void buildPalette();
    void buildScoreBox();

    // The game's part of the flow the base runs (a saved game, START, the computer's darts, Undo, End
    // Turn, the end).
    static constexpr int kPlayers = 2;
    void Restore_Rules() override;
    void Before_Start() override;
    void Start_New_Game() override { game_.Start_New_Game(Typed_Names<3>()); }
    bool Show_Started() override;
    void Begin_Computer_Turn() override;
    bool Aim_Computer_Dart(const CPU_Player::Turn_Context& context, int dart) override;
    int Undo_Rules_Dart() override { return game_.Undo(); }
    bool Turn_Result() override;
    bool Show_Next_Thrower() override;
    void Hand_Next_Turn_On() override;
    int Winner() const; // the player the game's end names (1 unless player 2 won)
    void Freeze_Game() override;
    Game_Over_Report End_Report() override;
    void Game_Over_Window() override;
    void After_Game_Over() override;
    void Show_Board();
    void Show_Score(int player);
    void Show_History();
    void Place_Name(int player);
    void Place_Arrow();
    void Show_Thrower();
    void Enable_Boxes();
    void Set_Round_Caption() override; // also on the board's round label

    CricketGame game_;
    CricketTurnResult turn_;                // the last End Turn's result
    std::array<QPixmap, 6> markPictures_{}; // by CricketMark
    int paletteSelected_ = 0;
    int paletteTarget_ = 0; // 0..5 are 20..15, 6 the bull
};

// Registers the Cricket screen under its Games menu caption "Cricket".
void Register_Cricket_Screen();

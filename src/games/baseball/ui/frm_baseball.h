#pragma once
// The Baseball game screen: a scoreboard of nine innings a page for two to four players, with no
// dartboard. The runs of an inning are typed on the number keys or picked on the screen's digit
// pad and committed with Enter; the computer throws its three darts and commits its own inning.
// The rules live in BaseballGame (Qt-free); this window shows the scoreboard, takes the entries,
// runs the sounds and achievements of each commit, the "Extra Innings!" message and the tie-break
// window, corrects earlier innings, saves and resumes games, and at the end shows the end-of-game
// window and writes statistics, records and achievements.
#include "games/baseball/baseball_rules.h"
#include "games/core/ui/computer_game_screen.h"

#include <array>

class QCheckBox;
class QPainter;
class Baseball_Cell;
class Baseball_Digit;
class Baseball_Picture;

namespace platform::ui {
class ClickLabel;
class Shape;
} // namespace platform::ui

class frmBaseBall : public ComputerGameScreen {
    Q_OBJECT
  public:
    explicit frmBaseBall(QWidget* owner = nullptr);
    ~frmBaseBall() override;
    // The saved defaults onto the settings panel (inside Menus::Get_Defaults).
    void Show_Saved_Defaults() override;

    // ---- Members called by name -------------------------------------------------------------
    void lblStart_Click() override;
    void Computers_Turn() override;
    void Save_Game() override { Save_Game_Baseball(); }
    void Save_Game_Baseball();
    const BaseballGame& game() const { return game_; }

    // ---- The computer's road into the scoreboard ------------------------------------------------
    // A computer dart: its runs against the current inning's target (the inning label's caption)
    // go into the current player's run cell.
    void Take_Computer_Dart(const CPU_Player::Throw_Result& result, int dart) override;
    QString Inning_Caption(int index) override;
    // The Tag of a player's run cell (player 1 to 4, inning 1 to 9); only the thrower's current cell
    // takes a new one.
    QString Run_Cell_Tag(int player, int inning);
    void Set_Run_Cell_Tag(int player, int inning, const QString& tag);

    // ---- Digit pad and inning editor ------------------------------------------------------------
    // A press on a cell (behind its digit) or on a lit digit of row k, column index (1..11).
    void lblNumP_Click(int row, int index);
    void lblScoreP_MouseDown(int row, int index, int button);
    void lblInput_Click(int index);
    void lblInput_MouseMove(int index);
    void fraScore_MouseMove();
    void lblChange_Click();
    QString HoldPlayerData;

    // ---- Controls -------------------------------------------------------------------------------
    QLabel* lblScoreboardName = nullptr;
    Baseball_Picture* imgCenter = nullptr;
    std::array<QLabel*, 9> lblInning{}; // 0..8
    QLabel* lblTotalHeader = nullptr;
    QLabel* lblRoundBoard = nullptr; // the current column's target, big, beside the centre picture
    std::array<QWidget*, 5> shpPlayerBackground{};               // 1..4
    std::array<std::array<Baseball_Cell*, 12>, 5> lblNumP{};     // [row 1..4][1..11]
    std::array<std::array<Baseball_Digit*, 12>, 5> lblScoreP{};  // [row 1..4][1..11]
    QWidget* shpCPBox = nullptr;
    QCheckBox* chk7thInning = nullptr;

    QFrame* fraScore = nullptr;
    QLabel* lblScoreInning = nullptr;
    std::array<platform::ui::Shape*, 10> shpInput{};
    std::array<platform::ui::ClickLabel*, 10> lblInput{};

    QFrame* fraEdit = nullptr;
    QLabel* lblEditPlayer = nullptr;
    QComboBox* cboInning = nullptr;
    QComboBox* cboNewValue = nullptr;
    platform::ui::ClickLabel* lblChange = nullptr;

    // Layout (twips).
    static constexpr std::array<int, 5> kRowTop{0, 8340, 10140, 11940, 13740};
    static constexpr int kNameCentre = 5932;
    static constexpr int kCellSize = 1260;
    static constexpr int kCellRaise = 350; // a cell stands this far above its row's name top
    static constexpr int kPadWidth = 3960;
    static constexpr int kPadHeight = 5800;
    static int Cell_Left(int index); // columns 1..9, totals 10 and 11
    static int Cell_Top(int row) { return kRowTop[size_t(row)] - kCellRaise; }

  protected:
    bool Form_KeyDown(QKeyEvent& key) override;
    bool Close_Sub_Panel() override;
    bool Game_Running() const override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void buildBoard();
    void buildSettings();
    void buildPad();
    void buildEditor();

    // START's hooks (the base runs START).
    void Before_Start() override;
    void Start_New_Game() override;
    bool Show_Started() override;
    void Begin_Play() override;
    // A saved game at START, restored by the base.
    void Restore_Rules() override;
    void Show_Saved_Options() override;
    // The settings panel's choices.
    Baseball_Settings Panel_Options() const;
    void Commit_Inning();
    bool Commit_Once();
    bool Computer_Inning();
    // Runs innings with busy_ set: the user's commit first (with `commit`), then the computer's
    // innings until the game needs the user. Failures are reported under `procedure`; busy_ drops
    // before that and when the run ends.
    void Run_Innings(const QString& procedure, bool commit);
    // The game's part of the end of the game, which the base runs.
    void Freeze_Game() override;
    Game_Over_Report End_Report() override;
    void After_Game_Over() override;
    void Open_Inning_Editor();
    void Set_Up_Input_Box();
    void Edit_Score_Baseball(int index);
    void Pad_Look(bool edit);

    // Display from the game state.
    void Show_Cells(const BaseballState& s);
    void Show_Headers();
    void Show_Player_Backgrounds();
    void Show_Round();
    void Show_Turn();
    void Place_Names();
    void Place_Frame(int row, int column);

    // The scoreboard panel (its rounded board and lines), drawn over the screen's picture once for
    // its size and picture and copied at each paint.
    void Paint_Scoreboard(QPainter& p) const;
    QPixmap scoreboardPicture_;
    qint64 scoreboardMadeFor_ = 0; // the cache key of the screen's picture it was drawn over

    BaseballGame game_;
    BaseballEnd end_;            // the end of the game the last inning or the tie-break decided
    bool seventhMarked_ = false; // the header of column 7 shows the rule's mark
    bool busy_ = false;          // a commit (and the computer innings it leads to) is running
};

// Registers the Baseball screen under its Games menu caption "Baseball".
void Register_Baseball_Screen();

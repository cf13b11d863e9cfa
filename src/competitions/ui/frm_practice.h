#pragma once
// The Practice screen: one thrower aims at three targets a round, each written as a mark text
// ("20", "D20", "T20", "B" or "DB"). A dart is a hit only when its mark equals its target. Next
// Numbers counts the round's darts as tries, draws three new targets of the chosen target type and
// redraws the hit chart; markers on the board point the targets out and take turns once a second
// where targets share a place. The rules live in PracticeSession; this window shows them. Practice
// has no players, no computer opponent, no saved game and no end: it runs until the screen closes.
#include "shell/ui/game_screen.h"
#include "competitions/practice_rules.h"

#include <array>
#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QTimer;
class Practice_Figure;
class Practice_Hit_Chart;

class frmPractice : public GameScreen {
    Q_OBJECT
  public:
    explicit frmPractice(QWidget* owner = nullptr);
    ~frmPractice() override;
    // The saved defaults onto the settings panel (inside Menus::Get_Defaults).
    void Show_Saved_Defaults() override;

    const PracticeSession& session() const { return session_; }

    // ---- Members called by name -------------------------------------------------------------
    // START: the buttons come alive, the markers show and a new round is drawn (no count cleared).
    void lblStart_Click() override;
    void Dart_Landed(int& dart, QString& mark) override;
    // Next Numbers (cmdNext) and Undo (cmdUndo, the base's cmdErase).
    void cmdNext_Click() override;
    void cmdErase_Click() override;
    void cmdUndo_Click() { cmdErase_Click(); }
    // Clear Board: every count and target emptied, then START.
    void cmdClear_Click();
    // The hit chart from the counts.
    void UpdateChart();
    // Markers of targets that share a place take turns there.
    void Check_Duplicates();
    void tmrNumbers_Timer();

    // ---- Settings panel -----------------------------------------------------------------------
    void optTargetType_Click(int index);
    void cboSpecific_Click();

    // ---- Markers ------------------------------------------------------------------------------
    // Target index was set: its marker moves to the target's place.
    void lblMarkNum_Change(int index);
    void lblTargetDot_MouseDown(int index, int button, int shift, float X, float Y);
    void lblTargetDot_MouseMove(int index, int button, int shift, float X, float Y);
    void lblTargetDot_MouseUp(int index, int button, int shift, float X, float Y);
    // Next Numbers when its button is enabled and shown (the middle mouse button).
    void Next_If_Enabled() { End_Turn_If_Enabled(); }

    // Which targets share a place ("All", "Left", "Outer", "Right") and the turn within the cycle.
    QString DuplicateType;
    int Marker_Cycle = 0;

    // ---- Controls -----------------------------------------------------------------------------
    QWidget* fraNowShooting = nullptr;
    QLabel* lblTargetType = nullptr;
    QLabel* lblTDT = nullptr;
    QLabel* lblCTT = nullptr;
    Turn_Button* cmdClear = nullptr;
    Turn_Button* cmdUndo = nullptr;                 // the base's cmdErase, captioned "Undo"
    std::array<Practice_Figure*, 4> lblTNum{};      // 1..3, coloured by the dart's result
    std::array<QLabel*, 4> lblMarkNum{};            // 1..3, the round's targets
    std::array<Practice_Figure*, 4> lblNum{};       // 1..3, beside the darts' marks
    std::array<Practice_Figure*, 4> lblTargetDot{}; // 1..3, markers on the board
    QTimer* tmrNumbers = nullptr;
    Practice_Hit_Chart* picChart = nullptr;
    QGroupBox* fraGameType = nullptr;
    std::array<QRadioButton*, 8> optTargetType{}; // 1..7
    QComboBox* cboSpecific = nullptr;
    QLabel* lblDesc = nullptr;

    // Places on the screen (twips).
    static constexpr int Board_Left_Place = 13920;
    static constexpr int Board_Top_Place = 1200;
    static constexpr int Marker_Size = 480;

    // Colours of the figures 1..3 of the targets.
    static QColor Result_Colour(PracticeResult result, bool drawn);

    // The random numbers of the draws (the program's generator; tests may put their own).
    std::function<float()> Random;

  protected:
    void Before_Defaults() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void Form_Activate() override;

  private:
    void buildPanel();
    void buildSettings();
    void buildMarkers();
    // START's steps after the rules have started (also Clear Board's).
    void Show_Started(bool panelOpen);
    // What Next Numbers shows after a draw.
    void Show_New_Round();
    void Show_Counts();
    void Show_Figure(int k);
    void Hide_Dart(int k);
    void Set_Buttons(bool enabled);

    PracticeSession session_;
};

// Registers the Practice screen under its Games menu caption "Practice".
void Register_Practice_Screen();

#pragma once
// The window that closes a game of Cricket: the two players with wins, losses and marks per round,
// the winner's check mark and a statistics tick per player, the chart of marks per round (lines or
// bars, the choice kept for the run) and the per-round table of points and lead. On its first
// activation it plays "Game Over", announces new records and starts the winner's song.
#include "games/cricket/cricket_chart.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>

#include <array>
#include <vector>

class QGroupBox;
class QRadioButton;

class frmGameOverCricket : public platform::ui::Form {
    Q_OBJECT
public:
    // rounds: the game's chart columns (CricketGame::Chart), round 1 first.
    explicit frmGameOverCricket(std::vector<CricketChartColumn> rounds, QWidget* owner = nullptr);

    // Shows the window modally for the end-of-game table (Endgame::Table()) and the game's chart
    // columns, and returns when it has closed (after the picture show, when one is due).
    static void Show_Game_Over_Cricket(std::vector<CricketChartColumn> rounds, QWidget* owner = nullptr);

    static constexpr int kWidth = 17775;
    static constexpr int kHeight = 13005;
    // Smallest font of a per-round cell; a text that does not fit even then is left out of the cell
    // (its value stays in the cell's tool tip).
    static constexpr double kSmallestCellFont = 6;
    static constexpr double kSmallestNameFont = 8;

    // ---- Controls (rows 1 and 2) --------------------------------------------------------------
    QWidget* fraGraph = nullptr; // the grey window face; the chart is painted on it
    QLabel* lblTitleBack = nullptr;
    QLabel* lblTitleText = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    std::array<QLabel*, 3> lblGraphPlayer{};
    std::array<QLabel*, 3> lblPlayerWins{};
    std::array<QLabel*, 3> lblPlayerLoses{};
    std::array<QLabel*, 3> lblPlayerAve{};
    std::array<platform::ui::ClickLabel*, 3> imgGameOverCheck{};
    std::array<QLabel*, 3> lblUpdateStats{};
    std::array<QLabel*, 3> lblPlayerPoints{}; // names under "Points for"
    QLabel* imgCheckMark = nullptr;
    QGroupBox* fraGraphType = nullptr;
    std::array<QRadioButton*, 2> optType{}; // 0 "Line", 1 "Bar"
    std::array<QLabel*, 10> lblGraphNum{};
    QWidget* picDecoyGraph = nullptr;

    // One column of the per-round table: round, player 1 points, player 2 points, lead.
    struct Cells {
        QLabel* round = nullptr;
        QLabel* p1 = nullptr;
        QLabel* p2 = nullptr;
        QLabel* lead = nullptr;
    };
    // Column 1 is fixed; columns 2..N are made by each drawing.
    const std::vector<Cells>& columns() const { return columns_; }
    const cricket_chart::Layout& chart() const { return layout_; }
    int Chart_Rounds_Drawn = 0;

    bool Tick_Shows_On(int row) const;
    void imgGameOverCheck_Click(int row);
    // A chart kind chosen by the user (0 "Line", 1 "Bar").
    void optType_Click(int index);
    void lblClose_Click();
    bool Activation_Running() const { return activating_; }

protected:
    void Form_Activate() override;
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;

private:
    void Load_Rows();
    void Create_Chart();
    void Clear_Columns();
    Cells Make_Cells(int left, int width);
    void Fit_Cell(QLabel* cell, double width);
    void Show_Tick(int row);

    std::vector<CricketChartColumn> rounds_;
    std::vector<Cells> columns_;
    cricket_chart::Layout layout_;
    int winner_ = 1;
    double measureSize_ = 32.25;
    bool activating_ = false;
    bool closing_ = false;
};

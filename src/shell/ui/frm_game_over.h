#pragma once
// The end-of-game screen: every player with wins, losses and the game's average, the winner marked,
// the "Game Over" sound, the record announcement, the winner's victory song, and a stats tick per
// player. The game fills the game-over table, shows this screen modally and afterwards writes the
// statistics of the rows still ticked ("on").
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QLabel>

#include <array>

class frmGameOver : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmGameOver(QWidget* owner = nullptr);

    // Shows the screen modally for the end-of-game table (Endgame::Table()) and returns when it has
    // closed (the picture show, when due, has run too).
    static void Show_Game_Over(QWidget* owner = nullptr);

    static constexpr int kInnerWidth = 13380;

    // Controls, rows indexed from 1 (entry 0 unused).
    QLabel* lblTitle;
    platform::ui::CloseCross* lblClose;
    QLabel* lblHeadPlayer;
    QLabel* lblHeadWins;
    QLabel* lblHeadLoses;
    QLabel* lblAve;
    std::array<QLabel*, 13> lblGraphPlayer{};
    std::array<QLabel*, 13> lblPlayerWins{};
    std::array<QLabel*, 13> lblPlayerLoses{};
    std::array<QLabel*, 13> lblPlayerAve{};
    std::array<platform::ui::ClickLabel*, 13> imgGameOverCheck{};
    std::array<QLabel*, 13> lblUpdateStats{};
    QLabel* imgCheckMark;

    // True when the row's tick shows the ticked picture.
    bool Tick_Shows_On(int row) const;
    // A click on a row's tick (inactive ticks do nothing).
    void imgGameOverCheck_Click(int row);
    // The close glyph and Esc. While the first-activation sequence waits (for the "Game Over"
    // sound), the window disappears at once but is unloaded only when that wait is over.
    void lblClose_Click();
    // True while the first-activation sequence runs.
    bool Activation_Running() const { return activating_; }

  protected:
    void Form_Activate() override;
    void Form_FirstActivate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void Load_Rows();
    void Fit_Name_Cell(int row);
    void Show_Tick(int row);
    void Close_Screen();

    bool activating_ = false;
    bool closePending_ = false;
    bool closing_ = false;
};

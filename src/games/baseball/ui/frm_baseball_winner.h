#pragma once
// The Baseball tie-break window: the players still level after the bull inning each throw one dart
// at the centre, and the user picks the closest. Only the tied players can be picked; OK stays
// disabled until one is, and the window cannot be closed any other way.
#include "platform/ui/form.h"

#include <array>

class QLabel;
class QRadioButton;
class Focus_Sink;

namespace platform::ui {
class ClickLabel;
class Shape;
} // namespace platform::ui

class frmBaseballWinner : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmBaseballWinner(QWidget* owner = nullptr);

    // Shows the window modally for the players 1..4 (names; `selectable` false for a player out of
    // the game or a slot above the player count) until a player is picked; answers the player and
    // leaves it in Baseball_Winner.
    static int Choose_Winner(QWidget* owner, const std::array<QString, 5>& names,
                             const std::array<bool, 5>& selectable);

    void optPlayer_Click(int index);
    void lblOK_Click();

    std::array<QRadioButton*, 5> optPlayer{}; // 1..4
    std::array<QLabel*, 2> lblWinner{};
    platform::ui::Shape* shpOK = nullptr;
    platform::ui::ClickLabel* lblOK = nullptr;
    QLabel* lblOKText = nullptr;
    Focus_Sink* picDecoy = nullptr;

  protected:
    void Form_Activate() override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

  private:
    bool closingByOk_ = false;
};

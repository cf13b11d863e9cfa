#pragma once
// The ladder screen: the wooden board with its 18 slots on the left (add a name with a right click
// on an empty slot, delete one with a right click on a tag, drag a tag onto another slot to move or
// swap it) and the challenge panel on the right (challenger, challenged, outcome, position rule,
// "Update Positions"). Every change is written to Data/TagValues.txt at once.
#include "competitions/ladder.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"

#include <QCursor>

#include <array>

class QComboBox;
class QRadioButton;
class QGroupBox;

// Registers the screen as what the View menu's "Ladder" item opens (modally; nothing while the
// ladder is locked).
void Install_Ladder_Screen();

// The transparent handle over a slot: reports presses, pointer moves while a button is held, and
// the release (the handle keeps the pointer from the press to the release).
class Ladder_Slot_Handle : public QWidget {
    Q_OBJECT
  public:
    Ladder_Slot_Handle(int slot, QWidget* parent);
    const int slot;

  signals:
    void pressed(int slot, Qt::MouseButton button);
    void dragMoved(int slot, QPoint globalPos);
    void released(int slot, QPoint globalPos);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class frmLadder : public platform::ui::Form {
    Q_OBJECT
  public:
    explicit frmLadder(QWidget* owner = nullptr);

    enum class DragOverState { Enter, Leave, Over };

    // ---- The board ----
    void lblTop_MouseDown(int slot, Qt::MouseButton button);
    void lblTop_DragOver(int slot, DragOverState state);
    void lblTop_DragDrop(int slot);
    void imgWood_DragOver();
    void imgWood_DragDrop();
    void lblHelp_Click();
    void lblClose_Click() { Unload(); }

    // ---- The challenge panel ----
    void cboChallenger_Click();
    void cboChallenged_Click();
    void optWon_MouseDown();
    void optLost_MouseDown();
    void picWinner_Click(int index);
    void optSwap_MouseDown(int index);
    void picOutcome_Click(int index);
    void lblUpdate_Click();
    bool updateEnabled() const { return updateEnabled_; }
    bool challengerWonChosen() const { return winnerLit_ == 0; }
    int ruleChosen() const { return outcomeLit_; }

    const Ladder& ladder() const { return ladder_; }
    QString slotName(int slot) const;
    QString slotInfo(int slot) const;

    // Title bar
    QLabel* lblTileBack = nullptr;
    QLabel* lblTitleText = nullptr;
    platform::ui::CloseCross* lblClose = nullptr;
    QLabel* lblCircle = nullptr;
    platform::ui::ClickLabel* lblHelp = nullptr;
    // Board
    QWidget* imgWood = nullptr;
    std::array<QWidget*, Ladder::Board_Slots> shpLadderPos{};
    std::array<QLabel*, Ladder::Board_Slots + 1> lblName{};
    std::array<QLabel*, Ladder::Board_Slots + 1> lblInfo{};
    std::array<Ladder_Slot_Handle*, Ladder::Board_Slots> lblTop{};
    std::array<QLabel*, 3> lblHeader{};
    // Challenge panel
    QLabel* lblChallenger = nullptr;
    QComboBox* cboChallenger = nullptr;
    QLabel* lblChallenged = nullptr;
    QComboBox* cboChallenged = nullptr;
    QLabel* Label1 = nullptr;
    QGroupBox* fraChallenge = nullptr;
    QRadioButton* optWon = nullptr;
    QRadioButton* optLost = nullptr;
    std::array<platform::ui::ClickLabel*, 2> picWinner{};
    QLabel* lblPlayerOutcome = nullptr;
    QGroupBox* fraSwap = nullptr;
    std::array<QRadioButton*, 3> optSwap{};
    std::array<platform::ui::ClickLabel*, 3> picOutcome{};
    platform::ui::ShapeButton Update; // shpButton, lblUpdate
    QWidget* picDecoy = nullptr;

    // Fields of the board
    int TagPos = 0;
    int CurrentLabel = 0;
    int CutPos = 0;
    QString DragDataName;
    QString DragDataInfo;
    QString Drag_State = QStringLiteral("Text1");
    // The icon the dragged tag shows: "imgDrag", "imgSwap", "imgDrop" or "imgDont".
    QString dragIcon() const { return dragIcon_; }
    int Challenger = 0;
    int Challenged = 0;

  protected:
    void Form_Activate() override;
    bool Form_KeyDown(QKeyEvent& key) override;
    void Form_Unload(bool& cancel) override;
    void paintEvent(QPaintEvent*) override;

  private:
    void Refresh_Board();
    void Refresh_Lists();
    void setDragIcon(const QString& icon);
    void setUpdateEnabled(bool on);
    void lightWinner(int index);
    void lightOutcome(int index);
    void focusDecoy();
    int slotAt(QPoint globalPos) const;
    void onHandleMoved(int from, QPoint globalPos);
    void onHandleReleased(int from, QPoint globalPos);

    Ladder ladder_;
    bool updateEnabled_ = false;
    int winnerLit_ = 0;
    int outcomeLit_ = 0;
    QString dragIcon_ = QStringLiteral("imgDrag");
    int hoverSlot_ = -1;  // slot under the pointer during a drag (-1 the plaque)
    bool dragging_ = false;
};

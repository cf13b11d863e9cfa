#pragma once
// The seven-segment cells of the Baseball scoreboard. Each cell is two widgets in one rectangle:
// behind, the unlit cell (black, with a dark grey "8" as the unlit segments); in front, the lit
// digit (transparent, its caption drawn in yellow segments), shown only once the cell holds runs.
// The segments are drawn here, so the scoreboard needs no display font.
#include <QLabel>
#include <QPointer>

#include <functional>

namespace baseball_look {

// Draws the digits of text as seven-segment figures into rect (several digits share the width).
void Draw_Segments(QPainter& p, const QRectF& rect, const QString& text, const QColor& colour);

} // namespace baseball_look

// The unlit cell behind a digit (lblNumP1 .. lblNumP4). Reports button presses (1 left, 2 right).
class Baseball_Cell : public QLabel {
    Q_OBJECT
  public:
    explicit Baseball_Cell(QWidget* parent);
    std::function<void(int button)> onPress;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
};

// The lit digit in front of a cell (lblScoreP1 .. lblScoreP4): its caption in yellow segments on a
// transparent back. Reports button presses.
class Baseball_Digit : public QLabel {
    Q_OBJECT
  public:
    // cell: the unlit cell beneath, in the same rectangle (or none).
    explicit Baseball_Digit(QWidget* parent, const Baseball_Cell* cell = nullptr);
    std::function<void(int button)> onPress;

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;

  private:
    QPointer<const Baseball_Cell> cell_;
};

// A picture drawn whole inside the label, its proportions kept (the scoreboard's centre picture).
class Baseball_Picture : public QLabel {
    Q_OBJECT
  public:
    explicit Baseball_Picture(QWidget* parent) : QLabel(parent) {}

  protected:
    void paintEvent(QPaintEvent*) override;
};

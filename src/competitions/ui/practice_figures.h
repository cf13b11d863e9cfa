#pragma once
// The figures of the Practice screen: the negative circled digits one to three (a filled disc with
// the digit cut out of it) that number the targets, the darts and the markers on the board. A
// marker lies over the board picture and hands every mouse action on to the screen, which treats
// it as a press, move or release on the board.
#include "shell/ui/board_controls.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <functional>

// The picture of figure 1..3 in a colour, size pixels square; the digit is transparent.
QPixmap Practice_Figure_Picture(int figure, const QColor& colour, int size);

class Practice_Figure : public QWidget, public Twips_Place {
  public:
    // figure 1..3; size in twips (the figure is square).
    Practice_Figure(int figure, int sizeTwips, QWidget* parent);
    void Move(int left, int top);
    int figure() const { return figure_; }
    QColor colour() const { return colour_; }
    void setColour(const QColor& colour);

    // Mouse actions in twips inside the figure, buttons 1 (left), 2 (right), 4 (middle). While none
    // is set the figure lets the pointer through to what lies below it.
    std::function<void(int button, int shift, float X, float Y)> onMouseDown;
    std::function<void(int button, int shift, float X, float Y)> onMouseMove;
    std::function<void(int button, int shift, float X, float Y)> onMouseUp;
    void takeMouse();

  protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    int figure_;
    QColor colour_ = Qt::white;
};

#pragma once
// A control of a game screen that reports the pointer over it to the screen: presses, moves and
// releases, each with the button number as on the board (1 left, 2 right, 4 middle, 0 none) and
// the pointer's whole pixel inside the control in twips. The pointer's events stop at the control.
#include <QWidget>

#include <functional>

class QMouseEvent;

class Pointer_Widget : public QWidget {
  public:
    using QWidget::QWidget;

    std::function<void(int button, float x, float y)> onMouseDown;
    std::function<void(int button, float x, float y)> onMouseMove;
    std::function<void(int button, float x, float y)> onMouseUp;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

#pragma once
// The drawing order of a game screen's controls, and frames drawn over them.
#include <QWidget>

#include <initializer_list>

namespace screen_layers {

// Brings each control to the front in turn: the last one named ends on top.
inline void Raise_In_Order(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        control->raise();
}

// Makes a frame drawn over a control (the box around the cell to be played now) consist of its
// border alone, `borderPixels` wide in pixels of the layout: what lies inside the border is no part
// of the frame, so the control beneath shows there and takes the presses there. On an X desktop a
// game screen's controls are windows of their own, and the window system hands a press to the
// topmost window under the pointer whatever Qt's pass-through attribute says; only the frame's shape
// lets the press through to the cell.
void Border_Only(QWidget* frame, int borderPixels);

} // namespace screen_layers

#pragma once
// The drawing order of a game screen's controls.
#include <QWidget>

#include <initializer_list>

namespace screen_layers {

// Brings each control to the front in turn: the last one named ends on top.
inline void Raise_In_Order(std::initializer_list<QWidget*> controls) {
    for (QWidget* control : controls)
        control->raise();
}

} // namespace screen_layers

#pragma once
// The program's windows are laid out for a 1920 x 1080 display. On any other display the whole
// layout is drawn at one factor, the smaller of the display's width / 1920 and height / 1080, so
// that the start screen fills the display with its proportions kept: every window, control, font,
// picture and board point follows it (platform::displayScale(), platform/ui/twips.h).
#include <QSize>

class QScreen;

namespace platform::ui {

inline constexpr int kLayoutWidth = 1920;
inline constexpr int kLayoutHeight = 1080;
// The main windows (the start screen and every game screen), in twips: they take one place, the
// start screen's, centred on the display.
inline constexpr int kMainWidth = 28770;
inline constexpr int kMainHeight = 16170;

// The factor for an area of the display in pixels; 1 for an empty area.
double displayFactorFor(const QSize& area);
// Sets the display factor for the free area of a screen (without the desktop's panels), the
// primary screen when none is given. The program calls it once, before it builds a window. On
// Wayland the compositor is asked for the room of a maximized window (a moment's wait at most).
void fitToDisplay(const QScreen* screen = nullptr);

} // namespace platform::ui

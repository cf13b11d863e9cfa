#pragma once
// The dartboard input on a game screen: the hover box that names the segment under the pointer,
// the throw that places a dart's pictures and hands the dart to the screen, the parking of the
// hover box, the players' dart pictures and the marker beside a board number. The geometry itself
// is board/dartboard.h.
#include <QString>

class GameScreen;
class QWidget;

namespace Dartboard {

// Every pointer move over the board or a lying dart: X, Y in board twips; prefix "S" (empty on
// Practice).
void Mouse_Move(GameScreen& screen, float X, float Y, const QString& prefix);
// A press of a person's pointer on the board or a lying dart, at board point X, Y: lblMark takes the
// mark of that point itself (the pointer may arrive in one jump, a tap, with no move over the board
// before it), and the hover box shows it. The computer's darts bring their own mark instead.
void Mark_Press(GameScreen& screen, float X, float Y, const QString& prefix);
// A click on the board: places dart Dart_Number at (Click_X, Click_Y) with the mark of lblMark.
void Click_Dartboard(GameScreen& screen);
// Keeps the board's place in Board_Left, Board_Top and parks the hover box out of sight.
void Reset_Mark(GameScreen& screen);
// Loads every player's dart pictures into the store and shows the current thrower's; with reset,
// the three thrown darts are hidden and take the current thrower's pictures.
void Set_Player_Darts(GameScreen& screen, bool reset);
// Moves a marker (Shanghai's lblShooting) beside a board number (1 to 20; other numbers are ignored).
void Show_Shooting(QWidget& marker, int number);
// The thrown-dart pictures 1..3 come to the front, each dart's barrel, flight and shaft in that
// order; the caller raises the hover box and any panel after them.
void Raise_Thrown_Darts(GameScreen& screen);

// Something lying over the board (a target marker, a dot, an arrow) hands the pointer to the board
// beneath it: left, top is its place on the screen and X, Y the pointer inside it (twips).
// A press is a press on the board beneath: a person's press (button 1) names the segment under
// the pointer as Mark_Press does, and the click point (G_Board.Click_X, G_Board.Click_Y) is noted as a press
// on the board picture would. The button flags are left to the caller.
void Overlay_Press(GameScreen& screen, int button, double left, double top, double X, double Y);
// A move: the hover box follows the pointer over the board.
void Overlay_Move(GameScreen& screen, int button, float left, float top, float X, float Y);
// A release goes to GameScreen::Board_Marker_Release.

} // namespace Dartboard

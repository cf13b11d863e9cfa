/*
 * Turns pointer positions over the board into a named segment, a hover box and a placed dart. A
 * move or a press goes through Name_Segment, which leaves the mark in lblMark; Click_Dartboard
 * later reads that text and G_Board.Click_X and Click_Y, so both have to be set before it runs. It
 * then places the pictures of dart Dart_Number, hands dart and mark to the screen and counts up.
 * The Overlay functions convert a point inside something lying on the board and join the same
 * path.
 */
#include "shell/ui/dartboard_input.h"

#include "board/dartboard.h"
#include "board/players_darts.h"
#include "shell/ui/popups.h"
#include "shell/ui/game_screen.h"
#include "platform/ui/twips.h"
#include "store/players.h"
#include "store/sound_requests.h"
#include "store/state_board.h"
#include "store/state_game.h"
#include "store/state_sounds.h"

#include <QApplication>
#include <QFontMetrics>
#include <QRegion>

#include <cmath>

namespace Dartboard {

namespace {

// Width in twips that lblMark takes for its text (it sizes itself to it).
int Label_Width(const QLabel& label) {
    // Advance, frame and margin are pixels, with frame and margin counted for both sides; only the
    // sum is converted to twips.
    const QFontMetrics fm(label.font());
    const int frame = 2 * label.frameWidth();
    return platform::ui::twips(fm.horizontalAdvance(label.text()) + frame + 2 * label.margin());
}

// Each raise puts a picture above its siblings, so within a dart the shaft ends on top and the
// barrel lowest. Calling this for several darts leaves the last one uppermost.
void Bring_Forward(GameScreen& s, int k) {
    s.imgBarrel[std::size_t(k)]->raise();
    s.imgFlight[std::size_t(k)]->raise();
    s.imgShaft[std::size_t(k)]->raise();
}

// The segment under a board point (pointer geometry) becomes the text of lblMark, one blank on each
// side, and is painted into the hover box when it differs from what the box shows. Returns the ring.
QString Name_Segment(GameScreen& screen, float X, float Y, const QString& prefix) {
    Mark_Box& box = *screen.picMark;
    std::uint32_t back = box.BackColor(), fore = box.ForeColor();
    int number = 0;
    const QString ring = Get_Segment(X, Y, Pointer_Geometry, number);
    Hover_Colors(ring, back, fore);
    // The blanks also tell this text apart from a bare "Miss", which Mouse_Move looks for;
    // Click_Dartboard trims them off again.
    const QString text = QLatin1Char(' ') + Mark_Text(ring, number, prefix) + QLatin1Char(' ');
    screen.lblMark->setText(text);
    // On a miss the box keeps its old text and colours, although lblMark already holds the new
    // mark.
    if (Hover_Changed(screen.Name(), text, back) && ring != QLatin1String("Miss")) {
        // Colours and width come before Cls and Print, because Cls fills with the back colour and
        // Print draws in the text colour.
        if (box.BackColor() != back) box.setBackColor(back);
        if (box.ForeColor() != fore) box.setForeColor(fore);
        box.setWidthTwips(Label_Width(*screen.lblMark));
        box.Cls();
        box.Print(text);
    }
    return ring;
}

} // namespace

void Mouse_Move(GameScreen& screen, float X, float Y, const QString& prefix) {
    try {
        if (!G_Game.Game_In_Progress || screen.fraSettings->isVisible()) return;
        Mark_Box& box = *screen.picMark;
        // The box never comes up under a popup that blocks the screen.
        if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal != screen.window()) {
            box.hide();
            return;
        }
        // While a button is held the box stays hidden. The screen is repainted only on the move
        // that hides it, not on each move of a drag.
        if (screen.Pointer_Buttons_Down()) {
            if (box.isVisible()) {
                box.hide();
                screen.repaint();
            }
            return;
        }
        // lblMark still holds the previous mark here: after a computer's miss ("Miss" without
        // blanks) the first move keeps the box hidden.
        const bool previousMiss = screen.lblMark->text() == QLatin1String("Miss");
        // This overwrites lblMark with a text that starts with a blank, so previousMiss holds the
        // box back for one move only.
        const QString ring = Name_Segment(screen, X, Y, prefix);
        box.setVisible(ring != QLatin1String("Miss") && !previousMiss);

        G_Board.Board_Left = screen.imgDartBoard->Left();
        G_Board.Board_Top = screen.imgDartBoard->Top();
        const QRect before = box.geometry();
        // The box stands 500 twips right of and 400 below the pointer: with Board_Left 1200 and X
        // 300.4 its left is 2000.
        box.Move(int(std::lround(G_Board.Board_Left + X + 500)),
                 int(std::lround(G_Board.Board_Top + Y + 400)));
        // The box follows the pointer without lag: what it left and where it is now are painted
        // at once (the screen first, then the box).
        screen.repaint(QRegion(before) + QRegion(box.geometry()));
        box.repaint();
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Mouse_Move"), QStringLiteral("Dartboard"), e);
    } catch (...) {
        Menus::Error_Trap(QStringLiteral("Mouse_Move"), QStringLiteral("Dartboard"));
    }
}

// Changes the mark and what the box has painted; showing and moving the box is left to Mouse_Move.
void Mark_Press(GameScreen& screen, float X, float Y, const QString& prefix) {
    try {
        G_Board.Board_Left = screen.imgDartBoard->Left();
        G_Board.Board_Top = screen.imgDartBoard->Top();
        Name_Segment(screen, X, Y, prefix);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Mark_Press"), QStringLiteral("Dartboard"), e);
    }
}

void Click_Dartboard(GameScreen& screen) {
    try {
        if (G_Game.Dart_Number > 3) return;
        if (screen.fraSettings->isVisible() || !G_Game.Game_In_Progress) return;
        // A click during a playing sound is dropped, not kept for later.
        if (G_Sounds.Sound_Playing) return;
        QString mark = screen.lblMark->text().trimmed();
        const int n = G_Game.Dart_Number;
        if (n < 1) return; // no dart of the turn has a number below 1
        const std::size_t i = std::size_t(n);
        screen.Dot[i]->Move(G_Board.Click_X, G_Board.Click_Y);
        // Click_X lies 75 twips left of the pointer, so the barrel's corner returns to the pointer
        // itself. For Click_X 3000 the Dot is at 3000, the barrel at 3075, the shaft at 3745 and
        // the flight at 4085.
        screen.imgBarrel[i]->Move(G_Board.Click_X + 75, G_Board.Click_Y + 75);
        screen.imgShaft[i]->Move(screen.imgBarrel[i]->Left() + 670, screen.imgBarrel[i]->Top() + 670);
        screen.imgFlight[i]->Move(screen.imgBarrel[i]->Left() + 1010, screen.imgBarrel[i]->Top() + 1010);
        screen.imgBarrel[i]->show();
        screen.imgShaft[i]->show();
        screen.imgFlight[i]->show();

        // Slot 0 stays unused because darts count from 1. The new dart's Dot has already moved, so
        // its new point takes part in the stacking order.
        std::array<Dot_Point, 4> dots{};
        for (std::size_t k = 1; k <= 3; ++k)
            dots[k] = {screen.Dot[k]->Left(), screen.Dot[k]->Top()};
        for (int k : Stack_Order(n, dots))
            Bring_Forward(screen, k);
        // The hover box stays above the darts.
        screen.picMark->raise();

        // Dart_Landed gets local copies and runs while Dart_Number still names this dart. The
        // count then goes up from whatever value Dart_Landed leaves there, not from n.
        int dart = n;
        screen.Dart_Landed(dart, mark);
        ++G_Game.Dart_Number;
        if (!G_Sounds.Mute_Sounds)
            File_IO::Play_Sound(QStringLiteral("Other"), QStringLiteral("Dart"), false);
    } catch (const std::exception& e) {
        Menus::Error_Trap(QStringLiteral("Click_Dartboard"), QStringLiteral("Dartboard"), e);
    } catch (...) {
        Menus::Error_Trap(QStringLiteral("Click_Dartboard"), QStringLiteral("Dartboard"));
    }
}

// Only the box's top changes, to 1000 twips above the screen's upper edge; its left and its
// visibility stay, and a later Mouse_Move brings it back.
void Reset_Mark(GameScreen& screen) {
    G_Board.Board_Left = screen.imgDartBoard->Left();
    G_Board.Board_Top = screen.imgDartBoard->Top();
    screen.picMark->Move(screen.picMark->Left(), -1000);
}

// At most 12 players are visited, even if Number_Of_Players is larger, and a player without a
// label passes an empty name.
void Set_Player_Darts(GameScreen& screen, bool reset) {
    for (int i = 1; i <= G_Game.Number_Of_Players && i <= 12; ++i) {
        const QLabel* name = screen.lblPlayer[std::size_t(i)];
        File_IO::Get_Dart_Style(i, name ? name->text() : QString());
    }
    // Follows the loop, since the pictures shown here are those it has put into the store.
    if (reset) screen.Load_Thrown_Darts(G_Game.Current_Player);
    screen.Set_Dart_Image(G_Game.Current_Player);
}

void Show_Shooting(QWidget& marker, int number) {
    float left = 0, top = 0;
    // For a number without a position the marker stays where it is.
    if (!Number_Position(number, left, top)) return;
    marker.move(platform::ui::px(left), platform::ui::px(top));
}

// Dart 3 ends on top here, whatever order Stack_Order gave at the click.
void Raise_Thrown_Darts(GameScreen& screen) {
    for (int k = 1; k <= 3; ++k)
        Bring_Forward(screen, k);
}

// The segment needs a point relative to the board, the click point one relative to the screen.
// With left 1000, X 40 and the board at 600, the segment is looked up at 440 and Click_X becomes
// 965. The click point is noted for any button.
void Overlay_Press(GameScreen& screen, int button, double left, double top, double X, double Y) {
    if (button == 1 && screen.info().Has_Board)
        Mark_Press(screen, float(left + X - screen.imgDartBoard->Left()),
                   float(top + Y - screen.imgDartBoard->Top()), screen.info().Prefix);
    G_Board.Click_X = int(std::lrint(left + X - 75.0));
    G_Board.Click_Y = int(std::lrint(top + Y - 75.0));
}

// Relies on the board's place kept by Mouse_Move, Mark_Press or Reset_Mark, while Overlay_Press
// asks the picture directly.
void Overlay_Move(GameScreen& screen, int button, float left, float top, float X, float Y) {
    screen.imgDartBoard_MouseMove(button, 0, left + X - float(G_Board.Board_Left),
                                  top + Y - float(G_Board.Board_Top));
}

} // namespace Dartboard

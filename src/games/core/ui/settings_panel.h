#pragma once
// Controls every game puts on its settings panel (fraSettings) beside the player boxes.
#include <QFont>
#include <QString>
#include <Qt>

#include <functional>
#include <vector>

class GameScreen;
class QLabel;
class QWidget;
namespace store {
struct Game_Option;
}

namespace settings_panel {

// The number label "lblNum(i)" showing i beside player box i, on panel at (left, top) twips,
// width x 600, in font and alignment.
QLabel* Number_Label(QWidget* panel, int i, const QFont& font, Qt::Alignment alignment, int left, int top,
                     int width);
// The screen's keyboard button (lblKB) moves onto the settings panel at (left, top) twips and shows; the
// theme gives it the panel's text colour. name, when given, becomes its object name.
void Place_Keyboard(GameScreen& screen, const QString& name, int left, int top, int width = 800,
                    int height = 700);

// A declared option's control on the screen's settings panel at its place there (game_place),
// named as on its game's panel, after its label where it has one: a list of its entries (fixed), a
// check box, or an option array "name(0)".. or of elements with names of their own (the first
// element ticked). A click hands the focus back to picDecoy; a change runs `changed`. Returns the
// control (an option array: its first element).
QWidget* Option_Control(GameScreen& screen, const store::Game_Option& option, std::function<void()> changed);
// The value the option's control on the panel shows: a list's entry as its number, a check box 1
// when ticked, an option array's ticked element's value.
int Panel_Value(const GameScreen& screen, const store::Game_Option& option);
// Shows the value on the option's control: a list shows its entry for it (else its first entry), a
// check box is ticked for a non-zero value, an option array ticks its element.
void Show_Panel_Value(GameScreen& screen, const store::Game_Option& option, int value);

// A text option's value on the panel: a number's text box's text as it stands, an initial one's
// ticked element's letter, any other's Panel_Value as its text; and shows one.
QString Panel_Text(const GameScreen& screen, const store::Game_Option& option);
void Show_Panel_Text(GameScreen& screen, const store::Game_Option& option, const QString& text);

// The values on the panel into an object of the game's settings type T (a text as its entry shows
// it), and the values of such an object onto the panel in the options' order.
template <class T> T Panel_Values(const GameScreen& screen, const std::vector<store::Game_Option>& options);
template <class T>
void Show_Panel_Values(GameScreen& screen, const std::vector<store::Game_Option>& options, const T& values);

} // namespace settings_panel

#include "store/game_options.h"

template <class T>
T settings_panel::Panel_Values(const GameScreen& screen, const std::vector<store::Game_Option>& options) {
    T values{};
    for (const store::Game_Option& o : options) {
        if (o.text_field)
            o.text_field(&values) = Panel_Text(screen, o);
        else if (o.field)
            o.field(&values) = Panel_Value(screen, o);
    }
    return values;
}

template <class T>
void settings_panel::Show_Panel_Values(GameScreen& screen, const std::vector<store::Game_Option>& options,
                                       const T& values) {
    for (const store::Game_Option& o : options) {
        if (o.text_field)
            Show_Panel_Text(screen, o, o.text_field(const_cast<T*>(&values)));
        else if (o.field)
            Show_Panel_Value(screen, o, o.field(const_cast<T*>(&values)));
    }
}

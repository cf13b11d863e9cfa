#pragma once
// Controls every game puts on its settings panel (fraSettings) beside the player boxes.
#include <QFont>
#include <QObject>
#include <QString>
#include <Qt>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class GameScreen;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
namespace store {
struct Game_Option;
}

namespace settings_panel {

// The number label "lblNum(i)" showing i beside player box i, on panel at (left, top) twips,
// width x 600, in font and alignment.
QLabel* Number_Label(QWidget* panel, int i, const QFont& font, Qt::Alignment alignment, int left, int top,
                     int width);
// The base's "Players" heading (lblPanelTitle) gives way to the panel's own headings: hidden; or
// it becomes "Players Name" (lblPlayersName), answered.
void Hide_Heading(GameScreen& screen);
QLabel* Retitle_Heading(GameScreen& screen);
// A heading label on panel at (left, top) twips, width x height, named name, in font; alignment
// when given (else the label's own).
QLabel* Heading(QWidget* panel, const QString& text, const QString& name, const QFont& font, int left,
                int top, int width, int height, Qt::Alignment alignment = {});

// A twelve-box panel's two column headings, "Players 1 - 6" and "Players 7 - 12" ("name(0)" and
// "name(1)", bold 24, 250 twips down, width x 600), the first at left; the base's heading is hidden.
std::array<QLabel*, 2> Column_Headings(GameScreen& screen, const QString& name, int left, int column_step,
                                       int width);

// Where the player boxes stand: box i in column (i - 1) / rows and row (i - 1) % rows, beside its
// number label (Number_Label); the first box's number at (number_left, top), the box itself
// box_drop twips lower at box_left; each column column_step and each row row_step further on.
struct Player_Grid {
    int count = 0;
    int rows = 6;
    int number_left = 0, number_width = 0;
    int box_left = 0, box_width = 0, box_height = 600;
    int top = 0, box_drop = 0;
    int row_step = 0, column_step = 0;
    QFont number_font{};
    Qt::Alignment number_alignment = Qt::AlignCenter;
    std::optional<QFont> box_font{}; // none: the box keeps the panel's font
};
// Lays out the screen's player boxes 1 to grid.count with their number labels; answers the labels
// (index 0 unused).
std::array<QLabel*, 13> Player_Boxes(GameScreen& screen, const Player_Grid& grid);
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
// Every declared option's control in the options' order (the panel's tab order), as Option_Control
// makes it, each change running `changed`.
void Option_Controls(GameScreen& screen, const std::vector<store::Game_Option>& options,
                     const std::function<void()>& changed = [] {});
// The control of the declared option `name` (Option_Named), made by Option_Control, as the W it is.
template <class W>
W* Declared(GameScreen& screen, const std::vector<store::Game_Option>& options, const char* name,
            std::function<void()> changed = [] {});
// A declared option array's control with its elements into `elements` at their indices; answers the
// titled frame they stand in.
QGroupBox* Option_Array(GameScreen& screen, const std::vector<store::Game_Option>& options, const char* name,
                        std::span<QRadioButton*> elements, std::function<void()> changed = [] {});
// An option's control already on the panel (Shown: as the W it is): the option array's element
// `index`, else the control.
QWidget* Option_Widget(const GameScreen& screen, const store::Game_Option& option, int index = -1);
template <class W>
W* Shown(const GameScreen& screen, const std::vector<store::Game_Option>& options, const char* name,
         int index = -1);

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

template <class W>
W* settings_panel::Declared(GameScreen& screen, const std::vector<store::Game_Option>& options,
                            const char* name, std::function<void()> changed) {
    return static_cast<W*>(Option_Control(screen, store::Option_Named(options, name), std::move(changed)));
}

template <class W>
W* settings_panel::Shown(const GameScreen& screen, const std::vector<store::Game_Option>& options,
                         const char* name, int index) {
    return qobject_cast<W*>(Option_Widget(screen, store::Option_Named(options, name), index));
}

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

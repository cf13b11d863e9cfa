#pragma once
// A game's options, each declared once: its key in Data/Settings.txt, the control that shows it (on
// the game's settings panel and on the settings screen's Defaults panel, by the same name), the
// control's captions, the values it can take and its default. The game's key rows, its Defaults
// panel (shell/ui/defaults_panel.h), its screen's saved defaults (shell/ui/screen_defaults.h) and
// the settings screen while the file is read all follow from the declaration.
#include "store/settings_keys.h"
#include "store/state_defaults.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace store {

// Where an option's controls go on their parent, in twips: the first element (or the check box or
// list) at (left, top), width wide; each further element of an option array step_left and step_top
// on from the one before. An option array with a holder size lies in a holder of its own of that
// size at (left, top), its first element at (inner_left, inner_top) within it. Points: the controls' font
// size on a game's own panel (bold as said), in pixels unless in_points. Height: each control's
// height on a game's own panel (0: 600); sheet_font: the font there is the panel's style sheet's.
// An option array's last element may be narrower (last_width) and shown without its caption
// (last_bare), where a control beside it says what it stands for.
struct Option_Place {
    int left = 0;
    int top = 0;
    int width = 0;
    int step_left = 0;
    int step_top = 0;
    int holder_width = 0;
    int holder_height = 0;
    double points = 0;
    bool bold = false;
    bool in_points = false;
    int inner_left = 0;
    int inner_top = 0;
    int height = 0;
    bool sheet_font = false;
    int last_width = 0;
    bool last_bare = false;
};

// A titled frame on a panel that holds options' controls: its name, its title and its place (left,
// top, width, height; on a game's own panel its title's font: points, bold).
struct Option_Frame {
    const char* name = nullptr;
    const char* title = "";
    Option_Place place;
};

struct Game_Option {
    enum class Control {
        Options, // an option array: one element per value, in order
        Check,   // a check box: 0 clear, 1 ticked (2 grey where the file holds it)
        List,    // a fixed list: one entry per value, in order
        Number,  // a text box holding the number, or a list of numbers (captions: its entries)
        Text,    // a text box or a list holding the text as it stands in the file (text_place)
        Own,     // a key its game reads, writes and shows itself (own_key), kept in the file's order
    };
    // How a value read from the file that the control cannot take is handled.
    enum class Out_Of_Range {
        Refused, // shown as it is read: the settings screen refuses it (errors 340 and 380)
        Default, // becomes the default once the whole section was read, then the section is shown
    };

    Game_Option(const char* key, Control control, const char* name, QStringList captions)
        : key(key), control(control), name(name), captions(std::move(captions)) {}

    const char* key = ""; // "Golf Holes"
    Control control = Control::Check;
    const char* name = ""; // the control's name: "optHoles", elements "optHoles(1)".."optHoles(3)"
    QStringList captions;  // each element's or entry's caption in order; a check box's caption
    int first_index = 0;   // Options: the index of the first element
    int first_value = 0;   // the value the first element or entry stands for
    // Number: the largest value (Options and List: one per caption); Text: the longest text its box
    // takes (0: any).
    int last_value = 0;
    // The default: the value the shipped settings hold (and, where out-of-range values become the
    // default, what they become); default_text for a text.
    int default_value = 0;
    QString default_text;
    Out_Of_Range out_of_range = Out_Of_Range::Refused; // Default: a check box's non-zero value is 1
    bool lenient = false; // the file's value read with Lenient_Number (else Whole_Number)
    std::function<int&(Game_Defaults&)> place;
    // Text, and an option array whose value is its chosen element's caption (a text that names no
    // element chooses the last one).
    std::function<QString&(Game_Defaults&)> text_place;
    const char* game_name = nullptr; // the control's name on the game's own panel where it differs
    bool editable = false;           // a list on the Defaults panel that also takes typed text (never stored)
    // Own, or an option of another control whose key row its game writes itself (it reads the file's
    // value into its place and shows it on the settings screen).
    Setting_Key own_key;
    const char* enables = nullptr; // a check box: the name of the control it enables while ticked
    // An option array whose value is a number kept as the file's text stands (text_place): the
    // number the text starts with, rounded half to even on the settings screen; a text without a
    // number, or 0, becomes the default's text as it is read.
    bool number_text = false;
    // An option array whose elements have names of their own (in order) in place of "name(index)".
    QStringList element_names;
    // A text option array whose value is the first letter of its chosen element's caption ("S" for
    // "Single"); a text that is no element's letter chooses the default's element.
    bool initial = false;

    // A saved game: the key the value is written under (none: the save does not hold it), its place
    // among the saved options (written in that order) and how it is written and read back.
    enum class Saved {
        Number,   // the value; a check box reads 0..2 back (2 grey: not ticked)
        Entry,    // the value as its list's entry, read back only as one of the entries
        Is_First, // "True" for the first value, "False" for any other
        Flag,     // a check box as 1 or 0; any other whole number reads back as not ticked
        Letter,   // the first letter of its element's caption; another text reads back as the first
                  // (an initial text option: as the default's element)
        Whole,    // the value, read back as any whole number (the game's rules judge it)
        Leading,  // the value, read back as the number its text starts with, rounded half to even
        Numeric,  // the value, read back only from a number's text, rounded half to even
        Typed,    // a text box's text as it was typed, read back as it stands (Bind_Typed)
    };
    const char* save_key = nullptr;
    int save_order = 0;
    Saved saved = Saved::Number;
    // Where its controls go on the game's own settings panel and on the Defaults panel, and its
    // label (named label_name, showing label_text) on each panel where the label's place has a width
    // (on the game's panel bold, in its place's points, else 20).
    Option_Place game_place;
    Option_Place defaults_place;
    const char* label_name = nullptr;
    const char* label_text = "";
    Option_Place game_label_place;
    Option_Place defaults_label_place;
    // On the game's own panel: the frame its controls sit in (no name: the panel itself; options
    // naming the same frame share it) and the style sheet each of its controls takes there.
    Option_Frame game_frame;
    const char* game_style = nullptr;
    // The frame its controls sit in on the Defaults panel, alike.
    Option_Frame defaults_frame;
    // The value's field in an object of the game's settings type (Bind): a number's, or a text's.
    std::function<int&(void*)> field;
    std::function<QString&(void*)> text_field;

    // The values the control can take: first_value .. Last_Value() (a check box: 0 and 1).
    int Last_Value() const;
    bool In_Range(int value) const { return value >= first_value && value <= Last_Value(); }
    // The element's index (Options) or the entry's position (List) that shows the value.
    int Index_Of(int value) const;
    // The value a read value becomes where out-of-range values become the default.
    int Set_Right(int value) const;
    int Value_At(int index) const;
    // An option array's element that a text chooses (an initial text option: by its letter).
    int Index_Of_Text(const QString& text) const;
    // An initial text option's value for the element.
    QString Text_At(int index) const;
    // The name of an option array's element and the index it is selected by ("name", index; an
    // element with a name of its own: that name and -1).
    QString Element_Name(int index) const;
    int Element_Index(int index) const;
    QString Caption_At(int index) const;
    // The name on the game's own panel.
    QString Game_Name() const;
    // The default as the file writes it after "key: " (empty for a key its game reads itself).
    QString Default_Text() const;
};

using Game_Options = std::vector<Game_Option>;

// Binds the option to a field of the game's settings type T: the value in force (the defaults, in
// G_Defaults) and the field of any object of T.
template <class T> void Bind(Game_Option& option, const Game_Descriptor& game, int T::*member) {
    option.place = Field_Of(game, member);
    option.field = [member](void* values) -> int& { return static_cast<T*>(values)->*member; };
}
template <class T> void Bind(Game_Option& option, const Game_Descriptor& game, QString T::*member) {
    option.text_place = Field_Of(game, member);
    option.text_field = [member](void* values) -> QString& { return static_cast<T*>(values)->*member; };
}
// Binds the text its box holds, as typed, to a text field of T (a game's and its save's), where the
// value in force is the number bound by Bind.
template <class T> void Bind_Typed(Game_Option& option, QString T::*member) {
    option.text_field = [member](void* values) -> QString& { return static_cast<T*>(values)->*member; };
}
// One row of a game's option table: the option under its key, with its control, its name and
// captions, bound to the field of the game's settings type T, written under save_key at save_order
// (no key: a save does not hold it), and where its controls go on the game's own panel and on the
// Defaults panel.
template <class T, class M>
Game_Option Option_Row(const Game_Descriptor& game, const char* key, Game_Option::Control control,
                       const char* name, QStringList captions, M T::*field, const char* save_key,
                       int save_order, Option_Place game_place, Option_Place defaults_place) {
    Game_Option o{key, control, name, std::move(captions)};
    Bind(o, game, field);
    o.save_key = save_key;
    o.save_order = save_order;
    o.game_place = game_place;
    o.defaults_place = defaults_place;
    return o;
}
// The option's value in an object of its game's settings type, as a number (a text's leading whole
// number).
int Value_In(const Game_Option& option, const void* values);
// The saved options in their order.
Game_Options Saved_Options(const Game_Options& options);

// The option shown by the control `name` (its name on the Defaults panel); it must be declared.
const Game_Option& Option_Named(const Game_Options& options, const char* name);

// The option's key row: reads the file's value into its place (shown on the settings screen as it is
// read when out-of-range values are refused) and writes it back.
Setting_Key Option_Key(const Game_Option& option);
// The section of a game whose keys are its options, in the file's order. Options whose
// out-of-range values become the default are set right and shown once the section was read, after
// `after_load` (if any) ran.
Settings_Section Options_Section(const QString& header, const Game_Options& options,
                                 std::function<void(Game_Defaults&)> after_load = {});
// The options the section of this header ("[Golf]") was last made from by Options_Section; nullptr
// where none was. The check over every game's option rows reads a game's options through it.
const Game_Options* Section_Options(const QString& header);
// Shows the options' values on the settings screen (the values read first, then shown in order).
void Show_Options(const Game_Options& options, Game_Defaults& g);

} // namespace store

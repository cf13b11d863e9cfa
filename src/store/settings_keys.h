#pragma once
// The keys of Data/Settings.txt, one table: each entry's section of the installed list (its
// descriptor's settings, or a section without keys) in list order, then the program's own sections
// (Computer, Colors, Images, Ladder, Online). The reader and the writer of the file
// (store/settings_file.h) go through it; a key says how its value is read (and shown on the
// settings screen while it is read) and how it is written.
#include "store/state_defaults.h"

#include <QString>

#include <functional>
#include <vector>

namespace store {

struct Game_Descriptor;

struct Setting_Key {
    const char* name; // "Golf Holes"
    // Takes the value read after "name: " (line: the whole line); may throw AppError.
    std::function<void(Game_Defaults&, const QString& value, const QString& line)> read;
    // The value as the file writes it after "name: ".
    std::function<QString(const Game_Defaults&)> text;
};

struct Settings_Section {
    QString header;                                 // "[Golf]"
    std::vector<Setting_Key> keys;                  // in the file's order
    std::function<void(Game_Defaults&)> after_load; // run after a whole file was read; empty for most
};

// How the settings screen shows a value while it is read.
struct Shown {
    enum class Kind { None, Text, Number, Check, Option } kind = Kind::None;
    const char* control = nullptr;
    int first = 0; // Option: the elements the control array has
    int last = 0;
};
inline Shown Show_Option(const char* control, int first, int last) {
    return {Shown::Kind::Option, control, first, last};
}

// Shows a number or a text on the settings screen as `shown` says (errors 380 and 340 for a value
// the control cannot take).
void Show_Value(const Shown& shown, int value);
void Show_Value(const Shown& shown, const QString& value);
// The settings screen's option array `name`: element index, which must lie in first..last (else
// error 340); its check box `name`: 0, 1 or 2 (else error 380).
void Select_Option_Checked(const QString& name, int index, int first, int last);
void Set_Check_Checked(const QString& name, int value);

// Keys over a place of the shared state: `place` gives the value's variable.
Setting_Key Whole_Key(const char* name, std::function<int&(Game_Defaults&)> place,
                      Shown shown = {}); // Whole_Number
Setting_Key Lenient_Key(const char* name, std::function<int&(Game_Defaults&)> place,
                        Shown shown = {}); // Lenient_Number
Setting_Key Text_Key(const char* name, std::function<QString&(Game_Defaults&)> place,
                     Shown shown = {}); // as is

// The place of a field of a game's settings, and of a field of a topic of the shared state.
template <class T, class V>
std::function<V&(Game_Defaults&)> Field_Of(const Game_Descriptor& game, V T::*field) {
    const Game_Descriptor* entry = &game;
    return [entry, field](Game_Defaults& g) -> V& { return g.Game_Settings.Of<T>(*entry).*field; };
}
template <class S, class V> std::function<V&(Game_Defaults&)> Field_Of(S& state, V S::*field) {
    return [&state, field](Game_Defaults&) -> V& { return state.*field; };
}

// The program's own sections, in the file's order (store/program_settings.cpp).
const std::vector<Settings_Section>& Program_Settings_Sections();
// The whole file's sections in order.
std::vector<Settings_Section> All_Settings_Sections();

} // namespace store

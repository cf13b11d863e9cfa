/*
 * Turns a table of option declarations into a section of the settings file, moving values between
 * the file's text, the fields of Game_Defaults and the settings screen. Options_Section makes one
 * key for each declaration through Option_Key. While the file is read, a key's reader stores its
 * value and, for a Refused option, shows it at once. Default options wait until the section is
 * complete; its after_load then corrects their numbers and shows them together through
 * Show_Options. The conversions between value, index, caption and text serve all these steps.
 */
#include "store/game_options.h"

#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_defaults.h"

#include <QMutex>

#include <algorithm>
#include <map>

namespace store {

using File_IO::Settings_Screen;

// With captions, the range follows from their number: first_value 1 and three captions end at 1 +
// 3 - 1 = 3. An option array or list without captions ends below its first value, so In_Range
// accepts nothing.
int Game_Option::Last_Value() const {
    if (control == Control::Check) return 1;
    if (control == Control::Number) return last_value;
    return first_value + int(captions.size()) - 1;
}

int Game_Option::Index_Of(int value) const {
    const int position = value - first_value;
    // A list's entries count from 0, an option array's elements from first_index. With first_value
    // 2 and first_index 1, value 3 is element 2 of an array but entry 1 of a list. The value is
    // not checked, so one out of range gives an index out of range.
    return control == Control::Options ? first_index + position : position;
}

int Game_Option::Set_Right(int value) const {
    // A check box keeps the sense of a non-zero value: 2 becomes 1, not the default.
    if (control == Control::Check) return value != 0 ? 1 : 0;
    return In_Range(value) ? value : default_value;
}

int Game_Option::Value_At(int index) const {
    return first_value + (control == Control::Options ? index - first_index : index);
}

int Game_Option::Index_Of_Text(const QString& text) const {
    if (initial) {
        for (int k = 0; k < captions.size(); ++k)
            if (captions[k].left(1) == text) return first_index + k;
        // A letter that fits no caption is looked up again as the default's letter. The comparison
        // ends the recursion when the default fits none either; the first element is then chosen.
        return text == default_text ? first_index : Index_Of_Text(default_text);
    }
    const int position = int(captions.indexOf(text));
    // An unknown text takes the last element: with three captions and first_index 1 that is 1 + 2
    // = 3.
    return first_index + (position >= 0 ? position : int(captions.size()) - 1);
}

QString Game_Option::Text_At(int index) const {
    return initial ? Caption_At(index).left(1) : Caption_At(index);
}

QString Game_Option::Element_Name(int index) const {
    const int position = index - first_index;
    if (position >= 0 && position < element_names.size()) return element_names[position];
    return QString::fromLatin1(name);
}

int Game_Option::Element_Index(int index) const {
    return element_names.isEmpty() ? index : -1;
}

QString Game_Option::Caption_At(int index) const {
    const int position = control == Control::Options ? index - first_index : index;
    return position >= 0 && position < captions.size() ? captions[position] : QString();
}

QString Game_Option::Default_Text() const {
    if (control == Control::Own) return QString();
    return text_place ? default_text : QString::number(default_value);
}

QString Game_Option::Game_Name() const {
    return QString::fromLatin1(game_name ? game_name : name);
}

int Value_In(const Game_Option& option, const void* values) {
    void* v = const_cast<void*>(values);
    // text_field comes first, so an option bound by both Bind and Bind_Typed gives the number in
    // its typed text. One of the two fields must be bound, as calling an empty std::function
    // throws.
    return option.text_field ? option.text_field(v).toInt() : option.field(v);
}

Game_Options Saved_Options(const Game_Options& options) {
    Game_Options saved;
    for (const Game_Option& o : options)
        if (o.save_key) saved.push_back(o);
    // Stable, so that options with the same save_order keep the order of the table.
    std::stable_sort(saved.begin(), saved.end(),
                     [](const Game_Option& a, const Game_Option& b) { return a.save_order < b.save_order; });
    return saved;
}

const Game_Option& Option_Named(const Game_Options& options, const char* name) {
    for (const Game_Option& o : options)
        if (qstrcmp(o.name, name) == 0) return o;
    // The assertion stops debug builds only; elsewhere an unknown name gives the first option, so
    // the table must not be empty.
    Q_ASSERT_X(false, "Option_Named", name);
    return options.front();
}

namespace {

// Shows one value on the settings screen; the screen refuses one its control cannot take.
void Show_Option(const Game_Option& o, int value) {
    const QString name = QString::fromLatin1(o.name);
    switch (o.control) {
    case Game_Option::Control::Options: {
        const int first = o.first_index, last = o.first_index + int(o.captions.size()) - 1;
        Select_Option_Checked(name, o.Index_Of(value), first, last);
        break;
    }
    case Game_Option::Control::Check:
        Set_Check_Checked(name, value);
        break;
    case Game_Option::Control::List:
        Settings_Screen().selectListEntry(name, o.Index_Of(value));
        break;
    case Game_Option::Control::Number:
        Settings_Screen().setText(name, QString::number(value));
        break;
    case Game_Option::Control::Text:
    case Game_Option::Control::Own:
        break;
    }
}

// An option array's number kept as text, as the settings screen shows it (a number outside the
// elements, however large, is refused).
void Show_Number_Text(const Game_Option& o, const QString& text) {
    const double rounded = values::Round_Half_Even(values::Leading_Number(text));
    // The bounds are tested before the cast because converting a double beyond int's range is
    // undefined. A number that large becomes first_value - 1, whose index lies just below the
    // first element.
    const int value = rounded < -1e6 || rounded > 1e6 ? o.first_value - 1 : int(rounded);
    Select_Option_Checked(QString::fromLatin1(o.name), o.Index_Of(value), o.first_index,
                          o.first_index + int(o.captions.size()) - 1);
}

// The value of an option of any kind, as the settings screen shows it.
void Show_Value_Of(const Game_Option& o, Game_Defaults& g, int value) {
    // Tested first: a number_text option is an option array with a text_place too, and the next
    // branch would look its text up as a caption.
    if (o.number_text)
        Show_Number_Text(o, o.text_place(g));
    else if (o.control == Game_Option::Control::Options && o.text_place) {
        const int index = o.Index_Of_Text(o.text_place(g));
        Settings_Screen().selectOption(o.Element_Name(index), o.Element_Index(index));
    }
    else if (o.control == Game_Option::Control::Text)
        Settings_Screen().setText(QString::fromLatin1(o.name), o.text_place(g));
    else
        Show_Option(o, value);
}

} // namespace

Setting_Key Option_Key(const Game_Option& option) {
    // An option whose game supplies a reader keeps its own key whole, whatever its control.
    if (option.control == Game_Option::Control::Own || option.own_key.read) return option.own_key;
    Setting_Key key{option.key, {}, {}};
    if (option.text_place) {
        // The readers and writers capture copies, so a key stays usable after the table it was
        // made from is gone.
        key.read = [option](Game_Defaults& g, const QString& v, const QString&) {
            option.text_place(g) = v;
            // Done before the option is shown, since Show_Value_Of takes the text from its place
            // and not from v.
            if (option.number_text && values::Leading_Number(v) == 0.0)
                option.text_place(g) = option.default_text;
            if (option.out_of_range == Game_Option::Out_Of_Range::Refused) Show_Value_Of(option, g, 0);
        };
        key.text = [place = option.text_place](const Game_Defaults& g) {
            // The accessor takes a mutable reference; the const is cast away only to read through
            // it.
            return place(const_cast<Game_Defaults&>(g));
        };
        return key;
    }
    key.read = [option](Game_Defaults& g, const QString& v, const QString&) {
        int& n = option.place(g);
        // Stored as read, even when out of range: a Default option is set right only in the
        // section's after_load.
        n = option.lenient ? values::Lenient_Number(v) : values::Whole_Number(v);
        if (option.out_of_range == Game_Option::Out_Of_Range::Refused) Show_Option(option, n);
    };
    key.text = [place = option.place](const Game_Defaults& g) {
        return QString::number(place(const_cast<Game_Defaults&>(g)));
    };
    return key;
}

void Show_Options(const Game_Options& options, Game_Defaults& g) {
    // The screen's handlers store what they show back into the same variables, so read the values
    // before showing any of them.
    std::vector<int> shown;
    // Options without a number of their own get a 0, which keeps shown in step with options by
    // index.
    for (const Game_Option& o : options)
        shown.push_back(o.text_place || o.control == Game_Option::Control::Own ? 0 : o.place(g));
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].control != Game_Option::Control::Own) Show_Value_Of(options[i], g, shown[i]);
    // A pass of its own, after all values are shown. It uses the values read at the start, and
    // only 1 enables the named control: 0 and a grey 2 both disable it.
    for (std::size_t i = 0; i < options.size(); ++i)
        if (options[i].enables)
            Settings_Screen().setEnabled(QString::fromLatin1(options[i].enables), shown[i] == 1);
}

namespace {

// The options each section was made from, by header. A node of the map stays where it is, so a
// pointer handed out stays valid when the section is made again.
struct Declared_Sections {
    QMutex lock;
    std::map<QString, Game_Options> options;
};
Declared_Sections& Declared() {
    static Declared_Sections declared;
    return declared;
}

} // namespace

const Game_Options* Section_Options(const QString& header) {
    Declared_Sections& d = Declared();
    const QMutexLocker locked(&d.lock);
    const auto it = d.options.find(header);
    return it == d.options.end() ? nullptr : &it->second;
}

Settings_Section Options_Section(const QString& header, const Game_Options& options,
                                 std::function<void(Game_Defaults&)> after_load) {
    {
        Declared_Sections& d = Declared();
        const QMutexLocker locked(&d.lock);
        // Assigning to a header already present replaces the contents of its node. The enclosing
        // block releases the lock before the keys are built.
        d.options[header] = options;
    }
    Settings_Section section{header, {}, {}};
    for (const Game_Option& o : options)
        section.keys.push_back(Option_Key(o));
    Game_Options defaulted;
    for (const Game_Option& o : options)
        if (o.out_of_range == Game_Option::Out_Of_Range::Default) defaulted.push_back(o);
    // With nothing to set right, the caller's after_load is handed on as it is, and may be empty.
    if (defaulted.empty()) {
        section.after_load = std::move(after_load);
        return section;
    }
    section.after_load = [defaulted, after_load](Game_Defaults& g) {
        // Runs first so that whatever it changes in these fields is still set right and shown
        // below.
        if (after_load) after_load(g);
        for (const Game_Option& o : defaulted) {
            // A text has no number to set right here; a number_text option already got its
            // default's text in the key's reader.
            if (o.text_place) continue;
            int& n = o.place(g);
            // With a range of 1 to 3 and default 2, a 7 becomes 2 while a 3 stays.
            n = o.Set_Right(n);
        }
        Show_Options(defaulted, g);
    };
    return section;
}

} // namespace store

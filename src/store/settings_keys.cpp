/*
 * Turns entries of the settings file into typed values and back. A number or text key holds two
 * closures over one `place` function: read converts the text, stores it in the shared state and
 * then shows it on the settings screen; text fetches the same variable for the writer. Option
 * indexes and check values are tested before the screen is called, so a refused one throws without
 * reaching it.
 */
#include "store/settings_keys.h"

#include "platform/app_error.h"
#include "store/games.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_defaults.h"

namespace store {

using namespace store::values;
using File_IO::Settings_Screen;

void Select_Option_Checked(const QString& name, int index, int first, int last) {
    // Both bounds are valid: with first 0 and last 2, index 2 is selected, while 3 throws.
    if (index < first || index > last)
        throw AppError(kNoSuchElement, QStringLiteral("Load_Settings"),
                       QStringLiteral("Control array element '%1' doesn't exist").arg(index));
    Settings_Screen().selectOption(name, index);
}

void Set_Check_Checked(const QString& name, int value) {
    if (value < 0 || value > 2)
        throw AppError(kInvalidProperty, QStringLiteral("Load_Settings"),
                       QStringLiteral("Invalid property value"));
    Settings_Screen().setCheckValue(name, value);
}

void Show_Value(const Shown& shown, int value) {
    const QString control = QString::fromLatin1(shown.control ? shown.control : "");
    switch (shown.kind) {
    case Shown::Kind::None:
        break;
    case Shown::Kind::Text:
    case Shown::Kind::Number:
        Settings_Screen().setText(control, QString::number(value));
        break;
    case Shown::Kind::Check:
        Set_Check_Checked(control, value);
        break;
    case Shown::Kind::Option:
        Select_Option_Checked(control, value, shown.first, shown.last);
        break;
    }
}

void Show_Value(const Shown& shown, const QString& value) {
    // A text has no index or tick state to test, so the other kinds all end in setText.
    if (shown.kind == Shown::Kind::None) return;
    Settings_Screen().setText(QString::fromLatin1(shown.control), value);
}

namespace {

Setting_Key Number_Key(const char* name, std::function<int&(Game_Defaults&)> place, Shown shown,
                       int (*parse)(const QString&)) {
    Setting_Key key{name, {}, {}};
    key.read = [place, shown, parse](Game_Defaults& g, const QString& v, const QString&) {
        int& n = place(g);
        // The number is stored before it is shown, so it is already in the shared state when
        // Show_Value throws.
        n = parse(v);
        Show_Value(shown, n);
    };
    key.text = [place](const Game_Defaults& g) {
        // `place` takes mutable state because read shares it; here the cast only serves to copy
        // the number out.
        return QString::number(place(const_cast<Game_Defaults&>(g)));
    };
    return key;
}

} // namespace

Setting_Key Whole_Key(const char* name, std::function<int&(Game_Defaults&)> place, Shown shown) {
    return Number_Key(name, std::move(place), shown, &Whole_Number);
}

Setting_Key Lenient_Key(const char* name, std::function<int&(Game_Defaults&)> place, Shown shown) {
    return Number_Key(name, std::move(place), shown, &Lenient_Number);
}

Setting_Key Text_Key(const char* name, std::function<QString&(Game_Defaults&)> place, Shown shown) {
    Setting_Key key{name, {}, {}};
    key.read = [place, shown](Game_Defaults& g, const QString& v, const QString&) {
        place(g) = v;
        Show_Value(shown, v);
    };
    key.text = [place](const Game_Defaults& g) { return place(const_cast<Game_Defaults&>(g)); };
    return key;
}

std::vector<Settings_Section> All_Settings_Sections() {
    std::vector<Settings_Section> all;
    for (const Game_Descriptor* game : Games()) {
        // A game without settings still yields its header with no keys, so its section keeps its
        // place when the file is written.
        if (game->settings)
            all.push_back(game->settings());
        else
            all.push_back(Settings_Section{Section_Header(*game), {}, {}});
    }
    for (const Settings_Section& section : Program_Settings_Sections())
        all.push_back(section);
    return all;
}

} // namespace store

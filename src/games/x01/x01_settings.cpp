#include "games/x01/x01_settings.h"

#include "games/x01/x01_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_defaults.h"

using namespace store;
using File_IO::Settings_Screen;

X01_Settings& X01_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<X01_Settings>(X01_Descriptor);
}

const X01_Settings& X01_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<X01_Settings>(X01_Descriptor);
}

X01_Settings X01_Game_Options() {
    return {501, QStringLiteral("S"), QStringLiteral("D"), 1, 3, 3};
}

int X01_Start_Entry(int start_value) {
    const QChar first = QString::number(start_value).at(0);
    return first.isDigit() ? first.digitValue() - 1 : -1;
}

namespace {

Game_Options Build() {
    using Control = Game_Option::Control;
    using Saved = Game_Option::Saved;
    // Each option: its key, control, captions, the field it binds, its save key and form, its place
    // among the saved options and where its controls go on the Defaults panel.
    const auto option = [](const char* key, Control control, const char* name, QStringList captions,
                           auto field, const char* save_key, Saved saved, int save_order,
                           Option_Place defaults) {
        Game_Option o = Option_Row(X01_Descriptor, key, control, name, std::move(captions), field, save_key,
                                   save_order, {}, defaults);
        o.saved = saved;
        return o;
    };
    // The start value's list is shown by its entry of the value's first digit.
    Game_Option start = option("Default '01", Control::Number, "cbo01", X01_Start_Values(),
                               &X01_Settings::Start_Value, "Value", Saved::Leading, 1, {3600, 940, 1500});
    start.first_value = 101;
    start.last_value = 901;
    start.default_value = 501;
    start.editable = true;
    start.own_key = Option_Key(start);
    start.own_key.read = [place = start.place](Game_Defaults& g, const QString& v, const QString&) {
        int& n = place(g);
        n = store::values::Whole_Number(v);
        Settings_Screen().selectListEntry(QStringLiteral("cbo01"), X01_Start_Entry(n));
    };
    // Dart in and out: a single or a double, each a pair of options named on their own.
    const auto dart = [&option](const char* key, const char* frame, const char* single, const char* twice,
                                QString X01_Settings::*field, const char* shipped, int save_order) {
        Game_Option o = option(key, Control::Options, frame, {QStringLiteral("Single"), QStringLiteral("Double")},
                               field, key, Saved::Letter, save_order, {300, 480, 2400, 0, 480});
        o.element_names = {QString::fromLatin1(single), QString::fromLatin1(twice)};
        o.initial = true;
        o.default_text = QString::fromLatin1(shipped);
        return o;
    };
    Game_Option type = option(
        "Game Type", Control::Options, "optGameType",
        {QStringLiteral("One Game Only"), QStringLiteral("Legs Only"), QStringLiteral("Legs and Sets")},
        &X01_Settings::Game_Type, "Game Type", Saved::Whole, 4, {300, 540, 3300, 0, 420});
    type.first_index = type.first_value = type.default_value = 1;
    const auto best_of = [&option](const char* key, const char* name, QStringList entries,
                                   int X01_Settings::*field, int save_order, Option_Place defaults) {
        Game_Option o = option(key, Control::Number, name, std::move(entries), field, key, Saved::Numeric,
                               save_order, defaults);
        o.editable = true;
        o.default_value = 3;
        return o;
    };
    return {
        start,
        dart("Dart In", "fraDartIn", "optSIn", "optDIn", &X01_Settings::Dart_In, "S", 2),
        dart("Dart Out", "fraDartOut", "optSOut", "optDOut", &X01_Settings::Dart_Out, "D", 3),
        type,
        best_of("Legs", "cboLegs", X01_Legs_Values(), &X01_Settings::Legs, 5, {2520, 3860, 1200}),
        best_of("Sets", "cboSets", X01_Sets_Values(), &X01_Settings::Sets, 6, {2520, 4460, 1200}),
    };
}

} // namespace

const Game_Options& X01_Options() {
    static const Game_Options options = Build();
    return options;
}

const Settings_Section& X01_Settings_Section() {
    static const Settings_Section section = Options_Section(Section_Header(X01_Descriptor), X01_Options());
    return section;
}

namespace {

QStringList Odd_Steps(int from, int to, int step) {
    QStringList out;
    for (int n = from; n <= to; n += step)
        out << QString::number(n);
    return out;
}

} // namespace

QStringList X01_Start_Values() {
    return Odd_Steps(101, 901, 100);
}

QStringList X01_Legs_Values() {
    return Odd_Steps(3, 35, 2);
}

QStringList X01_Sets_Values() {
    return Odd_Steps(3, 13, 2);
}

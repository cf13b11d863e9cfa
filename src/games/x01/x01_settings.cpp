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
    // among the saved options and where its controls go on the game's panel and on the Defaults
    // panel (dart in, dart out and the game type: in titled frames on both).
    const auto option = [](const char* key, Control control, const char* name, QStringList captions,
                           auto field, const char* save_key, Saved saved, int save_order, Option_Place game,
                           Option_Place defaults) {
        Game_Option o = Option_Row(X01_Descriptor, key, control, name, std::move(captions), field, save_key,
                                   save_order, game, defaults);
        o.saved = saved;
        return o;
    };
    // A list on the game's panel after its label there (the Defaults panel captions it itself).
    const auto label = [](Game_Option& o, const char* name, const char* text, Option_Place game) {
        o.label_name = name;
        o.label_text = text;
        o.game_label_place = game;
    };
    const auto framed = [](Game_Option& o, const char* frame, const char* title, Option_Place game,
                           Option_Place defaults) {
        o.game_frame = {frame, title, game};
        o.defaults_frame = {frame, title, defaults};
        // A light, round mark that reads on every theme colour.
        o.game_style = "QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px; border: 2px "
                       "solid #9a9a9a; background: #ffffff; }QRadioButton::indicator:checked { background: "
                       "qradialgradient(cx:0.5, cy:0.5, radius:0.5, fx:0.5, fy:0.5, stop:0 #1e6fd9, "
                       "stop:0.55 #1e6fd9, stop:0.65 #ffffff); }";
    };
    // The game panel's frames (their titles bold) and the options in them. The options stand below
    // a frame's top line, which runs under its title: an option's face over the line would cut it
    // and show as a band of another shade.
    const auto frame_at = [](int left, int top, int width, int height) {
        return Option_Place{
            .left = left, .top = top, .width = width, .points = 22, .bold = true, .height = height};
    };
    const auto options_at = [](int width) {
        return Option_Place{
            .left = 200, .top = 540, .width = width, .step_top = 480, .points = 22, .height = 480};
    };
    const auto list_at = [](int left, int top, int width) {
        return Option_Place{.left = left, .top = top, .width = width, .points = 24};
    };
    // The start value's list is shown by its entry of the value's first digit.
    Game_Option start =
        option("Default '01", Control::Number, "cbo01", X01_Start_Values(), &X01_Settings::Start_Value,
               "Value", Saved::Leading, 1, list_at(8200, 300, 2000), {3600, 940, 1500});
    label(start, "lblStartVal", "Value:", list_at(6600, 300, 1500));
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
    const auto dart = [&](const char* key, const char* frame, const char* title, const char* single,
                          const char* twice, QString X01_Settings::*field, const char* shipped,
                          int save_order, int game_left, int defaults_left) {
        Game_Option o =
            option(key, Control::Options, frame, {QStringLiteral("Single"), QStringLiteral("Double")}, field,
                   key, Saved::Letter, save_order, options_at(2300), {300, 480, 2400, 0, 480});
        framed(o, frame, title, frame_at(game_left, 1100, 2700, 1650),
               {.left = defaults_left, .top = 1620, .width = 3000, .height = 1560});
        o.element_names = {QString::fromLatin1(single), QString::fromLatin1(twice)};
        o.initial = true;
        o.default_text = QString::fromLatin1(shipped);
        return o;
    };
    Game_Option type = option(
        "Game Type", Control::Options, "optGameType",
        {QStringLiteral("One Game Only"), QStringLiteral("Legs Only"), QStringLiteral("Legs and Sets")},
        &X01_Settings::Game_Type, "Game Type", Saved::Whole, 4, options_at(5000), {300, 540, 3300, 0, 420});
    framed(type, "frmGameType", "Game Type", frame_at(6600, 2800, 5600, 2200),
           {.left = 6960, .top = 1620, .width = 3780, .height = 1920});
    type.first_index = type.first_value = type.default_value = 1;
    const auto best_of = [&](const char* key, const char* name, const char* label_name,
                             const char* label_text, QStringList entries, int X01_Settings::*field,
                             int save_order, int game_top, Option_Place defaults) {
        Game_Option o = option(key, Control::Number, name, std::move(entries), field, key, Saved::Numeric,
                               save_order, list_at(9800, game_top, 1500), defaults);
        label(o, label_name, label_text, list_at(6600, game_top, 3000));
        o.editable = true;
        o.default_value = 3;
        return o;
    };
    return {
        start,
        dart("Dart In", "fraDartIn", "Dart In", "optSIn", "optDIn", &X01_Settings::Dart_In, "S", 2, 6600,
             480),
        dart("Dart Out", "fraDartOut", "Dart Out", "optSOut", "optDOut", &X01_Settings::Dart_Out, "D", 3,
             9500, 3720),
        type,
        best_of("Legs", "cboLegs", "lblLegs", "Legs: Best of", X01_Legs_Values(), &X01_Settings::Legs, 5,
                5100, {2520, 3860, 1200}),
        best_of("Sets", "cboSets", "lblSets", "Sets: Best of", X01_Sets_Values(), &X01_Settings::Sets, 6,
                5900, {2520, 4460, 1200}),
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

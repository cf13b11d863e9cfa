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

namespace {

Game_Options Build() {
    using Control = Game_Option::Control;
    Setting_Key start{"Default '01", {}, {}};
    start.read = [place = Field_Of(X01_Descriptor, &X01_Settings::Start_Value)](
                     Game_Defaults& g, const QString& v, const QString&) {
        int& n = place(g);
        n = store::values::Whole_Number(v);
        // The start-value list holds 101 .. 901: the entry is the first digit minus 1.
        const QString text = QString::number(n);
        const QChar first = text.at(0);
        Settings_Screen().selectListEntry(QStringLiteral("cbo01"),
                                          first.isDigit() ? first.digitValue() - 1 : -1);
    };
    start.text = [](const Game_Defaults& g) { return QString::number(X01_Defaults(g).Start_Value); };
    const auto dart = [](const char* name, QString X01_Settings::*field, const char* letter, const char* when,
                         const char* otherwise) {
        Setting_Key key{name, {}, {}};
        key.read = [place = Field_Of(X01_Descriptor, field), letter, when,
                    otherwise](Game_Defaults& g, const QString& v, const QString&) {
            place(g) = v;
            Settings_Screen().selectOption(QString::fromLatin1(v == QLatin1String(letter) ? when : otherwise),
                                           -1);
        };
        key.text = [field](const Game_Defaults& g) { return X01_Defaults(g).*field; };
        return key;
    };
    const auto own = [](Setting_Key key) {
        Game_Option o{key.name, Control::Own, "", {}};
        o.own_key = std::move(key);
        return o;
    };
    Game_Option type{
        "Game Type",
        Control::Options,
        "optGameType",
        {QStringLiteral("One Game Only"), QStringLiteral("Legs Only"), QStringLiteral("Legs and Sets")}};
    type.first_index = type.first_value = type.default_value = 1;
    type.place = Field_Of(X01_Descriptor, &X01_Settings::Game_Type);
    const auto best_of = [](const char* key, const char* name, QStringList entries,
                            int X01_Settings::*field) {
        Game_Option o{key, Control::Number, name, std::move(entries)};
        o.editable = true;
        o.default_value = 3;
        o.place = Field_Of(X01_Descriptor, field);
        return o;
    };
    return {
        own(start),
        own(dart("Dart In", &X01_Settings::Dart_In, "D", "optDIn", "optSIn")),
        own(dart("Dart Out", &X01_Settings::Dart_Out, "S", "optSOut", "optDOut")),
        type,
        best_of("Legs", "cboLegs", X01_Legs_Values(), &X01_Settings::Legs),
        best_of("Sets", "cboSets", X01_Sets_Values(), &X01_Settings::Sets),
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

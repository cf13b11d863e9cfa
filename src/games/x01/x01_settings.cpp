#include "games/x01/x01_settings.h"

#include "games/x01/x01_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

X01_Settings& X01_Defaults(Globals& g) {
    return g.Game_Settings.Of<X01_Settings>(X01_Descriptor);
}

const X01_Settings& X01_Defaults(const Globals& g) {
    return g.Game_Settings.Of<X01_Settings>(X01_Descriptor);
}

namespace {

Settings_Section Build() {
    Setting_Key start{"Default '01", {}, {}};
    start.read = [place = Field_Of(X01_Descriptor, &X01_Settings::Start_Value)](Globals& g, const QString& v,
                                                                                const QString&) {
        int& n = place(g);
        n = store::values::Whole_Number(v);
        // The start-value list holds 101 .. 901: the entry is the first digit minus 1.
        const QString text = QString::number(n);
        const QChar first = text.at(0);
        Settings_Screen().selectListEntry(QStringLiteral("cbo01"),
                                          first.isDigit() ? first.digitValue() - 1 : -1);
    };
    start.text = [](const Globals& g) { return QString::number(X01_Defaults(g).Start_Value); };
    const auto dart = [](const char* name, QString X01_Settings::*field, const char* letter, const char* when,
                         const char* otherwise) {
        Setting_Key key{name, {}, {}};
        key.read = [place = Field_Of(X01_Descriptor, field), letter, when,
                    otherwise](Globals& g, const QString& v, const QString&) {
            place(g) = v;
            Settings_Screen().selectOption(QString::fromLatin1(v == QLatin1String(letter) ? when : otherwise),
                                           -1);
        };
        key.text = [field](const Globals& g) { return X01_Defaults(g).*field; };
        return key;
    };
    return {Section_Header(X01_Descriptor),
            {
                start,
                dart("Dart In", &X01_Settings::Dart_In, "D", "optDIn", "optSIn"),
                dart("Dart Out", &X01_Settings::Dart_Out, "S", "optSOut", "optDOut"),
                Whole_Key("Game Type", Field_Of(X01_Descriptor, &X01_Settings::Game_Type),
                          Show_Option("optGameType", 1, 3)),
                Whole_Key("Legs", Field_Of(X01_Descriptor, &X01_Settings::Legs), Show_Number("cboLegs")),
                Whole_Key("Sets", Field_Of(X01_Descriptor, &X01_Settings::Sets), Show_Number("cboSets")),
            },
            {}};
}

} // namespace

const Settings_Section& X01_Settings_Section() {
    static const Settings_Section section = Build();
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

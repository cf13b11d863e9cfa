#include "competitions/practice_settings.h"

#include "competitions/practice_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"
#include "store/state_defaults.h"

using namespace store;
using File_IO::Settings_Screen;

Practice_Settings& Practice_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Practice_Settings>(Practice_Descriptor);
}

const Practice_Settings& Practice_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Practice_Settings>(Practice_Descriptor);
}

namespace {

Settings_Section Build() {
    Setting_Key type{"Practice TType", {}, {}};
    type.read = [place = Field_Of(Practice_Descriptor, &Practice_Settings::Target_Type)](
                    Game_Defaults& g, const QString& v, const QString&) {
        using namespace store::values;
        double n = Leading_Number(v);
        QString& stored = place(g);
        stored = v;
        if (n == 0.0) {
            stored = QStringLiteral("4");
            n = 4.0;
        }
        const double index = Round_Half_Even(n);
        Select_Option_Checked(QStringLiteral("optTargetType"), index < -1e6 || index > 1e6 ? -1 : int(index),
                              1, 7);
    };
    type.text = [](const Game_Defaults& g) { return Practice_Defaults(g).Target_Type; };
    return {Section_Header(Practice_Descriptor),
            {
                type,
                Text_Key("Practice Spec", Field_Of(Practice_Descriptor, &Practice_Settings::Specific),
                         Show_Text("cboSpecific")),
            },
            {}};
}

} // namespace

const Settings_Section& Practice_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}

QStringList Practice_Targets() {
    QStringList out;
    for (int n = 20; n >= 1; --n)
        out << QStringLiteral("T%1").arg(n) << QStringLiteral("D%1").arg(n) << QString::number(n);
    out << QStringLiteral("DB") << QStringLiteral("B");
    return out;
}

QString Practice_Description(int type, const QString& target) {
    switch (type) {
    case 1:
        return QStringLiteral("Doubles or Triples will NOT count.");
    case 2:
        return QStringLiteral("Singles or Triples will NOT count.");
    case 3:
        return QStringLiteral("Singles or Doubles will NOT count.");
    case 4:
        return QStringLiteral("A random mix of ALL possible targets.");
    case 5:
        return QStringLiteral("Single numbers 15-20 including Bull.");
    case 6:
        return QStringLiteral("Single numbers 1-20, just like ATC.");
    case 7:
        return QStringLiteral("All targets will be ") + target + QStringLiteral(".");
    default:
        return QString();
    }
}

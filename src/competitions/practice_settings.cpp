#include "competitions/practice_settings.h"

#include "competitions/practice_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Practice_Settings& Practice_Defaults(Globals& g) {
    return g.Game_Settings.Of<Practice_Settings>(Practice_Descriptor);
}

const Practice_Settings& Practice_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Practice_Settings>(Practice_Descriptor);
}

namespace {

Settings_Section Build() {
    Setting_Key type{"Practice TType", {}, {}, {}, {}};
    type.words = Field_Of(Practice_Descriptor, &Practice_Settings::Target_Type);
    type.read = [place = type.words](Globals& g, const QString& v, const QString&) {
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
    type.text = [](const Globals& g) { return Practice_Defaults(g).Target_Type; };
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

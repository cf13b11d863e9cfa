#include "games/shanghai/shanghai_settings.h"

#include "games/shanghai/shanghai_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Shanghai_Settings& Shanghai_Defaults(Globals& g) {
    return g.Game_Settings.Of<Shanghai_Settings>(Shanghai_Descriptor);
}

const Shanghai_Settings& Shanghai_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Shanghai_Settings>(Shanghai_Descriptor);
}

namespace {

Settings_Section Build() {
    const store::Game_Descriptor& d = Shanghai_Descriptor;
    return {
        Section_Header(d),
        {
            Text_Key("Start", Field_Of(d, &Shanghai_Settings::Start), Show_Text("cboStartRounds")),
            Text_Key("Stop", Field_Of(d, &Shanghai_Settings::Stop), Show_Text("cboStopRounds")),
            Whole_Key("Random", Field_Of(d, &Shanghai_Settings::Random), Show_Check("chkRandom")),
            Whole_Key("Multiplier", Field_Of(d, &Shanghai_Settings::Multiplier), Show_Check("chkMultiplier")),
            Whole_Key("Triple", Field_Of(d, &Shanghai_Settings::Triple), Show_Check("chkTripleRound")),
            Whole_Key("TRound", Field_Of(d, &Shanghai_Settings::Triple_Round), Show_Number("cboTriple")),
            Whole_Key("Miss", Field_Of(d, &Shanghai_Settings::Miss), Show_Option("optTripleMiss", 0, 1)),
        },
        {}};
}

} // namespace

const Settings_Section& Shanghai_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}

QStringList Shanghai_Numbers(int from, int to) {
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

Shanghai_Stop_Choice Shanghai_Stop_Choice_For(int start, int keep) {
    Shanghai_Stop_Choice c;
    c.entries = Shanghai_Numbers(start + 1, 20);
    if (start < keep && keep <= 20)
        c.stop = QString::number(keep);
    else if (!c.entries.isEmpty())
        c.stop = c.entries.first();
    return c;
}

#include "games/cricket/cricket_settings.h"

#include "games/cricket/cricket_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Cricket_Settings& Cricket_Defaults(Globals& g) {
    return g.Game_Settings.Of<Cricket_Settings>(Cricket_Descriptor);
}

const Cricket_Settings& Cricket_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Cricket_Settings>(Cricket_Descriptor);
}

namespace {

Settings_Section Build() {
    Setting_Key graph{"Cricket Graph", {}, {}};
    graph.read = [place = Field_Of(Cricket_Descriptor, &Cricket_Settings::Graph)](
                     Globals& g, const QString& v, const QString&) {
        place(g) = v;
        Settings_Screen().selectOption(QStringLiteral("optTypeGraph"), v == QLatin1String("Line") ? 0 : 1);
    };
    graph.text = [](const Globals& g) { return Cricket_Defaults(g).Graph; };
    return {Section_Header(Cricket_Descriptor), {graph}, {}};
}

} // namespace

const Settings_Section& Cricket_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}

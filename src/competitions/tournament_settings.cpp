#include "competitions/tournament_settings.h"

#include "competitions/tournament_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Tournament_Settings& Tournament_Defaults(Globals& g) {
    return g.Game_Settings.Of<Tournament_Settings>(Tournament_Descriptor);
}

const Tournament_Settings& Tournament_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Tournament_Settings>(Tournament_Descriptor);
}

namespace {

Settings_Section Build() {
    return {Section_Header(Tournament_Descriptor),
            {
                Text_Key("Tournament Name", Field_Of(Tournament_Descriptor, &Tournament_Settings::Name),
                         Show_Text("txtTournName")),
                Whole_Key("Random", Field_Of(Tournament_Descriptor, &Tournament_Settings::Random),
                          Show_Check("cktRandomTournament")),
            },
            {}};
}

} // namespace

const Settings_Section& Tournament_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}

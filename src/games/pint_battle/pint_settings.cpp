#include "games/pint_battle/pint_settings.h"

#include "games/pint_battle/pint_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Pint_Settings& Pint_Defaults(Globals& g) {
    return g.Game_Settings.Of<Pint_Settings>(PintBattle_Descriptor);
}

const Pint_Settings& Pint_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Pint_Settings>(PintBattle_Descriptor);
}

namespace {

Settings_Section Build() {
    return {Section_Header(PintBattle_Descriptor),
            {
                Whole_Key("Pint Miss", Field_Of(PintBattle_Descriptor, &Pint_Settings::Miss),
                          Show_Option("optMiss", 0, 3)),
                Whole_Key("Pint Marks", Field_Of(PintBattle_Descriptor, &Pint_Settings::Marks),
                          Show_Option("optCount", 1, 4)),
                Whole_Key("Pint Custom", Field_Of(PintBattle_Descriptor, &Pint_Settings::Custom),
                          Show_Number("txtMarks")),
            },
            {}};
}

} // namespace

const Settings_Section& Pint_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}

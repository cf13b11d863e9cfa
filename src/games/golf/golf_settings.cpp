#include "games/golf/golf_settings.h"

#include "games/golf/golf_descriptor.h"
#include "store/settings_screen_model.h"
#include "store/settings_values.h"

using namespace store;
using File_IO::Settings_Screen;

Golf_Settings& Golf_Defaults(Globals& g) {
    return g.Game_Settings.Of<Golf_Settings>(Golf_Descriptor);
}

const Golf_Settings& Golf_Defaults(const Globals& g) {
    return g.Game_Settings.Of<Golf_Settings>(Golf_Descriptor);
}

namespace {

Settings_Section Build() {
    return {
        Section_Header(Golf_Descriptor),
        {
            Whole_Key("Golf Holes", Field_Of(Golf_Descriptor, &Golf_Settings::Holes),
                      Show_Option("optHoles", 1, 3)),
            Whole_Key("Golf Color", Field_Of(Golf_Descriptor, &Golf_Settings::Color), Show_Check("chkColor")),
            Whole_Key("Golf Avatar", Field_Of(Golf_Descriptor, &Golf_Settings::Avatar),
                      Show_Check("chkShowAvatar")),
        },
        {}};
}

} // namespace

const Settings_Section& Golf_Settings_Section() {
    static const Settings_Section section = Build();
    return section;
}

#include "games/golf/golf_settings.h"

#include "games/golf/golf_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

Golf_Settings& Golf_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Golf_Settings>(Golf_Descriptor);
}

const Golf_Settings& Golf_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Golf_Settings>(Golf_Descriptor);
}

const Game_Options& Golf_Options() {
    using Control = Game_Option::Control;
    static const Game_Options options = [] {
        Game_Option holes{"Golf Holes",
                          Control::Options,
                          "optHoles",
                          {QStringLiteral("All 18"), QStringLiteral("Front 9"), QStringLiteral("Back 9")}};
        holes.first_index = holes.first_value = holes.default_value = 1;
        holes.place = Field_Of(Golf_Descriptor, &Golf_Settings::Holes);
        Game_Option color{"Golf Color", Control::Check, "chkColor", {QStringLiteral("Color Coded")}};
        color.default_value = 1;
        color.place = Field_Of(Golf_Descriptor, &Golf_Settings::Color);
        Game_Option avatar{"Golf Avatar", Control::Check, "chkShowAvatar", {QStringLiteral("Show Avatar")}};
        avatar.place = Field_Of(Golf_Descriptor, &Golf_Settings::Avatar);
        return Game_Options{holes, color, avatar};
    }();
    return options;
}

const Settings_Section& Golf_Settings_Section() {
    static const Settings_Section section = Options_Section(Section_Header(Golf_Descriptor), Golf_Options());
    return section;
}

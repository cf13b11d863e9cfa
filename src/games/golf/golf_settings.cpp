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

Golf_Settings Golf_Game_Options() {
    Golf_Settings o;
    o.Holes = 1;
    return o;
}

const Game_Options& Golf_Options() {
    using Control = Game_Option::Control;
    static const Game_Options options = [] {
        Game_Option holes{"Golf Holes",
                          Control::Options,
                          "optHoles",
                          {QStringLiteral("All 18"), QStringLiteral("Front 9"), QStringLiteral("Back 9")}};
        holes.first_index = holes.first_value = holes.default_value = 1;
        Bind(holes, Golf_Descriptor, &Golf_Settings::Holes);
        holes.save_key = "Golf Holes";
        holes.saved = Game_Option::Saved::Whole;
        // On the Defaults panel one under the other in a holder below its label.
        holes.defaults_place = {.left = 480,
                                .top = 1320,
                                .width = 3000,
                                .step_top = 450,
                                .holder_width = 4000,
                                .holder_height = 1400,
                                .inner_left = 120};
        holes.label_name = "lblHoles";
        holes.label_text = "Holes to Play";
        holes.defaults_label_place = {480, 900, 4000};
        Game_Option color{"Golf Color", Control::Check, "chkColor", {QStringLiteral("Color Coded")}};
        color.default_value = 1;
        Bind(color, Golf_Descriptor, &Golf_Settings::Color);
        color.save_key = "Golf Color";
        color.save_order = 1;
        color.saved = Game_Option::Saved::Whole;
        color.defaults_place = {480, 3000, 4000};
        Game_Option avatar{"Golf Avatar", Control::Check, "chkShowAvatar", {QStringLiteral("Show Avatar")}};
        Bind(avatar, Golf_Descriptor, &Golf_Settings::Avatar);
        avatar.defaults_place = {480, 3480, 4000};
        return Game_Options{holes, color, avatar};
    }();
    return options;
}

const Settings_Section& Golf_Settings_Section() {
    static const Settings_Section section = Options_Section(Section_Header(Golf_Descriptor), Golf_Options());
    return section;
}

/*
 * Declares Golf's options and gives typed access to the defaults in force. A single option list
 * ties each control to a field of Golf_Settings and carries its places, texts and save keys, so
 * the panels and the settings section draw on the same declarations. Both Golf_Defaults overloads
 * look up their object under the Golf descriptor, one for changing it and one for reading. The
 * section is made from the list, so asking for the section first also builds the list.
 */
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

// Holes has to be set here because the struct starts it at 0, which is no value of GolfHoles;
// Color and Avatar stay 0.
Golf_Settings Golf_Game_Options() {
    Golf_Settings o;
    o.Holes = 1;
    return o;
}

const Game_Options& Golf_Options() {
    using Control = Game_Option::Control;
    // The lambda runs on the first call, and later calls return the same list.
    static const Game_Options options = [] {
        Game_Option holes{"Golf Holes",
                          Control::Options,
                          "optHoles",
                          {QStringLiteral("All 18"), QStringLiteral("Front 9"), QStringLiteral("Back 9")}};
        // Counting from 1 gives the three choices the values 1, 2 and 3 of GolfHoles, so the
        // default 1 is "All 18".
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
        // On the game's panel one under the other in their titled frame, with round marks.
        holes.game_frame = {
            "fraHoles",
            "Holes to Play",
            {.left = 6600, .top = 300, .width = 3600, .points = 22, .bold = true, .height = 2350}};
        holes.game_place = {
            .left = 250, .top = 450, .width = 3000, .step_top = 600, .points = 22, .height = 480};
        holes.game_style = "QRadioButton::indicator { width: 14px; height: 14px; border-radius: 9px; border: "
                           "2px solid #9a9a9a;"
                           " background: #ffffff; }"
                           "QRadioButton::indicator:checked { background: qradialgradient(cx:0.5, cy:0.5, "
                           "radius:0.5, fx:0.5,"
                           " fy:0.5, stop:0 #1e6fd9, stop:0.55 #1e6fd9, stop:0.65 #ffffff); }";
        Game_Option color{"Golf Color", Control::Check, "chkColor", {QStringLiteral("Color Coded")}};
        // Ticked by default, whereas Golf_Game_Options leaves Color at 0.
        color.default_value = 1;
        Bind(color, Golf_Descriptor, &Golf_Settings::Color);
        color.save_key = "Golf Color";
        color.save_order = 1;
        color.saved = Game_Option::Saved::Whole;
        color.defaults_place = {480, 3000, 4000};
        color.game_place = {.left = 6600, .top = 3650, .width = 4000, .points = 22, .height = 520};
        Game_Option avatar{"Golf Avatar", Control::Check, "chkShowAvatar", {QStringLiteral("Show Avatar")}};
        // No save_key is set for this one; frmGolf::Show_Options keeps the panel's own tick
        // instead.
        Bind(avatar, Golf_Descriptor, &Golf_Settings::Avatar);
        avatar.defaults_place = {480, 3480, 4000};
        avatar.game_place = {.left = 6600, .top = 3000, .width = 4000, .points = 22, .height = 520};
        return Game_Options{holes, color, avatar};
    }();
    return options;
}

const Settings_Section& Golf_Settings_Section() {
    static const Settings_Section section = Options_Section(Section_Header(Golf_Descriptor), Golf_Options());
    return section;
}

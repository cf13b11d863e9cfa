/*
 * Declares Pint Battle's three options once, and derives from that list the settings section, the
 * Defaults controls and the saved-game lines. The stored values are reached through the game's
 * descriptor. The lists are function statics, built on first call, so they do not depend on the
 * start-up order of other source files.
 */
#include "games/pint_battle/pint_settings.h"

#include "games/pint_battle/pint_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

Pint_Settings& Pint_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Pint_Settings>(PintBattle_Descriptor);
}

const Pint_Settings& Pint_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Pint_Settings>(PintBattle_Descriptor);
}

// Starting values for a game's state and its save data until real options replace them. Marks is
// 1, a glass of 21, so the text "999" is not used as a size.
Pint_Settings Pint_Game_Options() {
    Pint_Settings o;
    o.Miss = 1;
    o.Marks = 1;
    o.Custom_Text = QStringLiteral("999");
    return o;
}

const Game_Options& Pint_Options() {
    using Control = Game_Option::Control;
    static const Game_Options options = [] {
        Game_Option miss{
            "Pint Miss",
            Control::Options,
            "optMiss",
            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};
        Bind(miss, PintBattle_Descriptor, &Pint_Settings::Miss);
        miss.save_key = "Pint Miss";
        miss.saved = Game_Option::Saved::Whole;
        // On the Defaults panel the miss and the marks stand in titled frames, the custom number's
        // box in the marks' frame after the fourth count, which it stands for.
        miss.defaults_frame = {
            "fraMinus", "Miss is minus...", {.left = 480, .top = 900, .width = 4800, .height = 960}};
        miss.defaults_place = {300, 460, 1000, 1100};
        // Shared by the marks and the custom option below, which places the number box in the same
        // frame as the buttons.
        const Option_Frame marks_frame{"fraMarks",
                                       "Marks till glass is full...",
                                       {.left = 480, .top = 2160, .width = 7200, .height = 960}};
        Game_Option marks{
            "Pint Marks",
            Control::Options,
            "optCount",
            {QStringLiteral("21"), QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("Custom")}};
        // The buttons count from 1 because Mark_Count_Of switches on these values: 1 to 3 are the
        // fixed sizes and 4 reads the custom text. Reordering the captions would change what
        // stored values mean.
        marks.first_index = marks.first_value = marks.default_value = 1;
        Bind(marks, PintBattle_Descriptor, &Pint_Settings::Marks);
        marks.save_key = "Pint Marks";
        marks.save_order = 1;
        marks.saved = Game_Option::Saved::Whole;
        marks.defaults_frame = marks_frame;
        marks.defaults_place = {
            .left = 300, .top = 460, .width = 1000, .step_left = 1100, .last_width = 420, .last_bare = true};
        Game_Option custom{"Pint Custom", Control::Number, "txtMarks", {}};
        // The same limits, 9 to 999, are enforced again by Mark_Count_Of when a game starts.
        custom.first_value = 9;
        custom.last_value = 999;
        custom.default_value = 60;
        // The custom size has two homes: a number field for the setting and, bound on the next
        // line, the text as typed. The rules read the text.
        custom.place = Field_Of(PintBattle_Descriptor, &Pint_Settings::Custom);
        Bind_Typed(custom, &Pint_Settings::Custom_Text);
        custom.save_key = "Pint Custom";
        custom.save_order = 2;
        custom.saved = Game_Option::Saved::Typed;
        custom.defaults_frame = marks_frame;
        custom.defaults_place = {4080, 420, 900};
        return Game_Options{miss, marks, custom};
    }();
    return options;
}

const Settings_Section& Pint_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(PintBattle_Descriptor), Pint_Options());
    return section;
}

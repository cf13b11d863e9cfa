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

const Game_Options& Pint_Options() {
    using Control = Game_Option::Control;
    static const Game_Options options = [] {
        Game_Option miss{
            "Pint Miss",
            Control::Options,
            "optMiss",
            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}};
        miss.place = Field_Of(PintBattle_Descriptor, &Pint_Settings::Miss);
        Game_Option marks{
            "Pint Marks",
            Control::Options,
            "optCount",
            {QStringLiteral("21"), QStringLiteral("30"), QStringLiteral("45"), QStringLiteral("Custom")}};
        marks.first_index = marks.first_value = marks.default_value = 1;
        marks.place = Field_Of(PintBattle_Descriptor, &Pint_Settings::Marks);
        Game_Option custom{"Pint Custom", Control::Number, "txtMarks", {}};
        custom.first_value = 9;
        custom.last_value = 999;
        custom.default_value = 60;
        custom.place = Field_Of(PintBattle_Descriptor, &Pint_Settings::Custom);
        return Game_Options{miss, marks, custom};
    }();
    return options;
}

const Settings_Section& Pint_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(PintBattle_Descriptor), Pint_Options());
    return section;
}

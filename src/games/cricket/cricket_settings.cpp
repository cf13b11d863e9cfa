#include "games/cricket/cricket_settings.h"

#include "games/cricket/cricket_descriptor.h"
#include "store/games.h"
#include "store/state_defaults.h"

using namespace store;

Cricket_Settings& Cricket_Defaults(Game_Defaults& g) {
    return g.Game_Settings.Of<Cricket_Settings>(Cricket_Descriptor);
}

const Cricket_Settings& Cricket_Defaults(const Game_Defaults& g) {
    return g.Game_Settings.Of<Cricket_Settings>(Cricket_Descriptor);
}

const Game_Options& Cricket_Options() {
    static const Game_Options options = [] {
        Game_Option graph{"Cricket Graph",
                          Game_Option::Control::Options,
                          "optTypeGraph",
                          {QStringLiteral("Line"), QStringLiteral("Bar")}};
        graph.default_text = QStringLiteral("Line");
        graph.text_place = Field_Of(Cricket_Descriptor, &Cricket_Settings::Graph);
        return Game_Options{graph};
    }();
    return options;
}

const Settings_Section& Cricket_Settings_Section() {
    static const Settings_Section section =
        Options_Section(Section_Header(Cricket_Descriptor), Cricket_Options());
    return section;
}

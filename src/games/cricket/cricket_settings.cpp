/*
 * Declares the choice of end-of-game graph and gives access to its value. Cricket_Options
 * describes the control and binds it to Cricket_Settings::Graph, Cricket_Settings_Section builds
 * the settings section from that same description, and Cricket_Defaults fetches the values stored
 * under Cricket_Descriptor.
 */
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
        // Must be spelled like one of the choices above.
        graph.default_text = QStringLiteral("Line");
        Bind(graph, Cricket_Descriptor, &Cricket_Settings::Graph);
        // Only on the Defaults panel (the end-of-game window reads it): its elements one under the
        // other in a holder below its label.
        graph.defaults_place = {.left = 480,
                                .top = 1320,
                                .width = 2400,
                                .step_top = 450,
                                .holder_width = 4000,
                                .holder_height = 900,
                                .inner_left = 120};
        graph.label_name = "lblGraphType";
        graph.label_text = "End Game Graph Type";
        // The label's top of 900 is 420 above the holder's 1320; moving one means moving the
        // other.
        graph.defaults_label_place = {480, 900, 4000};
        return Game_Options{graph};
    }();
    return options;
}

const Settings_Section& Cricket_Settings_Section() {
    // Built on the first call and then kept, so the returned reference stays valid.
    static const Settings_Section section =
        Options_Section(Section_Header(Cricket_Descriptor), Cricket_Options());
    return section;
}

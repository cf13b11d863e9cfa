/*
 * Builds the '01 defaults panel by placing captions at fixed positions and asking Menus for the
 * controls of each declared option, then registers that builder under the '01 descriptor.
 */
#include "games/x01/ui/x01_settings_panel.h"

#include "games/x01/x01_descriptor.h"
#include "games/x01/x01_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QComboBox>
#include <QLabel>

namespace {

void Build_X01_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    const store::Game_Options& options = X01_Options();
    // Options are looked up by name, so each name used below has to be one that X01_Options
    // declares.
    const auto declared = [&p, f, &options](const char* name) {
        return Menus::Option_Controls(p, f, store::Option_Named(options, name));
    };
    p.Caption(f, QStringLiteral("Default Starting Value:"), 480, 980, 3000, 330, 11, true);
    // The cast result is used directly, so "cbo01" must stay declared as a combo box.
    qobject_cast<QComboBox*>(declared("cbo01"))->setCurrentIndex(4);
    // Dart in, dart out and the game type in their titled frames.
    for (const char* name : {"fraDartIn", "fraDartOut", "optGameType"})
        declared(name);
    p.Caption(f, QStringLiteral("Legs: Best of"), 480, 3900, 2000, 330, 11, true);
    declared("cboLegs");
    p.Caption(f, QStringLiteral("Sets: Best of"), 480, 4500, 2000, 330, 11, true);
    declared("cboSets");
}

} // namespace

void Register_X01_Defaults_Panel() {
    Menus::Register_Defaults_Panel(X01_Descriptor, Build_X01_Panel);
}

/*
 * Builds Golf's Defaults panel by adding the controls for each entry of Golf_Options in list
 * order, and registers that builder with Golf's descriptor.
 */
#include "games/golf/ui/golf_settings_panel.h"

#include "games/golf/golf_descriptor.h"
#include "games/golf/golf_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QFrame>

namespace {

void Build_Golf_Panel(Menus::Defaults_Panel& p) {
    for (const store::Game_Option& o : Golf_Options())
        Menus::Option_Controls(p, p.Frame(), o);
}

} // namespace

void Register_Golf_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Golf_Descriptor, Build_Golf_Panel);
}

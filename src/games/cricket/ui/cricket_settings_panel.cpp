/*
 * Fills Cricket's panel with controls for each option that Cricket_Options() lists, and registers
 * that builder under Cricket's descriptor, so a new option needs no change here.
 */
#include "games/cricket/ui/cricket_settings_panel.h"

#include "games/cricket/cricket_descriptor.h"
#include "games/cricket/cricket_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QFrame>

namespace {

void Build_Cricket_Panel(Menus::Defaults_Panel& p) {
    for (const store::Game_Option& o : Cricket_Options())
        Menus::Option_Controls(p, p.Frame(), o);
}

} // namespace

void Register_Cricket_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Cricket_Descriptor, Build_Cricket_Panel);
}

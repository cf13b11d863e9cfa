/*
 * Fills Killer's Defaults panel from the declared options, each looked up by name, and registers
 * that builder with the menus under the Killer descriptor. The builder makes two titled frames
 * first, puts the lives and target controls in them, and adds the other options straight to the
 * panel.
 */
#include "games/killer/ui/killer_settings_panel.h"

#include "games/killer/killer_descriptor.h"
#include "games/killer/killer_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QGroupBox>

namespace {

void Build_Killer_Panel(Menus::Defaults_Panel& p) {
    using store::Option_Named;
    const store::Game_Options& options = Killer_Options();
    QFrame* f = p.Frame();
    auto* lives = p.Group(f, QStringLiteral("fraLives"), QStringLiteral("Lives"), 480, 900, 4800, 960);
    auto* target =
        p.Group(f, QStringLiteral("fraTargetType"), QStringLiteral("Target Type"), 5520, 900, 4800, 960);
    // Lives and Target in their frames, then the rest in the panel's tab order.
    Menus::Option_Controls(p, lives, Option_Named(options, "optLives"));
    Menus::Option_Controls(p, target, Option_Named(options, "optKillerTarget"));
    for (const char* name :
         {"chkBecomeKiller", "cboBecomeKiller", "chkFriendlyFire", "chkRandomizeStart", "chkHoneymoonLife"})
        Menus::Option_Controls(p, f, Option_Named(options, name));
    // Both lookups go by control name, so they come after the loop that adds these controls. The
    // box starts disabled whatever its stored value is.
    p.Control(QStringLiteral("cboBecomeKiller"))->setEnabled(false);
    p.Control(QStringLiteral("chkFriendlyFire"))
        ->setToolTip(QStringLiteral("Lose a life if you hit your own number."));
}

} // namespace

void Register_Killer_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Killer_Descriptor, Build_Killer_Panel);
}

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
    Menus::Option_Controls(p, lives, Option_Named(options, "optLives"), {300, 460, 1000, 1100});
    auto* target =
        p.Group(f, QStringLiteral("fraTargetType"), QStringLiteral("Target Type"), 5520, 900, 4800, 960);
    Menus::Option_Controls(p, target, Option_Named(options, "optKillerTarget"), {300, 460, 2000, 2100});
    Menus::Option_Controls(p, f, Option_Named(options, "chkBecomeKiller"), {480, 2280, 4400});
    Menus::Option_Controls(p, f, Option_Named(options, "cboBecomeKiller"), {4920, 2250, 1000})
        ->setEnabled(false);
    Menus::Option_Controls(p, f, Option_Named(options, "chkFriendlyFire"), {480, 2880, 6000})
        ->setToolTip(QStringLiteral("Lose a life if you hit your own number."));
    Menus::Option_Controls(p, f, Option_Named(options, "chkRandomizeStart"), {480, 3360, 8000});
    Menus::Option_Controls(p, f, Option_Named(options, "chkHoneymoonLife"), {480, 3840, 6000});
}

} // namespace

void Register_Killer_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Killer_Descriptor, Build_Killer_Panel);
}

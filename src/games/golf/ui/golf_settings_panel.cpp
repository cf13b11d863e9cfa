#include "games/golf/ui/golf_settings_panel.h"

#include "games/golf/golf_descriptor.h"
#include "games/golf/golf_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QLabel>

namespace {

using store::Game_Options;
using store::Option_Named;

void Build_Golf_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* l = p.Caption(f, QStringLiteral("Holes to Play"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblHoles"));
    QWidget* h = p.Holder(f, 480, 1320, 4000, 1400);
    const Game_Options& options = Golf_Options();
    Menus::Option_Controls(p, h, Option_Named(options, "optHoles"), {120, 0, 3000, 0, 450});
    Menus::Option_Controls(p, f, Option_Named(options, "chkColor"), {480, 3000, 4000});
    Menus::Option_Controls(p, f, Option_Named(options, "chkShowAvatar"), {480, 3480, 4000});
}

} // namespace

void Register_Golf_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Golf_Descriptor, Build_Golf_Panel);
}

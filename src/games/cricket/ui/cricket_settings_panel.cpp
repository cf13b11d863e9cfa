#include "games/cricket/ui/cricket_settings_panel.h"

#include "games/cricket/cricket_descriptor.h"
#include "games/cricket/cricket_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QLabel>

namespace {

void Build_Cricket_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* l = p.Caption(f, QStringLiteral("End Game Graph Type"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblGraphType"));
    QWidget* h = p.Holder(f, 480, 1320, 4000, 900);
    Menus::Option_Controls(p, h, store::Option_Named(Cricket_Options(), "optTypeGraph"),
                           {120, 0, 2400, 0, 450});
}

} // namespace

void Register_Cricket_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Cricket_Descriptor, Build_Cricket_Panel);
}

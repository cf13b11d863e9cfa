#include "games/cricket/ui/cricket_settings_panel.h"

#include "games/cricket/cricket_descriptor.h"
#include "games/cricket/cricket_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QLabel>
#include <QRadioButton>

namespace {

void Build_Cricket_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* l = p.Caption(f, QStringLiteral("End Game Graph Type"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblGraphType"));
    QWidget* h = p.Holder(f, 480, 1320, 4000, 900);
    p.Option(h, QStringLiteral("optTypeGraph"), 0, QStringLiteral("Line"), 120, 0, 2400);
    p.Option(h, QStringLiteral("optTypeGraph"), 1, QStringLiteral("Bar"), 120, 450, 2400);
    p.On_Option(QStringLiteral("optTypeGraph"), [&p](int) {
        Cricket_Defaults().Graph = p.Control_As<QRadioButton>(QStringLiteral("optTypeGraph"), 0)->isChecked()
                                       ? QStringLiteral("Line")
                                       : QStringLiteral("Bar");
        p.Changed();
    });
}

} // namespace

void Register_Cricket_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Cricket_Descriptor, Build_Cricket_Panel);
}

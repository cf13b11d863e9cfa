#include "games/golf/ui/golf_settings_panel.h"

#include "games/golf/golf_descriptor.h"
#include "games/golf/golf_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QCheckBox>
#include <QLabel>

namespace {

void Build_Golf_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* l = p.Caption(f, QStringLiteral("Holes to Play"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblHoles"));
    QWidget* h = p.Holder(f, 480, 1320, 4000, 1400);
    const char* holes[3] = {"All 18", "Front 9", "Back 9"};
    for (int i = 1; i <= 3; ++i)
        p.Option(h, QStringLiteral("optHoles"), i, QString::fromLatin1(holes[i - 1]), 120, (i - 1) * 450,
                 3000);
    p.On_Option(QStringLiteral("optHoles"), [&p](int i) {
        Golf_Defaults().Holes = i;
        p.Changed();
    });
    p.Check(f, QStringLiteral("chkColor"), QStringLiteral("Color Coded"), 480, 3000, 4000);
    p.Check(f, QStringLiteral("chkShowAvatar"), QStringLiteral("Show Avatar"), 480, 3480, 4000);
    const auto flag = [&p](const QString& name, int Golf_Settings::*field) {
        p.On_Check(name, [&p, name, field] {
            Golf_Defaults().*field = p.Control_As<QCheckBox>(name)->isChecked() ? 1 : 0;
            p.Changed();
        });
    };
    flag(QStringLiteral("chkColor"), &Golf_Settings::Color);
    flag(QStringLiteral("chkShowAvatar"), &Golf_Settings::Avatar);
}

} // namespace

void Register_Golf_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Golf_Descriptor, Build_Golf_Panel);
}

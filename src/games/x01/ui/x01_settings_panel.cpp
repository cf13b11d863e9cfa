#include "games/x01/ui/x01_settings_panel.h"

#include "games/x01/x01_descriptor.h"
#include "games/x01/x01_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

void Build_X01_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    const store::Game_Options& options = X01_Options();
    p.Caption(f, QStringLiteral("Default Starting Value:"), 480, 980, 3000, 330, 11, true);
    qobject_cast<QComboBox*>(Menus::Option_Controls(p, f, store::Option_Named(options, "cbo01")))
        ->setCurrentIndex(4);
    const auto framed = [&p, f, &options](const char* name, const char* title, int left, int top, int width,
                                          int height) {
        auto* group = p.Group(f, QString::fromLatin1(name), QString::fromLatin1(title), left, top, width, height);
        p.Add_Control(QString::fromLatin1(name), group);
        const store::Game_Option& o = store::Option_Named(options, name);
        Menus::Option_Controls(p, group, o, o.defaults_place);
        return group;
    };
    framed("fraDartIn", "Dart In", 480, 1620, 3000, 1560);
    framed("fraDartOut", "Dart Out", 3720, 1620, 3000, 1560);
    auto* type =
        p.Group(f, QStringLiteral("frmGameType"), QStringLiteral("Game Type"), 6960, 1620, 3780, 1920);
    p.Add_Control(QStringLiteral("frmGameType"), type);
    const store::Game_Option& game_type = store::Option_Named(options, "optGameType");
    Menus::Option_Controls(p, type, game_type, game_type.defaults_place);
    p.Caption(f, QStringLiteral("Legs: Best of"), 480, 3900, 2000, 330, 11, true);
    Menus::Option_Controls(p, f, store::Option_Named(options, "cboLegs"));
    p.Caption(f, QStringLiteral("Sets: Best of"), 480, 4500, 2000, 330, 11, true);
    Menus::Option_Controls(p, f, store::Option_Named(options, "cboSets"));
}

} // namespace

void Register_X01_Defaults_Panel() {
    Menus::Register_Defaults_Panel(X01_Descriptor, Build_X01_Panel);
}

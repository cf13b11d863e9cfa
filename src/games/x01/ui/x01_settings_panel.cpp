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
    p.Caption(f, QStringLiteral("Default Starting Value:"), 480, 980, 3000, 330, 11, true);
    QComboBox* start = p.List(f, QStringLiteral("cbo01"), X01_Start_Values(), 3600, 940, 1500, true);
    start->setCurrentIndex(4);
    auto* in = p.Group(f, QStringLiteral("fraDartIn"), QStringLiteral("Dart In"), 480, 1620, 3000, 1560);
    p.Add_Control(QStringLiteral("fraDartIn"), in);
    p.Option(in, QStringLiteral("optSIn"), -1, QStringLiteral("Single"), 300, 480, 2400)->setChecked(true);
    p.Option(in, QStringLiteral("optDIn"), -1, QStringLiteral("Double"), 300, 960, 2400);
    auto* out = p.Group(f, QStringLiteral("fraDartOut"), QStringLiteral("Dart Out"), 3720, 1620, 3000, 1560);
    p.Add_Control(QStringLiteral("fraDartOut"), out);
    p.Option(out, QStringLiteral("optSOut"), -1, QStringLiteral("Single"), 300, 480, 2400);
    p.Option(out, QStringLiteral("optDOut"), -1, QStringLiteral("Double"), 300, 960, 2400)->setChecked(true);
    auto* type =
        p.Group(f, QStringLiteral("frmGameType"), QStringLiteral("Game Type"), 6960, 1620, 3780, 1920);
    p.Add_Control(QStringLiteral("frmGameType"), type);
    const store::Game_Options& options = X01_Options();
    Menus::Option_Controls(p, type, store::Option_Named(options, "optGameType"), {300, 540, 3300, 0, 420});
    p.Caption(f, QStringLiteral("Legs: Best of"), 480, 3900, 2000, 330, 11, true);
    Menus::Option_Controls(p, f, store::Option_Named(options, "cboLegs"), {2520, 3860, 1200});
    p.Caption(f, QStringLiteral("Sets: Best of"), 480, 4500, 2000, 330, 11, true);
    Menus::Option_Controls(p, f, store::Option_Named(options, "cboSets"), {2520, 4460, 1200});

    // The start value stores only a choice from its list, never typed text.
    const auto listNumber = [&p](const QString& name, int X01_Settings::*field) {
        p.On_List(name, [&p, name, field] {
            QComboBox* c = p.Control_As<QComboBox>(name);
            const int idx = c->findText(c->currentText(), Qt::MatchExactly);
            if (idx < 0) return;
            X01_Defaults().*field = c->itemText(idx).toInt();
            p.Changed();
        });
    };
    listNumber(QStringLiteral("cbo01"), &X01_Settings::Start_Value);
    const auto dart = [&p](const QString& name, QString X01_Settings::*field, const QString& value) {
        p.On_Option(name, [&p, field, value](int) {
            X01_Defaults().*field = value;
            p.Changed();
        });
    };
    dart(QStringLiteral("optSIn"), &X01_Settings::Dart_In, QStringLiteral("S"));
    dart(QStringLiteral("optDIn"), &X01_Settings::Dart_In, QStringLiteral("D"));
    dart(QStringLiteral("optSOut"), &X01_Settings::Dart_Out, QStringLiteral("S"));
    dart(QStringLiteral("optDOut"), &X01_Settings::Dart_Out, QStringLiteral("D"));
}

} // namespace

void Register_X01_Defaults_Panel() {
    Menus::Register_Defaults_Panel(X01_Descriptor, Build_X01_Panel);
}

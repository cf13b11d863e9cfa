#include "games/shanghai/ui/shanghai_settings_panel.h"

#include "games/shanghai/shanghai_descriptor.h"
#include "games/shanghai/shanghai_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

namespace {

// A start value chosen: the stop list runs from the next number, keeping the stop while it is
// still above the start.
void Start_Chosen(Menus::Defaults_Panel& p) {
    QComboBox* start = p.Control_As<QComboBox>(QStringLiteral("cboStartRounds"));
    QComboBox* stop = p.Control_As<QComboBox>(QStringLiteral("cboStopRounds"));
    if (start->currentIndex() < 0) return;
    int keep = stop->currentText().toInt();
    if (keep == 0) keep = Shanghai_Defaults().Stop.toInt();
    const int first = start->currentText().toInt();
    const auto choice = Shanghai_Stop_Choice_For(first, keep);
    stop->clear();
    stop->addItems(choice.entries);
    if (first < keep && keep <= 20) {
        stop->setCurrentIndex(stop->findText(choice.stop));
    } else {
        stop->setCurrentIndex(choice.entries.isEmpty() ? -1 : 0);
        p.Run_List(QStringLiteral("cboStopRounds"));
    }
    Shanghai_Defaults().Start = start->currentText();
    p.Changed();
}

void Build_Shanghai_Panel(Menus::Defaults_Panel& p) {
    using store::Option_Named;
    const store::Game_Options& options = Shanghai_Options();
    QFrame* f = p.Frame();
    auto* a = p.Caption(f, QStringLiteral("Numbers"), 480, 960, 1300, 330, 11, true);
    a->setObjectName(QStringLiteral("lblStartRound"));
    Menus::Option_Controls(p, f, Option_Named(options, "cboStartRounds"), {1800, 920, 1000});
    auto* b = p.Caption(f, QStringLiteral("through"), 3000, 960, 1100, 330, 11, true);
    b->setObjectName(QStringLiteral("lblStopRound"));
    Menus::Option_Controls(p, f, Option_Named(options, "cboStopRounds"), {4140, 920, 1000});
    Menus::Option_Controls(p, f, Option_Named(options, "chkRandom"), {480, 1680, 8000});
    Menus::Option_Controls(p, f, Option_Named(options, "chkMultiplier"), {480, 2160, 8000});
    Menus::Option_Controls(p, f, Option_Named(options, "chkTripleRound"), {480, 2640, 3600});
    Menus::Option_Controls(p, f, Option_Named(options, "cboTriple"), {4140, 2610, 1000});
    auto* m = p.Caption(f, QStringLiteral("Miss = "), 480, 3240, 1000, 330, 11, true);
    m->setObjectName(QStringLiteral("lblMiss"));
    QWidget* h = p.Holder(f, 1500, 3240, 3000, 360);
    Menus::Option_Controls(p, h, Option_Named(options, "optTripleMiss"), {0, 0, 900, 1000});

    p.On_List(QStringLiteral("cboStartRounds"), [&p] { Start_Chosen(p); });
    p.On_List(QStringLiteral("cboStopRounds"), [&p] {
        QComboBox* c = p.Control_As<QComboBox>(QStringLiteral("cboStopRounds"));
        if (c->currentIndex() < 0) return;
        Shanghai_Defaults().Stop = c->currentText();
        p.Changed();
    });
}

} // namespace

void Register_Shanghai_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Shanghai_Descriptor, Build_Shanghai_Panel);
}

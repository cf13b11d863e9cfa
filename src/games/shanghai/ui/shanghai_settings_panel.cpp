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
    QFrame* f = p.Frame();
    auto* a = p.Caption(f, QStringLiteral("Numbers"), 480, 960, 1300, 330, 11, true);
    a->setObjectName(QStringLiteral("lblStartRound"));
    p.List(f, QStringLiteral("cboStartRounds"), Shanghai_Numbers(1, 19), 1800, 920, 1000);
    auto* b = p.Caption(f, QStringLiteral("through"), 3000, 960, 1100, 330, 11, true);
    b->setObjectName(QStringLiteral("lblStopRound"));
    p.List(f, QStringLiteral("cboStopRounds"), Shanghai_Numbers(2, 20), 4140, 920, 1000);
    p.Check(f, QStringLiteral("chkRandom"), QStringLiteral("Randomize players starting postion on start."),
            480, 1680, 8000);
    p.Check(f, QStringLiteral("chkMultiplier"), QStringLiteral("Doubles and Triples count."), 480, 2160,
            8000);
    p.Check(f, QStringLiteral("chkTripleRound"), QStringLiteral("Mandatory Triple Round"), 480, 2640, 3600);
    p.List(f, QStringLiteral("cboTriple"), Shanghai_Numbers(1, 20), 4140, 2610, 1000);
    auto* m = p.Caption(f, QStringLiteral("Miss = "), 480, 3240, 1000, 330, 11, true);
    m->setObjectName(QStringLiteral("lblMiss"));
    QWidget* h = p.Holder(f, 1500, 3240, 3000, 360);
    p.Option(h, QStringLiteral("optTripleMiss"), 0, QStringLiteral("0"), 0, 0, 900);
    p.Option(h, QStringLiteral("optTripleMiss"), 1, QStringLiteral("½"), 1000, 0, 900);

    p.On_List(QStringLiteral("cboStartRounds"), [&p] { Start_Chosen(p); });
    p.On_List(QStringLiteral("cboStopRounds"), [&p] {
        QComboBox* c = p.Control_As<QComboBox>(QStringLiteral("cboStopRounds"));
        if (c->currentIndex() < 0) return;
        Shanghai_Defaults().Stop = c->currentText();
        p.Changed();
    });
    p.On_List(QStringLiteral("cboTriple"), [&p] {
        QComboBox* c = p.Control_As<QComboBox>(QStringLiteral("cboTriple"));
        if (c->currentIndex() < 0) return;
        Shanghai_Defaults().Triple_Round = c->currentText().toInt();
        p.Changed();
    });
    const auto flag = [&p](const QString& name, int Shanghai_Settings::*field) {
        p.On_Check(name, [&p, name, field] {
            Shanghai_Defaults().*field = p.Control_As<QCheckBox>(name)->isChecked() ? 1 : 0;
            p.Changed();
        });
    };
    flag(QStringLiteral("chkRandom"), &Shanghai_Settings::Random);
    flag(QStringLiteral("chkMultiplier"), &Shanghai_Settings::Multiplier);
    flag(QStringLiteral("chkTripleRound"), &Shanghai_Settings::Triple);
    p.On_Option(QStringLiteral("optTripleMiss"), [&p](int i) {
        Shanghai_Defaults().Miss = i;
        p.Changed();
    });
}

} // namespace

void Register_Shanghai_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Shanghai_Descriptor, Build_Shanghai_Panel);
}

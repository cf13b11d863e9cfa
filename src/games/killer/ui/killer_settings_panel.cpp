#include "games/killer/ui/killer_settings_panel.h"

#include "games/killer/killer_descriptor.h"
#include "games/killer/killer_settings.h"
#include "shell/ui/defaults_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QRadioButton>

namespace {

void Build_Killer_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* lives = p.Group(f, QStringLiteral("fraLives"), QStringLiteral("Lives"), 480, 900, 4800, 960);
    for (int i = 0; i < 4; ++i)
        p.Option(lives, QStringLiteral("optLives"), i, QString::number(i + 2), 300 + i * 1100, 460, 1000);
    auto* target =
        p.Group(f, QStringLiteral("fraTargetType"), QStringLiteral("Target Type"), 5520, 900, 4800, 960);
    p.Option(target, QStringLiteral("optKillerTarget"), 0, QStringLiteral("Double"), 300, 460, 2000);
    p.Option(target, QStringLiteral("optKillerTarget"), 1, QStringLiteral("Triple"), 2400, 460, 2000);
    p.Check(f, QStringLiteral("chkBecomeKiller"), QStringLiteral("Total marks to become a Killer"), 480, 2280,
            4400);
    // The marks it takes: 2 to 9.
    QStringList marks;
    for (int n = 2; n <= 9; ++n)
        marks << QString::number(n);
    QComboBox* hits = p.List(f, QStringLiteral("cboBecomeKiller"), marks, 4920, 2250, 1000);
    hits->setEnabled(false);
    p.Check(f, QStringLiteral("chkFriendlyFire"), QStringLiteral("Friendly Fire"), 480, 2880, 6000)
        ->setToolTip(QStringLiteral("Lose a life if you hit your own number."));
    p.Check(f, QStringLiteral("chkRandomizeStart"),
            QStringLiteral("Randomize players starting postion at start."), 480, 3360, 8000);
    p.Check(f, QStringLiteral("chkHoneymoonLife"), QStringLiteral("Honeymoon Life"), 480, 3840, 6000);

    p.On_Option(QStringLiteral("optLives"), [&p](int i) {
        Killer_Defaults().Lives = p.Control_As<QRadioButton>(QStringLiteral("optLives"), i)->text().toInt();
        p.Changed();
    });
    p.On_Option(QStringLiteral("optKillerTarget"), [&p](int i) {
        Killer_Defaults().Target = i;
        p.Changed();
    });
    p.On_List(QStringLiteral("cboBecomeKiller"), [&p] {
        QComboBox* c = p.Control_As<QComboBox>(QStringLiteral("cboBecomeKiller"));
        if (c->currentIndex() < 0) return;
        Killer_Defaults().Hits = c->currentText().toInt();
        p.Changed();
    });
    p.On_Check(QStringLiteral("chkBecomeKiller"), [&p] {
        const bool on = p.Control_As<QCheckBox>(QStringLiteral("chkBecomeKiller"))->isChecked();
        Killer_Defaults().Marks = on ? 1 : 0;
        p.Control(QStringLiteral("cboBecomeKiller"))->setEnabled(on);
        p.Changed();
    });
    const auto flag = [&p](const QString& name, int Killer_Settings::*field) {
        p.On_Check(name, [&p, name, field] {
            Killer_Defaults().*field = p.Control_As<QCheckBox>(name)->isChecked() ? 1 : 0;
            p.Changed();
        });
    };
    flag(QStringLiteral("chkFriendlyFire"), &Killer_Settings::Friendly_Fire);
    flag(QStringLiteral("chkRandomizeStart"), &Killer_Settings::Random);
    flag(QStringLiteral("chkHoneymoonLife"), &Killer_Settings::Honeymoon);
}

} // namespace

void Register_Killer_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Killer_Descriptor, Build_Killer_Panel);
}

/*
 * Builds the Shanghai part of the defaults panel from the declared options and keeps the stored
 * start and stop rounds in step. Choosing a start rebuilds the stop list, and both choices are
 * written to Shanghai_Defaults and reported through Changed.
 */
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
    // Empty or non-numeric text reads as 0; the stored stop then stands in for it.
    if (keep == 0) keep = Shanghai_Defaults().Stop.toInt();
    const int first = start->currentText().toInt();
    const auto choice = Shanghai_Stop_Choice_For(first, keep);
    stop->clear();
    stop->addItems(choice.entries);
    if (first < keep && keep <= 20) {
        stop->setCurrentIndex(stop->findText(choice.stop));
    } else {
        // A stop no longer above the start gives way to the first entry, as with start 15 and stop
        // 10. Run_List is called so that the new stop is stored too.
        stop->setCurrentIndex(choice.entries.isEmpty() ? -1 : 0);
        p.Run_List(QStringLiteral("cboStopRounds"));
    }
    Shanghai_Defaults().Start = start->currentText();
    p.Changed();
}

void Build_Shanghai_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    for (const store::Game_Option& o : Shanghai_Options())
        Menus::Option_Controls(p, f, o);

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

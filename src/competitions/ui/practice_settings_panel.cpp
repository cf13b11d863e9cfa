/*
 * Builds the Practice defaults panel and registers its builder under Practice_Descriptor. The
 * builder creates the target type options, the list of specific targets and a description, then
 * connects them. Each handler writes the choice into Practice_Defaults, refreshes the description
 * where it applies and reports the change to the panel. The handlers hold the panel by reference,
 * so it must outlive them.
 */
#include "competitions/ui/practice_settings_panel.h"

#include "competitions/practice_descriptor.h"
#include "competitions/practice_settings.h"
#include "shell/ui/defaults_panel.h"
#include "shell/ui/themes.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

void Build_Practice_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* type =
        p.Group(f, QStringLiteral("fraGameType"), QStringLiteral("Target Type"), 480, 900, 4200, 3720);
    const store::Game_Options& options = Practice_Options();
    Menus::Option_Controls(p, type, store::Option_Named(options, "optTargetType"), {300, 510, 3600, 0, 450});
    auto* targetList = static_cast<QComboBox*>(
        Menus::Option_Controls(p, f, store::Option_Named(options, "cboSpecific"), {4920, 3760, 1300}));
    // The list stays hidden until type 7, the specific target, is clicked.
    targetList->hide();
    QLabel* description = p.Caption(f, Practice_Description(1, QString()), 4920, 1500, 5800, 1200, 12, true);
    description->setObjectName(QStringLiteral("lblDesc"));
    p.Add_Control(QStringLiteral("lblDesc"), description);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Menus::Set_Text_Color(description, QColor(255, 235, 150));

    // A type's click also shows its description, and the list for a specific target.
    p.On_Option(QStringLiteral("optTargetType"), [&p, targetList, description](int i) {
        // Hiding first means that each type other than 7 leaves the list hidden, whatever was
        // chosen before.
        targetList->hide();
        description->show();
        if (i == 7) targetList->show();
        description->setText(Practice_Description(i, targetList->currentText()));
        Practice_Defaults().Target_Type = QString::number(i);
        p.Changed();
    });
    p.On_List(QStringLiteral("cboSpecific"), [&p, targetList, description] {
        // The index is -1 when nothing is selected, as in an emptied list; the stored target is
        // then kept.
        if (targetList->currentIndex() < 0) return;
        Practice_Defaults().Specific = targetList->currentText();
        // The target is stored whatever the type, but the description follows the list only while
        // type 7 is checked.
        if (p.Control_As<QRadioButton>(QStringLiteral("optTargetType"), 7)->isChecked())
            description->setText(Practice_Description(7, targetList->currentText()));
        p.Changed();
    });
}

} // namespace

void Register_Practice_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Practice_Descriptor, Build_Practice_Panel);
}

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
    const char* types[7] = {"Singles Only",    "Doubles Only",    "Triples Only",   "Random Numbers",
                            "Cricket Numbers", "Sequence (1-20)", "Specific Target"};
    for (int i = 1; i <= 7; ++i)
        p.Option(type, QStringLiteral("optTargetType"), i, QString::fromLatin1(types[i - 1]), 300,
                 60 + i * 450, 3600);
    QComboBox* targetList = p.List(f, QStringLiteral("cboSpecific"), Practice_Targets(), 4920, 3760, 1300);
    targetList->hide();
    QLabel* description = p.Caption(f, Practice_Description(1, QString()), 4920, 1500, 5800, 1200, 12, true);
    description->setObjectName(QStringLiteral("lblDesc"));
    p.Add_Control(QStringLiteral("lblDesc"), description);
    description->setWordWrap(true);
    description->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Menus::Set_Text_Color(description, QColor(255, 235, 150));

    p.On_Option(QStringLiteral("optTargetType"), [&p, targetList, description](int i) {
        targetList->hide();
        description->show();
        if (i == 7) targetList->show();
        description->setText(Practice_Description(i, targetList->currentText()));
        Practice_Defaults().Target_Type = QString::number(i);
        p.Changed();
    });
    p.On_List(QStringLiteral("cboSpecific"), [&p, targetList, description] {
        if (targetList->currentIndex() < 0) return;
        Practice_Defaults().Specific = targetList->currentText();
        if (p.Control_As<QRadioButton>(QStringLiteral("optTargetType"), 7)->isChecked())
            description->setText(Practice_Description(7, targetList->currentText()));
        p.Changed();
    });
}

} // namespace

void Register_Practice_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Practice_Descriptor, Build_Practice_Panel);
}

#include "games/pint_battle/ui/pint_settings_panel.h"

#include "games/pint_battle/pint_descriptor.h"
#include "games/pint_battle/pint_settings.h"
#include "shell/ui/defaults_panel.h"
#include "shell/ui/popups.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The number a custom marks box starts with (0 for none).
int Leading_Number(const QString& s) {
    int n = 0;
    for (QChar c : s.trimmed()) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
    }
    return n;
}

bool All_Digits(const QString& s) {
    if (s.isEmpty()) return false;
    for (QChar c : s)
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
    return true;
}

void Build_Pint_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* minus =
        p.Group(f, QStringLiteral("fraMinus"), QStringLiteral("Miss is minus..."), 480, 900, 4800, 960);
    p.Add_Control(QStringLiteral("fraMinus"), minus);
    for (int i = 0; i < 4; ++i)
        p.Option(minus, QStringLiteral("optMiss"), i, QString::number(i), 300 + i * 1100, 460, 1000);
    auto* marks = p.Group(f, QStringLiteral("fraMarks"), QStringLiteral("Marks till glass is full..."), 480,
                          2160, 7200, 960);
    p.Add_Control(QStringLiteral("fraMarks"), marks);
    const char* counts[3] = {"21", "30", "45"};
    for (int i = 1; i <= 3; ++i)
        p.Option(marks, QStringLiteral("optCount"), i, QString::fromLatin1(counts[i - 1]),
                 300 + (i - 1) * 1100, 460, 1000);
    QRadioButton* customCount = p.Option(marks, QStringLiteral("optCount"), 4, QString(), 3600, 460, 420);
    QLineEdit* custom = p.Text_Box(marks, QStringLiteral("txtMarks"), 3, 4080, 420, 900);
    p.Keyboard_Label(marks, 1, 5160, 360);
    p.Caption(f, QStringLiteral("A custom number of marks must be between 9 and 999."), 480, 3300, 8000, 330,
              9)
        ->setStyleSheet(QStringLiteral("color: #aab9eb;"));

    p.On_Option(QStringLiteral("optMiss"), [&p](int i) {
        Pint_Defaults().Miss = i;
        p.Changed();
    });
    p.On_Option(QStringLiteral("optCount"), [&p, custom](int i) {
        Pint_Defaults().Marks = i;
        if (i != 4)
            p.Changed();
        else if (p.Visible() && !p.Loading())
            custom->setFocus();
    });
    QObject::connect(custom, &QLineEdit::textChanged, f, [custom] {
        // Only digits stay: a typed letter is taken back at once.
        while (!custom->text().isEmpty() && !All_Digits(custom->text())) {
            custom->setText(custom->text().chopped(1));
            custom->setCursorPosition(int(custom->text().size()));
        }
    });
    // Leaving the box: a number of 9 or more comes into force; while the screen is hidden the box
    // goes back to the value in force.
    p.On_Focus_Out(custom, [&p, custom] {
        if (!p.Visible()) {
            custom->setText(QString::number(Pint_Defaults().Custom));
            return;
        }
        const int n = Leading_Number(custom->text());
        if (n >= 9) {
            Pint_Defaults().Custom = n;
            p.Set_Save_Caption(QStringLiteral("Save Defaults"));
        }
    });
    // A press on the box chooses the custom count.
    p.On_Press(custom, [&p, customCount] {
        customCount->setChecked(true);
        p.Run_Option(QStringLiteral("optCount"), 4);
    });
    p.Before_Save([customCount, custom] {
        if (!customCount->isChecked() || Leading_Number(custom->text()) >= 9) return false;
        Menus::Message_Popup(QStringLiteral("Pint Battle's Custom marks value needs to be between 9 - 999."),
                             QStringLiteral("Invalid Value"), Message_Kind::OK, QStringLiteral("Blue"), 14);
        return true;
    });
    // A custom marks box left while closing goes back to the value in force.
    p.On_Close([custom] {
        if (custom->hasFocus()) custom->setText(QString::number(Pint_Defaults().Custom));
    });
}

} // namespace

void Register_PintBattle_Defaults_Panel() {
    Menus::Register_Defaults_Panel(PintBattle_Descriptor, Build_Pint_Panel);
}

#include "games/pint_battle/ui/pint_settings_panel.h"

#include "games/pint_battle/pint_descriptor.h"
#include "games/pint_battle/pint_settings.h"
#include "shell/ui/defaults_panel.h"
#include "shell/ui/popups.h"
#include "store/state_defaults.h"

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
    const store::Game_Options& options = Pint_Options();
    for (const store::Game_Option& o : options)
        Menus::Option_Controls(p, f, o);
    QWidget* marks = p.Control(QStringLiteral("fraMarks"));
    // The fourth count is the custom number beside it; choosing it puts the focus in the box.
    const store::Game_Option& count = store::Option_Named(options, "optCount");
    const QString countName = QString::fromLatin1(count.name);
    auto* customCount = p.Control_As<QRadioButton>(countName, 4);
    auto* custom =
        p.Control_As<QLineEdit>(QString::fromLatin1(store::Option_Named(options, "txtMarks").name));
    p.Keyboard_Label(marks, 1, 5160, 360);
    p.Caption(f, QStringLiteral("A custom number of marks must be between 9 and 999."), 480, 3300, 8000, 330,
              9)
        ->setStyleSheet(QStringLiteral("color: #aab9eb;"));

    p.On_Option(countName, [&p, count, custom](int i) {
        count.place(G_Defaults) = count.Value_At(i);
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
    p.On_Press(custom, [&p, countName, customCount] {
        customCount->setChecked(true);
        p.Run_Option(countName, 4);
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

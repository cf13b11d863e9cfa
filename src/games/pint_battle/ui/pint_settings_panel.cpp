#include "games/pint_battle/ui/pint_settings_panel.h"

#include "games/pint_battle/pint_descriptor.h"
#include "games/pint_battle/pint_settings.h"
#include "shell/ui/defaults_panel.h"
#include "shell/ui/popups.h"
#include "store/state_defaults.h"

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
    const store::Game_Options& options = Pint_Options();
    Menus::Option_Controls(p, minus, store::Option_Named(options, "optMiss"), {300, 460, 1000, 1100});
    auto* marks = p.Group(f, QStringLiteral("fraMarks"), QStringLiteral("Marks till glass is full..."), 480,
                          2160, 7200, 960);
    p.Add_Control(QStringLiteral("fraMarks"), marks);
    // The fourth count is the custom number beside it, shown without its caption; choosing it puts
    // the focus in the box.
    const store::Game_Option& count = store::Option_Named(options, "optCount");
    const QString countName = QString::fromLatin1(count.name);
    for (int i = 1; i <= 3; ++i)
        p.Option(marks, countName, i, count.Caption_At(i), 300 + (i - 1) * 1100, 460, 1000);
    QRadioButton* customCount = p.Option(marks, countName, 4, QString(), 3600, 460, 420);
    auto* custom = static_cast<QLineEdit*>(
        Menus::Option_Controls(p, marks, store::Option_Named(options, "txtMarks"), {4080, 420, 900}));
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

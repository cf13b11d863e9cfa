#include "competitions/ui/tournament_settings_panel.h"

#include "competitions/tournament_descriptor.h"
#include "competitions/tournament_settings.h"
#include "shell/ui/defaults_panel.h"
#include "shell/ui/popups.h"
#include "store/field_text.h"

#include <QLabel>
#include <QLineEdit>

namespace {

void Build_Tournament_Panel(Menus::Defaults_Panel& p) {
    QFrame* f = p.Frame();
    auto* l = p.Caption(f, QStringLiteral("Tournament Name:"), 480, 900, 4000, 330, 11, true);
    l->setObjectName(QStringLiteral("lblTourName"));
    const store::Game_Options& options = Tournament_Options();
    auto* name = static_cast<QLineEdit*>(
        Menus::Option_Controls(p, f, store::Option_Named(options, "txtTournName"), {480, 1260, 6600}));
    name->setText(QStringLiteral("- 1st Annual Cricket Invitational -"));
    p.Keyboard_Label(f, 2, 7200, 1220);
    QObject::connect(name, &QLineEdit::textChanged, f, [&p](const QString& t) {
        // A name pasted over two lines never comes into force: every save of the settings file
        // writes it as one line. "Save Defaults" then says why.
        if (store::Field_Text_Fault(t, false) == store::Field_Fault::None) Tournament_Defaults().Name = t;
        p.Set_Save_Caption(QStringLiteral("Save Defaults"));
    });
    Menus::Option_Controls(p, f, store::Option_Named(options, "cktRandomTournament"), {480, 1980, 9000});
    // The name is one line of the settings file.
    p.Before_Save([name] {
        const auto fault = store::Field_Text_Fault(name->text(), false);
        if (fault == store::Field_Fault::None) return false;
        Menus::Message_Popup(store::Field_Fault_Message(fault, QStringLiteral("The tournament name")),
                             QStringLiteral("Invalid Value"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
        return true;
    });
}

} // namespace

void Register_Tournament_Defaults_Panel() {
    Menus::Register_Defaults_Panel(Tournament_Descriptor, Build_Tournament_Panel);
}

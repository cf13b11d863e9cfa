/*
 * Forwards what the store asks or reports to the popups and passes the answers back. Installing
 * shows nothing: the lambdas capture nothing and read the global state only when the store calls
 * them.
 */
#include "shell/ui/store_hooks.h"

#include "shell/ui/popups.h"
#include "store/error_report.h"
#include "store/players_hooks.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/state_game.h"
#include "store/state_popup.h"

#include <QWidget>

// A class without its own Q_OBJECT gives the name of its nearest base that has one.
QString Store_Form_Name(const QWidget* form) {
    if (!form) return {};
    if (!form->objectName().isEmpty()) return form->objectName();
    return QString::fromLatin1(form->metaObject()->className());
}

void Install_Store_Hooks() {
    store::Players_Ask_Hook() = [](const store::Popup_Request& r) {
        return Menus::Message_Popup(r.body, r.title, r.kind, r.colour, r.font_size);
    };
    store::Players_Input_Hook() = [](const QString& title, const QString& defaultText) -> std::optional<QString> {
        // Any answer but OK becomes nullopt, which keeps a cancelled input apart from a confirmed
        // empty text.
        if (Menus::Input_Popup(title, defaultText) != Popup_Answer::OK) return std::nullopt;
        return G_Popup.Input_Text;
    };
    File_IO::Set_Error_Reporter([](const QString& procedure, long number, const QString& description) {
        Menus::Error_Popup(procedure, number, description);
    });
    File_IO::Records_Message_Hook() = [](const QString& body, const QString& title, Message_Kind kind,
                                         const QString& colour,
                                         int fontSize) { Menus::Message_Popup(body, title, kind, colour, fontSize); };
    // Current_Form is looked up at each call, so the name follows screen switches.
    File_IO::Current_Form_Name_Hook() = [] { return Store_Form_Name(G_Game.Current_Form); };
}

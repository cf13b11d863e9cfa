#include "shell/ui/screens.h"

#include "shell/ui/help.h"

#include <QHash>

#include <array>
#include <utility>

namespace Menus {

namespace {
struct Registry {
    QHash<QString, Game_Screen_Factory> games;
    std::array<QHash<QString, Menu_Opener>, 4> openers;
    Shell_Windows windows;
};

Registry& registry() {
    static Registry r;
    return r;
}

// Window name and Games menu caption of every game screen.
const std::array<std::pair<const char*, const char*>, 10> kGameForms{{
    {"frm01", "'01"},
    {"frmATC", "ATC"},
    {"frmBaseBall", "Baseball"},
    {"frmCricket", "Cricket"},
    {"frmGolf", "Golf"},
    {"frmKiller", "Killer"},
    {"frmPintBattle", "Pint Battle"},
    {"frmShanghai", "Shanghai"},
    {"frmPractice", "Practice"},
    {"frmTournament", "Tournament"},
}};
} // namespace

void Register_Game_Screen(const QString& caption, Game_Screen_Factory factory) {
    if (factory) registry().games.insert(caption.trimmed(), std::move(factory));
    else registry().games.remove(caption.trimmed());
}

bool Has_Game_Screen(const QString& caption) { return registry().games.contains(caption.trimmed()); }

GameScreen* Create_Game_Screen(const QString& caption) {
    auto it = registry().games.constFind(caption.trimmed());
    return it == registry().games.constEnd() ? nullptr : (*it)();
}

QString Game_Caption_Of_Form(const QString& formName) {
    for (const auto& [form, caption] : kGameForms)
        if (formName == QLatin1String(form)) return QString::fromLatin1(caption);
    return {};
}

QString Form_Name_Of_Game(const QString& caption) {
    for (const auto& [form, game] : kGameForms)
        if (caption.trimmed() == QLatin1String(game)) return QString::fromLatin1(form);
    return {};
}

void Register_Menu_Opener(Menu_Kind menu, const QString& caption, Menu_Opener opener) {
    auto& map = registry().openers.at(std::size_t(menu));
    if (opener) map.insert(caption.trimmed(), std::move(opener));
    else map.remove(caption.trimmed());
}

bool Has_Menu_Opener(Menu_Kind menu, const QString& caption) {
    return registry().openers.at(std::size_t(menu)).contains(caption.trimmed());
}

bool Run_Menu_Opener(Menu_Kind menu, const QString& caption) {
    const auto& map = registry().openers.at(std::size_t(menu));
    auto it = map.constFind(caption.trimmed());
    if (it == map.constEnd()) return false;
    Menu_Opener opener = *it;  // a copy: the opener may replace its own registration
    opener();
    return true;
}

Shell_Windows& Windows() { return registry().windows; }

void Clear_Screen_Registry() { registry() = Registry{}; }

} // namespace Menus

namespace Menus {
void Install_Standard_Screens() {
    // Help pages, credits, about, the welcome window, the keyboard and the picture show.
    Install_Help_Menu();
}
} // namespace Menus

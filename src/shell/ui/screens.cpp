#include "shell/ui/screens.h"

#include "shell/ui/help.h"
#include "store/games.h"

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
    const store::Game_Descriptor* game = store::Game_Of_Form(formName);
    return game ? QString::fromUtf8(game->caption) : QString();
}

QString Form_Name_Of_Game(const QString& caption) {
    const store::Game_Descriptor* game = store::Game_Of_Caption(caption.trimmed());
    return game ? QString::fromUtf8(game->form_name) : QString();
}

const store::Game_Descriptor* Game_Of_Current_Game(const QString& currentGame) {
    for (const store::Game_Descriptor* game : store::Games())
        if (currentGame == store::Current_Game_Text(*game)) return game;
    return nullptr;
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

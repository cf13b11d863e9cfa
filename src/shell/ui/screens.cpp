#include "shell/ui/screens.h"

#include "board/ui/game_screen.h"
#include "board/ui/game_shell.h"
#include "shell/ui/help.h"
#include "shell/ui/themes.h"
#include "store/games.h"

#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QTimer>

#include <array>
#include <utility>
#include <vector>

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

// The screens made ahead, the captions still to be made, and those let go but not yet deleted.
struct Spares {
    QHash<QString, QPointer<GameScreen>> made;
    QStringList wanted;
    std::vector<QPointer<GameScreen>> going;
    bool ticking = false;
};

Spares& spares() {
    static Spares s;
    return s;
}

// A spare (or a screen just made for one) good to be handed out: not closed, not shown, and laid
// over the stage of the moment.
bool Usable(const GameScreen* screen) {
    QWidget* stage = gameShell().Screen_Stage();
    return screen && stage && screen->parentWidget() == stage && !screen->isUnloaded() && !screen->isVisible();
}

void Spare_Tick();

void Schedule_Spare_Tick() {
    Spares& s = spares();
    if (s.ticking || !qApp || (s.wanted.isEmpty() && s.going.empty())) return;
    s.ticking = true;
    QTimer::singleShot(0, qApp, Spare_Tick);
}

// One step: a spare let go is deleted, else the next wished-for spare is made.
void Spare_Tick() {
    Spares& s = spares();
    s.ticking = false;
    while (!s.going.empty()) {
        QPointer<GameScreen> screen = s.going.back();
        s.going.pop_back();
        if (screen) {
            delete screen.data();
            Schedule_Spare_Tick();
            return;
        }
    }
    QWidget* stage = gameShell().Screen_Stage();
    while (!s.wanted.isEmpty()) {
        const QString caption = s.wanted.takeFirst();
        const QPointer<GameScreen>& have = s.made.value(caption);
        if (have || !stage) continue;
        auto it = registry().games.constFind(caption);
        if (it == registry().games.constEnd()) continue;
        QPointer<GameScreen> screen;
        try {
            screen = (*it)();
        } catch (...) {
            // The click makes it again, and reports what went wrong then.
            continue;
        }
        if (!Usable(screen)) {
            // Not a screen laid hidden over the stage: not one to hold back.
            delete screen.data();
            continue;
        }
        s.made.insert(caption, screen);
        // Its panel in the theme's colours and its controls in the looks of their style sheets now
        // rather than at the click (the same again then changes nothing).
        Set_Spare_Screen_Colors(*screen);
        screen->ensurePolished();
        break;
    }
    Schedule_Spare_Tick();
}

} // namespace

void Make_Spare_Screens(const QStringList& captions) {
    Spares& s = spares();
    s.wanted.clear();
    for (const QString& caption : captions) {
        const QString key = caption.trimmed();
        const store::Game_Descriptor* game = store::Game_Of_Caption(key);
        if (game && game->group == store::Menu_Group::Game && registry().games.contains(key) &&
            !s.wanted.contains(key))
            s.wanted.append(key);
    }
    Schedule_Spare_Tick();
}

void Stop_Making_Spare_Screens() { spares().wanted.clear(); }

void Drop_Spare_Screens() {
    Spares& s = spares();
    s.wanted.clear();
    for (const QPointer<GameScreen>& screen : std::as_const(s.made))
        if (screen) s.going.push_back(screen);
    s.made.clear();
    Schedule_Spare_Tick();
}

bool Is_Spare_Screen(const QWidget* w) {
    if (!w) return false;
    const Spares& s = spares();
    for (const QPointer<GameScreen>& screen : s.made)
        if (screen == w) return true;
    for (const QPointer<GameScreen>& screen : s.going)
        if (screen == w) return true;
    return false;
}

void Register_Game_Screen(const QString& caption, Game_Screen_Factory factory) {
    if (factory) registry().games.insert(caption.trimmed(), std::move(factory));
    else registry().games.remove(caption.trimmed());
}

bool Has_Game_Screen(const QString& caption) { return registry().games.contains(caption.trimmed()); }

GameScreen* Create_Game_Screen(const QString& caption) {
    auto it = registry().games.constFind(caption.trimmed());
    if (it == registry().games.constEnd()) return nullptr;
    if (QPointer<GameScreen> spare = spares().made.take(caption.trimmed())) {
        if (Usable(spare)) return spare;
        spares().going.push_back(spare);
        Schedule_Spare_Tick();
    }
    return (*it)();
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

void Clear_Screen_Registry() {
    registry() = Registry{};
    Spares& s = spares();
    for (const QPointer<GameScreen>& screen : std::as_const(s.made)) delete screen.data();
    for (const QPointer<GameScreen>& screen : s.going) delete screen.data();
    s.made.clear();
    s.going.clear();
    s.wanted.clear();
}

} // namespace Menus

namespace Menus {
void Install_Standard_Screens() {
    // Help pages, credits, about, the welcome window, the keyboard and the picture show.
    Install_Help_Menu();
}
} // namespace Menus

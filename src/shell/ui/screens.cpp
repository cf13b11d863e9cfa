#include "shell/ui/screens.h"

#include "shell/ui/game_screen.h"
#include "platform/program_folder.h"
#include "platform/ui/app_look.h"
#include "platform/units.h"
#include "shell/ui/help.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/themes.h"
#include "store/file_io_basics.h"
#include "store/games.h"
#include "store/player_files.h"
#include "store/settings_file.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_players.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QFrame>
#include <QHash>
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QLineEdit>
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

// A file as far as a screen loaded from it can tell: when it was last written and its length.
struct File_Stamp {
    qint64 modified = 0;
    qint64 bytes = -1;

    static File_Stamp Of(const QString& path) {
        const QFileInfo info(path);
        return info.exists() ? File_Stamp{info.lastModified().toMSecsSinceEpoch(), info.size()} : File_Stamp{};
    }
    bool operator==(const File_Stamp&) const = default;
};

// What a screen takes from the program as it is made and loaded ahead: the theme's colours, the
// display factor, the settings (counted by their readings and savings), the list of players and
// the background pictures. A spare made with other ones is out of date.
struct Made_With {
    Theme_Colours colours;
    double scale = 0;
    unsigned settings = 0;
    File_Stamp players;
    std::vector<File_Stamp> backgrounds;

    static Made_With Now() {
        Made_With now{G_Colours, platform::displayScale(), File_IO::Settings_Generation(),
                      File_Stamp::Of(store::Player_List_Path()), {}};
        for (const QString& file : G_Pictures.Background_Files)
            now.backgrounds.push_back(file.isEmpty() ? File_Stamp{} : File_Stamp::Of(platform::resolvePath(file)));
        return now;
    }
    bool operator==(const Made_With&) const = default;
};

// The screens made ahead (all with the same program state), the captions still to be made, and
// those let go but not yet deleted.
struct Spares {
    QHash<QString, QPointer<GameScreen>> made;
    // The list of players each spare's boxes took, for the program to know at the click.
    QHash<QString, Players_State> players;
    Made_With made_with;
    QStringList wanted;
    std::vector<QPointer<GameScreen>> going;
    // Spares made but not yet painted once out of sight, and whether the ticks may do that now (not
    // while a choice is on its way to its screen).
    std::vector<QPointer<GameScreen>> unpainted;
    bool paint_ahead = false;
    bool ticking = false;
};

Spares& spares() {
    static Spares s;
    return s;
}

// Qt's style sheets keep the looks they work out for the parts of a box that they draw as the box
// itself (the line edit of a combo box or a spin box, a combo box's list window, a scroll area's
// viewport) for as long as any style sheet is in use, well past the part's end: they never learn
// that such a part has gone. Each game screen made and deleted again (a spare, a screen closed
// on a switch) would leave its boxes' looks behind, a little more at every switch. A style sheet of
// its own that sets nothing makes such a part one whose looks go with it; Qt draws it as before.
bool Drawn_As_Its_Box(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent) return false;
    if (qobject_cast<const QLineEdit*>(w) &&
        (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractSpinBox*>(parent)))
        return true;
    if (qobject_cast<const QFrame*>(w) && qobject_cast<const QComboBox*>(parent)) return true;
    const auto* area = qobject_cast<const QAbstractScrollArea*>(parent);
    return area && area->viewport() == w;
}

void Give_Parts_Their_Own_Sheet(QWidget& screen) {
    static const QString kNothing = QStringLiteral("/* the looks of its box */");
    for (QWidget* w : screen.findChildren<QWidget*>())
        if (w->styleSheet().isEmpty() && Drawn_As_Its_Box(w)) w->setStyleSheet(kNothing);
}

// A spare (or a screen just made for one) good to be handed out: not closed, not shown, and laid
// over the stage of the moment.
bool Usable(const GameScreen* screen) {
    QWidget* stage = Menus::Screen_Stage();
    return screen && stage && screen->parentWidget() == stage && !screen->isUnloaded() && !screen->isVisible();
}

void Spare_Tick();
void Schedule_Spare_Tick();

// The parts of a spare's load that concern the screen alone, done while the program is idle: its
// background picture and its player boxes' lists, wherever they come without a message (a missing
// file's is left to the load at the click). The list of players the boxes took is kept for the
// click; the program's own stays as it was.
void Load_Ahead(GameScreen& screen, Players_State& players) {
    screen.loadedAhead.background =
        Get_Background_Image_Ahead(screen, screen.info().Background_Slot);
    if (File_IO::File_Exists(store::Player_List_Path())) {
        const Players_State before = G_Players;
        screen.loadedAhead.player_names = screen.Load_Player_Names();
        players = G_Players;
        G_Players = before;
    }
}

// Lets every spare go when the program's state has changed since they were made.
void Drop_Stale_Spares() {
    Spares& s = spares();
    const Made_With now = Made_With::Now();
    if (s.made_with == now) return;
    s.made_with = now;
    for (const QPointer<GameScreen>& screen : std::as_const(s.made))
        if (screen) s.going.push_back(screen);
    s.made.clear();
    s.players.clear();
    Schedule_Spare_Tick();
}

void Schedule_Spare_Tick() {
    Spares& s = spares();
    const bool to_paint = s.paint_ahead && !s.unpainted.empty();
    if (s.ticking || !qApp || (s.wanted.isEmpty() && s.going.empty() && !to_paint)) return;
    s.ticking = true;
    QTimer::singleShot(0, qApp, Spare_Tick);
}

// A spare's first paint, into a picture that is thrown away: the looks its style sheets work out
// for each of its parts, the glyphs of its texts and the layout of its lists are made then, once,
// and kept for its paint at the click, which then only draws. Painted a band of lines at a time
// into one small picture: a picture of the whole screen, made and freed for every spare, would
// leave the memory allocator holding several of them for good.
void Paint_Out_Of_Sight(GameScreen& screen) {
    constexpr int kBand = 64;
    QImage band(screen.width(), kBand, QImage::Format_ARGB32_Premultiplied);
    for (int top = 0; top < screen.height(); top += kBand) {
        band.fill(Qt::transparent);
        screen.render(&band, QPoint(), QRegion(0, top, screen.width(), kBand));
    }
}

// One step: a spare let go is deleted, else a spare made is painted once out of sight, else the
// next wished-for spare is made.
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
    Drop_Stale_Spares();
    if (!s.going.empty()) return; // deleted first, one at a time
    while (s.paint_ahead && !s.unpainted.empty()) {
        QPointer<GameScreen> screen = s.unpainted.front();
        s.unpainted.erase(s.unpainted.begin());
        if (!Usable(screen) || !s.made.values().contains(screen)) continue;
        Paint_Out_Of_Sight(*screen);
        Schedule_Spare_Tick();
        return;
    }
    QWidget* stage = Menus::Screen_Stage();
    while (!s.wanted.isEmpty()) {
        const QString caption = s.wanted.takeFirst();
        const QPointer<GameScreen>& have = s.made.value(caption);
        if (have || !stage) continue;
        auto it = registry().games.constFind(caption);
        if (it == registry().games.constEnd()) continue;
        QPointer<GameScreen> screen;
        try {
            screen = (*it)();
            if (screen) Give_Parts_Their_Own_Sheet(*screen);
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
        Load_Ahead(*screen, s.players[caption]);
        // And the face of the game's name in the header, which the screen's load shows.
        if (const store::Game_Descriptor* game = store::Game_Of_Caption(caption))
            Load_Header_Face_Ahead(*game);
        Keep_Spare_Screen_Colors(*screen);
        // Parts its colours, its polish or its load made.
        Give_Parts_Their_Own_Sheet(*screen);
        // Its large panels painted in bands already out of sight, as they are once it is shown: what
        // their bands look like is worked out then, not at the click.
        platform::ui::paintLargeBackgroundsInBands(*screen);
        s.unpainted.push_back(screen);
        break;
    }
    Schedule_Spare_Tick();
}

} // namespace

void Keep_Looks_With_Their_Parts(QWidget& screen) { Give_Parts_Their_Own_Sheet(screen); }

void Make_Spare_Screens(const QStringList& captions) {
    Drop_Stale_Spares();
    Spares& s = spares();
    s.wanted.clear();
    for (const QString& caption : captions) {
        const QString key = caption.trimmed();
        const store::Game_Descriptor* game = store::Game_Of_Caption(key);
        if (game && game->group == store::Menu_Group::Game && registry().games.contains(key) &&
            !s.wanted.contains(key))
            s.wanted.append(key);
    }
    s.paint_ahead = true;
    Schedule_Spare_Tick();
}

void Make_Spares_Of_The_Games() {
    // Nothing is made for a program on its way out (its menus close as it ends).
    if (Program_Ended()) return;
    const QString current =
        G_Game.Current_Form ? Game_Caption_Of_Form(G_Game.Current_Form->objectName()) : QString();
    QStringList captions;
    for (const store::Game_Descriptor* game : store::Games()) {
        const QString caption = QString::fromUtf8(game->caption);
        if (caption != current) captions.append(caption);
    }
    Make_Spare_Screens(captions);
}

void Stop_Making_Spare_Screens() {
    spares().wanted.clear();
    spares().paint_ahead = false;
}

void Drop_Spare_Screens() {
    Spares& s = spares();
    s.wanted.clear();
    s.unpainted.clear();
    s.paint_ahead = false;
    for (const QPointer<GameScreen>& screen : std::as_const(s.made))
        if (screen) s.going.push_back(screen);
    s.made.clear();
    s.players.clear();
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
    Drop_Stale_Spares();
    const Players_State players = spares().players.take(caption.trimmed());
    if (QPointer<GameScreen> spare = spares().made.take(caption.trimmed())) {
        if (Usable(spare)) {
            // As its load at the click would have left it.
            if (spare->loadedAhead.player_names) G_Players = players;
            return spare;
        }
        spares().going.push_back(spare);
        Schedule_Spare_Tick();
    }
    GameScreen* screen = (*it)();
    if (screen) Give_Parts_Their_Own_Sheet(*screen);
    return screen;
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
    s.players.clear();
    s.going.clear();
    s.wanted.clear();
    s.unpainted.clear();
    s.paint_ahead = false;
    s.made_with = Made_With{};
}

} // namespace Menus

namespace Menus {
void Install_Standard_Screens() {
    // Help pages, credits, about, the welcome window, the keyboard and the picture show.
    Install_Help_Menu();
}
} // namespace Menus

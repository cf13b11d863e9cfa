// A game chosen from the Games menu comes up in a screen made ahead while the program was idle
// (after the start, after each switch, while the menu is open), with nothing left to make at the
// click: the same screen, pixel for pixel, as the one made at a click that came at once, and
// nothing of the program finds it before it is chosen. The spares stay, one per game but the one on
// screen, until the theme's colours or the settings change; a stale one is never handed out.
// A game chosen from the Games menu a moment after the menu opened comes up in a screen made while
// the menu was open, with nothing left to make at the click: the same screen, pixel for pixel, as
// the one made at a click that came at once, and nothing of the program finds it before it is
// chosen. The screens made for the games not chosen go once the choice is done, as do all of them
// when the menu closes without one.
#include "computer/ui/computer_screens.h"
#include "game_list/ui/game_screens.h"
#include "game_screens_ui/games.h"
#include "platform/program_folder.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screens.h"
#include "shell/ui/themes.h"
#include "shell/ui/store_hooks.h"
#include "store/games.h"
#include "store/settings_file.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_pictures.h"
#include "store/state_players.h"
#include "support/started_program_ui.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

class MadeAheadTest : public StartedProgramTest {
  protected:
    void SetUp() override {
        StartedProgramTest::SetUp();
        Install_Store_Hooks();
        game_list::Register_Screens();
        CPU_Player::Install_Computer_Screens();
        addPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
        ASSERT_NE(Start_Program(), nullptr);
        start->tmrSlide->stop();
    }
    void TearDown() override {
        game_screen_fixture::removeStoreHooks();
        store::Reset_Players_Hooks();
        StartedProgramTest::TearDown();
    }

    frmHeader& header() { return *Menus::Header(); }
    frmMenuGames& menu() { return static_cast<frmMenuGames&>(Menus::Menu_Window(Menus::Menu_Kind::Games)); }
    // Clicks the game's item, the menu open.
    void choose(const std::string& caption) {
        const int item = menu().Game_Item(QString::fromStdString(caption));
        ASSERT_GE(item, 0) << caption;
        menu().lblGameSelect_Click(item);
        game_screen_fixture::settle();
    }
    // The screens made ahead that lie over the start screen now, by window name.
    std::vector<std::string> spares() const {
        std::vector<std::string> names;
        for (QWidget* w : start->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            if (Menus::Is_Spare_Screen(w)) names.push_back(w->objectName().toStdString());
        return names;
    }
    GameScreen* spareOf(const std::string& form) const {
        for (GameScreen* s : start->findChildren<GameScreen*>(QString(), Qt::FindDirectChildrenOnly))
            if (Menus::Is_Spare_Screen(s) && s->objectName().toStdString() == form) return s;
        return nullptr;
    }
    // Lets the event loop run as it does while the user reaches for an item; at no turn is there
    // more than one spare of a game.
    void pause(int turns) {
        for (int i = 0; i < turns; ++i) {
            QCoreApplication::processEvents();
            std::map<std::string, int> count;
            for (const std::string& name : spares())
                EXPECT_LE(++count[name], 1) << name << " has more than one spare";
        }
    }
    // Long enough for every spare to go and every spare to be made again.
    void settleSpares() { pause(3 * int(games().size()) + 4); }
    // The Games menu's own games.
    static std::vector<const store::Game_Descriptor*> games() {
        std::vector<const store::Game_Descriptor*> list;
        for (const store::Game_Descriptor* g : store::Games())
            if (g->group == store::Menu_Group::Game) list.push_back(g);
        return list;
    }
    std::string currentForm() const {
        return G_Game.Current_Form ? G_Game.Current_Form->objectName().toStdString() : "";
    }
    // The game's screen made at the click: no spare of it is there to take.
    void chooseMadeAtTheClick(const std::string& caption) {
        Menus::Drop_Spare_Screens();
        pause(int(games().size()) + 2);
        ASSERT_TRUE(spares().empty());
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(caption);
    }
    // The current screen as it shows, with no text cursor (whose blink has its own phase).
    static QImage picture() {
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        return G_Game.Current_Form ? G_Game.Current_Form->grab().toImage() : QImage();
    }
};

// The pixels in which two pictures of the same size differ.
int differing(const QImage& a, const QImage& b) {
    int differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differ += a.pixel(x, y) != b.pixel(x, y);
    return differ;
}

TEST_F(MadeAheadTest, EveryPickFindsItsScreenMadeAheadTheSameAsOneMadeAtTheClick) {
    const std::vector<const store::Game_Descriptor*> all = games();
    ASSERT_GE(all.size(), 2u);

    // Once the start screen is up, every game's screen is made while the program waits.
    settleSpares();
    EXPECT_EQ(spares().size(), all.size());
    QImage firstPick;
    {
        QPointer<GameScreen> ahead(spareOf(all[1]->form_name));
        ASSERT_NE(ahead, nullptr);
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(all[1]->caption);
        EXPECT_EQ(G_Game.Current_Form, ahead.data()) << "the first pick after the start";
        firstPick = picture();
    }

    for (std::size_t k = 0; k < all.size(); ++k) {
        const std::string caption = all[k]->caption, form = all[k]->form_name;
        const std::string other = all[(k + 1) % all.size()]->caption;
        SCOPED_TRACE(caption);

        chooseMadeAtTheClick(caption);
        ASSERT_EQ(currentForm(), form);
        const QImage atTheClick = picture();
        if (k == 1) {
            ASSERT_EQ(firstPick.size(), atTheClick.size());
            EXPECT_EQ(differing(firstPick, atTheClick), 0) << "pixels of the first pick that differ";
        }
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(other);

        // Made before the menu opened, out of sight of the program: one for every game but the one
        // on screen.
        settleSpares();
        EXPECT_EQ(spares().size(), all.size() - 1);
        EXPECT_EQ(spareOf(all[(k + 1) % all.size()]->form_name), nullptr);
        QPointer<GameScreen> ahead(spareOf(form));
        ASSERT_NE(ahead, nullptr);
        EXPECT_FALSE(ahead->isVisible());
        EXPECT_EQ(Menus::Loaded_Window(QString::fromStdString(form)), nullptr);
        // Picked at once after the menu opens.
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(caption);
        EXPECT_EQ(G_Game.Current_Form, ahead.data());
        ASSERT_TRUE(ahead && ahead->isVisible());
        EXPECT_FALSE(Menus::Is_Spare_Screen(ahead));
        EXPECT_EQ(Menus::Loaded_Window(QString::fromStdString(form)), ahead.data());
        const QImage madeAhead = picture();
        ASSERT_EQ(madeAhead.size(), atTheClick.size());
        EXPECT_EQ(differing(madeAhead, atTheClick), 0) << "pixels that differ";

        // The others stay, and the screen left is made again.
        settleSpares();
        EXPECT_EQ(spares().size(), all.size() - 1);
        EXPECT_EQ(spareOf(form), nullptr);
    }

    // A menu closed without a choice keeps them; the next opening makes nothing.
    QPointer<GameScreen> kept(spareOf(all[0]->form_name) ? spareOf(all[0]->form_name)
                                                         : spareOf(all[1]->form_name));
    ASSERT_NE(kept, nullptr);
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    Menus::Hide_Menus();
    settleSpares();
    EXPECT_EQ(spares().size(), all.size() - 1);
    EXPECT_FALSE(kept.isNull());
}

// A spare made before the theme's colours change, the settings are saved, a player is added or a
// background picture is replaced is not the screen of the pick: that one is made with the program
// as it is then, and looks as one made at the click.
TEST_F(MadeAheadTest, AThemeChangeOrASettingsSaveAfterTheSparesWereMadeGivesTheScreenAsItIsNow) {
    const std::vector<const store::Game_Descriptor*> all = games();
    ASSERT_GE(all.size(), 2u);
    const std::string caption = all[1]->caption, form = all[1]->form_name;
    struct Change {
        const char* what;
        bool looks_differ;
        std::function<void()> make;
        QString listed; // a player the boxes list after the change
    };
    const int slot = store::Slot_Of(*all[1]);
    const std::vector<Change> changes = {
        {"theme colours", true,
         [] {
             G_Colours.Color_Background = 0x203040;
             G_Colours.Color_Text = 0x80f0c0;
         },
         {}},
        {"settings saved", false, [] { ASSERT_TRUE(File_IO::Save_Settings()); }, {}},
        {"a player added", false, [this] { addPlayers({QStringLiteral("Cleo")}); }, QStringLiteral("Cleo")},
        {"background picture replaced", true,
         [slot] {
             const QString file = platform::resolvePath(G_Pictures.Background_Files.at(std::size_t(slot)));
             QImage plain(64, 36, QImage::Format_RGB32);
             plain.fill(QColor(200, 30, 120));
             ASSERT_TRUE(plain.save(file));
         },
         {}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(all[0]->caption);
        chooseMadeAtTheClick(caption);
        const QImage before = picture();
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(all[0]->caption);
        settleSpares();
        QPointer<GameScreen> stale(spareOf(form));
        ASSERT_NE(stale, nullptr);

        change.make();
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(caption);
        ASSERT_EQ(currentForm(), form);
        EXPECT_TRUE(stale.isNull() || G_Game.Current_Form != stale.data()) << "the stale spare was handed out";
        const QImage picked = picture();
        EXPECT_EQ(differing(picked, before) > 0, change.looks_differ);
        if (!change.listed.isEmpty()) {
            auto* screen = qobject_cast<GameScreen*>(G_Game.Current_Form);
            ASSERT_TRUE(screen && screen->cboPlayer[1]);
            EXPECT_GE(screen->cboPlayer[1]->findText(change.listed), 0) << "the boxes list the players of now";
            EXPECT_TRUE(G_Players.Player_Names.contains(change.listed)) << "the program's list of players";
        }
        // The stale ones go, and all are made again with the program as it is now.
        settleSpares();
        EXPECT_TRUE(stale.isNull());
        EXPECT_EQ(spares().size(), all.size() - 1);

        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(all[0]->caption);
        chooseMadeAtTheClick(caption);
        EXPECT_EQ(differing(picked, picture()), 0) << "pixels that differ from a screen made at the click";
    }
}

// A spare keeps the theme painting it was given ahead only while its panel is as that painting
// left it: a panel control changed since (here its colours) is painted in the theme at the pick,
// and the screen looks as one made at the click.
TEST_F(MadeAheadTest, ASparesPanelChangedAfterItWasMadeIsPaintedInTheThemeAtThePick) {
    const std::vector<const store::Game_Descriptor*> all = games();
    ASSERT_GE(all.size(), 2u);
    const std::string caption = all[1]->caption, form = all[1]->form_name;
    chooseMadeAtTheClick(caption);
    const QImage atTheClick = picture();
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    choose(all[0]->caption);
    settleSpares();
    QPointer<GameScreen> ahead(spareOf(form));
    ASSERT_NE(ahead, nullptr);
    ASSERT_NE(ahead->fraSettings, nullptr);
    const QColor theme = Menus::Theme_Color(G_Colours.Color_Background);
    ASSERT_EQ(Menus::Back_Color(ahead->fraSettings), theme);
    Menus::Set_Back_Color(ahead->fraSettings, QColor(1, 2, 3));

    header().lblMenu_Click(Menus::Menu_Kind::Games);
    choose(caption);
    ASSERT_EQ(G_Game.Current_Form, ahead.data());
    EXPECT_EQ(Menus::Back_Color(ahead->fraSettings), theme);
    const QImage picked = picture();
    ASSERT_EQ(picked.size(), atTheClick.size());
    EXPECT_EQ(differing(picked, atTheClick), 0) << "pixels that differ from a screen made at the click";
}

// The parts of a box that the style sheets draw as the box itself (a combo box's or spin box's line
// edit, a combo box's list window, a scroll area's viewport) carry a style sheet of their own on
// every game screen, made at the click or ahead: without one, the looks worked out for them stay
// behind when the screen is deleted, and the program grows at every switch.
std::vector<std::string> partsWithoutOwnSheet(QWidget& screen) {
    std::vector<std::string> parts;
    for (QWidget* w : screen.findChildren<QWidget*>()) {
        QWidget* parent = w->parentWidget();
        const auto* area = qobject_cast<QAbstractScrollArea*>(parent);
        const bool part = (qobject_cast<QLineEdit*>(w) && (qobject_cast<QComboBox*>(parent) ||
                                                          qobject_cast<QAbstractSpinBox*>(parent))) ||
                          (qobject_cast<QFrame*>(w) && qobject_cast<QComboBox*>(parent)) ||
                          (area && area->viewport() == w);
        if (part && w->styleSheet().isEmpty())
            parts.push_back(parent->objectName().toStdString() + "/" + w->metaObject()->className());
    }
    return parts;
}

TEST_F(MadeAheadTest, ThePartsOfBoxesOnEveryGameScreenCarryAStyleSheetOfTheirOwn) {
    std::vector<const store::Game_Descriptor*> games;
    for (const store::Game_Descriptor* g : store::Games())
        if (g->group == store::Menu_Group::Game) games.push_back(g);
    int parts = 0;
    for (const store::Game_Descriptor* game : games) {
        SCOPED_TRACE(game->caption);
        // Made at the click.
        chooseMadeAtTheClick(game->caption);
        ASSERT_NE(G_Game.Current_Form, nullptr);
        EXPECT_EQ(partsWithoutOwnSheet(*G_Game.Current_Form), std::vector<std::string>{});
        for (QComboBox* box : G_Game.Current_Form->findChildren<QComboBox*>()) parts += box->isEditable();
        // Made ahead, for a game other than the current one.
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        pause(int(games.size()) + 2);
        for (GameScreen* s : start->findChildren<GameScreen*>(QString(), Qt::FindDirectChildrenOnly))
            if (Menus::Is_Spare_Screen(s)) {
                SCOPED_TRACE(s->objectName().toStdString());
                EXPECT_EQ(partsWithoutOwnSheet(*s), std::vector<std::string>{});
            }
        Menus::Hide_Menus();
        pause(int(games.size()) + 2);
    }
    // The check saw boxes of the kind at all.
    EXPECT_GT(parts, 0);
}

// Every spare has had its first paint, out of sight, by the time the program is idle again: its
// paint at the click finds the looks of its parts and the glyphs of its texts made. A spare painted
// so still looks as one made at the click (the pixel comparisons above take spares painted so).
TEST_F(MadeAheadTest, EverySpareIsPaintedOnceOutOfSightWhileTheProgramIsIdle) {
    struct Spare_Paints : QObject {
        std::map<std::string, int> paints;
        bool eventFilter(QObject* o, QEvent* e) override {
            if (e->type() == QEvent::Paint && qobject_cast<GameScreen*>(o) &&
                Menus::Is_Spare_Screen(static_cast<QWidget*>(o)))
                ++paints[o->objectName().toStdString()];
            return false;
        }
    } counter;
    qApp->installEventFilter(&counter);
    settleSpares();
    qApp->removeEventFilter(&counter);
    const std::vector<std::string> made = spares();
    ASSERT_EQ(made.size(), games().size());
    for (const std::string& name : made) {
        EXPECT_GE(counter.paints[name], 1) << name;
        ASSERT_NE(spareOf(name), nullptr);
        EXPECT_FALSE(spareOf(name)->isVisible()) << name;
    }
}

} // namespace

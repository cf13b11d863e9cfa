// A game chosen from the Games menu a moment after the menu opened comes up in a screen made while
// the menu was open, with nothing left to make at the click: the same screen, pixel for pixel, as
// the one made at a click that came at once, and nothing of the program finds it before it is
// chosen. The screens made for the games not chosen go once the choice is done, as do all of them
// when the menu closes without one.
#include "computer/ui/computer_screens.h"
#include "game_list/ui/game_screens.h"
#include "game_screens_ui/games.h"
#include "shell/ui/frm_header.h"
#include "shell/ui/frm_menu_games.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screens.h"
#include "shell/ui/store_hooks.h"
#include "store/games.h"
#include "store/state_game.h"
#include "support/started_program_ui.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPointer>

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
    // Lets the event loop run as it does while the user reaches for an item.
    static void pause(int turns) {
        for (int i = 0; i < turns; ++i) QCoreApplication::processEvents();
    }
    // The current screen as it shows, with no text cursor (whose blink has its own phase).
    static QImage picture() {
        if (QWidget* focus = QApplication::focusWidget()) focus->clearFocus();
        return G_Game.Current_Form ? G_Game.Current_Form->grab().toImage() : QImage();
    }
};

TEST_F(MadeAheadTest, AGameChosenAfterAPauseShowsTheScreenMadeAheadAsOneMadeAtTheClick) {
    std::vector<const store::Game_Descriptor*> games;
    for (const store::Game_Descriptor* g : store::Games())
        if (g->group == store::Menu_Group::Game) games.push_back(g);
    ASSERT_GE(games.size(), 2u);
    for (std::size_t k = 0; k < games.size(); ++k) {
        const std::string caption = games[k]->caption, form = games[k]->form_name;
        const std::string other = games[(k + 1) % games.size()]->caption;
        SCOPED_TRACE(caption);

        // At once: the screen is made at the click.
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        ASSERT_TRUE(spares().empty());
        choose(caption);
        ASSERT_EQ(G_Game.Current_Form ? G_Game.Current_Form->objectName().toStdString() : "", form);
        const QImage atTheClick = picture();
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(other);

        // After a pause: every game on offer is made ahead, out of sight of the program.
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        pause(int(games.size()) + 2);
        EXPECT_EQ(spares().size(), games.size() - 1);
        QPointer<GameScreen> ahead(spareOf(form));
        ASSERT_NE(ahead, nullptr);
        EXPECT_FALSE(ahead->isVisible());
        EXPECT_EQ(Menus::Loaded_Window(QString::fromStdString(form)), nullptr);
        choose(caption);
        EXPECT_EQ(G_Game.Current_Form, ahead.data());
        ASSERT_TRUE(ahead && ahead->isVisible());
        EXPECT_FALSE(Menus::Is_Spare_Screen(ahead));
        EXPECT_EQ(Menus::Loaded_Window(QString::fromStdString(form)), ahead.data());
        const QImage madeAhead = picture();
        ASSERT_EQ(madeAhead.size(), atTheClick.size());
        int differ = 0;
        for (int y = 0; y < madeAhead.height(); ++y)
            for (int x = 0; x < madeAhead.width(); ++x)
                differ += madeAhead.pixel(x, y) != atTheClick.pixel(x, y);
        EXPECT_EQ(differ, 0) << "pixels that differ";

        // The others go once the choice is done.
        pause(int(games.size()) + 2);
        EXPECT_TRUE(spares().empty());
    }

    // A menu closed without a choice leaves none behind, and the next opening makes them anew.
    header().lblMenu_Click(Menus::Menu_Kind::Games);
    pause(3);
    QPointer<GameScreen> first(spareOf(games[0]->form_name) ? spareOf(games[0]->form_name)
                                                            : spareOf(games[1]->form_name));
    ASSERT_NE(first, nullptr);
    Menus::Hide_Menus();
    pause(int(games.size()) + 2);
    EXPECT_TRUE(spares().empty());
    EXPECT_TRUE(first.isNull());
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
        header().lblMenu_Click(Menus::Menu_Kind::Games);
        choose(game->caption);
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

} // namespace

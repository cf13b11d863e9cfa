// The saved-game list: it lists the Saves folder, shows the chosen save's description, deletes a
// save after a question, and opens a save on its game screen.
#include "shell/ui/game_screen.h"
#include "games/cricket/ui/frm_cricket.h"
#include "games/x01/ui/frm_01.h"
#include "games/x01/x01_files.h"
#include "games/x01/x01_save.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "players/saved_game_table.h"
#include "players/ui/frm_load_game.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/screens.h"
#include "shell/ui/wheel.h"
#include "store/players_hooks.h"
#include "store/saves.h"
#include "store/state_colours.h"
#include "store/state_game.h"
#include "store/state_saves.h"
#include "support/message_answers_ui.h"
#include "support/program_folder_fixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QWheelEvent>

namespace {

using Popups = Message_Answers;

// Drives the list widget through its own handlers, with G_Game, G_Saves, G_Colours and several
// process-wide hooks as shared state. SetUp() fills that state and TearDown() takes it down again,
// because it outlives a single test. Tests write their files with save() before open(), since a
// list that is already open keeps the rows it has read.
class LoadGameTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // A modal failure is recorded as a non-fatal test failure, so the test body still runs on
        // to its clean-up.
        platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        // Gives an empty name while no screen is current, so the hook can be called before a game
        // has been opened.
        File_IO::Current_Form_Name_Hook() = [] { return G_Game.Current_Form ? G_Game.Current_Form->objectName() : QString(); };
        store::Players_Ask_Hook() = [](const store::Popup_Request&) { return Popup_Answer::No; };
        // Theme colours as start-up loads them (a menu item in the disabled colour takes no click).
        G_Colours.Color_Background = 0x404040;
        G_Colours.Color_Text = 0xFFFFFF;
        // Red, green and blue are equal, so this grey reads the same in either byte order; the
        // captionColour() checks compare with exactly this value.
        G_Colours.Color_Disabled = 0x808080;
        // A file left from an earlier test would add a row and shift the sorted row numbers the
        // tests rely on, so the folder is emptied and made again.
        QDir(path(QStringLiteral("Saves"))).removeRecursively();
        QDir().mkpath(path(QStringLiteral("Saves")));
    }
    void TearDown() override {
        // The pointer is null if the test has already destroyed the list, and deleting null does
        // nothing.
        delete list.data();
        if (auto* w = G_Game.Current_Form) {
            // The flag is global, so it is dropped here before the screen is destroyed; otherwise
            // the next test would begin with a game in progress.
            G_Game.Game_In_Progress = false;
            delete w;
        }
        // No event loop runs at this point, so objects waiting on deleteLater() are destroyed by
        // hand, while the hooks are still in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Menus::Clear_Screen_Registry();
        File_IO::Current_Form_Name_Hook() = nullptr;
        store::Reset_Players_Hooks();
        platform::ui::setModalFailureHook(nullptr);
        ProgramFolderTest::TearDown();
    }
    // The name is the bare file name with its extension. Without lines the file carries a
    // description but no game state, which is enough for tests that list, choose or delete.
    void save(const QString& name, const QString& description = QStringLiteral("A game"),
              const QStringList& lines = {}) {
        File_IO::Write_Save_File(path(QStringLiteral("Saves/") + name), description, lines);
    }
    // The pointer is overwritten and the former widget is not deleted, so a test that opens a
    // second list must first delete or close the first, or TearDown() can no longer reach it.
    // Activation is ensured here because the tests read the rows straight afterwards.
    void open() {
        list = new frmLoadGame();
        list->show();
        list->ensureActivated();
    }
    // Turns the grid into one string per row with the cells joined by a bar. A cell without an
    // item counts as empty text, so a blank row reads "||". The blank in front of the game word
    // belongs to the cell text and is kept.
    QStringList rows() const {
        QStringList out;
        for (int r = 0; r < list->grdGameSaves->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 3; ++c) {
                const QTableWidgetItem* item = list->grdGameSaves->item(r, c);
                cells << (item ? item->text() : QString());
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // The colour the caption's text is drawn in: the darkest opaque pixel the caption draws (its own
    // background is transparent).
    QColor captionColour(const platform::ui::ShapeButton& b) const {
        // Renders the caption into an image, so the check sees the colour really painted and not a
        // stored property.
        const QImage drawn = b.caption->grab().toImage();
        // White is the starting value, so a caption with no opaque pixel darker than white gives
        // white.
        QColor darkest = Qt::white;
        // Smoothed glyph edges are partly transparent and are skipped by the alpha test; otherwise
        // a blended edge colour could be taken for the text colour.
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                if (const QColor c = drawn.pixelColor(x, y);
                    c.alpha() == 255 && c.lightness() < darkest.lightness())
                    darkest = c;
        // Comparing two QColor values also compares their colour spec, so the result is brought to
        // RGB before a test compares it.
        return darkest.toRgb();
    }
    // Becomes null by itself when the widget is destroyed. A closed list may still be waiting for
    // its deletion, which is why tests accept either a null pointer or isUnloaded().
    QPointer<frmLoadGame> list;
};

} // namespace

// None of the three files counts as a saved game: the first has no game word, date and time, the
// second has its game word in lower case, and the third differs from a listed Golf save in its
// upper-case extension.
TEST_F(LoadGameTest, EmptyFolderShowsFiveDisabledRowsAndDoesNothing) {
    save(QStringLiteral("notes.save"));
    save(QStringLiteral("cricket 01-01-26 01-00 PM.save"));
    save(QStringLiteral("Golf 01-01-26 01-00 PM.SAVE"));
    open();
    EXPECT_EQ(list->grdGameSaves->rowCount(), 5);
    EXPECT_FALSE(list->grdGameSaves->isEnabled());
    EXPECT_EQ(rows().join(';'), "||;||;||;||;||");
    EXPECT_EQ(captionColour(list->Open), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(captionColour(list->Delete), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(captionColour(list->Cancel), QColor(Qt::black));
    // The handlers are called directly, past the disabled look of the buttons, so they themselves
    // have to do nothing when no save is chosen.
    list->lblDelete_Click();
    list->lblOpen_Click();
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_TRUE(list && !list->isUnloaded());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Saves/notes.save"))));
}

// The order is that of the text, not of the dates: "01-05-26" comes before "12-31-25" although it
// is the later day, and "01-00 PM" before "11-00 AM". Digits sort before letters, so the "01" game
// leads.
TEST_F(LoadGameTest, ListsSortedAsTextAndShowsTheDescription) {
    save(QStringLiteral("Cricket 12-31-25 09-05 PM.save"), QStringLiteral("Ann vs Bob"));
    save(QStringLiteral("Cricket 01-05-26 01-00 PM.save"), QStringLiteral("   "));
    save(QStringLiteral("01 03-15-26 11-00 AM.save"), QStringLiteral("Final"));
    save(QStringLiteral("Cricket 01-05-26 11-00 AM.save"), QStringLiteral("Morning"));
    open();
    EXPECT_EQ(rows().join(';'), " 01|03/15/26|11:00 AM; Cricket|01/05/26|01:00 PM; Cricket|01/05/26|11:00 AM; "
                                "Cricket|12/31/25|09:05 PM");
    EXPECT_TRUE(list->grdGameSaves->isEnabled());
    EXPECT_EQ(G_Saves.Selected_Save, "01 03-15-26 11-00 AM.save") << "the first row is selected";
    EXPECT_EQ(G_Saves.Selected_Game, "01");
    EXPECT_EQ(list->txtDescription->toPlainText(), "Final");
    EXPECT_EQ(captionColour(list->Open), QColor(Qt::black));

    struct Case {
        int row;
        const char* file;
        const char* shown;
    };
    // Row 0 is already selected by open(), and the rows are visited as 1, 3, 2, so each step
    // really changes the selection. The file saved with a blank description shows the replacement
    // text.
    const Case cases[] = {
        {1, "Cricket 01-05-26 01-00 PM.save", "No Description Found"},
        {3, "Cricket 12-31-25 09-05 PM.save", "Ann vs Bob"},
        {2, "Cricket 01-05-26 11-00 AM.save", "Morning"},
    };
    for (const Case& c : cases) {
        list->selectRow(c.row);
        EXPECT_EQ(G_Saves.Selected_Save, QString::fromLatin1(c.file)) << c.row;
        EXPECT_EQ(G_Saves.Selected_Game, "Cricket") << c.row;
        EXPECT_EQ(list->txtDescription->toPlainText(), QString::fromLatin1(c.shown)) << c.row;
        EXPECT_EQ(list->Selected_Row, c.row);
    }
}

// Five rows fit the view. The sixth brings the permanent scroll bar, and the first column gives up
// some width for it: 2000 / 15 is 133 pixels, against 2070 / 15, which is 138, once five rows are
// left.
TEST_F(LoadGameTest, LongListGetsScrollBarAndNarrowColumns) {
    for (int h = 1; h <= 6; ++h) save(QStringLiteral("Golf 01-01-26 %1-00 PM.save").arg(h, 2, 10, QLatin1Char('0')));
    open();
    EXPECT_EQ(list->grdGameSaves->rowCount(), 6);
    EXPECT_EQ(list->grdGameSaves->columnWidth(0), 2000 / 15);
    EXPECT_EQ(list->grdGameSaves->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The list is destroyed and opened anew so that it reads the folder after the file has been
    // removed.
    delete list.data();
    QFile::remove(path(QStringLiteral("Saves/Golf 01-01-26 06-00 PM.save")));
    open();
    EXPECT_EQ(list->grdGameSaves->columnWidth(0), 2070 / 15);
}

TEST_F(LoadGameTest, TheWheelMovesTheListARowANotch) {
    for (int h = 1; h <= 9; ++h)
        save(QStringLiteral("Golf 01-01-26 %1-00 PM.save").arg(h, 2, 10, QLatin1Char('0')));
    open();
    QTableWidget* grid = list->grdGameSaves;
    // Sends the wheel event to the viewport, where Qt delivers it for a scrolling widget, and
    // returns the row now at the top. One notch is a delta of 120, and negative values move down
    // the list.
    const auto turn = [&](int delta) {
        QWheelEvent e(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(grid->viewport(), &e);
        return Menus::Grid_Top_Row(grid);
    };
    struct Step {
        const char* name;
        int delta;
        int top;
    };
    // The steps build on each other, starting from row 0. The first -60 moves nothing but is
    // remembered, so the second completes a notch and goes from 3 to 4. With nine rows and five in
    // view the last top row is 9 - 5 = 4. The ten notches of -1200 stop there and leave no
    // surplus, because a single notch back gives 3 at once.
    const Step steps[] = {
        {"a notch towards the user", -120, 1},
        {"two notches at once", -240, 3},
        {"half a notch of a fine wheel", -60, 3},
        {"and the other half", -60, 4},
        {"no further than the list scrolls (nine rows, five in view)", -1200, 4},
        {"a notch away from the user", 120, 3},
        {"never above the first row", 1200, 0},
    };
    for (const Step& s : steps)
        EXPECT_EQ(turn(s.delta), s.top) << s.name;
    // Unload() is used and not delete, so the hook has to end with the closing itself.
    list->Unload();
    EXPECT_EQ(Menus::Wheel_Hooked(), nullptr) << "closing the list ends the hook";
}

// Starts on the middle of three rows. Deleting row 1 moves the third save up into row 1, which
// stays selected; deleting that one leaves index 1 past the end, so row 0 is taken; deleting the
// last save returns the list to its disabled, empty state.
TEST_F(LoadGameTest, DeleteAsksAndSelectsTheNeighbouringRow) {
    for (const char* n : {"ATC 01-01-26 01-00 PM.save", "ATC 01-01-26 02-00 PM.save", "ATC 01-01-26 03-00 PM.save"})
        save(QString::fromLatin1(n));
    open();
    list->selectRow(1);
    {
        // 7 answers No and 6 answers Yes. The recorded text holds the title, a bar and then the
        // message.
        Popups answers{7};
        list->lblDelete_Click();
        EXPECT_TRUE(answers.texts.value(0).startsWith("Delete Save|Are you sure you want to Delete game save"));
        EXPECT_TRUE(answers.texts.value(0).endsWith("ATC 01-01-26 02-00 PM.save?"));
    }
    EXPECT_EQ(list->grdGameSaves->rowCount(), 3) << "No keeps the save";
    {
        Popups answers{6};
        list->lblDelete_Click();
    }
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Saves/ATC 01-01-26 02-00 PM.save"))));
    EXPECT_EQ(rows().join(';'), " ATC|01/01/26|01:00 PM; ATC|01/01/26|03:00 PM");
    EXPECT_EQ(G_Saves.Selected_Save, "ATC 01-01-26 03-00 PM.save") << "the row that moved into its place";
    {
        Popups answers{6};
        list->lblDelete_Click();
    }
    EXPECT_EQ(G_Saves.Selected_Save, "ATC 01-01-26 01-00 PM.save") << "past the end: the new last row";
    {
        Popups answers{6};
        list->lblDelete_Click();
    }
    EXPECT_FALSE(list->grdGameSaves->isEnabled());
    EXPECT_TRUE(G_Saves.Selected_Save.isEmpty());
    EXPECT_EQ(captionColour(list->Delete), QColor(0x80, 0x80, 0x80));
}

// The list closed during the delete question's wait is gone when the question returns: Yes then
// deletes nothing and the handler touches nothing of the list.
TEST_F(LoadGameTest, DeleteStopsWhenTheQuestionsWaitClosesTheList) {
    save(QStringLiteral("ATC 01-01-26 01-00 PM.save"));
    open();
    list->selectRow(0);
    ASSERT_EQ(G_Saves.Selected_Save, "ATC 01-01-26 01-00 PM.save");
    platform::ui::ModalScript script;
    script.then<frmMessage>([&](frmMessage& m) {
        // Closing the list may take the popup with it, so the popup is watched through a QPointer
        // and Yes is clicked only if it still exists.
        const QPointer<frmMessage> popup(&m);
        list->Unload();
        // Flushes the deferred deletion now, so the list is destroyed while its own delete handler
        // is still waiting for the answer.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(list.isNull()) << "the list goes during the wait";
        if (popup) popup->lblYes_Click();
    });
    list->lblDelete_Click();
    // Shows that the question did come up; without this check a handler that returned early would
    // pass the test as well.
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_TRUE(list.isNull());
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("Saves/ATC 01-01-26 01-00 PM.save"))));
    EXPECT_EQ(G_Saves.Selected_Save, "ATC 01-01-26 01-00 PM.save");
}

// Open makes the save's game screen current through the Games menu and lets its START restore it;
// the opened save belongs to that game from then on.
TEST_F(LoadGameTest, OpenRestoresTheGameOnItsScreen) {
    // TearDown() clears the screen registry, so a test that opens a save registers the screens it
    // needs first.
    Register_X01_Screen();
    X01SaveData d;
    d.options.Start_Value = 301;
    d.options.Dart_Out = QStringLiteral("D");
    d.round = 4;
    d.currentPlayer = 2;
    d.numberPlayers = 2;
    // Players count from 1, so slot 0 is a filler in these lists. With two players, slots 3 and 4
    // are not in play. Ann's 261 is the start value 301 less the 40 in her points slot.
    d.names = {"", "Ann", "Bob", "Player 3", "Player 4"};
    d.scores = {0, 261, 301, 501, 501};
    d.throws = {0, 9, 9, 0, 0};
    d.points = {0, 40, 0, 0, 0};
    const QString name = QStringLiteral("01 03-15-26 10-42 PM.save");
    save(name, QStringLiteral("Ann vs Bob"), X01_Save_Game_Lines(d));
    G_Game.Current_Game = QStringLiteral("  Load Game");
    open();
    ASSERT_EQ(G_Saves.Selected_Save, name);
    Popups none{};
    list->lblOpen_Click();
    EXPECT_TRUE(!list || list->isUnloaded()) << "the list closes first";
    auto* screen = qobject_cast<frm01*>(G_Game.Current_Form);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(G_Game.Game_In_Progress);
    // Loading_Save is off again after an open, whether it restored the game, was answered No or
    // found no file.
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_EQ(G_Game.Current_Player, 2);
    EXPECT_EQ(screen->game().state().Round_Number, 4);
    EXPECT_EQ(screen->lblPOut[1][0]->text(), "261");
    EXPECT_EQ(screen->lblPOut[2][0]->text(), "301");
    EXPECT_EQ(screen->lblPlayerNow->text(), "Bob");
    EXPECT_TRUE(File_IO::Remembered().Save_File_List.contains(name)) << "deleted when the game ends";
    EXPECT_EQ(File_IO::Remembered().Save_File_Form, "frm01");
}

// A save of another game, opened while a game runs, asks the running game's quit question first:
// No goes on with that game and nothing more is said.
TEST_F(LoadGameTest, ASaveOfAnotherGameAsksBeforeLeavingTheRunningGame) {
    Register_X01_Screen();
    Register_Cricket_Screen();
    X01SaveData d;
    d.options.Start_Value = 301;
    d.numberPlayers = 2;
    d.names = {"", "Ann", "Bob", "Player 3", "Player 4"};
    d.scores = {0, 301, 301, 501, 501};
    save(QStringLiteral("01 03-15-26 10-42 PM.save"), QStringLiteral("Ann vs Bob"), X01_Save_Game_Lines(d));
    open();
    {
        Popups none{};
        list->lblOpen_Click();
    }
    auto* x01 = qobject_cast<frm01*>(G_Game.Current_Form);
    ASSERT_NE(x01, nullptr);
    ASSERT_TRUE(G_Game.Game_In_Progress);

    save(QStringLiteral("Cricket 03-16-26 09-00 PM.save"), QStringLiteral("Cid vs Dan"));
    open();
    // With two saves listed, "01" sorts first and is selected on opening, so the Cricket save is
    // row 1. Setting the current cell and then calling the click handler stands for a mouse click
    // on that row.
    list->grdGameSaves->setCurrentCell(1, 0);
    list->grdGameSaves_Click();
    ASSERT_TRUE(G_Saves.Selected_Save.startsWith(QLatin1String("Cricket"))) << G_Saves.Selected_Save.toStdString();
    Popups answers{7};
    list->lblOpen_Click();
    // The whole list of titles is compared, so a second message after the No would fail here.
    EXPECT_EQ(answers.titles(), QStringList{QStringLiteral("Exit '01")});
    // The same screen object is still current; it was not replaced by a fresh one.
    EXPECT_EQ(G_Game.Current_Form, x01);
    EXPECT_TRUE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_EQ(G_Game.Current_Game, QStringLiteral("  '01"));
}

// A save that vanished after it was listed is reported, and nothing starts.
TEST_F(LoadGameTest, OpeningAVanishedSaveStartsNothing) {
    Register_X01_Screen();
    const QString name = QStringLiteral("01 03-15-26 10-42 PM.save");
    save(name);
    open();
    // The file goes after the list has read the folder, so the row is still selected and the
    // handler goes on to open it.
    QFile::remove(path(QStringLiteral("Saves/") + name));
    Popups answers{1};
    list->lblOpen_Click();
    // Must stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(answers.texts.size(), 1);
    EXPECT_TRUE(answers.texts[0].startsWith("Load Game|The saved game")) << answers.texts[0].toStdString();
    EXPECT_FALSE(G_Game.Game_In_Progress);
    EXPECT_FALSE(G_Saves.Loading_Save);
    EXPECT_TRUE(File_IO::Remembered().Save_File_List.isEmpty());
    // The game screen has become current even though the save could not be read; it just has no
    // game running.
    auto* screen = qobject_cast<frm01*>(G_Game.Current_Form);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->fraSettings->isVisible()) << "the settings panel stays for a new game";
}

// Neither the caption nor the screen name can be derived from the word in the file name:
// "PintBattle" gains a blank in its caption, and the screen for "Baseball" is spelled
// "frmBaseBall". Words match by exact case.
TEST(SavedGameTable, KindsOfTheGameWords) {
    struct Case {
        const char* word;
        const char* caption;
        const char* screen;
    };
    const Case cases[] = {{"01", "  '01", "frm01"},
                          {"PintBattle", "  Pint Battle", "frmPintBattle"},
                          {"Baseball", "  Baseball", "frmBaseBall"}};
    for (const Case& c : cases) {
        const auto k = store::Saved_Game_Kind_Of(QString::fromLatin1(c.word));
        // Ends the test if the word is unknown, because the result is dereferenced below.
        ASSERT_TRUE(k) << c.word;
        EXPECT_EQ(k->caption, QString::fromLatin1(c.caption)) << c.word;
        EXPECT_EQ(k->screen, QString::fromLatin1(c.screen)) << c.word;
    }
    EXPECT_FALSE(store::Saved_Game_Kind_Of(QStringLiteral("cricket")));
    EXPECT_EQ(store::Shown_Description(QStringLiteral("  ")), "No Description Found");
}

// Open and Delete light up only while a save is chosen (Delete in the danger colour); Cancel always.
TEST_F(LoadGameTest, ButtonsLightUpOnlyForAChosenSave) {
    // Moves the mouse over a widget and returns the fills of all three buttons in the order Open,
    // Cancel, Delete, so one move can also show that the other buttons did not light up.
    auto hover = [this](QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
        return std::array<QColor, 3>{list->Open.shape->fillColor(), list->Cancel.shape->fillColor(),
                                     list->Delete.shape->fillColor()};
    };
    const QColor white(Qt::white);
    open();
    EXPECT_EQ(hover(list->Open.click)[0], white) << "no save: Open stays white";
    EXPECT_EQ(hover(list->Delete.click)[2], white);
    EXPECT_EQ(hover(list->Cancel.click)[1], platform::ui::buttonHoverColor());
    delete list.data();

    save(QStringLiteral("Golf 01-01-26 01-00 PM.save"));
    open();
    const auto onOpen = hover(list->Open.click);
    EXPECT_EQ(onOpen[0], platform::ui::buttonHoverColor());
    EXPECT_EQ(onOpen[1], white);
    EXPECT_EQ(hover(list->Delete.click)[2], platform::ui::dangerHoverColor());
    // No leave event is sent; the move over the grid is what restores the white fill.
    EXPECT_EQ(hover(list->grdGameSaves->viewport())[2], white) << "the list puts them back";

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes to the grid and not to the form, so Esc has to work while the list of saves
    // receives the keys.
    QApplication::sendEvent(list->grdGameSaves, &esc);
    EXPECT_TRUE(!list || list->isUnloaded()) << "Esc closes the list";
    EXPECT_EQ(G_Saves.Selected_Save, "Golf 01-01-26 01-00 PM.save") << "the choice stays after closing";
}

// A key that closes a popup acts once: held down, its repeats do not reach the screen the popup
// leaves behind (Esc there asks to quit the game), for every popup that Esc closes.
#include "endgame_ui/endgame_fixture.h"
#include "store/state_game.h"
#include "store/state_records.h"

#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_game_over.h"
#include "shell/ui/frm_menu.h"
#include "shell/ui/frm_new_record.h"
#include "shell/ui/frm_unlocked.h"
#include "shell/ui/popups.h"
#include "store/achievements_file.h"
#include "store/records_support.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>

#include <functional>

using namespace platform::ui;

namespace {

// A stand-in for a game screen: it counts the Esc presses its key preview sees.
class Screen : public Form {
  public:
    Screen() { Move(0, 0, 9000, 6000); }
    int escapes = 0;

  protected:
    bool Form_KeyDown(QKeyEvent& key) override {
        if (key.key() != Qt::Key_Escape) return false;
        ++escapes;
        return true;
    }
};

// Key events as the platform delivers them to the control with the keys (or the window): each press
// preceded by its shortcut-override event; a held key repeats its press.
QWidget* keyTarget(QWidget* window) {
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}
void press(QWidget* window, bool repeat = false) {
    QWidget* target = keyTarget(window);
    QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(target, &override);
    QKeyEvent e(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), repeat);
    QApplication::sendEvent(target, &e);
}
void release(QWidget* window) {
    QKeyEvent e(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(keyTarget(window), &e);
}

class PopupKeysTest : public EndgameTest {
  protected:
    void SetUp() override {
        EndgameTest::SetUp();
        Install_Unlocked_Popup();
        giveAchievementsFile(QStringLiteral("Anna"));
        finishWaitedSounds(true);
    }
    void TearDown() override {
        File_IO::Unlocked_Popup_Hook() = nullptr;
        G_Game.Current_Form = nullptr;
        EndgameTest::TearDown();
    }
};

// A modal popup answered by one Esc press, which must close it.
void escapeModal(const std::function<void()>& open) {
    ModalScript script;
    script.then([](QWidget& popup) {
        QPointer<QWidget> alive(&popup);
        press(&popup);
        EXPECT_TRUE(!alive || !alive->isVisible()) << "Esc closes the popup";
    });
    open();
}

} // namespace

TEST_F(PopupKeysTest, EscThatClosesAPopupActsOnceWhileHeld) {
    struct Case {
        const char* name;
        // Opens the popup over the screen, presses Esc in it and returns once it has closed.
        std::function<void(Screen&)> escape;
    };
    const Case cases[] = {
        {"message",
         [](Screen&) {
             escapeModal([] {
                 Menus::Message_Popup(QStringLiteral("Saved."), QStringLiteral("Save Game"), Message_Kind::OK,
                                      QStringLiteral("Blue"), 14);
             });
         }},
        {"quit question",
         [](Screen&) {
             escapeModal([] {
                 Menus::Message_Popup(QStringLiteral("Do you wish to Quit this game"),
                                      QStringLiteral("Exit '01"), Message_Kind::Yes_No,
                                      QStringLiteral("Blue"), 14);
             });
         }},
        {"input",
         [](Screen&) { escapeModal([] { Menus::Input_Popup(QStringLiteral("Save Game"), QString()); }); }},
        {"achievement",
         [](Screen&) { escapeModal([] { File_IO::Award_Achievement(QStringLiteral("Anna"), 1); }); }},
        {"end of game",
         [this](Screen& s) {
             fillTable({QStringLiteral("Anna"), QStringLiteral("Ben")}, 1);
             escapeModal([&s] { frmGameOver::Show_Game_Over(&s); });
         }},
        {"new record",
         [](Screen& s) {
             G_Records.New_Record_Messages = {QStringLiteral("Anna\r\nBest 501 leg 12")};
             G_Records.New_Record_Count = 1;
             escapeModal([&s] { Show_Modal(new frmNewRecord(&s)); });
         }},
        {"About", [](Screen&) { escapeModal([] { frmAbout::Show(); }); }},
        {"drop-down menu",
         [](Screen& s) {
             frmMenu& menu = Menus::Menu_Window(Menus::Menu_Kind::Help);
             menu.Open();
             ASSERT_TRUE(menu.isVisible());
             // The menu never takes the keys: the press goes to the screen, and the menu takes it.
             press(&s);
             EXPECT_FALSE(menu.isVisible()) << "Esc closes the menu";
         }},
    };
    for (const Case& c : cases) {
        Screen screen;
        G_Game.Current_Form = &screen;
        screen.show();
        screen.activateWindow();
        QCoreApplication::processEvents();

        c.escape(screen);
        settle();
        EXPECT_EQ(screen.escapes, 0) << c.name << ": the press that closed the popup";
        // The key is still held: the keyboard repeats it, now to the screen behind.
        press(&screen, true);
        press(&screen, true);
        EXPECT_EQ(screen.escapes, 0) << c.name << ": its repeats go nowhere";
        release(&screen);
        press(&screen);
        EXPECT_EQ(screen.escapes, 1) << c.name << ": the next press reaches the screen";
        release(&screen);
        G_Game.Current_Form = nullptr;
        settle();
    }
}

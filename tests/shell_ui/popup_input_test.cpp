/*
 * Drives the text popup that Menus::Input_Popup opens and checks its answer, caret, colours,
 * sound, hover effects and on-screen keyboard label. Input_Popup returns after the popup has
 * closed, so each test first sets up a ModalScript whose handler receives the open window, acts on
 * it and closes it. The handler can look at the live widgets, while the checks after the call read
 * what outlives them: G_Popup, the sound recorder or a local counter. Shared state has to be set
 * before the call, and the fixture resets it around each test.
 */
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_input.h"
#include "shell/ui/keyboard.h"
#include "shell/ui/popups.h"
#include "shell_ui/popup_folder_fixture.h"
#include "store/state_buttons.h"
#include "store/state_colours.h"
#include "store/state_popup.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

using namespace platform::ui;

namespace {

// sendEvent delivers the press before it returns and straight to the given widget, so the result
// does not depend on which widget has the focus.
void key(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A move with no button held, which is how a pointer passing over the widget looks to its mouse
// handling.
void hover(QWidget* w) {
    QMouseEvent e(QEvent::MouseMove, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

using PopupInputTest = PopupFolderTest;

} // namespace

TEST_F(PopupInputTest, OkAnswersTheTextEveryOtherWayOutCancels) {
    struct Case {
        const char* name;
        QString typed; // replaces the default text before answering
        std::function<void(frmInput&)> answer;
        int expectedResult;
        QString expectedText;
    };
    const QString callers = QStringLiteral("caller's text");
    const Case cases[] = {
        {"OK button", "Friday league", [](frmInput& f) { emit f.Save.click->clicked(); }, 1, "Friday league"},
        {"OK with empty box", "", [](frmInput& f) { f.lblSave_Click(); }, 1, ""},
        {"Enter in the text box", "Cup final", [](frmInput& f) { key(f.txtDescription, Qt::Key_Return); }, 1,
         "Cup final"},
        {"Cancel button", "x", [](frmInput& f) { emit f.Cancel.click->clicked(); }, 7, callers},
        {"Esc", "x", [](frmInput& f) { key(f.txtDescription, Qt::Key_Escape); }, 7, callers},
        {"close cross", "x", [](frmInput& f) { emit f.lblClose->clicked(); }, 7, callers},
        {"closed by the window manager", "x", [](frmInput& f) { f.close(); }, 7, callers},
    };
    for (const Case& c : cases) {
        // The caller's text must survive every way of cancelling, so it is set again for each
        // case; the previous case may have replaced it.
        G_Popup.Input_Text = callers;
        // Starts at the OK value, so the 7 seen inside the popup must have been written by
        // Input_Popup itself. That preset is also what a plain close(), which presses no button,
        // leaves as the answer.
        G_Popup.Message_Result = 1;
        ModalScript script;
        script.then<frmInput>([&](frmInput& f) {
            EXPECT_EQ(G_Popup.Message_Result, 7) << c.name << ": preset while the popup is open";
            f.txtDescription->setText(c.typed);
            c.answer(f);
        });
        Menus::Input_Popup(QStringLiteral("Game Save Description"), QStringLiteral("default"));
        EXPECT_EQ(G_Popup.Message_Result, c.expectedResult) << c.name;
        EXPECT_EQ(G_Popup.Input_Text, c.expectedText) << c.name;
    }
}

TEST_F(PopupInputTest, OpensWithCaretAfterTheTextThemeColoursAndTheBlueSound) {
    // Colours are numbers in blue-green-red order, so 0x00FFFF is yellow. toBgr turns the widgets'
    // QColor back into that form for comparing.
    G_Colours.Color_Background = 0x402010;
    G_Colours.Color_Text = 0x00FFFF;
    ModalScript script{[](QWidget& w) {
        auto& f = static_cast<frmInput&>(w);
        EXPECT_EQ(f.lblTitleText->text(), "Enter Color Theme Name");
        EXPECT_EQ(f.txtDescription->text(), "Night");
        // "Night" has five characters, so position 5 is just after the last one.
        EXPECT_EQ(f.txtDescription->cursorPosition(), 5);
        EXPECT_EQ(toBgr(f.lblTitleBack->fillColor()), 0x402010);
        EXPECT_EQ(toBgr(f.lblTitleText->palette().color(QPalette::WindowText)), 0x00FFFF);
        EXPECT_EQ(toBgr(f.lblClose->textColor()), 0x00FFFF);
        f.lblCancel_Click();
    }};
    Menus::Input_Popup(QStringLiteral("Enter Color Theme Name"), QStringLiteral("Night"));
    EXPECT_EQ(sound->played(), QStringList{path(QStringLiteral("Sounds/Msg_Blue.wav"))});
}

TEST_F(PopupInputTest, PointerOverTheTextBoxHighlightsOkAndTheCloseCrossTurnsRed) {
    G_Buttons.Button_Color = QStringLiteral("&HF5F5F5");
    G_Buttons.Button_Hover_Color = QStringLiteral("&HC0FFC0");
    ModalScript script{[](QWidget& w) {
        auto& f = static_cast<frmInput&>(w);
        hover(f.Cancel.click);
        EXPECT_EQ(f.Cancel.shape->fillColor(), buttonHoverColor());
        // Moving from Cancel to the text box must do two things: light the OK button, as Enter
        // there would press it, and put Cancel back to its resting colour.
        hover(f.txtDescription);
        EXPECT_EQ(f.Save.shape->fillColor(), buttonHoverColor());
        EXPECT_EQ(f.Cancel.shape->fillColor(), buttonColor());
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(f.lblClose, &enter);
        EXPECT_TRUE(f.lblClose->isHot());
        // Pixel (1, 1) lies near the corner, where the background shows rather than the cross;
        // 0x0000FF is red in blue-green-red order.
        EXPECT_EQ(f.lblClose->grab().toImage().pixelColor(1, 1), fromBgr(0x0000FF)) << "white on red";
        hover(&f);
        EXPECT_FALSE(f.lblClose->isHot());
        EXPECT_EQ(f.Save.shape->fillColor(), buttonColor());
        f.lblCancel_Click();
    }};
    Menus::Input_Popup(QStringLiteral("Add Player Name"), QString());
}

TEST_F(PopupInputTest, KeyboardLabelStartsTheOnScreenKeyboardAndKeepsTheCaretAtTheEnd) {
    int starts = 0;
    auto previous =
        Menus::setKeyboardLauncher({[](const QString&) { return QStringLiteral("/usr/bin/onboard"); },
                                    [&](const QString&, const QStringList&, const QString&) {
                                        ++starts;
                                        return true;
                                    }});
    ModalScript script{[](QWidget& w) {
        auto& f = static_cast<frmInput&>(w);
        // Moves the caret away from the end first; otherwise the 4 expected after the click, the
        // length of "Anna", would prove nothing.
        f.txtDescription->setCursorPosition(0);
        emit f.lblKB->clicked();
        EXPECT_EQ(f.txtDescription->cursorPosition(), 4);
        f.lblCancel_Click();
    }};
    Menus::Input_Popup(QStringLiteral("Add Player Name"), QStringLiteral("Anna"));
    Menus::setKeyboardLauncher(previous);
    EXPECT_EQ(starts, 1);
}

/*
 * Checks the message popup from several sides: its answers, colours, sounds, size and layout,
 * dragging, error texts and owner window. Most tests queue a ModalScript handler, call
 * Menus::Message_Popup, and let the handler inspect and close the window while that call is still
 * waiting. The answer comes back twice, as the returned Popup_Answer and as a number in
 * G_Popup.Message_Result, which is 7 from the start so that closing without a button counts as No.
 * Sizes are given in twips and turned into pixels with px() where widgets are measured. Globals
 * and replaced hooks must be set before the popup opens.
 */
#include "platform/app_error.h"
#include "platform/sound_recorder.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/popups.h"
#include "shell_ui/popup_folder_fixture.h"
#include "store/state_buttons.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"
#include "store/state_update.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <functional>
#include <stdexcept>

using namespace platform::ui;

namespace {

// Sent to the popup window itself in these tests, so it is the window's own key handling that is
// exercised, not that of a focused child.
void key(QWidget* w, int k) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Qt reports a move with no causing button, while the buttons still down travel separately in
// held. A drag therefore needs held to be LeftButton on its moves, and a hover needs NoButton.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

QColor textColor(QLabel* l) {
    return l->palette().color(QPalette::WindowText);
}

// Gives the buttons a resting and a hover colour that differ, so the tests can tell a lit button
// from a resting one.
class PopupMessageTest : public PopupFolderTest {
  protected:
    void SetUp() override {
        // Has to come first: the base SetUp resets the shared state and would wipe the colours set
        // below.
        PopupFolderTest::SetUp();
        G_Buttons.Button_Color = QStringLiteral("&HF5F5F5");
        G_Buttons.Button_Hover_Color = QStringLiteral("&HC0FFC0");
    }
};

enum class Action { Enter, Esc, ClickYes, ClickNo, ClickOK };

} // namespace

TEST_F(PopupMessageTest, EachKindAnswersItsKeysAndButtons) {
    struct Case {
        const char* name;
        Message_Kind kind;
        Action action;
        Popup_Answer expected;
    };
    using K = Message_Kind;
    using A = Popup_Answer;
    const Case cases[] = {
        {"OK: Enter", K::OK, Action::Enter, A::OK},
        {"OK: Esc", K::OK, Action::Esc, A::OK},
        {"OK: button", K::OK, Action::ClickOK, A::OK},
        {"Yes/No: Enter", K::Yes_No, Action::Enter, A::Yes},
        {"Yes/No: Esc", K::Yes_No, Action::Esc, A::No},
        {"Yes/No: Yes", K::Yes_No, Action::ClickYes, A::Yes},
        {"Yes/No: No", K::Yes_No, Action::ClickNo, A::No},
        {"download: Enter", K::Download, Action::Enter, A::OK},
        {"download: Esc", K::Download, Action::Esc, A::OK},
        {"download: Cancel", K::Download, Action::ClickOK, A::OK},
    };
    for (const Case& c : cases) {
        // 99 is neither the preset 7 nor the OK answer 1, so a value left untouched by the popup
        // would show up in the checks.
        G_Popup.Message_Result = 99;
        // Lives outside the handler because the unloaded signal writes it while the popup is
        // closing, after the checks in the handler have run.
        bool progressHiddenOnClose = false;
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            EXPECT_EQ(G_Popup.Message_Result, 7) << c.name << ": preset before the popup shows";
            EXPECT_EQ(m.OK.isVisible(), c.kind != K::Yes_No) << c.name;
            EXPECT_EQ(m.Yes.isVisible(), c.kind == K::Yes_No) << c.name;
            EXPECT_EQ(m.No.isVisible(), c.kind == K::Yes_No) << c.name;
            EXPECT_EQ(m.OK.caption->text(), c.kind == K::Download ? "Cancel" : "OK") << c.name;
            // Looks at the window at the moment it unloads: by then a download popup must have
            // hidden its progress bar and changed its button from "Cancel" back to "OK". After
            // Message_Popup returns it would be too late to look at the window.
            QObject::connect(&m, &frmMessage::unloaded, [&] {
                progressHiddenOnClose = m.picProgress->isHidden() && m.OK.caption->text() == "OK";
            });
            switch (c.action) {
            case Action::Enter:
                key(&m, Qt::Key_Return);
                break;
            case Action::Esc:
                key(&m, Qt::Key_Escape);
                break;
            case Action::ClickYes:
                emit m.Yes.click->clicked();
                break;
            case Action::ClickNo:
                emit m.No.click->clicked();
                break;
            case Action::ClickOK:
                emit m.OK.click->clicked();
                break;
            }
        });
        const Popup_Answer answer =
            Menus::Message_Popup(QStringLiteral("Body"), QStringLiteral("Title"), c.kind, QStringLiteral("Blue"), 14);
        EXPECT_EQ(answer, c.expected) << c.name;
        EXPECT_EQ(G_Popup.Message_Result, int(c.expected)) << c.name << ": the shared answer as its number";
        EXPECT_EQ(G_Popup.Popup_Kind, c.kind) << c.name;
        // The other kinds may set the flag too, but it says something just for Download, where the
        // caption was "Cancel" while the popup was open.
        if (c.kind == K::Download) {
            EXPECT_TRUE(progressHiddenOnClose) << c.name;
        }
    }
}

TEST_F(PopupMessageTest, DownloadKindHandsTheWindowToTheDownloadCode) {
    G_Update.Update_Size = 123456;
    G_Update.Download_Url = QStringLiteral("https://example.invalid/Vantorel");
    G_Update.Download_File = path(QStringLiteral("Vantorel.New"));
    QString url, file;
    // Takes the place of the real download, so nothing is fetched. It records the address and file
    // it is handed and checks that the progress bar starts at zero width.
    auto previous = frmMessage::setDownloadStarter([&](frmMessage& m, const QString& u, const QString& f) {
        url = u;
        file = f;
        EXPECT_EQ(m.lblProgress->width(), 0);
        m.picProgress->show();
    });
    ModalScript script{[](QWidget& w) { static_cast<frmMessage&>(w).lblOK_Click(); }};
    Menus::Message_Popup(QStringLiteral("Downloading"), QStringLiteral("Update"), Message_Kind::Download,
                         QStringLiteral("Blue"), 14);
    frmMessage::setDownloadStarter(previous);
    EXPECT_EQ(url, G_Update.Download_Url);
    EXPECT_EQ(file, G_Update.Download_File);
    // Update_Size is copied into the expected size as part of opening the popup; the test itself
    // never sets Download_Expected_Size.
    EXPECT_EQ(G_Update.Download_Expected_Size, 123456.0);
    EXPECT_EQ(G_Popup.Popup_Kind, Message_Kind::Download) << "a cancelled download popup leaves its kind";
}

TEST_F(PopupMessageTest, ColourWordSetsTheBandAndTheSound) {
    struct Case {
        const char* colour;
        const char* title;
        long band; // blue-green-red
        long text;
        const char* sound; // under the program folder; empty for none
    };
    // The title matters to the sound for Red alone: "Error" picks Msg_Critical and "Delete Player"
    // picks Msg_Red, while Yellow and Blue keep their own sound even under "Error". The lower-case
    // "red" matches no colour word, so it gets the same band as Blue but plays nothing.
    const Case cases[] = {
        {"Red", "Error", 0x0000FF, 0xFFFFFF, "Sounds/Msg_Critical.mp3"},
        {"Red", "Delete Player", 0x0000FF, 0xFFFFFF, "Sounds/Msg_Red.mp3"},
        {"Yellow", "Error", 0x00FFFF, 0x000000, "Sounds/Msg_Yellow.wav"},
        {"Blue", "Error", 0xC00000, 0xFFFFFF, "Sounds/Msg_Blue.wav"},
        {"red", "Error", 0xC00000, 0xFFFFFF, ""}, // colour words are compared exactly
    };
    for (const Case& c : cases) {
        // One recorder serves the whole test, so the sound of the previous case has to be dropped
        // before the exact comparison below.
        sound->clear();
        ModalScript script{[&](QWidget& w) {
            auto& m = static_cast<frmMessage&>(w);
            EXPECT_EQ(toBgr(m.lblMessageHeaderBackground->fillColor()), c.band) << c.colour << " " << c.title;
            EXPECT_EQ(toBgr(textColor(m.lblMessageTitle)), c.text) << c.colour << " " << c.title;
            m.lblOK_Click();
        }};
        Menus::Message_Popup(QStringLiteral("Body"), QString::fromLatin1(c.title), Message_Kind::OK,
                             QString::fromLatin1(c.colour), 14);
        // An empty string starts with its terminating zero, so *c.sound is false and the expected
        // list is empty.
        const QStringList expected =
            *c.sound ? QStringList{path(QString::fromLatin1(c.sound))} : QStringList{};
        EXPECT_EQ(sound->played(), expected) << c.colour << " " << c.title;
    }
}

TEST_F(PopupMessageTest, MissingOrMutedSoundsAreSilentAndOddKindsKeepTheLastKind) {
    // SetUp created this file, so removing it makes the first popup the missing-sound case; the
    // Yellow file stays, which leaves muting as the reason the second popup is silent.
    QFile::remove(path(QStringLiteral("Sounds/Msg_Blue.wav")));
    // An unknown kind shows the buttons of whatever kind is stored here. Yes_No is chosen because
    // its visible Yes button proves the stored kind was used.
    G_Popup.Popup_Kind = Message_Kind::Yes_No;
    // Two handlers for two popups, used in order: the first serves the odd kind, the second the
    // muted popup. Both close the window without pressing a button.
    ModalScript script{[](QWidget& w) {
                           EXPECT_TRUE(static_cast<frmMessage&>(w).Yes.isVisible());
                           w.close();
                       },
                       [](QWidget& w) { w.close(); }};
    Menus::Message_Popup(QStringLiteral("Body"), QStringLiteral("T"), static_cast<Message_Kind>(7),
                         QStringLiteral("Blue"), 14);
    EXPECT_EQ(G_Popup.Popup_Kind, Message_Kind::Yes_No);
    G_Sounds.Mute_Sounds = true;
    const Popup_Answer answer =
        Menus::Message_Popup(QStringLiteral("Body"), QStringLiteral("T"), Message_Kind::OK, QStringLiteral("Yellow"), 14);
    // Covers both popups at once, since the recorder is not cleared between them.
    EXPECT_TRUE(sound->requests.isEmpty());
    EXPECT_EQ(answer, Popup_Answer::No) << "closed without a button";
    // No button was pressed even though this is an OK popup, so the 7 set before it opened is
    // still there.
    EXPECT_EQ(G_Popup.Message_Result, 7) << "closed without a button";
}

TEST_F(PopupMessageTest, WidthRuleWidensOnlyForBodiesWiderThan7155Twips) {
    struct Case {
        int body;
        int window;
    };
    // The limit itself does not widen: 7155 keeps the design width of 7125. One twip more gives
    // 7156 + 300 = 7456, and 9000 gives 9300.
    const Case cases[] = {{7155, 7125}, {7156, 7456}, {9000, 9300}};
    for (const Case& c : cases) {
        // The rule is applied to a window that is never shown, so no ModalScript is needed, and a
        // new window per case keeps one case's layout out of the next.
        frmMessage m;
        m.Apply_Width_Rule(c.body);
        EXPECT_EQ(m.Width(), c.window) << c.body;
        if (c.window == 7125) {
            EXPECT_EQ(m.OK.click->x(), px(2760)) << c.body << ": design place";
            continue;
        }
        // The button is 1575 twips wide and the halves are whole-number divisions: for a window of
        // 7456 the left edge is 3728 - 787 = 2941 twips, and for 9300 it is 4650 - 787 = 3863.
        EXPECT_EQ(m.OK.click->x(), px(c.window / 2 - 1575 / 2)) << c.body << ": OK centred";
        // The button is made of three widgets laid over each other, the click area, the shape and
        // the caption, and they must move together or the visible button would no longer match the
        // place that reacts.
        EXPECT_EQ(m.OK.shape->x(), m.OK.click->x()) << c.body;
        EXPECT_EQ(m.OK.caption->x(), m.OK.click->x()) << c.body;
        // Half the window less half the body leaves 150 twips on the left in both widened cases,
        // for example 3728 - 3578 = 150.
        EXPECT_EQ(m.lblMessageBody->x(), px(c.window / 2 - c.body / 2)) << c.body << ": body centred";
        EXPECT_EQ(m.lblMessageHeaderBackground->width(), px(c.window)) << c.body;
        EXPECT_EQ(m.lblMessageTitle->width(), px(c.window)) << c.body;
        // For a centred pair the gap left of Yes equals the gap right of No, so the left edge of
        // Yes plus the right edge of No adds up to the window width. One pixel is allowed for
        // rounding.
        EXPECT_NEAR(m.Yes.click->x() + m.No.click->x() + m.No.click->width(), m.width(), 1)
            << c.body << ": the Yes and No pair stays centred";
    }
}

TEST_F(PopupMessageTest, ALongBodyWidensTheShownPopupAndSitsBetweenBandAndButtons) {
    ModalScript script{[](QWidget& w) {
        auto& m = static_cast<frmMessage&>(w);
        // Measured from the live label, because the width of the text depends on the font of the
        // machine running the test.
        const int body = twips(m.lblMessageBody->width());
        EXPECT_GT(body, 7155);
        EXPECT_EQ(m.Width(), body + 300);
        const int middle = twips(m.lblMessageBody->y()) + twips(m.lblMessageBody->height()) / 2;
        // The middle of the body is expected at 1635 twips; the tolerance of 15 twips is one pixel
        // at 96 dots per inch.
        EXPECT_NEAR(middle, 1635, 15);
        m.lblOK_Click();
    }};
    Menus::Message_Popup(QString(120, QChar('W')), QStringLiteral("Wide"), Message_Kind::OK, QStringLiteral("Blue"), 14);
}

// A body with a line wider than the screen (a server's long refusal, a long address) is broken into
// lines that fit: the popup stays on the screen and every word is shown.
TEST_F(PopupMessageTest, ALineWiderThanTheScreenIsBrokenAndThePopupStaysOnIt) {
    // Many short words can be broken at spaces. The trim removes the last space, which would
    // otherwise make the comparison with the joined lines fail.
    const QString words = QStringLiteral("Refused by the server. ").repeated(20).trimmed();
    // One long word has no space to break at, so it can fit just by being cut in the middle.
    const QString token = QString(300, QChar('x'));
    for (const QString& body : {words, token}) {
        SCOPED_TRACE(body.left(30).toStdString());
        ModalScript script{[&](QWidget& w) {
            auto& m = static_cast<frmMessage&>(w);
            const QRect screen = m.screen()->availableGeometry();
            EXPECT_LE(m.width(), screen.width());
            const QFontMetrics fm(m.lblMessageBody->font());
            const QStringList shown = m.lblMessageBody->text().split(QLatin1Char('\n'));
            EXPECT_GT(shown.size(), 1);
            for (const QString& line : shown)
                EXPECT_LE(fm.horizontalAdvance(line), m.lblMessageBody->width());
            // A break at a space replaces that space, so joining with spaces restores the
            // sentence. The cuts inside the long word had no space, so for it the added ones are
            // taken out again.
            QString joined = shown.join(QLatin1Char(' '));
            if (body == token) joined.remove(QLatin1Char(' '));
            EXPECT_EQ(joined, body) << "nothing is lost";
            m.lblOK_Click();
        }};
        Menus::Message_Popup(body, QStringLiteral("Contact Us"), Message_Kind::OK, QStringLiteral("Red"), 14);
    }
}

TEST_F(PopupMessageTest, ATallBodyMakesThePopupTallerAndStaysClearOfBandAndButtons) {
    // The Updater's longest messages, and a short one that keeps the design size.
    struct Case {
        const char* body;
        Message_Kind kind;
        int fontSize;
        bool grows;
    };
    // The first three bodies have six or seven lines, counting blank ones, and must make the
    // window taller. The last is a single line and must leave the design height alone.
    const Case cases[] = {
        {"Vantorel was not found.\r\n\r\nUpdater must be in the same\r\nfolder as Vantorel.\r\n\r\n"
         "Nothing was changed.",
         Message_Kind::OK, 14, true},
        {"Vantorel is marked Read-only and the\r\nupdater could not change that.\r\n\r\n"
         "Untick Read-only in its Properties,\r\nthen start Vantorel to retry the update.\r\n\r\n"
         "Vantorel was not changed.",
         Message_Kind::OK, 12, true},
        {"One\r\nTwo\r\nThree\r\nFour\r\nFive\r\nSix\r\nSeven", Message_Kind::Yes_No, 14, true},
        {"Vantorel will now close and restart.", Message_Kind::OK, 14, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ModalScript script{[&](QWidget& w) {
            auto& m = static_cast<frmMessage&>(w);
            const QRect body = m.lblMessageBody->geometry();
            const QRect band = m.lblMessageHeaderBackground->geometry();
            // Compares against the button that is shown for the kind, as Yes_No hides the OK
            // button.
            const QRect button = c.kind == Message_Kind::OK ? m.OK.shape->geometry() : m.Yes.shape->geometry();
            EXPECT_EQ(m.Height() > frmMessage::kDesignHeight, c.grows);
            // QRect::bottom() is the last row inside the rectangle, so this difference is one more
            // than the number of free rows; the - 1 leaves room for rounding from twips to pixels.
            EXPECT_GE(body.top() - band.bottom(), px(frmMessage::kBodyMargin) - 1) << "clear of the band";
            EXPECT_GE(button.top() - body.bottom(), px(frmMessage::kBodyMargin) - 1) << "clear of the buttons";
            // In the design the buttons start at 2640 and are 735 high, so what remains of the
            // design height is the space below them, and it must stay the same when the window
            // grows. y() + height() gives the true lower edge, which bottom() would miss by one
            // pixel.
            EXPECT_EQ(m.height() - (button.y() + button.height()), px(frmMessage::kDesignHeight - 2640 - 735))
                << "the buttons keep their place above the bottom";
            if (c.kind == Message_Kind::Yes_No) {
                EXPECT_EQ(m.No.shape->y(), button.y());
            }
            if (!c.grows) {
                EXPECT_EQ(m.OK.click->y(), px(2640)) << "design place";
            }
            // Also closes the Yes_No popup, whose OK button is hidden; the answer is of no
            // interest here.
            m.lblOK_Click();
        }};
        Menus::Message_Popup(QString::fromLatin1(c.body), QStringLiteral("Vantorel Not Found"), c.kind,
                             QStringLiteral("Red"), c.fontSize);
    }
}

TEST_F(PopupMessageTest, ButtonsLightUpUnderThePointerAndTheTitleDrags) {
    ModalScript script{[](QWidget& w) {
        auto& m = static_cast<frmMessage&>(w);
        // Each move has to light the button under the pointer and also rest its neighbour, so both
        // colours are checked after every step.
        mouse(m.Yes.click, QEvent::MouseMove, {5, 5}, Qt::NoButton);
        EXPECT_EQ(m.Yes.shape->fillColor(), buttonHoverColor());
        EXPECT_EQ(m.No.shape->fillColor(), buttonColor());
        mouse(m.No.click, QEvent::MouseMove, {5, 5}, Qt::NoButton);
        EXPECT_EQ(m.Yes.shape->fillColor(), buttonColor());
        EXPECT_EQ(m.No.shape->fillColor(), buttonHoverColor());
        mouse(&m, QEvent::MouseMove, {2, 200}, Qt::NoButton);
        EXPECT_EQ(m.No.shape->fillColor(), buttonColor()) << "the window rests every button";

        // The title is pressed at (100, 10) and the pointer then moves to (120, 14), so the whole
        // window must shift by the difference, (20, 4).
        const QPoint start = m.pos();
        mouse(m.lblMessageTitle, QEvent::MouseButtonPress, {100, 10}, Qt::LeftButton);
        mouse(m.lblMessageTitle, QEvent::MouseMove, {120, 14}, Qt::LeftButton);
        EXPECT_EQ(m.pos() - start, QPoint(20, 4));
        m.lblNo_Click();
    }};
    Menus::Message_Popup(QStringLiteral("Quit?"), QStringLiteral("Quit"), Message_Kind::Yes_No, QStringLiteral("Yellow"), 14);
    EXPECT_EQ(G_Popup.Message_Result, 7);
}

TEST_F(PopupMessageTest, ErrorTextHasThreeLines) {
    struct Case {
        long number;
        const char* expected;
    };
    // The colon is followed by a space for 53 and 0, but a minus sign takes the place of that
    // space, giving "Number:-2147220504".
    const Case cases[] = {
        {53, "Error Number: 53\r\nSubroutine: Load_Settings in File_IO\r\nDescription: File not found"},
        {0, "Error Number: 0\r\nSubroutine: Load_Settings in File_IO\r\nDescription: File not found"},
        {-2147220504,
         "Error Number:-2147220504\r\nSubroutine: Load_Settings in File_IO\r\nDescription: File not found"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Menus::Format_Error_Text(QStringLiteral("Load_Settings in File_IO"), c.number,
                                           QStringLiteral("File not found")),
                  QString::fromLatin1(c.expected))
            << c.number;
}

TEST_F(PopupMessageTest, ErrorPopupAndErrorTrapShowTheRedErrorPopup) {
    struct Case {
        const char* name;
        std::function<void()> raise;
        const char* expectedText;
    };
    // The subroutine line comes from the names given to Error_Trap, so the "Replace_File" carried
    // by the AppError does not appear in the text. An AppError supplies its own number, while a
    // standard exception has none and shows 0.
    const Case cases[] = {
        {"AppError",
         [] {
             throw AppError(kReplaceFileError, QStringLiteral("Replace_File"),
                            QStringLiteral("Could not save"));
         },
         "Error Number:-2147220504\r\nSubroutine: Save_Game in frmCricket\r\nDescription: Could not save"},
        {"std::runtime_error", [] { throw std::runtime_error("disk full"); },
         "Error Number: 0\r\nSubroutine: Save_Game in frmCricket\r\nDescription: disk full"},
    };
    for (const Case& c : cases) {
        sound->clear();
        ModalScript script{[&](QWidget& w) {
            auto& m = static_cast<frmMessage&>(w);
            EXPECT_EQ(m.lblMessageTitle->text(), "Error") << c.name;
            EXPECT_EQ(m.lblMessageBody->font().pointSize(), 12) << c.name;
            // The label holds plain \n line ends, whereas G_Popup.Message_Text, checked after the
            // popup has closed, keeps the \r\n form.
            EXPECT_EQ(m.lblMessageBody->text(), QString::fromLatin1(c.expectedText).replace("\r\n", "\n"))
                << c.name;
            EXPECT_TRUE(m.OK.isVisible() && !m.Yes.isVisible()) << c.name;
            key(&m, Qt::Key_Escape);
        }};
        try {
            c.raise();
        } catch (...) {
            // Error_Trap is given no exception, yet its text must contain the description of the
            // one thrown. It therefore has to be called inside the catch block, while that
            // exception is still the current one.
            Menus::Error_Trap(QStringLiteral("Save_Game"), QStringLiteral("frmCricket"));
        }
        EXPECT_EQ(G_Popup.Message_Text, QString::fromLatin1(c.expectedText)) << c.name;
        EXPECT_EQ(G_Popup.Message_Result, 1) << c.name;
        EXPECT_EQ(sound->played(), QStringList{path(QStringLiteral("Sounds/Msg_Critical.mp3"))}) << c.name;
    }
}

TEST_F(PopupMessageTest, APopupBelongsToTheWindowThatOpenedIt) {
    // The main screen, and a modal screen over it (the settings screen) whose own popups must stay
    // over it: a popup over the main screen would bring the main screen up over the settings screen.
    Form start;
    // This is the owner expected for a popup opened while no modal screen is up.
    G_Game.Current_Form = &start;
    start.show();
    struct Case {
        const char* name;
        bool fromModalScreen;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"message from the main screen", false,
         [] {
             Menus::Message_Popup(QStringLiteral("Saved."), QStringLiteral("Save"), Message_Kind::OK,
                                  QStringLiteral("Blue"), 14);
         }},
        {"message from the settings screen", true,
         [] {
             Menus::Message_Popup(QStringLiteral("- Invalid HEX value -"),
                                  QStringLiteral("Menu Background Color"), Message_Kind::OK,
                                  QStringLiteral("Yellow"), 14);
         }},
        {"input from the settings screen", true,
         [] { Menus::Input_Popup(QStringLiteral("Enter Color Theme Name"), QStringLiteral("Midnight")); }},
    };
    for (const Case& c : cases) {
        // Created anew for each case and without a parent, so the only link between a popup and
        // this screen is the one made when the popup opens.
        Form settings(nullptr, Qt::Dialog);
        QWidget* owner = nullptr;
        ModalScript script;
        // Handlers run in the order they are queued. With a modal screen the first belongs to that
        // screen and opens the popup from inside it; the next one answers the popup, after which
        // settings.hide() lets Show_Modal return. Without a modal screen the popup's handler is
        // the first and only one.
        if (c.fromModalScreen)
            script.then([&](QWidget&) {
                c.open();
                settings.hide();
            });
        script.then([&](QWidget& popup) {
            // The parent is noted while the popup is still open, and compared by address later.
            // Esc then closes either kind of popup.
            owner = popup.parentWidget();
            key(&popup, Qt::Key_Escape);
        });
        if (c.fromModalScreen)
            Show_Modal(&settings);
        else
            c.open();
        EXPECT_EQ(owner, c.fromModalScreen ? static_cast<QWidget*>(&settings) : &start) << c.name;
        // Carries out pending deleteLater() calls now, while the settings screen still exists,
        // instead of leaving them until after it has gone out of scope.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // start is a local object, so the shared pointer to it must be cleared before the test returns
    // and destroys it.
    G_Game.Current_Form = nullptr;
}

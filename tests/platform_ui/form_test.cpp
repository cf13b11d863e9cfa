/*
 * Drives windows built on Form with made-up mouse, key and activation events and checks dragging,
 * activation, key preview, held keys, the return of the focus, unloading and placement in twips.
 * Window is the common specimen: its hooks write down what they were given, and the tests compare
 * those records. The helpers send events straight to a widget, so the order of the calls in a test
 * is the order in which things happen. Where a modal window opens, a ModalScript is set up before
 * Show_Modal, and its steps act on the popup while that call waits.
 */
#include "platform/ui/app_look.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

using namespace platform::ui;

namespace {

class Window : public Form {
    Q_OBJECT
  public:
    // The children are placed in pixels and the window in twips, 15 to a pixel: 4500 by 3000 twips
    // are 300 by 200 pixels. The title ends at y 30 and the line edit at y 75, which leaves free
    // ground below them for the test that presses outside the handle.
    explicit Window(QWidget* owner = nullptr) : Form(owner) {
        title = new QLabel(QStringLiteral("Title"), this);
        title->setGeometry(0, 0, 200, 30);
        edit = new QLineEdit(this);
        edit->setGeometry(10, 50, 150, 25);
        makeDragHandle(title);
        Move(1500, 1500, 4500, 3000);
    }
    QLabel* title;
    QLineEdit* edit;
    QStringList keys; // what the preview saw, in order
    // When true, the preview keeps Enter to itself and the line edit doesn't get it; tests that
    // need Enter to travel on clear it.
    bool consumeEnter = true;
    int activations = 0;
    int firstSteps = 0;
    // The value of FirstTime as the latest Form_Activate found it, since the flag is already
    // cleared when a test can look.
    bool firstTimeDuringActivate = false;

  protected:
    // The key is recorded before the decision, so keys lists previewed presses whether or not they
    // were consumed. Returning true stops the press here; false lets it go on to the focused
    // control.
    bool Form_KeyDown(QKeyEvent& k) override {
        keys << QKeySequence(k.key()).toString();
        return consumeEnter && k.key() == Qt::Key_Return;
    }
    void Form_Activate() override {
        ++activations;
        firstTimeDuringActivate = FirstTime;
    }
    void Form_FirstActivate() override { ++firstSteps; }
};

// button is the one that caused the event and buttons are those held during it; a move therefore
// passes Qt::NoButton for the first and tells the drag by the second.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(pos), w->mapToGlobal(QPointF(pos)), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Sends the bare press, without the shortcut-override event before it or a release after it; tests
// about held keys use keyEvent instead.
void key(QWidget* w, int k, const QString& text = {}) {
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier, text);
    QApplication::sendEvent(w, &e);
}

// A key event as the platform delivers it: a press comes after its shortcut-override event; a key
// held down repeats its press; at is the platform's time of the event.
void keyEvent(QWidget* w, QEvent::Type type, int k, bool repeat = false, quint64 at = 0) {
    if (type == QEvent::KeyPress) {
        QKeyEvent override(QEvent::ShortcutOverride, k, Qt::NoModifier, QString(), repeat);
        // Both events of one press carry the same time, as they stand for one moment at the
        // keyboard.
        override.setTimestamp(at);
        QApplication::sendEvent(w, &override);
    }
    QKeyEvent e(type, k, Qt::NoModifier, QString(), repeat);
    e.setTimestamp(at);
    QApplication::sendEvent(w, &e);
}

// Another window of the program opening and closing (a popup that closed itself).
void popupOpensAndCloses() {
    Window popup;
    popup.show();
    popup.hide();
}

class FormTest : public ::testing::Test {};

} // namespace

TEST_F(FormTest, TitleDragMovesOnlyWhileTheLeftButtonAloneIsHeld) {
    struct Case {
        const char* name;
        Qt::MouseButtons held;
        QPoint expectedMove; // pixels
    };
    const Case cases[] = {
        {"left alone", Qt::LeftButton, {30, 10}},
        {"left and right", Qt::LeftButton | Qt::RightButton, {0, 0}},
        {"right alone", Qt::RightButton, {0, 0}},
        {"no button", Qt::NoButton, {0, 0}},
    };
    for (const Case& c : cases) {
        Window w;
        w.show();
        const QPoint start = w.pos();
        // The press is the same in each case; only the buttons held during the move differ, so the
        // move alone decides whether the window follows.
        mouse(w.title, QEvent::MouseButtonPress, {20, 7}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_EQ(w.dragOrigin(), QPoint(300, 105)) << c.name << ": press position in twips";
        mouse(w.title, QEvent::MouseMove, {50, 17}, Qt::NoButton, c.held);
        EXPECT_EQ(w.pos() - start, c.expectedMove) << c.name;
        // With the left button alone, the pointer goes from (20, 7) to (50, 17), a move of 30 by
        // 10 pixels, and Left becomes 1500 + 30 * 15 = 1950 twips.
        EXPECT_EQ(w.Left(), 1500 + c.expectedMove.x() * 15) << c.name;
    }
}

TEST_F(FormTest, TheBandOutsideTheHandleDoesNotDrag) {
    Window w;
    w.show();
    const QPoint start = w.pos();
    mouse(&w, QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    mouse(&w, QEvent::MouseMove, {150, 120}, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(w.pos(), start);
}

TEST_F(FormTest, FirstTimeIsClearedByTheFirstActivationOnly) {
    Window w;
    EXPECT_TRUE(w.FirstTime);
    w.show();
    // Stands in for the platform's activation, so that the first activation doesn't depend on a
    // desktop delivering one.
    w.ensureActivated();
    EXPECT_FALSE(w.FirstTime);
    EXPECT_TRUE(w.firstTimeDuringActivate) << "the activation step still sees the flag set";
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&w, &activate);
    EXPECT_EQ(w.activations, 1) << "the platform's activation right after the stand-in is the same one";
    QApplication::sendEvent(&w, &activate);
    w.ensureActivated();
    EXPECT_EQ(w.firstSteps, 1);
    EXPECT_EQ(w.activations, 2) << "every later activation runs the activation step";
}

TEST_F(FormTest, KeyPreviewSeesKeysBeforeTheFocusedControl) {
    Window w;
    w.show();
    w.edit->setText(QStringLiteral("ab"));
    key(w.edit, Qt::Key_Return);
    EXPECT_EQ(w.keys, QStringList({"Return"}));
    key(w.edit, Qt::Key_X, QStringLiteral("x"));
    EXPECT_EQ(w.edit->text(), QStringLiteral("abx")) << "a key the preview leaves alone reaches the control";
    key(w.edit, Qt::Key_F1); // ignored by the line edit, so it propagates to the window
    EXPECT_EQ(w.keys, QStringList({"Return", "X", "F1"})) << "each press reaches the preview once";
    w.KeyPreview = false;
    // With the preview switched off, the record stays at the three keys from before.
    key(w.edit, Qt::Key_Return);
    EXPECT_EQ(w.keys.size(), 3);
}

TEST_F(FormTest, AKeyThatOpensAModalWindowActsOnce) {
    // Enter ends a turn; the turn's end opens a modal popup (an achievement), which is itself a
    // window with a key preview. The press must reach the screen's preview once, not a second time
    // once the popup has closed.
    int popups = 0;
    struct Screen_With_Popup : Window {
        int* popups = nullptr;
        // Returning false sends the Enter on to the line edit after the popup has closed. Should
        // it then come back up to the window and be previewed again, a second popup would open and
        // the count would be 2.
        bool Form_KeyDown(QKeyEvent& k) override {
            Window::Form_KeyDown(k);
            // (Never more than three popups, so that a press that kept coming back ends the test.)
            if (k.key() == Qt::Key_Return && *popups < 3) {
                ++*popups;
                ModalScript answer{[](QWidget& popup) { static_cast<Form&>(popup).Unload(); }};
                Show_Modal(new Window(this));
            }
            return false;
        }
    } game;
    // The counter lives in the test and the preview dereferences this pointer, so it has to be set
    // before the first Enter.
    game.popups = &popups;
    game.show();
    key(game.edit, Qt::Key_Return);
    EXPECT_EQ(popups, 1);
    EXPECT_EQ(game.keys, QStringList({"Return"}));
    key(game.edit, Qt::Key_Return);
    EXPECT_EQ(popups, 2) << "the next press acts again";
}

TEST_F(FormTest, AHeldKeyRepeatsOnlyWhileNoWindowOpensOrCloses) {
    using Step = std::function<void(Window&)>;
    // The key, the repeat flag and the time are captured by value, because the step runs long
    // after this call has returned.
    const auto press = [](int k, bool repeat = false, quint64 at = 0) {
        return Step([=](Window& w) { keyEvent(w.edit, QEvent::KeyPress, k, repeat, at); });
    };
    const auto release = [](int k, quint64 at = 0) {
        return Step([=](Window& w) { keyEvent(w.edit, QEvent::KeyRelease, k, false, at); });
    };
    const Step popup = [](Window&) { popupOpensAndCloses(); };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        QStringList seen; // what the window's preview saw
    };
    // Each case plays its steps in order on a new window. In the case with times, the release and
    // the press at 1660 share one moment and so count as a repeat, which is swallowed; the release
    // at 1700 and the press at 2400 lie apart, so that press is a new one and gives the second
    // Esc.
    const Case cases[] = {
        {"held in one window: every repeat acts (Backspace erasing darts)",
         {press(Qt::Key_Backspace), press(Qt::Key_Backspace, true), press(Qt::Key_Backspace, true)},
         {"Backspace", "Backspace", "Backspace"}},
        {"a popup opened and closed meanwhile: the repeats go nowhere",
         {press(Qt::Key_Escape), popup, press(Qt::Key_Escape, true), press(Qt::Key_Escape, true)},
         {"Esc"}},
        {"released and pressed again after the popup: the new press acts",
         {press(Qt::Key_Escape), popup, press(Qt::Key_Escape, true), release(Qt::Key_Escape),
          press(Qt::Key_Escape)},
         {"Esc", "Esc"}},
        {"a repeat that comes as a release and a press at one moment goes nowhere either",
         {press(Qt::Key_Escape, false, 1000), popup, release(Qt::Key_Escape, 1660),
          press(Qt::Key_Escape, false, 1660), release(Qt::Key_Escape, 1700),
          press(Qt::Key_Escape, false, 2400)},
         {"Esc", "Esc"}},
        {"a screen laid over the window shown and gone meanwhile: the repeats go nowhere",
         {press(Qt::Key_Escape),
          [](Window& w) {
              platform::ui::Form screen(&w, platform::ui::Form::Screen{});
              screen.show();
              screen.hide();
          },
          press(Qt::Key_Escape, true)},
         {"Esc"}},
        {"another key pressed after the popup acts at once",
         {press(Qt::Key_Escape), popup, press(Qt::Key_Return), press(Qt::Key_Return, true)},
         {"Esc", "Return", "Return"}},
    };
    for (const Case& c : cases) {
        Window w;
        w.consumeEnter = false;
        w.show();
        for (const Step& step : c.steps)
            step(w);
        EXPECT_EQ(w.keys, c.seen) << c.name;
        // Lets Esc go at the end, so that a key still held in one case isn't carried into the
        // next.
        keyEvent(w.edit, QEvent::KeyRelease, Qt::Key_Escape);
    }
}

TEST_F(FormTest, TheRepeatsOfAKeyThatOpenedAPopupDoNotAnswerIt) {
    // Esc on a game screen asks to quit; held, its repeats must not answer the question.
    struct Screen : Window {
        QStringList popupKeys;
        bool Form_KeyDown(QKeyEvent& k) override {
            Window::Form_KeyDown(k);
            if (k.key() != Qt::Key_Escape) return false;
            // The step runs inside Show_Modal, while the screen is still handling the first Esc
            // press. That press has had no release yet, so the two events sent first are its
            // repeats.
            ModalScript answer{[this](QWidget& popup) {
                auto& question = static_cast<Window&>(popup);
                keyEvent(question.edit, QEvent::KeyPress, Qt::Key_Escape, true);
                keyEvent(question.edit, QEvent::KeyPress, Qt::Key_Escape, true);
                // Copied before the release, so that a repeat that got through shows up in the
                // list on its own. Expected is an empty list here and one Esc appended below; two
                // repeats let through would make five entries in all.
                popupKeys = question.keys;
                keyEvent(question.edit, QEvent::KeyRelease, Qt::Key_Escape);
                keyEvent(question.edit, QEvent::KeyPress, Qt::Key_Escape);
                popupKeys << question.keys;
                question.Unload();
            }};
            Show_Modal(new Window(this));
            return true;
        }
    } screen;
    screen.show();
    keyEvent(screen.edit, QEvent::KeyPress, Qt::Key_Escape);
    EXPECT_EQ(screen.popupKeys, QStringList({"Esc"})) << "only the new press reaches the question";
    EXPECT_EQ(screen.keys, QStringList({"Esc"}));
}

TEST_F(FormTest, EscHeldInAnAchievementThatEnterOpenedStaysOutOfTheGame) {
    // Enter ends a turn and the turn's end shows an achievement; Esc, pressed and held there,
    // closes it. The Enter press goes on to the game screen only after that (its handling waited
    // for the popup), and the Esc's repeats still go nowhere.
    struct Screen : Window {
        bool Form_KeyDown(QKeyEvent& k) override {
            Window::Form_KeyDown(k);
            // Esc is consumed if it gets this far, but it is recorded first, so a repeat that
            // reached the game would show in keys.
            if (k.key() != Qt::Key_Return) return k.key() == Qt::Key_Escape;
            ModalScript answer{[](QWidget& popup) {
                auto& achievement = static_cast<Window&>(popup);
                // Esc is pressed in the popup and not released there: the repeat sent to the
                // screen further down belongs to this press.
                keyEvent(achievement.edit, QEvent::KeyPress, Qt::Key_Escape);
                achievement.Unload();
            }};
            Show_Modal(new Window(this));
            return false;
        }
    } screen;
    screen.show();
    keyEvent(screen.edit, QEvent::KeyPress, Qt::Key_Return);
    keyEvent(screen.edit, QEvent::KeyPress, Qt::Key_Escape, true);
    EXPECT_EQ(screen.keys, QStringList({"Return"}));
    keyEvent(screen.edit, QEvent::KeyRelease, Qt::Key_Escape);
}

TEST_F(FormTest, GiveFocusMakesTheControlsWindowTheActiveWindow) {
    Window game, other;
    game.show();
    other.show();
    other.activateWindow();
    QCoreApplication::processEvents();
    // Without the other window being active first, the check after Give_Focus would prove nothing.
    ASSERT_EQ(QApplication::activeWindow(), &other);
    Give_Focus(game.edit);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &game) << "typed keys reach the control";
    EXPECT_EQ(QApplication::focusWidget(), game.edit);
}

TEST_F(FormTest, TheKeyboardComesBackWhenStackedPopupsClose) {
    Window screen;
    screen.show();
    Give_Focus(screen.edit);
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), screen.edit);
    {
        // A popup over the screen opens a second popup over itself (the picture show over the
        // new-record popup); both close again.
        ModalScript script;
        // Activating each popup and letting the events run moves the keyboard focus off the
        // screen, so there is something to give back. The inner Show_Modal returns only when the
        // second step has unloaded its window; the popups therefore close from the top down.
        script.then([](QWidget& first) {
            first.activateWindow();
            QCoreApplication::processEvents();
            Show_Modal(new Window(&first));
            QCoreApplication::processEvents();
            static_cast<Form&>(first).Unload();
        });
        script.then([](QWidget& second) {
            second.activateWindow();
            QCoreApplication::processEvents();
            static_cast<Form&>(second).Unload();
        });
        Show_Modal(new Window(&screen));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &screen);
    EXPECT_EQ(QApplication::focusWidget(), screen.edit) << "Enter and Esc reach the screen again";
}

TEST_F(FormTest, UnloadClosesAtOnceAndDeletesLater) {
    // Made with new because Unload leads to the window being deleted; an object on the stack would
    // be destroyed twice. The QPointer turns null when that happens.
    auto* w = new Window;
    QPointer<Window> ptr(w);
    int unloadedSignals = 0;
    QObject::connect(w, &Form::unloaded, [&] { ++unloadedSignals; });
    w->show();
    w->Unload();
    ASSERT_TRUE(ptr);
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(w->isUnloaded());
    // A second Unload before the deletion has to do nothing: the signal count stays at 1.
    w->Unload();
    EXPECT_EQ(unloadedSignals, 1);
    // Runs the pending deletion now, as no event loop is turning here that would do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ptr);
}

TEST_F(FormTest, PlacementInTwipsReadsBackAsSet) {
    Window w;
    // 7456 twips are 497.07 pixels, so the widget is 497 wide. Read back from the pixels, Width
    // would be 497 * 15 = 7455; the exact 7456 shows that the twips set are kept.
    w.Move(7, 22, 7456, 3555);
    EXPECT_EQ(w.Width(), 7456);
    EXPECT_EQ(w.width(), 497);
    EXPECT_EQ(w.Left(), 7);
    w.move(10, 10); // moved by other means: read from the pixels
    // The kept 7 twips no longer hold after a plain move, and 10 pixels give 10 * 15 = 150.
    EXPECT_EQ(w.Left(), 150);
}

TEST(AppLookTest, ProportionalFontAndDrawnPointer) {
    const QString family = applyApplicationFont();
    EXPECT_TRUE(family == "Liberation Sans" || family == "DejaVu Sans") << family.toStdString();
    // QFontInfo tells the font really found, whereas QFont would just repeat the name asked for.
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Arial"))).family(), family) << "Arial maps to the sans face";
    EXPECT_FALSE(QFontInfo(QApplication::font()).fixedPitch());
    const QImage img = drawCursorPicture();
    EXPECT_EQ(img.size(), QSize(32, 32));
    EXPECT_GT(qAlpha(img.pixel(2, 2)), 0) << "the tip sits at the hot spot";
    EXPECT_EQ(qAlpha(img.pixel(30, 2)), 0) << "the back is transparent";
}

#include "form_test.moc"

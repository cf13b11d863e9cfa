/*
 * Show_Modal is exercised here without a user: handlers queued in a ModalScript answer the windows
 * one after another, so the call returns instead of blocking. Trouble is reported through a
 * failure hook, which FailureCapture swaps for its own so that a test can read the messages. One
 * test switches to the interactive mode, where a timer unloads the window from inside the real
 * wait. An unloaded window lives on until deferred deletes are sent, so checks that still read it
 * must come before flushDeletes.
 */
#include "platform/ui/form.h"
#include "platform/ui/modal.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace platform::ui;

namespace {

class Dialog : public Form {
    Q_OBJECT
  public:
    using Form::Form;
    int answer = 0;
    int firstSteps = 0;
    // Points at a counter owned by the test, so the count does not depend on how long the window
    // lives; null where a test does not need it.
    int* firstStepsOut = nullptr;

  protected:
    void Form_FirstActivate() override {
        ++firstSteps;
        if (firstStepsOut) ++*firstStepsOut;
    }
};

// Records what the failure hook reports while it lives, instead of failing the test.
struct FailureCapture {
    QStringList messages;
    ModalFailureHook previous;
    FailureCapture() {
        // The lambda holds this, so the capture must stay where it was built for as long as the
        // hook is set. The destructor puts the earlier hook back.
        previous = setModalFailureHook([this](const QString& m) { messages << m; });
    }
    ~FailureCapture() { setModalFailureHook(previous); }
};

// A null receiver sends the pending deletes of all objects; no event loop runs between a test's
// steps to do it.
void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST(ModalScriptTest, HandlersAnswerTheWindowsInOrderAndNothingBlocks) {
    ModalScript script;
    script
        .then<Dialog>([](Dialog& d) {
            EXPECT_TRUE(d.isVisible());
            EXPECT_FALSE(d.FirstTime) << "the handler sees the window after its first activation";
            EXPECT_EQ(d.firstSteps, 1);
            d.answer = 6;
            d.Unload();
        })
        .then([](QWidget& w) { w.close(); });

    auto* first = new Dialog;
    QPointer<Dialog> firstPtr(first);
    Show_Modal(first);
    ASSERT_TRUE(firstPtr) << "a window is never deleted inside its own wait";
    EXPECT_EQ(firstPtr->answer, 6);
    EXPECT_TRUE(firstPtr->isUnloaded());

    auto* second = new Dialog;
    Show_Modal(second);
    EXPECT_FALSE(second->isVisible());
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(script.shown(), QStringList({"Dialog", "Dialog"}));
    flushDeletes();
    EXPECT_FALSE(firstPtr) << "the unloaded window is deleted by the event loop later";
}

TEST(ModalScriptTest, AModalShownFromInsideAHandlerTakesTheNextAnswer) {
    QStringList order;
    ModalScript script;
    script
        .then([&](QWidget& outer) {
            order << "outer";
            auto* inner = new Dialog(&outer);
            Show_Modal(inner);
            order << "outer again";
            outer.close();
        })
        .then([&](QWidget& inner) {
            order << "inner";
            inner.close();
        });
    // The outer handler is still running when the inner window asks for its answer, so the script
    // must have moved on to the second handler before it calls the first.
    Show_Modal(new Dialog);
    EXPECT_EQ(order, QStringList({"outer", "inner", "outer again"}));
}

TEST(ModalScriptTest, UnansweredWindowsAndLeftoverAnswersAreReportedAndNeverBlock) {
    struct Case {
        const char* name;
        // -1 means no script exists at all, 0 a script that holds no answers.
        int handlers;       // answers the script holds
        bool handlerCloses; // whether the answer closes its window
        const char* expected;
    };
    const Case cases[] = {
        {"no script at all", -1, false, "no scripted answer left"},
        {"script used up", 0, false, "no scripted answer left"},
        {"answer leaves the window open", 1, false, "left modal window"},
        {"answers left unused", 2, true, "unused answer"},
    };
    for (const Case& c : cases) {
        FailureCapture capture;
        QPointer<Dialog> d = new Dialog;
        {
            // The script ends with this block, before the messages are counted: with two answers
            // and one window, the second is found unused only once the script goes away.
            std::unique_ptr<ModalScript> script;
            if (c.handlers >= 0) {
                script = std::make_unique<ModalScript>();
                for (int i = 0; i < c.handlers; ++i)
                    script->then([close = c.handlerCloses](QWidget& w) {
                        if (close) w.close();
                    });
            }
            Show_Modal(d);
        }
        ASSERT_EQ(capture.messages.size(), 1) << c.name;
        EXPECT_TRUE(capture.messages[0].contains(c.expected))
            << c.name << ": " << capture.messages[0].toStdString();
        EXPECT_TRUE(!d || !d->isVisible()) << c.name << ": the window does not stay on screen";
    }
}

TEST(ModalScriptTest, TheInteractiveWaitEndsWhenTheWindowClosesAndKeepsItAlive) {
    setModalMode(ModalMode::Interactive);
    auto* d = new Dialog;
    int firstSteps = 0;
    d->firstStepsOut = &firstSteps;
    QPointer<Dialog> ptr(d);
    bool stillThereInsideWait = false;
    // With d as context the timer is dropped if the window dies first. It fires only once
    // Show_Modal is processing events.
    QTimer::singleShot(20, d, [&] {
        stillThereInsideWait = ptr && ptr->isVisible();
        ptr->Unload();
    });
    Show_Modal(d);
    setModalMode(ModalMode::Auto);
    EXPECT_TRUE(ptr) << "the wait keeps its window until it has returned";
    EXPECT_TRUE(stillThereInsideWait);
    EXPECT_EQ(firstSteps, 1) << "the one-time step runs even where the platform activates nothing";
    flushDeletes();
    EXPECT_FALSE(ptr);
}

#include "modal_test.moc"

/*
 * Checks which keys two key handlers act on, by passing them a made-up key press and counting the
 * effects. Each row gives a key, the expected count of both effects and the return value, which
 * tells whether the key was taken. The second test also checks that Esc destroys the form, not
 * just that it unloads.
 */
#include "platform/ui/form.h"
#include "shell/ui/window_parts.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <gtest/gtest.h>

namespace {

struct Key_Case {
    Qt::Key key;
    int first, second; // calls of the first and second handler
    bool taken;
};

} // namespace

TEST(WindowPartsKeys, EscCancelsReturnAndEnterSaveOthersPass) {
    const Key_Case cases[] = {{Qt::Key_Escape, 1, 0, true},
                              {Qt::Key_Return, 0, 1, true},
                              {Qt::Key_Enter, 0, 1, true},
                              {Qt::Key_F1, 0, 0, false},
                              {Qt::Key_Space, 0, 0, false}};
    for (const Key_Case& c : cases) {
        int cancels = 0, saves = 0;
        const QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        EXPECT_EQ(Menus::Cancel_Or_Save_Key(key, [&] { ++cancels; }, [&] { ++saves; }), c.taken) << c.key;
        EXPECT_EQ(cancels, c.first) << c.key;
        EXPECT_EQ(saves, c.second) << c.key;
    }
}

TEST(WindowPartsKeys, EscUnloadsTheFormF1HelpsOthersPass) {
    // Here the first count is of the form's unloaded signal, not of a callback passed in.
    const Key_Case cases[] = {{Qt::Key_Escape, 1, 0, true},
                              {Qt::Key_F1, 0, 1, true},
                              {Qt::Key_Return, 0, 0, false},
                              {Qt::Key_Space, 0, 0, false}};
    for (const Key_Case& c : cases) {
        QPointer<platform::ui::Form> form = new platform::ui::Form;
        int unloads = 0, helps = 0;
        QObject::connect(form.data(), &platform::ui::Form::unloaded, [&] { ++unloads; });
        form->show();
        const QKeyEvent key(QEvent::KeyPress, c.key, Qt::NoModifier);
        EXPECT_EQ(Menus::Close_Or_Help_Key(form, key, [&] { ++helps; }), c.taken) << c.key;
        // No event loop runs here, so a deferred deletion must be delivered by hand before isNull
        // can tell whether the form is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(unloads, c.first) << c.key;
        EXPECT_EQ(helps, c.second) << c.key;
        EXPECT_EQ(form.isNull(), c.first == 1) << c.key;
        // After Esc the guarded pointer is null and this does nothing; after the other keys it
        // frees the form.
        delete form.data();
    }
}

// The open-file dialog: a window of the program's own (out of the task bar, kept above the window
// that asks), sized for the display, answered through the modal script; it gives the chosen file.
#include "platform/ui/desktop_windows.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/form.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "support/display_scale.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <gtest/gtest.h>

using namespace platform::ui;

TEST(OpenFileDialog, IsAProgramWindowSizedForTheDisplayAndGivesTheChosenFile) {
    QTemporaryDir folder;
    const QString song = folder.filePath(QStringLiteral("Song.mp3"));
    QFile(song).open(QIODevice::WriteOnly);
    Form owner;
    setMainScreenSource([&owner] { return &owner; });
    owner.show();
    struct Case {
        double scale;
        bool chooses;
    } const cases[] = {{0.75, true}, {2.0, true}, {1.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        ScopedDisplayScale display(c.scale);
        QSize shown;
        bool inBar = true;
        QWindow* above = nullptr;
        ModalScript script;
        // This step runs while Choose_Open_File is waiting below, so the dialog's size, task-bar
        // state and parent window are copied out here and checked after the call. One of the two
        // branches has to end the dialog for the call to return.
        script.then([&](QWidget& w) {
            auto* dialog = qobject_cast<QFileDialog*>(&w);
            ASSERT_NE(dialog, nullptr);
            shown = dialog->size();
            inBar = inTaskBar(dialog);
            above = dialog->windowHandle() ? dialog->windowHandle()->transientParent() : nullptr;
            if (c.chooses) {
                dialog->selectFile(song);
                // QFileDialog makes accept protected; through QDialog it can be called, and being
                // virtual it still runs the file dialog's own version.
                static_cast<QDialog*>(dialog)->accept();
            } else {
                dialog->reject();
            }
        });
        const QString chosen = Choose_Open_File(&owner, QStringLiteral("Select Song"), folder.path(),
                                                QStringLiteral("Songs (*.mp3)"));
        EXPECT_EQ(script.remaining(), 0);
        EXPECT_EQ(chosen, c.chooses ? song : QString());
        EXPECT_FALSE(inBar) << "no entry of its own in the task bar";
        EXPECT_EQ(above, owner.windowHandle()) << "kept above the window that asks";
        const QSize screen = owner.screen()->availableGeometry().size();
        // The wanted 900 by 600 follows the display factor but is capped at nine tenths of the
        // free screen: an area of 1000 by 700 allows at most 900 by 630.
        EXPECT_EQ(shown, QSize(dp(900), dp(600)).boundedTo(screen * 9 / 10)) << "sized for the display";
    }
    // The source refers to owner, a local of this test, so it has to be taken back before owner is
    // destroyed.
    setMainScreenSource(nullptr);
}

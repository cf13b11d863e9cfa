/*
 * Starts the shell inside the temporary program folder, with its program end, welcome screen and
 * update check replaced by recorders. SetUp puts these in place before Start_Program loads the
 * start screen. TearDown closes the windows first, then takes the replacements out and gives up
 * the folder.
 */
#include "support/started_program_ui.h"

#include "shell/ui/frm_message.h"
#include "shell/ui/menus_navigation.h"
#include "shell/ui/screens.h"
#include "store/state_game.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <memory>
#include <vector>

void StartedProgramTest::SetUp() {
    ProgramFolderTest::SetUp();
    Menus::Reset_Program_Ended();
    Menus::Set_Program_End([this] { ++programEnds; });
    Menus::Clear_Screen_Registry();
    Menus::Windows().Show_Welcome = [this] { ++welcomes; };
    Menus::Install_Main_Screen();
    Menus::Track_Loaded_Windows();
    auto owned = std::make_unique<Recording_Check>();
    // Ownership moves to Update two lines on; `check` only looks at the object.
    check = owned.get();
    Update::Set_Startup_Check(std::move(owned));
}

void StartedProgramTest::TearDown() {
    Menus::Reset_Program_Ended();
    // From here on an end of the program, as closing windows may cause, is no longer counted.
    Menus::Set_Program_End([] {});
    G_Game.Game_In_Progress = false;
    G_Game.Tournament_In_Progress = false;
    Menus::Shutdown(); // closes whatever the test left open, last loaded first
    // Deletions put off with deleteLater wait for an event loop; none runs here, so they are
    // carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Deleting one window may delete another in the list; its QPointer is then null and the delete
    // does nothing.
    std::vector<QPointer<QWidget>> left;
    for (QWidget* w : QApplication::topLevelWidgets())
        left.emplace_back(w);
    for (auto& w : left)
        delete w.data();
    Menus::Set_Start_Screen(nullptr);
    Menus::Set_Program_End(nullptr);
    Menus::Clear_Screen_Registry();
    Update::Set_Startup_Check(nullptr);
    ProgramFolderTest::TearDown();
}

frmStart* StartedProgramTest::Start_Program() {
    start = new frmStart();
    Menus::Set_Start_Screen(start);
    // When loading fails the screen stays unshown and the caller gets null.
    if (!start->Form_Load()) return nullptr;
    start->show();
    start->ensureActivated();
    return start;
}

platform::ui::ModalHandler StartedProgramTest::Answer(const QString& title, int button, QString* body) {
    // `body` is kept as a pointer, so the caller's string must live until the popup is answered.
    return [title, button, body](QWidget& w) {
        auto* m = qobject_cast<frmMessage*>(&w);
        ASSERT_NE(m, nullptr) << "expected the message popup";
        EXPECT_EQ(m->lblMessageTitle->text(), title);
        if (body) *body = m->lblMessageBody->text();
        if (button == 6)
            m->lblYes_Click();
        else if (button == 7)
            m->lblNo_Click();
        else
            m->lblOK_Click();
    };
}

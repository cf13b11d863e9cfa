// The "Edit Score" panel routes Enter, OK and Esc to the game, takes the keys from the screen while
// it is open and gives them back when it closes; a refused value keeps it open on the box.
#include "board_ui/test_game_screen.h"
#include "games/core/ui/score_edit_panel.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_message.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

namespace {

void Press(QWidget* w, int key) {
    QKeyEvent e(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(ScoreEditPanelTest, KeysOpeningClosingAndRefusal) {
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    TestGameScreen screen;
    screen.show();
    Score_Edit_Panel::Layout layout;
    layout.left = 1000;
    layout.top = 2000;
    auto* panel = new Score_Edit_Panel(screen, layout);
    auto* box = new Score_Entry_Box(panel);
    QStringList calls;
    panel->Take_Box(
        box, [&] { calls << "enter"; }, [&] { calls << "escape"; });
    EXPECT_TRUE(panel->isHidden());
    EXPECT_EQ(panel->caption->text(), "Edit Score");

    // Only a right press on an editable score of a running game opens it, never over the settings.
    screen.fraSettings->hide();
    EXPECT_TRUE(panel->Opens_On(2, true, true));
    EXPECT_FALSE(panel->Opens_On(1, true, true));
    EXPECT_FALSE(panel->Opens_On(2, false, true));
    EXPECT_FALSE(panel->Opens_On(2, true, false));
    screen.fraSettings->show();
    EXPECT_FALSE(panel->Opens_On(2, true, true));

    panel->Open_At(3000, 4000, 57);
    ASSERT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->pos(), QPoint(platform::ui::px(3000), platform::ui::px(4000)));
    EXPECT_EQ(box->text(), "57");
    EXPECT_EQ(box->selectedText(), "57");
    EXPECT_FALSE(screen.KeyPreview);

    Press(box, Qt::Key_Return);
    Press(box, Qt::Key_Enter);
    Press(box, Qt::Key_Escape);
    panel->ok->click();
    EXPECT_EQ(calls, QStringList({"enter", "enter", "escape", "enter"}));

    {
        platform::ui::ModalScript script;
        script.then<frmMessage>([](frmMessage& m) { m.lblOK_Click(); });
        EXPECT_TRUE(
            panel->Refuse(QStringLiteral("Value must be between 0 - 999."), QStringLiteral("Invalid Value")));
    }
    EXPECT_TRUE(panel->isVisible()) << "a refused value leaves the panel open";

    EXPECT_TRUE(panel->Close());
    EXPECT_FALSE(panel->Close()) << "a closed panel reports it was not open";
    EXPECT_FALSE(screen.KeyPreview) << "a plain close leaves the keys to the game";

    panel->Open_At(3000, 4000, 1);
    panel->Close_And_Give_Keys_Back();
    EXPECT_TRUE(panel->isHidden());
    EXPECT_TRUE(screen.KeyPreview);
}

} // namespace

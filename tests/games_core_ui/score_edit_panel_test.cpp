// The "Edit Score" panel routes Enter, OK and Esc to the game, takes the keys from the screen while
// it is open and gives them back when it closes; a refused value keeps it open on the box.
#include "board_ui/test_game_screen.h"
#include "games/core/ui/score_edit_panel.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/themes.h"
#include "store/state_colours.h"
#include "support/display_scale.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>

#include <cstdlib>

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

// The keyboard symbol lies whole inside the panel beside OK at every display size, and reads in the
// theme's text colour on its cap of the theme's background, as on the settings panel.
// The number box keeps a number: a text that stops reading as one, typed or pasted, loses its
// last characters until it is a number again or empty, with the cursor at its end.
TEST(ScoreEditPanelTest, NumberBoxKeepsOnlyANumber) {
    QWidget parent;
    Number_Score_Box box(&parent);
    const struct {
        const char* typed;
        const char* kept;
    } cases[] = {{"45", "45"}, {"12a3", "12"}, {"7x", "7"}, {"ab", ""}, {"", ""}};
    for (const auto& c : cases) {
        box.setText(QString::fromLatin1(c.typed));
        EXPECT_EQ(box.text(), QString::fromLatin1(c.kept)) << c.typed;
        EXPECT_EQ(box.cursorPosition(), int(box.text().size())) << c.typed;
    }
}

TEST(ScoreEditPanelTest, KeyboardSymbolLiesWholeInThePanelAndReadsInTheTheme) {
    platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
    const int oldBackground = G_Colours.Color_Background;
    G_Colours.Color_Background = 0x442A1F;
    const QColor text(Qt::white);
    for (const double factor : {720 / 1080.0, 1.0, 2.0}) {
        SCOPED_TRACE(factor);
        ScopedDisplayScale scale(factor);
        TestGameScreen screen;
        screen.show();
        auto* panel = new Score_Edit_Panel(screen, Score_Edit_Panel::Layout{});
        panel->Take_Box(new Score_Entry_Box(panel), [] {}, [] {});
        Menus::Set_Text_Color(panel->keyboard, text); // as the theme paints lblKB(2)
        panel->Open_At(1000, 1000, 5);

        const QRect key = panel->keyboard->geometry();
        const int border = platform::ui::dp(2);
        EXPECT_TRUE(panel->rect().adjusted(border, border, -border, -border).contains(key));
        EXPECT_GE(key.width(), QFontMetrics(panel->keyboard->font()).horizontalAdvance(panel->keyboard->text()))
            << "the whole symbol";
        EXPECT_FALSE(key.intersects(panel->ok->geometry()));

        const QImage picture = panel->grab().toImage();
        const QColor cap = picture.pixelColor(key.left() + platform::ui::dp(3), key.center().y());
        EXPECT_EQ(cap, Menus::Theme_Color(G_Colours.Color_Background)) << cap.name().toStdString() << " beside the symbol";
        int inks = 0;
        for (int y = key.top(); y <= key.bottom(); ++y)
            for (int x = key.left(); x <= key.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (std::abs(c.red() - text.red()) + std::abs(c.green() - text.green()) +
                        std::abs(c.blue() - text.blue()) <= 60)
                    ++inks;
            }
        EXPECT_GE(inks, 20) << "the symbol drawn in the text colour";
    }
    G_Colours.Color_Background = oldBackground;
}

} // namespace

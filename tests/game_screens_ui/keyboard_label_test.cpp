// The keyboard labels of every game screen (the settings panel's, the score boxes') show their whole
// glyph at every display size: what the label would paint of its glyph lies inside the label.
#include "game_screens_ui/games.h"
#include "support/display_scale.h"

#include <QFontMetrics>
#include <QLabel>

namespace {

template <class Game> class KeyboardLabelTest : public GameRowTest<Game> {};

TYPED_TEST_SUITE(KeyboardLabelTest, game_rows::All, game_rows::Name);

TYPED_TEST(KeyboardLabelTest, TheGlyphFitsItsLabelAtEveryDisplaySize) {
    for (double scale : {1280.0 / 1920, 1366.0 / 1920, 1.0, 2.0}) {
        ScopedDisplayScale display(scale);
        auto& s = this->loadScreen();
        int labels = 0;
        for (const QLabel* kb : s.template findChildren<QLabel*>()) {
            if (!kb->objectName().startsWith(QLatin1String("lblKB"))) continue;
            ++labels;
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(kb->objectName()).arg(scale).toStdString());
            const QFontMetrics fm(kb->font());
            const QRect room = kb->contentsRect();
            // Where the label lays its text out (its alignment), and the glyph's ink there.
            const QRect laid =
                QStyle::alignedRect(kb->layoutDirection(), kb->alignment(),
                                    QSize(fm.horizontalAdvance(kb->text()), fm.height()), room);
            const QRect ink = fm.boundingRect(kb->text()).translated(laid.left(), laid.top() + fm.ascent());
            EXPECT_TRUE(room.contains(ink))
                << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height() << " in "
                << room.width() << "x" << room.height();
        }
        EXPECT_GE(labels, 1);
        s.Unload();
        game_screen_fixture::settle();
    }
}

} // namespace

// The longest names a player may have, on every game screen and at the sizes of small and large
// displays: every caption and label that shows a name holds its whole text inside its box (shrunk
// where there is room to shrink, elided with the whole name in its tooltip where there is not), and
// no two names run into each other.
#include "game_screens_ui/games.h"
#include "store/state_game.h"
#include "store/validation.h"
#include "support/display_scale.h"

#include <QFontMetrics>
#include <QLabel>
#include <QStyle>

#include <memory>
#include <string>
#include <vector>

namespace {

// Names of the longest length, each its own first letter and then the widest letters of the sans
// face.
QString longName(int player) {
    QString name(QChar(u'A' + player - 1));
    while (name.size() < Validation::kMaxPlayerNameLength)
        name += name.size() % 2 ? QLatin1Char('W') : QLatin1Char('M');
    return name;
}

// A label's name for a failure, with its parent's where it has none.
std::string nameOf(const QLabel* l) {
    QString n = l->objectName();
    if (n.isEmpty() && l->parentWidget()) n = l->parentWidget()->objectName() + QStringLiteral("/?");
    return n.toStdString();
}

struct Display {
    const char* name;
    double factor;
};
const Display kDisplays[] = {{"1280x720", 720 / 1080.0}, {"1920x1080", 1.0}, {"3840x2160", 2.0}};

// A label that shows a name, as a user sees it: where its text is drawn, and what it holds.
struct Shown_Name {
    const QLabel* label;
    QRect text; // in screen coordinates, with half a blank's room on each side
};

template <class Game> class LongNamesTest : public GameRowTest<Game> {
  protected:
    // The game started with every player box filled with a longest name.
    // The game started with the first players boxes (0: all of them) filled with longest names;
    // answers the number of players.
    int startWithLongNames(int players) {
        auto& s = this->loadScreen();
        if (players == 0)
            while (players + 1 < int(s.cboPlayer.size()) && s.cboPlayer[size_t(players + 1)]) ++players;
        for (int i = 1; i <= players; ++i)
            s.cboPlayer[size_t(i)]->setEditText(longName(i));
        Game::Fill(s);
        game_screen_fixture::settle();
        checkBoxes(players);
        if constexpr (std::is_same_v<Game, game_rows::Killer>)
            for (int i = 3; i <= players; ++i)
                s.txtKillNumber[size_t(i)]->setText(QString::number(i));
        this->start();
        EXPECT_TRUE(G_Game.Game_In_Progress);
        game_screen_fixture::settle();
        return players;
    }

    // The player boxes show their whole names before START (a line edit keeps 2 pixels free on
    // each side of its text).
    void checkBoxes(int players) {
        for (int i = 1; i <= players; ++i) {
            const QLineEdit* edit = this->screen->cboPlayer[size_t(i)]->lineEdit();
            if (!edit) continue;
            const QMargins m = edit->textMargins();
            EXPECT_LE(QFontMetrics(edit->font()).horizontalAdvance(edit->text()),
                      edit->contentsRect().width() - 4 - m.left() - m.right())
                << "display factor " << platform::displayScale() << ": player box " << i << " \""
                << edit->text().toStdString() << "\" is cut (" << edit->font().toString().toStdString() << ", " << edit->contentsRect().width() << ")";
        }
    }

    // Every visible label on the screen that holds a part of a name, checked to hold its text.
    std::vector<Shown_Name> checkNames(const std::string& where, int players) {
        std::vector<Shown_Name> shown;
        for (const QLabel* l : this->screen->template findChildren<QLabel*>()) {
            if (!l->isVisibleTo(this->screen) || l->text().isEmpty() || l->wordWrap()) continue;
            if (Qt::mightBeRichText(l->text()) && l->textFormat() != Qt::PlainText) continue;
            QString whole;
            for (int i = 1; i <= players; ++i)
                if (l->text().contains(longName(i).left(4)) || l->toolTip().contains(longName(i)))
                    whole = longName(i);
            if (whole.isEmpty()) continue;
            const QFontMetrics fm(l->font());
            const int width = fm.horizontalAdvance(l->text());
            EXPECT_LE(width, l->contentsRect().width())
                << where << ": " << nameOf(l) << " \"" << l->text().toStdString()
                << "\" is cut";
            if (!l->text().contains(whole)) {
                EXPECT_TRUE(l->toolTip().contains(whole))
                    << where << ": " << nameOf(l) << " \"" << l->text().toStdString()
                    << "\" is shortened without the whole name in its tooltip";
            }
            const QRect laid = QStyle::alignedRect(l->layoutDirection(), l->alignment(),
                                                   QSize(width, fm.height()), l->contentsRect());
            // Nor is the name cut by the panel or frame that holds its label.
            const QRect inParent = laid.translated(l->pos());
            EXPECT_TRUE(l->parentWidget()->rect().contains(inParent))
                << where << ": " << nameOf(l) << " \"" << l->text().toStdString()
                << "\" reaches out of " << l->parentWidget()->objectName().toStdString();
            // Half a blank on each side: two names side by side stay apart by a blank at least.
            const int half = (fm.horizontalAdvance(QLatin1Char(' ')) + 1) / 2;
            shown.push_back({l, QRect(l->mapToGlobal(laid.topLeft()), laid.size()).adjusted(-half, 0, half, 0)});
        }
        for (size_t a = 0; a < shown.size(); ++a)
            for (size_t b = a + 1; b < shown.size(); ++b)
                if (shown[a].label->text() != shown[b].label->text()) {
                    EXPECT_FALSE(shown[a].text.intersects(shown[b].text))
                        << where << ": \"" << shown[a].label->text().toStdString() << "\" ("
                        << nameOf(shown[a].label) << ") runs into \""
                        << shown[b].label->text().toStdString() << "\" (" << nameOf(shown[b].label) << ")";
                }
        return shown;
    }
};

TYPED_TEST_SUITE(LongNamesTest, game_rows::All, game_rows::Name);

TYPED_TEST(LongNamesTest, EveryNameFitsItsPlaceOnEveryDisplay) {
    for (const Display& d : kDisplays) {
        ScopedDisplayScale scale(d.factor);
        for (int asked : {2, 0}) {
            const int count = this->startWithLongNames(asked);
            const std::string where = std::string(d.name) + ", " + std::to_string(count) + " players";
            const auto shown = this->checkNames(where, count);
            EXPECT_FALSE(shown.empty()) << where << ": no name shown";
            this->closeGame();
            delete this->screen.data();
            game_screen_fixture::settle();
        }
    }
}

} // namespace

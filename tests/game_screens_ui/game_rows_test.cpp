// The rows the tests over every game screen run (game_rows::All in games.h, each with its short game
// in short_games.h) are every game of the installed list: a game left out would be skipped by all of
// them without a word.
#include "game_screens_ui/games.h"
#include "store/games.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

template <class... Games> QStringList Captions(::testing::Types<Games...>) {
    return {QString::fromUtf8(Games::caption)...};
}

// What an installed game without a row must add, or nothing when every game has one.
QStringList Missing_Rows(const QStringList& rows) {
    QStringList missing;
    for (const store::Game_Descriptor* game : store::Games()) {
        if (game->group != store::Menu_Group::Game) continue;
        const QString caption = QString::fromUtf8(game->caption);
        if (rows.contains(caption)) continue;
        missing << caption + QStringLiteral(" (") + QString::fromUtf8(game->form_name) +
                       QStringLiteral(") is in the game list but has no row in the tests over every game "
                                      "screen, which skip it: in tests/game_screens_ui/games.h add its row "
                                      "(a struct with name, caption \"") +
                       caption +
                       QStringLiteral("\", Screen, quitTitle, quitBody, word, endTurn and Fill, and the "
                                      "include of its screen) and name it in game_rows::All (and in "
                                      "game_rows::Dartboard if it is played on the board); in "
                                      "tests/game_screens_ui/short_games.h add its short game, "
                                      "Win<row> with heading, Prepare and Play, that the first player wins");
    }
    return missing;
}

TEST(GameRows, EveryInstalledGameHasARowInTheTestsOverEveryScreen) {
    const QStringList rows = Captions(game_rows::All{});
    const QStringList missing = Missing_Rows(rows);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char('\n')).toStdString();
    // And no row stands for a game the list does not have.
    for (const QString& caption : rows)
        EXPECT_NE(store::Game_Of_Caption(caption), nullptr)
            << "game_rows::All (tests/game_screens_ui/games.h) has a row for " << caption.toStdString()
            << ", which is no caption of the installed list";
}

TEST(GameRows, AGameWithoutARowIsNamedWithTheFilesToAddTo) {
    QStringList rows = Captions(game_rows::All{});
    ASSERT_TRUE(rows.removeOne(QStringLiteral("Golf")));
    const QStringList missing = Missing_Rows(rows);
    ASSERT_EQ(missing.size(), 1);
    EXPECT_TRUE(missing[0].startsWith(QStringLiteral("Golf (frmGolf) is in the game list but has no row")))
        << missing[0].toStdString();
    EXPECT_TRUE(missing[0].contains(QStringLiteral("tests/game_screens_ui/games.h")));
    EXPECT_TRUE(missing[0].contains(QStringLiteral("tests/game_screens_ui/short_games.h")));
}

} // namespace

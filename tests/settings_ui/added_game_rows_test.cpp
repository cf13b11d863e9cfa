// The settings screen names a game's sound rows and lists its category from the game list: a game
// added to the list gets rows named by its sound suffix and its place in the category box.
#include "settings/ui/frm_setup_sound.h"
#include "settings/ui/setup_sound_look.h"
#include "support/added_game.h"

#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

TEST(SettingsScreenAddedGame, ItsSoundRowsAreNamedBySuffixAndItsCategoryComesBeforeOther) {
    const Scoped_Added_Game added;
    const int slot = added.slot();
    EXPECT_STREQ(setup_sound::kSoundSuffix[slot], "Nine");
    EXPECT_EQ(setup_sound::kSoundSuffix.size(), std::size_t(slot + 1));
    EXPECT_STREQ(setup_sound::kSoundSuffix[store::kOtherSlot], "Other");
    frmSetupSound screen;
    QStringList categories;
    for (int i = 0; i < screen.cboCategory->count(); ++i)
        categories << screen.cboCategory->itemText(i);
    ASSERT_GE(categories.size(), 2);
    EXPECT_EQ(categories.mid(categories.size() - 2), (QStringList{"Round Nine", "Other"}));
    for (int row = 0; row < 2; ++row) {
        SCOPED_TRACE(row);
        auto* event = screen.fraGame[std::size_t(slot)]->findChild<QLabel*>(
            QStringLiteral("lblEventNine(%1)").arg(row));
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->text(), row == 0 ? QStringLiteral("Nine Start") : QStringLiteral("Nine Up"));
        EXPECT_NE(screen.fraGame[std::size_t(slot)]->findChild<QLabel*>(
                      QStringLiteral("lblSoundNine(%1)").arg(row)),
                  nullptr);
    }
    // Its Defaults frame is titled by its full name and says it has no options.
    QStringList texts;
    for (const QLabel* label : screen.fraDefault[std::size_t(slot)]->findChildren<QLabel*>()) texts << label->text();
    EXPECT_TRUE(texts.contains(QStringLiteral("Round The Nines"))) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(QStringLiteral("Round The Nines has no default options.")))
        << texts.join(u'|').toStdString();
}

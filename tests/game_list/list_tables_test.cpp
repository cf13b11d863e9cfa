// The tables of the store, the players and the settings rules that list or look up games read the
// installed list: a game added to it is found by each of them, in its place (after the program's
// games, before the program's own "Other" where that follows), with none of them edited.
#include "players/hall_of_fame.h"
#include "players/saved_game_table.h"
#include "players/stats_view.h"
#include "settings/admin_rules.h"
#include "settings/settings_screen_rules.h"
#include "store/backgrounds_file.h"
#include "store/players.h"
#include "store/saves.h"
#include "store/sounds_file.h"
#include "store/state_records.h"
#include "support/added_game.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <string>

namespace {

// Reads the lists and look-ups that depend on the installed games before, during and after a game
// called "Round Nine" is added, and once more with no games at all. Expected lists are built from
// the ones read beforehand, so they hold whatever games the program has. Lists are joined with '|'
// into one string, which makes a failed comparison print readable text. An added game lasts as
// long as its Scoped_Added_Game object, while the test that empties the list must put it back
// itself.
std::string S(const QStringList& list) {
    return list.join(QLatin1Char('|')).toStdString();
}

// Asks for the sections anew on each call, so the same helper serves before, during and after the
// addition.
QStringList soundSectionNames() {
    QStringList names;
    for (const File_IO::Sound_Section& s : File_IO::Sound_Sections())
        names << s.name;
    return names;
}

} // namespace

TEST(ListTables, AnAddedGameTakesItsPlaceInEveryList) {
    // These copies must be taken before the game is added, since the expected lists are made from
    // them.
    const QStringList sounds = soundSectionNames();
    const QStringList backgrounds = File_IO::Background_Games();
    const QStringList saves = File_IO::Save_Game_Words();
    const QStringList stats = players::Stats_Categories();
    const QStringList categories = Settings_Rules::Category_Texts();
    {
        // The inner block ends this object's life early, so the checks after it see the list
        // without the game.
        const Scoped_Added_Game added;
        // Dropping the last name takes "Other" off the old list, so that the new game can stand
        // before it.
        EXPECT_EQ(S(soundSectionNames()),
                  S(sounds.mid(0, sounds.size() - 1) + QStringList{"Round Nine", "Other"}));
        // Backgrounds and save words have no closing entry, so here the new game is simply
        // appended.
        EXPECT_EQ(S(File_IO::Background_Games()), S(backgrounds + QStringList{"Round Nine"}));
        EXPECT_EQ(S(File_IO::Save_Game_Words()), S(saves + QStringList{"RoundNine"}));
        // "Overall" closes the statistics list as "Other" closes the sounds; the admin box must
        // show the same entries.
        const QStringList withNine = stats.mid(0, stats.size() - 1) + QStringList{"Round Nine", "Overall"};
        EXPECT_EQ(S(players::Stats_Categories()), S(withNine));
        EXPECT_EQ(S(Admin::Game_Box_Entries()), S(withNine));
        EXPECT_EQ(S(Settings_Rules::Category_Texts()),
                  S(categories.mid(0, categories.size() - 1) + QStringList{"Round Nine", "Other"}));
    }
    // Back to the program's list.
    EXPECT_EQ(S(soundSectionNames()), S(sounds));
    EXPECT_EQ(S(Settings_Rules::Category_Texts()), S(categories));
}

TEST(ListTables, AnAddedGameIsFoundByEachOfItsNames) {
    const Scoped_Added_Game added;
    const int slot = added.slot();

    // The spaces around the name check that this look-up trims what it is given; the background
    // and category look-ups below are tested likewise.
    EXPECT_EQ(File_IO::Sound_Slot(QStringLiteral("  Round Nine ")), slot);
    const File_IO::Sound_Section section = File_IO::Sound_Section_Of_Slot(slot);
    EXPECT_EQ(section.header, QStringLiteral("[Round Nine]"));
    EXPECT_EQ(S(section.events), "Nine Start|Nine Up");
    EXPECT_EQ(File_IO::Sound_Row_Count(slot), 2);

    EXPECT_EQ(File_IO::Background_Index(QStringLiteral(" Round Nine ")), slot);
    EXPECT_EQ(Settings_Rules::Category_Index(QStringLiteral(" Round Nine ")), slot);
    EXPECT_EQ(Settings_Rules::Background_Design_Name(slot), QStringLiteral("Nine"));
    EXPECT_EQ(Settings_Rules::Background_Slot_Of_Form(QStringLiteral("frmRoundNine")), slot);

    // The second argument comes back when no game has the form, so -1 cannot be mistaken for the
    // game's own count of 6.
    EXPECT_EQ(File_IO::Player_Box_Count(QStringLiteral("frmRoundNine"), -1), 6);

    const QDateTime when(QDate(2021, 3, 15), QTime(9, 5));
    EXPECT_EQ(File_IO::Save_File_Name(QStringLiteral("RoundNine"), when),
              QStringLiteral("RoundNine 03-15-21 09-05 AM.save"));
    // An unknown save word gives an empty file name, so the caption with its space must not pass
    // for "RoundNine".
    EXPECT_EQ(File_IO::Save_File_Name(QStringLiteral("Round Nine"), when), QString())
        << "the caption is no save word";
    const auto kind = store::Saved_Game_Kind_Of(QStringLiteral("RoundNine"));
    ASSERT_TRUE(kind.has_value());
    // The two leading spaces belong to the stored form of a current game's caption.
    EXPECT_EQ(kind->caption, QStringLiteral("  Round Nine"));
    EXPECT_EQ(kind->screen, QStringLiteral("frmRoundNine"));
    EXPECT_EQ(kind->menu_item, QStringLiteral("Round Nine"));

    EXPECT_EQ(players::Stats_Category_Word(QStringLiteral("Round Nine")), QStringLiteral("Round9"));
    EXPECT_EQ(Admin::Stats_Category(QStringLiteral("Round Nine")), QStringLiteral("Round9"));
}

TEST(ListTables, TheHallOfFameShowsEveryRecordLineOfTheList) {
    // The pages hold the list's lines and end after the last (today thirteen: the second page ends
    // after its first row); an added game's line comes next.
    const auto page_of = [](int line) { return (line - 1) / players::kRecordRowsPerPage + 1; };
    const auto row_of = [](int line) { return std::size_t((line - 1) % players::kRecordRowsPerPage); };
    const int last = store::Record_Slot_Count();
    EXPECT_EQ(players::Records_Page_Count(), page_of(last));
    // When the last page is full, the next line would open a page that does not exist yet, so
    // there is no blank row to look at.
    if (row_of(last + 1) != 0) { // a row after the last on its page
        EXPECT_TRUE(players::Records_Page_Rows(page_of(last + 1))[row_of(last + 1)].Title.isEmpty());
    }
    const Scoped_Added_Game added;
    // Fatal on failure, because the line is used as an index just below.
    ASSERT_EQ(added.record_line(), last + 1);
    // Set only after the game is added: before that the table ends at the old last line, and
    // installing a list sets the shared state afresh.
    G_Records.Record_Names[std::size_t(added.record_line())] = QStringLiteral("Round Nine Most Nines");
    EXPECT_EQ(players::Records_Page_Count(), page_of(last + 1));
    EXPECT_EQ(players::Records_Page_Rows(page_of(last + 1))[row_of(last + 1)].Title,
              QStringLiteral("Round Nine Most Nines"));
}

TEST(ListTables, WithoutAListNothingButTheProgramsOwnSoundsIsFound) {
    store::Install_Games({});
    EXPECT_EQ(S(soundSectionNames()), "Other");
    EXPECT_EQ(File_IO::Sound_Slot(QStringLiteral("Other")), store::kOtherSlot);
    EXPECT_EQ(File_IO::Sound_Slot(QStringLiteral("'01")), -1);
    EXPECT_TRUE(File_IO::Background_Games().isEmpty());
    EXPECT_TRUE(File_IO::Save_Game_Words().isEmpty());
    EXPECT_EQ(S(players::Stats_Categories()), "Overall");
    EXPECT_EQ(S(Settings_Rules::Category_Texts()), "Other");
    // With no game to match, the count passed in comes back unchanged.
    EXPECT_EQ(File_IO::Player_Box_Count(QStringLiteral("frm01"), 3), 3);
    // Even without records there is one page, and its first row is blank.
    EXPECT_EQ(players::Records_Page_Count(), 1);
    EXPECT_TRUE(players::Records_Page_Rows(1).front().Title.isEmpty());
    // No fixture restores the list here; without this call, later tests in the same process would
    // find it empty.
    game_list::Install();
}

// Every spelling of each game as the program's look-ups give it, in one table: the Games menu
// caption (which also names its settings category, sound section and background line), the window,
// the word of its saved games and of its statistics, its slot, the name under its background preview,
// the suffix of its sound controls, its help page, its player boxes and what its screen tells the
// shared game-screen steps; then the lists the files and boxes take their order from. The saved
// files, the settings screen and the menus are named from these, so none of them may change.
#include "competitions/ui/frm_practice.h"
#include "competitions/ui/frm_tournament.h"
#include "games/around_the_clock/ui/frm_atc.h"
#include "games/baseball/ui/frm_baseball.h"
#include "games/cricket/ui/frm_cricket.h"
#include "games/golf/ui/frm_golf.h"
#include "games/killer/ui/frm_killer.h"
#include "games/pint_battle/ui/frm_pint_battle.h"
#include "games/shanghai/ui/frm_shanghai.h"
#include "games/x01/ui/frm_01.h"
#include "players/saved_game_table.h"
#include "players/stats_view.h"
#include "settings/admin_rules.h"
#include "settings/settings_screen_rules.h"
#include "settings/ui/frm_admin.h"
#include "settings/ui/setup_sound_look.h"
#include "shell/ui/help.h"
#include "shell/ui/screens.h"
#include "store/backgrounds_file.h"
#include "store/games.h"
#include "store/players.h"
#include "store/records_file.h"
#include "store/saves.h"
#include "store/sounds_file.h"
#include "support/program_folder_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPointer>

#include <memory>
#include <string>

namespace {

struct Entry {
    const char* caption;    // Games menu item without its blanks
    const char* form;       // window name
    const char* saveWord;   // first word of a saved game's file ("" : no saved games)
    const char* statsWord;  // category word of the statistics file ("" : no statistics)
    int slot;               // sound, background and settings-frame slot
    const char* design;     // the name under the background preview before anything is loaded
    const char* suffix;     // suffix of the sound controls' names
    const char* help;       // help page
    int boxes;              // player boxes (-1: the caller's count)
    const char* events;     // the sound section's events, "|" between them
    const char* screenInfo; // what the screen tells the shared steps (see infoText)
};

// In the order of the Games menu, which is also the order of the settings, sounds and backgrounds
// files.
const Entry kEntries[] = {
    {"'01", "frm01", "01", "'01", 0, "01", "01", "Help/Help_01.htm", 4,
     "'01 Start|0 Points|50 Points|100 Points|120 Points|Bust",
     "frm01|'01|0|'01|'01 Start|4|defaults|board|S|now|values|asks|Do you wish to Quit this game and "
     "exit?|names"},
    {"ATC", "frmATC", "ATC", "ATC", 1, "ATC", "ATC", "Help/Help_ATC.htm", 12, "ATC Start|0 Numbers|3 Numbers",
     "frmATC|ATC|1|ATC|ATC Start|12|-|board|S|now|values|asks|Do you wish to QUIT this game and exit?|names"},
    {"Baseball", "frmBaseBall", "Baseball", "Baseball", 2, "Baseball", "Baseball", "Help/Help_Baseball.htm",
     4, "Baseball Start|0 Runs|5 Runs|6 Runs|7 Runs|8 Runs|9 Runs|0 in 7th",
     "frmBaseBall|Baseball|2|Baseball|Baseball Start|4|defaults|-|S|now|-|asks|Do you wish to Quit this "
     "game and exit?|names"},
    {"Cricket", "frmCricket", "Cricket", "Cricket", 3, "Cricket", "Cricket", "Help/Help_Cricket.htm", 2,
     "Cricket Start|0 Marks|5 Marks|6 Marks|7 Marks|8 Marks|9 Marks|Point up",
     "frmCricket|Cricket|3|Cricket|Cricket Start|2|-|board|S|now|values|asks|Do you wish to Quit this game "
     "and exit?|names"},
    {"Golf", "frmGolf", "Golf", "Golf", 4, "Golf", "Golf", "Help/Help_Golf.htm", 4,
     "Golf Start|Hole in 1|2 Shots|3 Shots|4 Shots|5 Shots",
     "frmGolf|Golf|4|Golf|Golf Start|4|defaults|-|S|now|-|asks|Do you wish to Quit this game and "
     "exit?|names"},
    {"Killer", "frmKiller", "Killer", "Killer", 10, "Killer", "Killer", "Help/Help_Killer.htm", 12,
     "Killer Start|Become a Killer|Take a Life|Kill Someone|Friendly Fire",
     "frmKiller|Killer|10|Killer|Killer Start|12|defaults|board|S|now|values|asks|Do you wish to QUIT "
     "this game and exit?|names"},
    {"Pint Battle", "frmPintBattle", "PintBattle", "PintBattle", 5, "Pint Battle", "PintBattle",
     "Help/Help_Pintbattle.htm", 2, "Pint Start|0 Marks|5 Marks|6 Marks|7 Marks|8 Marks|9 Marks",
     "frmPintBattle|Pint Battle|5|Pint Battle|Pint Start|2|defaults|board|S|-|-|asks|Do you wish to Quit "
     "this game and exit?|names"},
    {"Shanghai", "frmShanghai", "Shanghai", "Shanghai", 6, "Shanghai", "Shanghai", "Help/Help_Shanghai.htm",
     12, "Shanghai Start|0 Marks|5 Marks|7 Marks|9 Marks|Mandatory Miss|Shanghai",
     "frmShanghai|Shanghai|6|Shanghai|Shanghai Start|12|defaults|board|S|now|values|asks|Do you wish to "
     "Quit this game and exit?|names"},
    {"Practice", "frmPractice", "", "", 7, "Practice", "Practice", "Help/Help_Practice.htm", -1,
     "Practice Start",
     "frmPractice|Practice|7|Practice|Practice Start|0|-|board||-|values|-|Do you wish to Quit this game and "
     "exit?|-"},
    {"Tournament", "frmTournament", "", "", 8, "Tournament", "Tourny", "Help/Help_Tournament.htm", 8,
     "Tourny Start|Winner",
     "frmTournament|Tournament|8|Tournament|Tourny Start|8|defaults|-|S|-|-|asks|Are you sure you wish to "
     "exit?\r\nAll data will be lost.|names"},
};

// The program's own sounds, on the slot no game takes.
constexpr int kOtherSlot = 9;

// Texts compared as plain strings, so that a failure prints them; a list with "|" between entries.
std::string S(const QString& text) {
    return text.toStdString();
}
std::string S(const QStringList& list) {
    return list.join(QLatin1Char('|')).toStdString();
}

QString infoText(const Game_Screen_Info& i) {
    const auto yes = [](bool on, const char* word) { return QString::fromLatin1(on ? word : "-"); };
    return QStringList{i.Form_Name,
                       i.Game_Title,
                       QString::number(i.Background_Slot),
                       i.Sound_Section,
                       i.Start_Event,
                       QString::number(i.Player_Boxes),
                       yes(i.Loads_Defaults, "defaults"),
                       yes(i.Has_Board, "board"),
                       i.Prefix,
                       yes(i.Has_Now_Shooting, "now"),
                       yes(i.Has_Dart_Values, "values"),
                       yes(i.Asks_To_Quit, "asks"),
                       i.Quit_Body,
                       yes(i.Loads_Player_Names, "names")}
        .join(QLatin1Char('|'));
}

// A name of each entry of the installed list, in list order (entries without it left out).
QStringList column(const char* store::Game_Descriptor::*field) {
    QStringList out;
    for (const store::Game_Descriptor* game : store::Games())
        if (game->*field) out << QString::fromUtf8(game->*field);
    return out;
}

class GameNamesTest : public ProgramFolderTest {
  protected:
    void TearDown() override {
        Menus::Clear_Screen_Registry();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ProgramFolderTest::TearDown();
    }
};

} // namespace

TEST_F(GameNamesTest, EachGameIsSpelledAsItsFilesAndScreensKnowIt) {
    Register_X01_Screen();
    Register_ATC_Screen();
    Register_Baseball_Screen();
    Register_Cricket_Screen();
    Register_Golf_Screen();
    Register_Killer_Screen();
    Register_PintBattle_Screen();
    Register_Shanghai_Screen();
    Register_Practice_Screen();
    Register_Tournament_Screen();
    const QDateTime when(QDate(2021, 3, 15), QTime(22, 42));
    for (const Entry& e : kEntries) {
        SCOPED_TRACE(e.caption);
        const QString caption = QString::fromLatin1(e.caption);
        const QString form = QString::fromLatin1(e.form);
        const QString saveWord = QString::fromLatin1(e.saveWord);
        const std::string bracketed = std::string("[") + e.caption + "]";

        EXPECT_EQ(S(Menus::Form_Name_Of_Game(caption)), e.form);
        EXPECT_EQ(S(Menus::Form_Name_Of_Game(QStringLiteral("  ") + caption)), e.form)
            << "as Current_Game holds it";
        EXPECT_EQ(S(Menus::Game_Caption_Of_Form(form)), e.caption);
        ASSERT_TRUE(Menus::Has_Game_Screen(caption));
        {
            std::unique_ptr<GameScreen> screen(Menus::Create_Game_Screen(caption));
            ASSERT_NE(screen, nullptr);
            EXPECT_EQ(S(screen->objectName()), e.form);
            EXPECT_EQ(S(infoText(screen->info())), e.screenInfo);
        }

        EXPECT_EQ(File_IO::Sound_Slot(caption), e.slot);
        EXPECT_EQ(File_IO::Sound_Slot(QStringLiteral("  ") + caption), e.slot);
        const File_IO::Sound_Section& section = File_IO::Sound_Section_Of_Slot(e.slot);
        EXPECT_EQ(S(section.name), e.caption);
        EXPECT_EQ(S(section.header), bracketed);
        EXPECT_EQ(S(section.events), e.events);
        EXPECT_EQ(File_IO::Sound_Row_Count(e.slot), section.events.size());
        EXPECT_STREQ(setup_sound::kSoundSuffix[e.slot], e.suffix);

        EXPECT_EQ(File_IO::Background_Index(caption), e.slot);
        EXPECT_EQ(Settings_Rules::Background_Slot_Of_Form(form), e.slot);
        EXPECT_EQ(S(Settings_Rules::Background_Design_Name(e.slot)), e.design);
        EXPECT_EQ(Settings_Rules::Category_Index(caption), e.slot);

        EXPECT_EQ(S(Menus::Help_Page(form)), e.help);
        EXPECT_EQ(File_IO::Player_Box_Count(form, -1), e.boxes);

        const auto kind = store::Saved_Game_Kind_Of(saveWord);
        if (saveWord.isEmpty()) {
            EXPECT_FALSE(kind.has_value());
            EXPECT_EQ(S(File_IO::Save_File_Name(caption, when)), "");
        } else {
            ASSERT_TRUE(kind.has_value());
            EXPECT_EQ(S(kind->caption), std::string("  ") + e.caption);
            EXPECT_EQ(S(kind->screen), e.form);
            EXPECT_EQ(S(kind->menu_item), e.caption);
            EXPECT_EQ(S(File_IO::Save_File_Name(saveWord, when)),
                      std::string(e.saveWord) + " 03-15-21 10-42 PM.save");
        }
        if (*e.statsWord) {
            EXPECT_EQ(S(players::Stats_Category_Word(caption)), e.statsWord);
            EXPECT_EQ(S(Admin::Stats_Category(caption)), e.statsWord);
        }
    }

    // The section no game has: the program's own sounds.
    EXPECT_EQ(File_IO::Sound_Slot(QStringLiteral("Other")), kOtherSlot);
    EXPECT_EQ(S(File_IO::Sound_Section_Of_Slot(kOtherSlot).header), "[Other]");
    EXPECT_EQ(S(File_IO::Sound_Section_Of_Slot(kOtherSlot).events),
              "Start Up|Dart|Set Record|Game Over|Keyboard");
    EXPECT_STREQ(setup_sound::kSoundSuffix[kOtherSlot], "Other");
    EXPECT_EQ(Settings_Rules::Category_Index(QStringLiteral("Other")), kOtherSlot);
    EXPECT_EQ(S(Settings_Rules::Background_Design_Name(kOtherSlot)), "No Image");
    EXPECT_EQ(File_IO::Background_Index(QStringLiteral("Other")), -1);
    EXPECT_EQ(S(Menus::Form_Name_Of_Game(QStringLiteral("Other"))), "");
}

TEST_F(GameNamesTest, TheListsTakeTheGamesInListOrder) {
    // In list order (today's order: tests/fixtures/game_list.txt).
    const QStringList captions = column(&store::Game_Descriptor::caption);
    QStringList sections;
    for (const File_IO::Sound_Section& s : File_IO::Sound_Sections())
        sections << s.name;
    EXPECT_EQ(S(sections), S(captions + QStringList{"Other"})) << "the sounds file";
    EXPECT_EQ(S(File_IO::Background_Games()), S(captions)) << "the backgrounds file";
    EXPECT_EQ(S(Settings_Rules::Category_Texts()), S(captions + QStringList{"Other"}))
        << "the settings screen's box";
    EXPECT_EQ(S(File_IO::Save_Game_Words()), S(column(&store::Game_Descriptor::save_word)))
        << "the saved-game list";

    // The statistics window's and the administration screen's game boxes: the games with
    // statistics by caption, then the whole.
    QStringList withStats;
    for (const store::Game_Descriptor* game : store::Games())
        if (game->stats_word) withStats << QString::fromUtf8(game->caption);
    withStats << QStringLiteral("Overall");
    EXPECT_EQ(S(players::Stats_Categories()), S(withStats)) << "the statistics window";
    ASSERT_TRUE(
        QFile::copy(path(QStringLiteral("Data/Records.bak")), path(QStringLiteral("Data/Records.txt"))));
    File_IO::Load_Records();
    QPointer<frmAdmin> admin(new frmAdmin());
    QStringList box;
    for (int i = 0; i < admin->cboGame->count(); ++i)
        box << admin->cboGame->itemText(i);
    delete admin.data();
    EXPECT_EQ(S(box), S(withStats)) << "the administration screen";
}

// Data/Settings.txt: reader, writer and what the settings screen shows.
#include "../support/shared_state_reset.h"
#include "store/state_colours.h"
#include "store/state_computer.h"
#include "store/state_defaults.h"
#include "store/state_snapshot.h"
#include "store/state_update.h"
#include "store_files_fixture.h"
#include "support/shared_state_reset.h"

#include "competitions/practice_settings.h"
#include "competitions/tournament_settings.h"
#include "games/baseball/baseball_settings.h"
#include "games/cricket/cricket_settings.h"
#include "games/golf/golf_settings.h"
#include "games/killer/killer_settings.h"
#include "games/pint_battle/pint_settings.h"
#include "games/shanghai/shanghai_settings.h"
#include "games/x01/x01_settings.h"
#include "platform/text_file.h"
#include "store/file_io_basics.h"
#include "store/merge.h"
#include "store/settings_file.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <functional>

using SettingsFileTest = StoreFilesTest;

namespace {
// A settings file holding only the given lines under their sections.
QStringList settings(const QStringList& lines) {
    return lines;
}
} // namespace

TEST_F(SettingsFileTest, ShippedTemplateLoadsAndShows) {
    File_IO::Merge_All_Defaults();
    File_IO::Load_Settings();
    ASSERT_TRUE(errors.isEmpty()) << errors.value(0).description.toStdString();
    EXPECT_EQ(X01_Defaults().Start_Value, 501);
    EXPECT_EQ(X01_Defaults().Dart_Out, "D");
    EXPECT_EQ(X01_Defaults().Game_Type, 1);
    EXPECT_EQ(Tournament_Defaults().Name, "Vantorel Open");
    EXPECT_EQ(G_Cpu.CPU_Level, 5);
    EXPECT_EQ(G_Cpu.D_Zone, 3000);
    EXPECT_EQ(Killer_Defaults().Lives, 3);
    // The file holds this path from the program folder on; the reader completes it, and the
    // preview picture further down gets the same full path.
    EXPECT_EQ(Baseball_Defaults().Scoreboard_Center, path("Images/Scoreboard.jpg"));
    EXPECT_EQ(screen.listIndex.value("cbo01"), 4);
    EXPECT_TRUE(screen.options.contains("optSIn"));
    EXPECT_TRUE(screen.options.contains("optDOut"));
    EXPECT_EQ(screen.options.value("optTargetType"), 4);
    EXPECT_EQ(screen.pictures.value("imgCenter"), path("Images/Scoreboard.jpg"));
    EXPECT_EQ(screen.texts.value("txtBackColorHeader"), "1F2A44");
    // A colour number carries blue in its highest byte and red in its lowest, while the text box
    // shows red first: 1F2A44 is red 1F, green 2A, blue 44, which makes the number 0x442A1F.
    EXPECT_EQ(screen.backColors.value("lblPreviewBackground(4)"), 0x442A1F);
    EXPECT_EQ(screen.options.value("optLives"), 1); // caption "3"
    // The fallback is true, so this passes only when the reader has switched the box off itself.
    EXPECT_EQ(screen.enabled.value("cboBecomeKiller", true), false);
}

TEST_F(SettingsFileTest, SaveWritesEveryKeyInTemplateOrder) {
    File_IO::Merge_All_Defaults();
    File_IO::Load_Settings();
    // The file is compared whole with the template, its theme name included, so the screen's theme
    // box is given a name before the save.
    screen.themeBoxText = "Midnight";
    ASSERT_TRUE(File_IO::Save_Settings());
    // The picture below the program folder is written back from there, as the template has it.
    EXPECT_EQ(readFile("Data/Settings.txt"), readFile("Data/Settings.bak"));
    EXPECT_TRUE(QDir(path("Data")).entryList({"*.tmp"}, QDir::Files).isEmpty());

    // Reading back what was written gives the same values.
    const Shared_State before = Shared_State::Now();
    // The copy has to be taken before the reset, and the reset done before the load: equal values
    // can then come from the file alone, not from state left in memory.
    Reset_Shared_State();
    File_IO::Load_Settings();
    EXPECT_EQ(Baseball_Defaults().Scoreboard_Center, Baseball_Defaults(before.Defaults).Scoreboard_Center);
    EXPECT_EQ(G_Colours.Color_Disabled, before.Colours.Color_Disabled);
    EXPECT_EQ(G_Cpu.Custom_B, before.Cpu.Custom_B);
    EXPECT_EQ(G_Defaults.Ladder_Swap, before.Defaults.Ladder_Swap);
}

TEST_F(SettingsFileTest, ReaderEdgeCases) {
    struct Case {
        const char* name;
        QStringList lines;
        std::function<void(const SettingsScreenMemory&)> check;
    };
    // A section begins only at a line equal to its header: a blank or a letter after the bracket,
    // or a missing apostrophe, leaves Legs unread. The cases give just the lines they are about,
    // and expect either what those lines say or what the reader puts in place of a value it does
    // not accept.
    const Case cases[] = {
        {"Legs outside its section or under a different header changes nothing",
         {"Legs: 7", "['01] ", "Legs: 7", "[01]", "Legs: 7", "['01]x", "Legs: 7"},
         [](const SettingsScreenMemory&) { EXPECT_EQ(X01_Defaults().Legs, 0); }},
        {"701 selects the seventh start value",
         {"['01]", "Default '01: 701"},
         [](const SettingsScreenMemory& s) { EXPECT_EQ(s.listIndex.value("cbo01"), 6); }},
        {"0 selects no start value",
         {"['01]", "Default '01: 0"},
         [](const SettingsScreenMemory& s) { EXPECT_EQ(s.listIndex.value("cbo01"), -1); }},
        {"555 selects 501",
         {"['01]", "Default '01: 555"},
         [](const SettingsScreenMemory& s) {
             // The hundreds choose the entry: 555 / 100 is 5, the fifth entry, so index 4. In the
             // same way 701 gives 6 and 0 gives -1, no entry at all.
             EXPECT_EQ(s.listIndex.value("cbo01"), 4);
             EXPECT_EQ(X01_Defaults().Start_Value, 555);
         }},
        {"dart in d selects single, dart out X selects double",
         {"['01]", "Dart In: d", "Dart Out: X"},
         [](const SettingsScreenMemory& s) {
             // Lower-case d is not taken for D, so Dart In falls back to single, while Dart Out
             // falls back to double for its X. The letter itself is stored as read.
             EXPECT_TRUE(s.options.contains("optSIn"));
             EXPECT_FALSE(s.options.contains("optDIn"));
             EXPECT_TRUE(s.options.contains("optDOut"));
             EXPECT_EQ(X01_Defaults().Dart_In, "d");
         }},
        {"any graph but Line selects Bar",
         {"[Cricket]", "Cricket Graph: Pie"},
         [](const SettingsScreenMemory& s) { EXPECT_EQ(s.options.value("optTypeGraph"), 1); }},
        {"empty practice type becomes random numbers",
         {"[Practice]", "Practice TType: "},
         [](const SettingsScreenMemory& s) {
             EXPECT_EQ(Practice_Defaults().Target_Type, "4");
             EXPECT_EQ(s.options.value("optTargetType"), 4);
         }},
        {"a practice type of 6.5 shows 6, kept as the file holds it",
         {"[Practice]", "Practice TType: 6.5", "Practice Spec: D16"},
         [](const SettingsScreenMemory& s) {
             EXPECT_EQ(Practice_Defaults().Target_Type, "6.5");
             // Halves go to the even neighbour: 6.5 becomes 6 and 3.5 becomes 4. Rounding halves
             // up would show 7 here.
             EXPECT_EQ(s.options.value("optTargetType"), 6);
             EXPECT_EQ(s.texts.value("cboSpecific"), "D16");
         }},
        {"a practice type of 3.5 shows 4",
         {"[Practice]", "Practice TType: 3.5"},
         [](const SettingsScreenMemory& s) { EXPECT_EQ(s.options.value("optTargetType"), 4); }},
        {"a practice type of letters becomes random numbers",
         {"[Practice]", "Practice TType: x7"},
         [](const SettingsScreenMemory& s) {
             EXPECT_EQ(Practice_Defaults().Target_Type, "4");
             EXPECT_EQ(s.options.value("optTargetType"), 4);
         }},
        {"CPU Setting Custom",
         {"[Computer]", "CPU Setting: Custom"},
         [](const SettingsScreenMemory&) { EXPECT_EQ(G_Cpu.CPU_Level, 0); }},
        {"CPU Setting 7 and 10",
         {"[Computer]", "CPU Setting: 7", "Last Level: 10"},
         [](const SettingsScreenMemory&) {
             EXPECT_EQ(G_Cpu.CPU_Level, 7);
             EXPECT_EQ(G_Cpu.Last_Level, 10);
         }},
        {"Killer values out of range are corrected",
         {"[Killer]", "Lives: 7", "Target: 2", "Hits: 1", "Honeymoon: 5", "Marks: 1"},
         [](const SettingsScreenMemory& s) {
             // Lives becomes 3 whether it was too high, as here, or 0, as with a missing file, so
             // 3 is a replacement and not the nearest bound. Target 2 becomes 0, Hits 1 becomes 3
             // and Honeymoon 5 becomes 1.
             EXPECT_EQ(Killer_Defaults().Lives, 3);
             EXPECT_EQ(Killer_Defaults().Target, 0);
             EXPECT_EQ(Killer_Defaults().Hits, 3);
             EXPECT_EQ(Killer_Defaults().Honeymoon, 1);
             EXPECT_EQ(s.checks.value("chkHoneymoonLife"), 1);
             EXPECT_EQ(s.listIndex.value("cboBecomeKiller"), 1);
             EXPECT_TRUE(s.enabled.value("cboBecomeKiller"));
         }},
        {"Golf shows each value as it is read, a grey tick too",
         {"[Golf]", "Golf Holes: 3", "Golf Color: 2", "Golf Avatar: 1"},
         [](const SettingsScreenMemory& s) {
             EXPECT_EQ(Golf_Defaults().Holes, 3);
             EXPECT_EQ(s.options.value("optHoles"), 3);
             // A tick box takes 2 for the grey state; a 3 ends the reading, as the test of
             // unreadable values shows.
             EXPECT_EQ(s.checks.value("chkColor"), 2);
             EXPECT_EQ(s.checks.value("chkShowAvatar"), 1);
         }},
        {"Pint Battle shows its counts and its custom marks as text",
         {"[Pint Battle]", "Pint Miss: 3", "Pint Marks: 4", "Pint Custom: 120"},
         [](const SettingsScreenMemory& s) {
             EXPECT_EQ(s.options.value("optMiss"), 3);
             EXPECT_EQ(s.options.value("optCount"), 4);
             EXPECT_EQ(s.texts.value("txtMarks"), "120");
             EXPECT_EQ(Pint_Defaults().Custom, 120);
         }},
        {"Shanghai shows its numbers as text, as the file holds them",
         {"[Shanghai]", "Start: 03", "Stop: 9", "Triple: 1", "TRound: 7", "Miss: 1"},
         [](const SettingsScreenMemory& s) {
             // These boxes take the text of the file, and Start is kept as text too: turned into a
             // number, 03 would come back as 3.
             EXPECT_EQ(s.texts.value("cboStartRounds"), "03");
             EXPECT_EQ(s.texts.value("cboStopRounds"), "9");
             EXPECT_EQ(s.checks.value("chkTripleRound"), 1);
             EXPECT_EQ(s.texts.value("cboTriple"), "7");
             EXPECT_EQ(s.options.value("optTripleMiss"), 1);
             EXPECT_EQ(Shanghai_Defaults().Start, "03");
         }},
        {"letters for Lives read as 0 without an error",
         {"[Killer]", "Lives: abc"},
         [](const SettingsScreenMemory&) { EXPECT_EQ(Killer_Defaults().Lives, 3); }},
        {"colours with and without &H are the same; the screen shows red first",
         {"[Colors]", "Background: &H800000", "Text: 800000", "Disabled: &h0000ff&"},
         [](const SettingsScreenMemory& s) {
             // The prefix &H may be missing or in small letters, and a closing & is dropped; the
             // digits are read as hexadecimal in all three lines.
             EXPECT_EQ(G_Colours.Color_Background, 0x800000);
             EXPECT_EQ(G_Colours.Color_Text, 0x800000);
             EXPECT_EQ(G_Colours.Color_Disabled, 0xFF);
             EXPECT_EQ(s.texts.value("txtBackColorHeader"), "000080");
         }},
        {"a later line wins",
         {"['01]", "Legs: 5", "Legs: 9"},
         [](const SettingsScreenMemory& s) {
             EXPECT_EQ(X01_Defaults().Legs, 9);
             EXPECT_EQ(s.texts.value("cboLegs"), "9");
         }},
    };
    for (const Case& c : cases) {
        // State, screen and error list are all cleared for each case: a key the file lacks must
        // show its starting value, such as Legs 0, and the contains checks could be met by options
        // left from the case before.
        Reset_Shared_State();
        screen = SettingsScreenMemory{};
        errors.clear();
        writeFile("Data/Settings.txt", settings(c.lines));
        File_IO::Load_Settings();
        EXPECT_TRUE(errors.isEmpty()) << c.name;
        SCOPED_TRACE(c.name);
        c.check(screen);
    }
}

TEST_F(SettingsFileTest, UnreadableValueEndsTheReading) {
    struct Case {
        const char* name;
        QStringList lines;
    };
    // The line that fails stands before Sets and Lives, which serve as witnesses that must not be
    // read. Some values lie just past those accepted above: Golf Holes 4 against 3, a tick of 3
    // against 2. 7.5 fails because it rounds to 8, the even neighbour. Letters stop the reading
    // for Legs, though for Lives they count as 0 and are then corrected.
    const Case cases[] = {
        {"letters for Legs", {"['01]", "Legs: many", "Sets: 5", "[Killer]", "Lives: 9"}},
        {"a number out of range", {"['01]", "Legs: 40000", "Sets: 5", "[Killer]", "Lives: 9"}},
        {"a game type the screen has no option for",
         {"['01]", "Game Type: 4", "Sets: 5", "[Killer]", "Lives: 9"}},
        {"a hole option the screen lacks",
         {"[Golf]", "Golf Holes: 4", "['01]", "Sets: 5", "[Killer]", "Lives: 9"}},
        {"a practice type the screen lacks",
         {"[Practice]", "Practice TType: 7.5", "['01]", "Sets: 5", "[Killer]", "Lives: 9"}},
        {"a tick of 3", {"[Golf]", "Golf Color: 3", "['01]", "Sets: 5", "[Killer]", "Lives: 9"}},
        {"a count the screen lacks",
         {"[Pint Battle]", "Pint Marks: 0", "['01]", "Sets: 5", "[Killer]", "Lives: 9"}},
        {"a missing scoreboard picture",
         {"[Baseball]", "Scoreboard Center: \\Images\\Nope.jpg", "['01]", "Sets: 5", "[Killer]", "Lives: 9"}},
    };
    for (const Case& c : cases) {
        Reset_Shared_State();
        errors.clear();
        writeFile("Data/Settings.txt", c.lines);
        File_IO::Load_Settings();
        // Exactly one report: the reader stops at the first failure and does not go on to collect
        // others. This assertion ends the test when it fails, as the next line takes the first
        // entry.
        ASSERT_EQ(errors.size(), 1) << c.name;
        EXPECT_EQ(errors[0].procedure, "Load_Settings in File_IO") << c.name;
        EXPECT_EQ(X01_Defaults().Sets, 0) << c.name;     // lines after the failing one are not read
        EXPECT_EQ(Killer_Defaults().Lives, 0) << c.name; // and the Killer ranges are not applied
    }
}

// Each game's declared options name the keys of its section of the shipped settings, in their
// order, and their defaults are the values shipped.
TEST_F(SettingsFileTest, DeclaredOptionsAreTheShippedSections) {
    const QStringList shipped = readFile("Data/Settings.bak");
    struct Case {
        const char* header;
        const store::Game_Options& options;
    };
    const Case cases[] = {
        {"['01]", X01_Options()},
        {"[Baseball]", Baseball_Options()},
        {"[Cricket]", Cricket_Options()},
        {"[Golf]", Golf_Options()},
        {"[Killer]", Killer_Options()},
        {"[Pint Battle]", Pint_Options()},
        {"[Practice]", Practice_Options()},
        {"[Shanghai]", Shanghai_Options()},
        {"[Tournament]", Tournament_Options()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        const qsizetype start = shipped.indexOf(QString::fromLatin1(c.header));
        ASSERT_GE(start, 0);
        QStringList lines;
        for (qsizetype i = start + 1; i < shipped.size() && !shipped[i].isEmpty(); ++i)
            lines << shipped[i];
        // Equal counts come first: they show that neither side has a key too many, and keep the
        // index into lines valid in the loop below.
        ASSERT_EQ(lines.size(), qsizetype(c.options.size()));
        for (std::size_t i = 0; i < c.options.size(); ++i) {
            const store::Game_Option& o = c.options[i];
            const QString line = lines[qsizetype(i)];
            EXPECT_TRUE(line.startsWith(QString::fromLatin1(o.key) + QStringLiteral(": ")))
                << line.toStdString();
            // Options with a control of their own are checked for key and place only; the text of
            // their default is not compared.
            if (o.control != store::Game_Option::Control::Own) {
                // Everything after the first colon and blank is the value: from "Default '01: 501"
                // that is 501.
                EXPECT_EQ(line.section(QStringLiteral(": "), 1), o.Default_Text()) << o.key;
            }
        }
    }
}

TEST_F(SettingsFileTest, ColoursTheFileDoesNotGiveAreTheShippedThemes) {
    // The shipped theme, as its template names it.
    int background = -1, text = -1, disabled = -1;
    // The expected colours are parsed from the template itself, so another shipped theme needs no
    // change here. A colour whose line is not found stays at -1.
    for (const QString& line : readFile("Data/Settings.bak")) {
        const QString value = line.section(QStringLiteral(": "), 1);
        if (line.startsWith(QLatin1String("Background: "))) background = File_IO::Color_From_Text(value);
        if (line.startsWith(QLatin1String("Text: "))) text = File_IO::Color_From_Text(value);
        if (line.startsWith(QLatin1String("Disabled: "))) disabled = File_IO::Color_From_Text(value);
    }
    // The three have to differ for the checks to tell text from the others; two lines not found
    // would both be -1 and fail here.
    ASSERT_NE(background, text);
    ASSERT_NE(disabled, text);
    struct Case {
        const char* name;
        std::function<void()> make;
        int background;
    };
    // A folder in the file's place is what makes it unreadable in the second case. In the third,
    // "Legs: many" stops the reading before [Colors], so 112233 must not arrive. The last file
    // gives a background alone, and the other two colours still come out as shipped.
    const Case cases[] = {
        {"no settings file", [] {}, background},
        {"a settings file that cannot be read", [this] { QDir().mkpath(path("Data/Settings.txt")); },
         background},
        {"a reading that stops before the colours",
         [this] {
             writeFile("Data/Settings.txt", {"['01]", "Legs: many", "[Colors]", "Background: &H112233"});
         },
         background},
        {"a file with its own colours",
         [this] {
             writeFile("Data/Settings.txt", {"[Colors]", "Background: &H112233"});
         },
         0x112233},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset_Shared_State();
        // Both removals are needed: the case before may have left a folder or a file at this path,
        // and QFile::remove does not take away a folder.
        QDir(path("Data/Settings.txt")).removeRecursively();
        QFile::remove(path("Data/Settings.txt"));
        c.make();
        File_IO::Load_Settings();
        EXPECT_EQ(G_Colours.Color_Background, c.background);
        EXPECT_EQ(G_Colours.Color_Text, text);
        EXPECT_EQ(G_Colours.Color_Disabled, disabled);
    }
}

TEST_F(SettingsFileTest, MissingFileStillAppliesKillerRanges) {
    // No merge comes first, so there is no file, which is not an error. Lives and Hits start at 0
    // and are corrected to 3, whereas a reading stopped by a bad value leaves Lives at 0.
    File_IO::Load_Settings();
    EXPECT_EQ(Killer_Defaults().Lives, 3);
    EXPECT_EQ(Killer_Defaults().Hits, 3);
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(SettingsFileTest, SaveCreatesAMissingFile) {
    // Saving from the settings screen must not claim "Saved" while writing nothing.
    X01_Defaults().Start_Value = 301;
    G_Cpu.CPU_Level = 0;
    G_Update.Update_Server = "https://updates.example.org";
    ASSERT_TRUE(File_IO::Save_Settings());
    const QStringList lines = readFile("Data/Settings.txt");
    EXPECT_TRUE(lines.contains("Default '01: 301"));
    EXPECT_TRUE(lines.contains("CPU Setting: 0"));
    EXPECT_TRUE(lines.contains("Ladder Swap: 0"));
    // The on-line section is carried over, not dropped by the writer.
    EXPECT_TRUE(lines.contains("Update Server: https://updates.example.org"));
}

TEST_F(SettingsFileTest, FailedSaveKeepsFileAndSaysSo) {
    writeFile("Data/Settings.txt", {"['01]", "Legs: 5"});
    // The hook makes writing fail with an I/O error, and setting it hands back the one set before.
    // That one is put back before the first assertion that can end the test, so a failure here
    // does not spread to later tests.
    const auto previous = platform::setWriteFault([](const QString&) { return EIO; });
    EXPECT_FALSE(File_IO::Save_Settings());
    platform::setWriteFault(previous);
    EXPECT_EQ(readFile("Data/Settings.txt"), (QStringList{"['01]", "Legs: 5"}));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_EQ(errors[0].procedure, "Save_Settings in File_IO");
}

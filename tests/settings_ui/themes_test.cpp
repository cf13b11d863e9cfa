// The colour panel: box checks, the colour chooser, loading, saving and deleting themes, and the
// colours reaching the settings file through "Save Defaults".
#include "competitions/tournament_settings.h"
#include "settings_ui/settings_fixture.h"
#include "store/state_colours.h"
#include "store/state_popup.h"
#include "store/state_setup.h"

using platform::ui::ModalScript;

namespace {
// Gives the position of the line that equals the header exactly, brackets and letter case
// included, or -1 when there is none. The cast is for Qt versions where indexOf returns a wider
// type than int.
int themeLine(const QStringList& lines, const QString& header) {
    return int(lines.indexOf(header));
}
} // namespace

// Six hex digits are accepted and shown in capitals. Four digits, or a letter beyond F, leave the
// typed text as it is, mark the box invalid and keep the swatch on its last good colour.
TEST_F(SettingsScreenTest, LeavingAColourBoxChecksIt) {
    struct Case {
        const char* typed;
        const char* shown;
        bool invalid;
    };
    const Case cases[] = {{"ff8000", "FF8000", false}, {"12AB", "12AB", true}, {"12345G", "12345G", true}};
    for (const Case& c : cases) {
        // Read anew for each case: after the first one the swatch is orange, and the two invalid
        // entries must leave it so.
        const QColor swatchBefore = Menus::Back_Color(screen->lblColorSwatch[1]);
        screen->txtColor[1]->setText(QString::fromLatin1(c.typed));
        // setText does not move the focus, so the check that leaving the box would start is called
        // directly.
        screen->Color_LostFocus(1);
        EXPECT_EQ(screen->txtColor[1]->text(), QString::fromLatin1(c.shown)) << c.typed;
        EXPECT_EQ(screen->Color_Invalid(1), c.invalid) << c.typed;
        if (c.invalid)
            EXPECT_EQ(Menus::Back_Color(screen->lblColorSwatch[1]), swatchBefore) << c.typed;
        else
            EXPECT_EQ(Menus::Back_Color(screen->lblColorSwatch[1]), QColor(255, 128, 0)) << c.typed;
    }
}

// Boxes 1 and 6 are both invalid, but the script holds a single message, whose title belongs to
// box 1. The check goes through the boxes in order and stops there, leaving Color_Error set.
TEST_F(SettingsScreenTest, UpdateChangesStopsAtTheFirstInvalidBox) {
    screen->txtColor[1]->setText(QStringLiteral("12"));
    screen->Color_LostFocus(1);
    screen->txtColor[6]->setText(QStringLiteral("zz"));
    screen->Color_LostFocus(6);
    ModalScript script;
    script.then<frmMessage>([](frmMessage& m) {
        EXPECT_EQ(m.lblMessageTitle->text(), QStringLiteral("MENU TEXT COLOR"));
        m.lblOK_Click();
    });
    screen->cmdPreview_Click();
    EXPECT_TRUE(G_Setup.Color_Error);
    EXPECT_EQ(script.remaining(), 0);
}

TEST_F(SettingsScreenTest, ColourChooserWritesTheBox) {
    // -1 stands for a cancelled chooser: the box must keep its text.
    frmSetupSound::Color_Chooser = [](QWidget*, int) { return -1; };
    const QString before = screen->txtColor[2]->text();
    screen->Pick_Color(2);
    EXPECT_EQ(screen->txtColor[2]->text(), before);
    int initial = 0;
    frmSetupSound::Color_Chooser = [&](QWidget*, int init) {
        initial = init;
        // Colours are numbers with red in the lowest byte, while the boxes show red first. So
        // 0x0000FF appears as "FF0000", and the swatch is QColor(255, 0, 0).
        return 0x0000FF; // pure red
    };
    screen->Pick_Color(2);
    // The chooser must open on the colour that belongs to this box, which for box 2 is
    // Color_StartButton.
    EXPECT_EQ(initial, G_Colours.Color_StartButton);
    EXPECT_EQ(screen->txtColor[2]->text(), QStringLiteral("FF0000"));
    EXPECT_EQ(Menus::Back_Color(screen->lblColorSwatch[2]), QColor(255, 0, 0));
    EXPECT_TRUE(screen->cmdPreview->isEnabled());
}

TEST_F(SettingsScreenTest, ChoosingAThemeLoadsItsColours) {
    pick(QStringLiteral("cboColorThemes"), QStringLiteral("Pub Classic"));
    // The seven values stand in the order of the boxes. The first is the background, which the
    // checks below follow into memory and into the file.
    EXPECT_EQ(screen->Color_Texts(), (Color_Themes::Theme_Values{"3B2314", "F5DEB3", "B22222", "FFFFFF",
                                                                 "FFD700", "F0E68C", "8B7D6B"}));
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Defaults"));
    // Nothing reaches the program before "Save Defaults".
    EXPECT_EQ(G_Colours.Color_Background, File_IO::Color_From_RGB_Hex(QStringLiteral("1F2A44")));
    screen->lblSave_Click();
    EXPECT_EQ(G_Colours.Color_Background, File_IO::Color_From_RGB_Hex(QStringLiteral("3B2314")));
    const QStringList colours = section(QStringLiteral("Data/Settings.txt"), QStringLiteral("[Colors]"));
    EXPECT_TRUE(colours.contains(QStringLiteral("Name: Pub Classic")));
    // The file writes the number with blue first, so the bytes of the theme's 3B2314 appear
    // reversed: 3B 23 14 becomes 14 23 3B.
    EXPECT_TRUE(colours.contains(QStringLiteral("Background: &H14233B")));
}

// One changed box is enough for the colours to stop matching the named theme. The save still goes
// through, but the name is stored empty.
TEST_F(SettingsScreenTest, ColoursThatNoLongerMatchTheThemeSaveWithoutAName) {
    screen->txtColor[0]->setText(QStringLiteral("000000"));
    screen->Color_LostFocus(0);
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    // The expected line ends in the blank after the colon. section() drops only lines that are
    // wholly empty, so this one is still in its list.
    EXPECT_TRUE(section(QStringLiteral("Data/Settings.txt"), QStringLiteral("[Colors]"))
                    .contains(QStringLiteral("Name: ")));
    // Black is 0 whichever byte comes first, so no conversion is needed here.
    EXPECT_EQ(G_Colours.Color_Background, 0);
}

TEST_F(SettingsScreenTest, SaveThemeAppendsThenOverwritesThenDeletes) {
    const QStringList before = readFile(QStringLiteral("Data/ColorThemes.txt"));
    const int themesBefore = screen->themeCount();
    // A new name (typed with blanks) is appended as one block of ten lines and becomes the current
    // theme at once, since the boxes hold the colours in force.
    {
        // Each script has a block of its own, so it is gone before the next one is set up.
        ModalScript script;
        script.then<frmInput>([](frmInput& w) {
            w.txtDescription->setText(QStringLiteral("  My Theme  "));
            w.lblSave_Click();
        });
        screen->cmdSaveTheme_Click();
        EXPECT_EQ(script.remaining(), 0);
    }
    QStringList lines = readFile(QStringLiteral("Data/ColorThemes.txt"));
    ASSERT_EQ(lines.size(), before.size() + 10);
    // The header is the second of the ten new lines: with 20 lines before, it would stand at index
    // 21. The blanks typed around the name are gone.
    EXPECT_EQ(lines.at(before.size() + 1), QStringLiteral("[My Theme]"));
    EXPECT_EQ(screen->themeText(), QStringLiteral("My Theme"));
    EXPECT_EQ(G_Colours.Color_Theme_Name, QStringLiteral("My Theme"));
    EXPECT_TRUE(section(QStringLiteral("Data/Settings.txt"), QStringLiteral("[Colors]"))
                    .contains(QStringLiteral("Name: My Theme")));

    // The same name in other letters asks first, and on Yes keeps the header and replaces the values.
    frmSetupSound::Color_Chooser = [](QWidget*, int) { return 0x0000FF; };
    // Gives box 0 a new colour, so that the overwritten block can be told from the one first
    // saved.
    screen->Pick_Color(0);
    {
        ModalScript script;
        script.then<frmInput>([](frmInput& w) {
            w.txtDescription->setText(QStringLiteral("my theme"));
            w.lblSave_Click();
        });
        script.then<frmMessage>([](frmMessage& m) {
            // The question names the theme as it is stored, 'My Theme', and not as it was typed.
            // This shows that the existing entry was found without regard to letter case.
            EXPECT_EQ(G_Popup.Message_Text,
                      QStringLiteral("'My Theme' already exits.\r\nDo you wish to overwrite?"));
            m.lblYes_Click();
        });
        screen->cmdSaveTheme_Click();
        EXPECT_EQ(script.remaining(), 0);
    }
    lines = readFile(QStringLiteral("Data/ColorThemes.txt"));
    // The same size as after the first save proves that the block was replaced in place and not
    // added a second time.
    ASSERT_EQ(lines.size(), before.size() + 10);
    const int at = themeLine(lines, QStringLiteral("[My Theme]"));
    ASSERT_GE(at, 0);
    // The first line below the header is the value of box 0, here the red picked above.
    EXPECT_EQ(lines.at(at + 1), QStringLiteral("FF0000"));
    // The colours in force differ from the boxes now: the settings file keeps the old name.
    EXPECT_EQ(G_Colours.Color_Theme_Name, QStringLiteral("My Theme"));

    // Delete: No keeps it, Yes removes nine lines.
    {
        ModalScript script;
        script.then<frmMessage>([](frmMessage& m) { m.lblNo_Click(); });
        screen->cmdDeleteTheme_Click();
    }
    EXPECT_EQ(readFile(QStringLiteral("Data/ColorThemes.txt")).size(), before.size() + 10);
    {
        ModalScript script;
        script.then<frmMessage>([](frmMessage& m) {
            EXPECT_EQ(m.lblMessageTitle->text(), QStringLiteral("Delete Color Theme"));
            m.lblYes_Click();
        });
        screen->cmdDeleteTheme_Click();
    }
    lines = readFile(QStringLiteral("Data/ColorThemes.txt"));
    // Ten lines were added and nine taken away, so the file ends one line longer than it began.
    EXPECT_EQ(lines.size(), before.size() + 1);
    EXPECT_EQ(themeLine(lines, QStringLiteral("[My Theme]")), -1);
    EXPECT_EQ(screen->themeCount(), themesBefore);
    // With its theme deleted, the list shows no name instead of moving on to another theme.
    EXPECT_EQ(screen->themeText(), QString());
}

// The screen gone during one of the theme popups' waits (as at the program's end, which deletes it):
// the handler stops there, touches nothing of the screen and writes no file.
TEST_F(SettingsScreenTest, ThemeHandlersStopWhenAPopupsWaitTakesTheScreen) {
    const QStringList themes = readFile(QStringLiteral("Data/ColorThemes.txt"));
    struct Case {
        const char* name;
        bool deleting; // the delete button, else the save button
        bool existing; // an existing theme's name (the overwrite question), else a new one
    };
    const Case cases[] = {
        {"a new theme's name box", false, false},
        {"the overwrite question", false, true},
        {"the delete question", true, true},
    };
    for (const Case& c : cases) {
        ASSERT_GT(screen->cboColorThemes->count(), 0) << c.name;
        // Copied now, because the list goes with the screen and the name is needed inside the
        // popup.
        const QString shipped = screen->cboColorThemes->itemText(0);
        // Becomes null when the screen is deleted. The fixture's own pointer does not, so it must
        // not be used again until it is set anew at the end of the loop.
        QPointer<frmSetupSound> alive(screen);
        auto takeScreen = [&] {
            alive->deleteLater();
            // deleteLater only posts an event; sending the deferred deletions here makes the
            // screen go at once, while the popup is still waiting, and not at some later turn of
            // the event loop.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(alive.isNull()) << c.name << ": the screen goes during the wait";
        };
        ModalScript script;
        if (!c.deleting)
            script.then<frmInput>([&](frmInput& w) {
                // The popup may go together with the screen, so it is watched as well and clicked
                // only if it is still there.
                const QPointer<frmInput> box(&w);
                w.txtDescription->setText(c.existing ? shipped : QStringLiteral("Fresh Theme"));
                // For a new name the screen goes during this box. For an existing one the box is
                // answered normally and the screen goes during the question that follows.
                if (!c.existing) takeScreen();
                if (box) box->lblSave_Click();
            });
        if (c.existing)
            script.then<frmMessage>([&](frmMessage& m) {
                const QPointer<frmMessage> popup(&m);
                takeScreen();
                // The answer is Yes on purpose: a No would leave the file alone anyway, and the
                // test would not show that the handler stopped because the screen was gone.
                if (popup) popup->lblYes_Click();
            });
        if (c.deleting) {
            // Chooses the first theme, so that the delete button has one to ask about.
            screen->cboColorThemes->setCurrentIndex(0);
            screen->cmdDeleteTheme_Click();
        } else {
            screen->cmdSaveTheme_Click();
        }
        EXPECT_EQ(script.remaining(), 0) << c.name;
        EXPECT_TRUE(alive.isNull()) << c.name;
        EXPECT_EQ(readFile(QStringLiteral("Data/ColorThemes.txt")), themes) << c.name;
        QCoreApplication::processEvents();
        // The old pointer leads to a deleted screen, so a new one is fetched for the next case.
        // loadAll then fills it, since the theme list must not be empty at the top of the loop.
        screen = Settings_Screen_UI::Settings_Window();
        ASSERT_NE(screen, nullptr) << c.name;
        loadAll();
    }
}

TEST_F(SettingsScreenTest, CancelledThemeNameWritesNothing) {
    const QStringList before = readFile(QStringLiteral("Data/ColorThemes.txt"));
    ModalScript script;
    script.then<frmInput>([](frmInput& w) { w.lblCancel_Click(); });
    screen->cmdSaveTheme_Click();
    EXPECT_EQ(readFile(QStringLiteral("Data/ColorThemes.txt")), before);
}

// Themes and settings are stored line by line, so a break inside a name would start a line of its
// own. Both names here are chosen so that their second part would read as something else in the
// file.
TEST_F(SettingsScreenTest, NamesWithALineBreakAreRefusedBeforeAnyFileIsWritten) {
    const QStringList themes = readFile(QStringLiteral("Data/ColorThemes.txt"));
    const QStringList settings = readFile(QStringLiteral("Data/Settings.txt"));
    {
        ModalScript script;
        script.then<frmInput>([](frmInput& w) {
            // Written as a header, this name would give the lines "[Dark" and "[Light]]", the
            // second of which starts like a header itself.
            w.txtDescription->setText(QStringLiteral("Dark\r\n[Light]")); // pasted over two lines
            w.lblSave_Click();
        });
        script.then<frmMessage>([](frmMessage& m) {
            EXPECT_EQ(m.lblMessageTitle->text(), QStringLiteral("Save Color Theme"));
            EXPECT_TRUE(m.lblMessageBody->text().startsWith(
                QStringLiteral("A theme name can't contain a line break")));
            m.lblOK_Click();
        });
        screen->cmdSaveTheme_Click();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(readFile(QStringLiteral("Data/ColorThemes.txt")), themes);

    screen->lblDefaults_Click();
    Choose_Category(*screen, QStringLiteral("Tournament"));
    const QString inForce = Tournament_Defaults().Name;
    // The part after the break looks like a separate setting, "Random: 1". The value is turned
    // away as soon as it is typed, so the name in force stays the earlier one.
    control<QLineEdit>(QStringLiteral("txtTournName"))->setText(QStringLiteral("Cup\nRandom: 1"));
    EXPECT_EQ(Tournament_Defaults().Name, inForce)
        << "not in force, so no other save of the settings writes it";
    {
        ModalScript script;
        script.then<frmMessage>([](frmMessage& m) {
            EXPECT_EQ(m.lblMessageTitle->text(), QStringLiteral("Invalid Value"));
            EXPECT_TRUE(m.lblMessageBody->text().startsWith(
                QStringLiteral("The tournament name can't contain a line break")));
            m.lblOK_Click();
        });
        screen->lblSave_Click();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(readFile(QStringLiteral("Data/Settings.txt")), settings);
    // The caption does not change to "Saved", so the user can see that the changes are still
    // waiting.
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Defaults"));
}

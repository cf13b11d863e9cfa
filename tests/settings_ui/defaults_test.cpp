// Game defaults: the stored values shown per game, user changes stored at once, "Save Defaults"
// writing the settings file, and the custom Pint Battle marks check.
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
#include "settings_ui/settings_fixture.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include <cerrno>

using platform::ui::ModalScript;

// Drives the settings screen through its named controls and checks three places against each
// other: what the control shows, what the game's defaults hold in memory, and what
// Data/Settings.txt contains. A user's choice reaches memory at once, while the file changes only
// through the save label. The save caption tells the states apart: "Save Defaults" while there is
// something to save, "Saved" after a successful write. Many tests start from the stored start
// value of 501 and choose 701 to make a visible change.
TEST_F(SettingsScreenTest, StoredDefaultsAreShownPerGame) {
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cbo01"))->currentText(), QStringLiteral("501"));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optSIn"))->isChecked());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optDOut"))->isChecked());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optGameType"), X01_Defaults().Game_Type)->isChecked());
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboLegs"))->currentText(),
              QString::number(X01_Defaults().Legs));
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtScoreboaredTitle"))->text(),
              Baseball_Defaults().Scoreboard_Title);
    // The lives buttons are indexed from two lives upwards, so 3 lives is button 1 and 4 lives is
    // button 2.
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optLives"), Killer_Defaults().Lives - 2)->isChecked());
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboBecomeKiller"))->currentText(),
              QString::number(Killer_Defaults().Hits));
    // The list of hits is usable only while the marks option is on, that is, when Marks is 1.
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboBecomeKiller"))->isEnabled(),
              Killer_Defaults().Marks == 1);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtMarks"))->text(),
              QString::number(Pint_Defaults().Custom));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboStartRounds"))->currentText(), Shanghai_Defaults().Start);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboStopRounds"))->currentText(), Shanghai_Defaults().Stop);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtTournName"))->text(), Tournament_Defaults().Name);
    EXPECT_EQ(control<QLineEdit>(QStringLiteral("txtBackColorHeader"))->text(), QStringLiteral("1F2A44"));
    EXPECT_EQ(screen->themeText(), QStringLiteral("Midnight"));
}

TEST_F(SettingsScreenTest, StoredValuesOutsideTheListsAreShownAsTheReaderRules) {
    QStringList lines = readFile(QStringLiteral("Data/Settings.txt"));
    // Replaces just the lines under test and leaves the rest of the settings file as it was, so
    // any difference after loading comes from these five values.
    for (QString& line : lines) {
        if (line.startsWith(QLatin1String("Default '01:"))) line = QStringLiteral("Default '01: 170");
        if (line.startsWith(QLatin1String("Dart In:"))) line = QStringLiteral("Dart In: X");
        if (line.startsWith(QLatin1String("Dart Out:"))) line = QStringLiteral("Dart Out: X");
        if (line.startsWith(QLatin1String("Lives:"))) line = QStringLiteral("Lives: 7");
        if (line.startsWith(QLatin1String("Practice TType:"))) line = QStringLiteral("Practice TType: 0");
    }
    writeFile(QStringLiteral("Data/Settings.txt"), lines);
    File_IO::Load_Settings();
    EXPECT_TRUE(errors.isEmpty());
    // Some bad values are replaced in memory as well as on the screen: 170 becomes 101, 7 lives
    // become 3 and practice type 0 becomes 4.
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cbo01"))->currentText(), QStringLiteral("101"));
    EXPECT_EQ(X01_Defaults().Start_Value, 101);
    // The dart-in and dart-out letters behave differently from the numbers. The screen falls back
    // to single in and double out, but the stored "X" stays as it was read.
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optSIn"))->isChecked());
    EXPECT_EQ(X01_Defaults().Dart_In, QStringLiteral("X"));
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optDOut"))->isChecked());
    EXPECT_EQ(X01_Defaults().Dart_Out, QStringLiteral("X"));
    EXPECT_EQ(Killer_Defaults().Lives, 3);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optLives"), 1)->isChecked());
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optTargetType"), 4)->isChecked());
    EXPECT_EQ(Practice_Defaults().Target_Type, QStringLiteral("4"));
    EXPECT_EQ(screen->Control_As<QLabel>(QStringLiteral("lblDesc"))->text(),
              QStringLiteral("A random mix of ALL possible targets."));
}

// Each case pairs one user action with a check of the stored value. The cases run in order on the
// same screen and their changes stay in force, which the final check on the start value uses.
TEST_F(SettingsScreenTest, UserChoicesAreInForceAtOnce) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::function<bool()> stored;
    };
    const Case cases[] = {
        {"start value 701", [&] { pick(QStringLiteral("cbo01"), QStringLiteral("701")); },
         [] { return X01_Defaults().Start_Value == 701; }},
        {"legs 7", [&] { pick(QStringLiteral("cboLegs"), QStringLiteral("7")); },
         [] { return X01_Defaults().Legs == 7; }},
        {"double in", [&] { control<QRadioButton>(QStringLiteral("optDIn"))->click(); },
         [] { return X01_Defaults().Dart_In == "D"; }},
        {"legs and sets", [&] { control<QRadioButton>(QStringLiteral("optGameType"), 3)->click(); },
         [] { return X01_Defaults().Game_Type == 3; }},
        {"bar chart", [&] { control<QRadioButton>(QStringLiteral("optTypeGraph"), 1)->click(); },
         [] { return Cricket_Defaults().Graph == "Bar"; }},
        {"front nine", [&] { control<QRadioButton>(QStringLiteral("optHoles"), 2)->click(); },
         [] { return Golf_Defaults().Holes == 2; }},
        {"killer lives 4 (index 2)", [&] { control<QRadioButton>(QStringLiteral("optLives"), 2)->click(); },
         [] { return Killer_Defaults().Lives == 4; }},
        {"killer triple", [&] { control<QRadioButton>(QStringLiteral("optKillerTarget"), 1)->click(); },
         [] { return Killer_Defaults().Target == 1; }},
        {"killer six marks", [&] { pick(QStringLiteral("cboBecomeKiller"), QStringLiteral("6")); },
         [] { return Killer_Defaults().Hits == 6; }},
        {"pint miss 3", [&] { control<QRadioButton>(QStringLiteral("optMiss"), 3)->click(); },
         [] { return Pint_Defaults().Miss == 3; }},
        {"pint 45 marks", [&] { control<QRadioButton>(QStringLiteral("optCount"), 3)->click(); },
         [] { return Pint_Defaults().Marks == 3; }},
        {"shanghai triple round 7", [&] { pick(QStringLiteral("cboTriple"), QStringLiteral("7")); },
         [] { return Shanghai_Defaults().Triple_Round == 7; }},
        {"shanghai half a miss", [&] { control<QRadioButton>(QStringLiteral("optTripleMiss"), 1)->click(); },
         [] { return Shanghai_Defaults().Miss == 1; }},
        {"cricket numbers", [&] { control<QRadioButton>(QStringLiteral("optTargetType"), 5)->click(); },
         [] { return Practice_Defaults().Target_Type == "5"; }},
        {"tournament name",
         [&] { control<QLineEdit>(QStringLiteral("txtTournName"))->setText(QStringLiteral("Cup")); },
         [] { return Tournament_Defaults().Name == "Cup"; }},
        {"scoreboard title",
         [&] { control<QLineEdit>(QStringLiteral("txtScoreboaredTitle"))->setText(QStringLiteral("Park")); },
         [] { return Baseball_Defaults().Scoreboard_Title == "Park"; }},
    };
    for (const Case& c : cases) {
        // Going to the sounds tab first changes the save caption, so "Save Defaults" after the
        // action must come from this case and not be left over from the one before.
        screen->lblSounds_Click();
        c.act();
        EXPECT_TRUE(c.stored()) << c.name;
        EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Defaults")) << c.name;
    }
    // A typed start value that is not in the list is shown but not stored.
    auto* start = control<QComboBox>(QStringLiteral("cbo01"));
    // Index -1 stands for no list entry, as when text is typed by hand. The stored value must
    // remain 701 from the first case; 750 must not replace it.
    start->setEditText(QStringLiteral("750"));
    emit start->activated(-1);
    EXPECT_EQ(X01_Defaults().Start_Value, 701);
}

TEST_F(SettingsScreenTest, KillerMarksBoxSwitchesItsList) {
    auto* marks = control<QCheckBox>(QStringLiteral("chkBecomeKiller"));
    auto* list = control<QComboBox>(QStringLiteral("cboBecomeKiller"));
    // Brings the box to a known checked state whatever the stored default is, so that the next
    // click is certain to switch it off.
    if (!marks->isChecked()) marks->click();
    EXPECT_TRUE(list->isEnabled());
    marks->click();
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(Killer_Defaults().Marks, 0);
    // Switching the list off does not empty it: all eight entries remain, beginning with 2.
    ASSERT_EQ(list->count(), 8);
    EXPECT_EQ(list->itemText(0), QStringLiteral("2"));
}

TEST_F(SettingsScreenTest, ShanghaiStopListFollowsTheStart) {
    // Stop 12 is still above start 5, so raising the start to 5 leaves it alone.
    pick(QStringLiteral("cboStopRounds"), QStringLiteral("12"));
    pick(QStringLiteral("cboStartRounds"), QStringLiteral("5"));
    EXPECT_EQ(Shanghai_Defaults().Stop, QStringLiteral("12"));
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cboStopRounds"))->currentText(), QStringLiteral("12"));
    // Start 15 makes stop 12 impossible, so the stop moves to the next round, 16, in the box and
    // in the stored default alike. The list shrinks to the five rounds that can still follow.
    pick(QStringLiteral("cboStartRounds"), QStringLiteral("15"));
    auto* stop = control<QComboBox>(QStringLiteral("cboStopRounds"));
    EXPECT_EQ(stop->currentText(), QStringLiteral("16"));
    EXPECT_EQ(Shanghai_Defaults().Stop, QStringLiteral("16"));
    EXPECT_EQ(Shanghai_Defaults().Start, QStringLiteral("15"));
    EXPECT_EQ(stop->count(), 5);
}

TEST_F(SettingsScreenTest, PracticeSpecificTargetShowsItsList) {
    screen->show();
    control<QRadioButton>(QStringLiteral("optTargetType"), 7)->click();
    auto* targetList = control<QComboBox>(QStringLiteral("cboSpecific"));
    // isHidden reports whether the list itself was hidden, not whether a parent is out of sight,
    // so the check holds whichever page is in front.
    EXPECT_FALSE(targetList->isHidden());
    pick(QStringLiteral("cboSpecific"), QStringLiteral("T20"));
    EXPECT_EQ(screen->Control_As<QLabel>(QStringLiteral("lblDesc"))->text(),
              QStringLiteral("All targets will be T20."));
    // A second choice shows that the description follows every pick and is not set just once when
    // the button is clicked.
    pick(QStringLiteral("cboSpecific"), QStringLiteral("D5"));
    EXPECT_EQ(screen->Control_As<QLabel>(QStringLiteral("lblDesc"))->text(),
              QStringLiteral("All targets will be D5."));
    EXPECT_EQ(Practice_Defaults().Specific, QStringLiteral("D5"));
    control<QRadioButton>(QStringLiteral("optTargetType"), 1)->click();
    EXPECT_TRUE(targetList->isHidden());
}

TEST_F(SettingsScreenTest, SaveDefaultsWritesTheFileAndShowsSaved) {
    screen->lblDefaults_Click();
    pick(QStringLiteral("cbo01"), QStringLiteral("701"));
    // The button's index is what gets stored, so button 3 must appear in the file as "Golf Holes:
    // 3".
    control<QRadioButton>(QStringLiteral("optHoles"), 3)->click();
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    EXPECT_TRUE(section(QStringLiteral("Data/Settings.txt"), QStringLiteral("['01]"))
                    .contains(QStringLiteral("Default '01: 701")));
    EXPECT_TRUE(section(QStringLiteral("Data/Settings.txt"), QStringLiteral("[Golf]"))
                    .contains(QStringLiteral("Golf Holes: 3")));
    EXPECT_TRUE(section(QStringLiteral("Data/Settings.txt"), QStringLiteral("[Colors]"))
                    .contains(QStringLiteral("Name: Midnight")));

    // A second click while it reads "Saved" writes nothing.
    QFile::remove(path(QStringLiteral("Data/Settings.txt")));
    // With the file removed, a write would bring it back, so its absence proves that this click
    // wrote nothing.
    screen->lblSave_Click();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Data/Settings.txt"))));
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
}

TEST_F(SettingsScreenTest, ClosingWithoutSavingKeepsTheValueForTheRunOnly) {
    const QStringList before = readFile(QStringLiteral("Data/Settings.txt"));
    pick(QStringLiteral("cbo01"), QStringLiteral("701"));
    screen->show();
    // Escape is sent straight to picDecoy, so the test does not depend on which widget has the
    // focus.
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(screen->picDecoy, &esc);
    // Closing only hides the screen. The object stays loaded, which is why its caption can still
    // be read below, still offering the unsaved change.
    EXPECT_TRUE(screen->isHidden());
    EXPECT_FALSE(screen->isUnloaded());
    EXPECT_EQ(X01_Defaults().Start_Value, 701);
    EXPECT_EQ(readFile(QStringLiteral("Data/Settings.txt")), before);
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Defaults"));
}

// Covers both ends of the custom count: letters are dropped as the text is set, a number below the
// minimum is refused at save time, and a valid one is stored and written.
TEST_F(SettingsScreenTest, CustomPintMarksBelowNineAreRefused) {
    screen->lblDefaults_Click();
    Choose_Category(*screen, QStringLiteral("Pint Battle"));
    control<QRadioButton>(QStringLiteral("optCount"), 4)->click();
    auto* box = control<QLineEdit>(QStringLiteral("txtMarks"));
    // "1a" becomes "1" because the box keeps only the digits. "5" passes that filter but lies
    // below 9, so it has to be caught by the save.
    box->setText(QStringLiteral("1a"));
    EXPECT_EQ(box->text(), QStringLiteral("1"));
    box->setText(QStringLiteral("5"));
    const QStringList before = readFile(QStringLiteral("Data/Settings.txt"));
    {
        // The script must exist before the save click, because the message box opens inside that
        // call. Zero remaining answers proves that the message did appear.
        ModalScript script;
        script.then<frmMessage>([](frmMessage& m) {
            EXPECT_EQ(m.lblMessageTitle->text(), QStringLiteral("Invalid Value"));
            EXPECT_EQ(m.lblMessageBody->text(),
                      QStringLiteral("Pint Battle's Custom marks value needs to be between 9 - 999."));
            m.lblOK_Click();
        });
        screen->lblSave_Click();
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(readFile(QStringLiteral("Data/Settings.txt")), before);
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Defaults"));

    box->setText(QStringLiteral("12"));
    screen->show();
    // Leaving the box is imitated by sending the event directly, with no real focus change needed.
    // By then the value 12 must be in the defaults, before any save.
    QFocusEvent left(QEvent::FocusOut);
    QApplication::sendEvent(box, &left);
    EXPECT_EQ(Pint_Defaults().Custom, 12);
    screen->lblSave_Click();
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Saved"));
    const QStringList pint = section(QStringLiteral("Data/Settings.txt"), QStringLiteral("[Pint Battle]"));
    // Two entries are written: the chosen button, 4 for a custom count, and the count itself.
    EXPECT_TRUE(pint.contains(QStringLiteral("Pint Marks: 4")));
    EXPECT_TRUE(pint.contains(QStringLiteral("Pint Custom: 12")));
}

TEST_F(SettingsScreenTest, FailedSaveIsNeverShownAsSaved) {
    // No temporary file can be written: every write fails.
    const auto previous = platform::setWriteFault([](const QString&) { return EACCES; });
    const QStringList before = readFile(QStringLiteral("Data/Settings.txt"));
    // Makes memory differ from the file, so the last checks can tell whether the failed save
    // reloaded the old value.
    pick(QStringLiteral("cbo01"), QStringLiteral("701"));
    struct Case {
        const char* name;
        void (*tab)(frmSetupSound&);
        const char* caption;
    };
    const Case cases[] = {{"defaults", [](frmSetupSound& s) { s.lblDefaults_Click(); }, "Save Defaults"},
                          {"sounds", [](frmSetupSound& s) { s.lblSounds_Click(); }, "Save Sounds"}};
    for (const Case& c : cases) {
        // Emptied for each case, so the error found after the click belongs to this save and not
        // to the previous tab's.
        errors.clear();
        c.tab(*screen);
        screen->lblSave_Click();
        EXPECT_EQ(screen->Save_Caption(), QString::fromLatin1(c.caption)) << c.name;
        EXPECT_FALSE(errors.isEmpty()) << c.name;
    }
    // The fault handler outlives this test unless it is put back. The loop uses EXPECT, which
    // continues after a failure, so this line is still reached.
    platform::setWriteFault(previous);
    EXPECT_EQ(readFile(QStringLiteral("Data/Settings.txt")), before);
    // The old file is not read back over the choices in force.
    EXPECT_EQ(X01_Defaults().Start_Value, 701);
    EXPECT_EQ(control<QComboBox>(QStringLiteral("cbo01"))->currentText(), QStringLiteral("701"));
}

TEST_F(SettingsScreenTest, ScoreboardPictureChooser) {
    const QString old = Baseball_Defaults().Scoreboard_Center;
    // An empty path is what the chooser gives when the user cancels, and the stored picture must
    // then stay unchanged.
    frmSetupSound::File_Chooser = [](QWidget*, const QString& title, const QString&, const QString&) {
        EXPECT_EQ(title, QStringLiteral("Select Image File"));
        return QString();
    };
    screen->Control_As<QPushButton>(QStringLiteral("cmdChangeCenter"))->click();
    EXPECT_EQ(Baseball_Defaults().Scoreboard_Center, old);
    const QString picture = path(QStringLiteral("Images/BgGolf.jpg"));
    // The path is captured by value, so the stored function holds its own copy and does not refer
    // to a local of this test.
    frmSetupSound::File_Chooser = [picture](QWidget*, const QString&, const QString&, const QString&) {
        return picture;
    };
    screen->Control_As<QPushButton>(QStringLiteral("cmdChangeCenter"))->click();
    EXPECT_EQ(Baseball_Defaults().Scoreboard_Center, picture);
    EXPECT_FALSE(screen->Control_As<QLabel>(QStringLiteral("imgCenter"))->pixmap().isNull());
    EXPECT_EQ(screen->Save_Caption(), QStringLiteral("Save Defaults"));
}

TEST_F(SettingsScreenTest, PressOnTheCustomMarksBoxChoosesTheCustomCount) {
    screen->lblDefaults_Click();
    Choose_Category(*screen, QStringLiteral("Pint Battle"));
    // Starts from another count so that the press has something to change. The ASSERT stops the
    // test if that fails, since the final check on 4 would then prove little.
    control<QRadioButton>(QStringLiteral("optCount"), 1)->click();
    ASSERT_EQ(Pint_Defaults().Marks, 1);
    auto* box = control<QLineEdit>(QStringLiteral("txtMarks"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), box->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    EXPECT_TRUE(control<QRadioButton>(QStringLiteral("optCount"), 4)->isChecked());
    EXPECT_EQ(Pint_Defaults().Marks, 4);
}

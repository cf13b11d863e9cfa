// The data store's questions, messages and errors reach the program's popups once the start-up
// hooks are installed: Save Game asks for its description and writes the file, a new name is offered
// a profile at START, and the store's messages, errors and answers come back through the popups.
#include "board/players_darts.h"
#include "games/x01/ui/frm_01.h"
#include "games/x01/x01_settings.h"
#include "platform/ui/modal.h"
#include "shell/ui/frm_input.h"
#include "shell/ui/frm_message.h"
#include "shell/ui/store_hooks.h"
#include "store/error_report.h"
#include "store/merge.h"
#include "store/players.h"
#include "store/players_hooks.h"
#include "store/records_file.h"
#include "store/records_support.h"
#include "store/saves.h"
#include "store/sound_requests.h"
#include "store/sounds_file.h"
#include "store/state_achievements.h"
#include "store/state_game.h"
#include "support/program_folder_fixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QPointer>
#include <QRadioButton>

#include <functional>

using platform::ui::ModalScript;

namespace {

// Answers every modal window as a user would and logs it: "Message|title|body",
// "Input|title|default", or the class name of any other window (which is closed).
class Answerer {
public:
    // Two answers are kept waiting in the script. Each one that is used adds another before it
    // acts, so the number stays at two however many windows a test opens.
    Answerer() {
        push();
        push();
    }
    ~Answerer() {
        // Use up the standing answers with windows of our own, so the script ends empty.
        stopping_ = true;
        // One window for each waiting answer. With stopping_ set, push() adds nothing more, so two
        // windows bring the count from two to zero.
        for (int k = 0; k < 2; ++k) {
            QWidget last;
            platform::ui::Show_Modal(&last);
        }
    }
    QStringList log;
    bool sayYes = true;
    // Null leaves the popup's default text as it is, while an empty string that is not null would
    // clear it.
    QString typed;        // text typed into an input popup before OK
    bool cancelInput = false;

private:
    void push() {
        if (stopping_) return;
        script_.then([this](QWidget& w) {
            // The next answer is queued before this one acts, because clicking a button may open
            // another window while this handler is still running.
            push();
            answer(w);
        });
    }
    void answer(QWidget& w) {
        if (auto* m = qobject_cast<frmMessage*>(&w)) {
            log << QStringLiteral("Message|%1|%2").arg(m->lblMessageTitle->text(), m->lblMessageBody->text());
            // A visible Yes button tells a question from a plain message, which has only OK to
            // click.
            if (!m->Yes.isVisible()) m->lblOK_Click();
            else if (sayYes) m->lblYes_Click();
            else m->lblNo_Click();
            return;
        }
        if (auto* in = qobject_cast<frmInput*>(&w)) {
            // Logged before anything is typed, so the entry shows the default text the program
            // offered.
            log << QStringLiteral("Input|%1|%2").arg(in->lblTitleText->text(), in->txtDescription->text());
            if (cancelInput) {
                in->lblCancel_Click();
                return;
            }
            if (!typed.isNull()) in->txtDescription->setText(typed);
            in->lblSave_Click();
            return;
        }
        log << QString::fromLatin1(w.metaObject()->className());
        w.close();
    }
    bool stopping_ = false;
    ModalScript script_;
};

class Quiet_Sound_Player : public File_IO::Sound_Player {
public:
    // Returns at once, so a sound the game would wait for does not hold up the test.
    void play_sound_bank(const QString&, bool) override {}
};

class StoreHooksTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // A problem with a modal window becomes a failure of the running test, with its message.
        platform::ui::setModalFailureHook([](const QString& m) { ADD_FAILURE() << m.toStdString(); });
        Install_Store_Hooks();
        // Set after Install_Store_Hooks so that this hook stays in force: an unlocked achievement
        // adds the player's name to a list and opens no popup.
        File_IO::Unlocked_Popup_Hook() = [this] { awards << G_Awards.Achievement_Player; };
        File_IO::Set_Sound_Player(&sounds);
        // The merge has to come first, as the two loads read files that it puts in place.
        File_IO::Merge_All_Defaults();
        File_IO::Load_Sounds();
        File_IO::Load_Records();
        // Names declined in an earlier test would otherwise still be remembered and not asked
        // about.
        File_IO::Reset_Declined_Profiles();
        // Fixed game settings, so that a game started by a test does not depend on what an earlier
        // one left.
        X01_Defaults().Start_Value = 501;
        X01_Defaults().Dart_In = QStringLiteral("S");
        X01_Defaults().Dart_Out = QStringLiteral("D");
        X01_Defaults().Game_Type = 1;
        G_Game.Current_Game = QStringLiteral("  '01");
        Board_Pictures::Reset_Players_Darts();
    }
    void TearDown() override {
        // The pointer becomes null by itself if the screen was already deleted, so it is not
        // deleted twice.
        if (screen) {
            G_Game.Game_In_Progress = false;
            delete screen.data();
        }
        // Objects handed to deleteLater wait for an event loop that is not running here, so their
        // deletion is carried out explicitly, before the hooks and the folder go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        G_Game.Current_Form = nullptr;
        // The player is a member of this fixture, so the store must drop its address before the
        // object is destroyed. The same goes for the popup hook, which captures this.
        File_IO::Set_Sound_Player(nullptr);
        File_IO::Current_Form_Name_Hook() = nullptr;
        File_IO::Records_Message_Hook() = nullptr;
        File_IO::Unlocked_Popup_Hook() = nullptr;
        File_IO::Set_Error_Reporter({});
        store::Reset_Players_Hooks();
        File_IO::Reset_Declined_Profiles();
        platform::ui::setModalFailureHook(nullptr);
        ProgramFolderTest::TearDown();
    }

    // A '01 screen with the names typed into its boxes, started as the header's START does it.
    void startGame(const QStringList& names) {
        screen = new frm01();
        G_Game.Current_Form = screen;
        screen->show();
        screen->fraSettings->show();
        // The boxes are numbered from 1 and the list from 0. With Ann and Bob, boxes 1 and 2 are
        // filled and 3 and 4 are emptied, so no name is left over from the defaults.
        for (int i = 1; i <= 4; ++i)
            screen->cboPlayer[std::size_t(i)]->setEditText(i <= names.size() ? names[i - 1] : QString());
        // Questions raised by the start run inside this click, so a test creates its Answerer
        // before calling startGame.
        screen->lblStart_Click();
    }
    QStringList saves() const { return QDir(path(QStringLiteral("Saves"))).entryList({QStringLiteral("01 *.save")}); }

    QPointer<frm01> screen;
    Quiet_Sound_Player sounds;
    QStringList awards;
};

} // namespace

TEST_F(StoreHooksTest, SaveGameAsksForTheDescriptionAndWritesTheFile) {
    // Both names have profiles, so the start asks nothing and the log is still empty when the save
    // begins.
    addPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    Answerer answers;
    startGame({QStringLiteral("Ann"), QStringLiteral("Bob")});
    ASSERT_TRUE(G_Game.Game_In_Progress);
    ASSERT_TRUE(answers.log.isEmpty()) << answers.log.join(QLatin1Char('\n')).toStdString();

    answers.typed = QStringLiteral("Friday league");
    screen->Save_Game();
    // The suggested description is built from the players' names. It is logged although "Friday
    // league" is what gets saved.
    EXPECT_EQ(answers.log, QStringList{QStringLiteral("Input|Game Save Description|Ann vs Bob")});
    const QStringList files = saves();
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(File_IO::Read_Save_Description(path(QStringLiteral("Saves/") + files[0])), "Friday league");
    EXPECT_EQ(File_IO::Remembered().Save_File_Form, "frm01") << "the save is remembered under the screen's name";

    // Saved again in the same minute: the overwrite question, answered No, keeps the first file.
    answers.log.clear();
    answers.sayYes = false;
    answers.typed = QStringLiteral("Second");
    screen->Save_Game();
    // The description is asked for first and the overwrite question comes second, so answering No
    // discards a text already typed.
    ASSERT_EQ(answers.log.size(), 2);
    EXPECT_EQ(answers.log[1], "Message|File Already Exists|Do you want to overwrite this save?");
    EXPECT_EQ(File_IO::Read_Save_Description(path(QStringLiteral("Saves/") + files[0])), "Friday league");
    // Answered Yes, the file is replaced.
    answers.sayYes = true;
    screen->Save_Game();
    EXPECT_EQ(File_IO::Read_Save_Description(path(QStringLiteral("Saves/") + files[0])), "Second");
    // Cancelled, nothing is written.
    answers.cancelInput = true;
    answers.log.clear();
    screen->Save_Game();
    // Cancelling ends the save at the first popup: the overwrite question is not reached, and the
    // file still holds "Second".
    EXPECT_EQ(answers.log.size(), 1);
    EXPECT_EQ(File_IO::Read_Save_Description(path(QStringLiteral("Saves/") + files[0])), "Second");
}

TEST_F(StoreHooksTest, StartWithANewNameOffersAProfileAndCreatesItsFiles) {
    addPlayers({QStringLiteral("Bob")});
    Answerer answers;
    startGame({QStringLiteral("Ann"), QStringLiteral("Bob")});
    // Checked with ASSERT because the first two entries are indexed below.
    ASSERT_GE(answers.log.size(), 2) << answers.log.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(answers.log[0], "Message|New Player|Ann isn't a player yet.\n\nCreate a player profile?");
    // Only the beginning is compared, so the rest of the message may change freely.
    EXPECT_TRUE(answers.log[1].startsWith(QLatin1String("Message|New Player|A profile has been created for Ann.")))
        << answers.log[1].toStdString();
    EXPECT_EQ(answers.log.filter(QStringLiteral("Bob")).size(), 0) << "a player with a profile is not asked";
    for (const char* file : {"Players/Ann.info", "Players/Ann.stats", "Players/Ann.Achievements"})
        EXPECT_TRUE(QFileInfo::exists(path(QLatin1String(file)))) << file;
    EXPECT_TRUE(readFile(QStringLiteral("Players/Players.lst")).contains(QStringLiteral("Ann")));
    // Creating the profile also went through the popup hook, with the new player set as the one
    // who gets the achievement.
    EXPECT_EQ(awards, QStringList{QStringLiteral("Ann")});
    // The questions interrupt the start but do not cancel it: the game runs once they are
    // answered.
    EXPECT_TRUE(G_Game.Game_In_Progress);
}

TEST_F(StoreHooksTest, StoreMessagesErrorsAndAnswersGoThroughThePopups) {
    Answerer answers;
    // The number, procedure and description arrive as three lines of one message body.
    File_IO::Report_Error(QStringLiteral("Load_Settings in File_IO"), 53, QStringLiteral("File not found"));
    File_IO::Records_Message(QStringLiteral("Can't find Stats file"), QStringLiteral("Missing File"),
                             Message_Kind::OK, QStringLiteral("Red"), 14);
    EXPECT_EQ(answers.log,
              (QStringList{QStringLiteral("Message|Error|Error Number: 53\nSubroutine: Load_Settings in "
                                          "File_IO\nDescription: File not found"),
                           QStringLiteral("Message|Missing File|Can't find Stats file")}));

    struct Case {
        const char* name;
        Message_Kind kind;
        bool yes;
        Popup_Answer answer;
    } const cases[] = {{"Yes", Message_Kind::Yes_No, true, Popup_Answer::Yes},
                       {"No", Message_Kind::Yes_No, false, Popup_Answer::No},
                       {"OK", Message_Kind::OK, true, Popup_Answer::OK}};
    // The OK case also has yes set to true, but a message of that kind shows no Yes button, so the
    // Answerer clicks OK and the answer is OK.
    for (const Case& c : cases) {
        answers.sayYes = c.yes;
        EXPECT_EQ(store::Players_Ask({QStringLiteral("Body"), QStringLiteral("Title"), c.kind, QStringLiteral("Blue"), 14}),
                  c.answer)
            << c.name;
    }
    answers.cancelInput = true;
    // A cancelled input gives no value at all, which a caller can tell apart from a text left
    // empty.
    EXPECT_FALSE(store::Players_Input(QStringLiteral("Title"), QStringLiteral("Default")).has_value());
    answers.cancelInput = false;
    answers.typed = QStringLiteral("Typed");
    EXPECT_EQ(store::Players_Input(QStringLiteral("Title"), QStringLiteral("Default")), QStringLiteral("Typed"));

    // The screen's name for the saved-game bookkeeping.
    QWidget named;
    named.setObjectName(QStringLiteral("frmCricket"));
    QFrame unnamed;
    G_Game.Current_Form = &named;
    // The object name is used when there is one. Without it the class name, "QFrame" below, takes
    // its place, and with no current screen the result is empty.
    EXPECT_EQ(File_IO::Current_Form_Name(), "frmCricket");
    G_Game.Current_Form = &unnamed;
    EXPECT_EQ(File_IO::Current_Form_Name(), "QFrame");
    // Also drops the pointer to a local widget before that widget is destroyed.
    G_Game.Current_Form = nullptr;
    EXPECT_EQ(File_IO::Current_Form_Name(), "");
}

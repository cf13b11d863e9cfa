// The Updater window on a temporary folder with fake program files, its popups scripted.
#include "../support/shared_state_reset.h"
#include "online/ui/frm_updater.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_message.h"
#include "store/state_game.h"
#include "store/state_popup.h"
#include "store/state_sounds.h"
#include "support/shared_state_reset.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>

using namespace platform::ui;
namespace fs = std::filesystem;

namespace {

const std::string kOld = "old program\n";
// Long enough and with the right header to pass the Updater's check of the download; a shorter
// text would be refused before the first step.
const std::string kNew = std::string("\x7F" "ELF", 4) + "new program\n" + std::string(1000000, 'n');

// A missing file reads as an empty string, which the program-missing case below uses as its
// expected content.
std::string read(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void write(const fs::path& p, const std::string& bytes, mode_t mode) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
    ::chmod(p.c_str(), mode);
}

void key(QWidget* w, int k) {
    // sendEvent calls the widget's handler directly, so the key has been dealt with when this
    // helper returns.
    QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// The text colour shows the state of a step: grey until it is done, then black.
bool isBlack(QLabel* l) {
    return l->palette().color(QPalette::WindowText) == QColor(Qt::black);
}

// What a scripted popup showed.
struct Shown {
    // Copied while the popup is open, so that the test can check them after it has closed.
    QString title, body;
    QColor band;
    bool okOnly = false;
    int fontSize = 0;
};

// The members are public because the case tables use plain lambdas that take the fixture as an
// argument.
class UpdaterWindowTest : public ::testing::Test {
  public:
    void SetUp() override {
        Reset_Shared_State();
        ASSERT_TRUE(dir.isValid());
        folder = fs::path(dir.path().toStdString());
        for (const auto& e : fs::directory_iterator(folder))
            fs::remove_all(e.path());
        program = folder / "Vantorel";
        newFile = folder / "Vantorel.New";
        backup = folder / "VantorelOld";
        write(program, kOld, 0755);
        write(newFile, kNew, 0644);
        // Clears a Fault hook set by the case before, as the same fixture object is set up again
        // for each case.
        hooks = {};
        programBusyUntil = 0;
        launches.clear();
        hooks.Time_Of_Day = [this] { return clock; };
        // Only the program can be busy here. The download is free from the start, so the second
        // wait has nothing to wait for.
        hooks.Is_File_Locked = [this](const fs::path& p) { return p == program && clock < programBusyUntil; };
        // Notes the launch instead of starting anything. The launcher it replaces is kept for
        // TearDown, so SetUp must not run twice without a TearDown between, or the fake one would
        // be kept as the previous.
        previousLauncher = frmUpdater::setLauncher([this](const QString& prog, const QString& where) {
            launches.append(prog + QStringLiteral(" @ ") + where);
            return launchWorks;
        });
    }
    void TearDown() override {
        frmUpdater::setLauncher(previousLauncher);
        if (window) window->Unload();
        // Carries out deletions that were put off to the event loop, so no window from this test
        // lives on into the next one.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Reset_Shared_State();
    }

    frmUpdater& open() {
        // Tests set their hooks before calling this, as the window receives them here.
        window = new frmUpdater(dir.path(), hooks);
        return *window;
    }

    // Answers the next popup with OK, after noting what it showed and that no wait was running.
    void expectPopup(ModalScript& script, Shown& shown) {
        // The answer is only queued here and runs when the popup opens, so this has to be called
        // before the step that shows it, and shown must live until then.
        script.then<frmMessage>([this, &shown](frmMessage& m) {
            shown.title = m.lblMessageTitle->text();
            shown.body = m.lblMessageBody->text();
            shown.band = m.lblMessageHeaderBackground->fillColor();
            shown.okOnly = m.OK.isVisible() && !m.Yes.isVisible() && !m.No.isVisible();
            shown.fontSize = m.lblMessageBody->font().pointSize();
            if (window) {
                EXPECT_FALSE(window->tmrFileLocked->isActive()) << "no tick while a message is open";
                EXPECT_FALSE(window->tmrFileLocked2->isActive()) << "no tick while a message is open";
            }
            // Closes the popup; without it the code that opened it would go on waiting.
            m.lblOK_Click();
        });
    }

    // Polls the running wait as its timer would, the clock moving 20 ms a tick.
    void runWaits(int maxTicks = 5000) {
        // The default of 5000 ticks is 100 s on the simulated clock, well past the 30 s and 5 s
        // limits, so a wait that never ends stops the loop and fails the checks after it. The
        // window is looked at each round because a tick may end it.
        for (int i = 0; i < maxTicks && window && !window->Ended(); ++i) {
            // The slots are called directly, so no real time passes between ticks. With neither
            // timer active there is nothing left to poll.
            if (window->tmrFileLocked->isActive())
                window->tmrFileLocked_Timer();
            else if (window->tmrFileLocked2->isActive())
                window->tmrFileLocked2_Timer();
            else
                return;
            clock += 0.02;
        }
    }

    QTemporaryDir dir;
    fs::path folder, program, newFile, backup;
    updater::Swap_Hooks hooks;
    // Early afternoon (13:53:20), so the waits end long before midnight; this clock does not wrap.
    double clock = 50000;
    double programBusyUntil = 0;
    QPointer<frmUpdater> window;
    QStringList launches;
    bool launchWorks = true;
    frmUpdater::Launcher previousLauncher;
};

TEST_F(UpdaterWindowTest, SuccessTicksEveryStepAndLaunchesTheProgramWithoutAShell) {
    programBusyUntil = clock + 1; // the program is still closing for a second
    platform::ScopedSoundRecorder sound;
    frmUpdater& w = open();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(isBlack(w.lblSteps[i])) << "step " << i + 1 << " grey at first";
        // isHidden and not isVisible, because a child of a window that is not shown yet is never
        // visible, whatever its own setting.
        EXPECT_TRUE(w.lblCheck[i]->isHidden());
    }
    w.Form_Load();
    EXPECT_TRUE(w.isVisible());
    // The check and the backup run inside Form_Load itself; only the third step waits for the
    // timer.
    EXPECT_EQ(w.Steps_Done(), 2);
    EXPECT_TRUE(isBlack(w.lblSteps[0]));
    EXPECT_TRUE(isBlack(w.lblSteps[1]));
    EXPECT_FALSE(isBlack(w.lblSteps[2]));
    EXPECT_TRUE(w.tmrFileLocked->isActive());
    EXPECT_EQ(w.tmrFileLocked->interval(), 20);
    EXPECT_EQ(read(backup), kOld) << "the backup is made before the wait";
    EXPECT_EQ(read(program), kOld) << "nothing is replaced while the program runs";
    EXPECT_TRUE(w.cmdStart->isHidden());

    // The program stays busy for 1 s, about 50 ticks, before the install goes through.
    runWaits();
    EXPECT_EQ(w.Steps_Done(), 3);
    EXPECT_TRUE(isBlack(w.lblSteps[2]));
    EXPECT_FALSE(w.lblCheck[2]->isHidden());
    EXPECT_FALSE(w.cmdStart->isHidden());
    EXPECT_FALSE(w.tmrFileLocked->isActive());
    EXPECT_FALSE(w.tmrFileLocked2->isActive());
    EXPECT_FALSE(w.Ended());
    EXPECT_EQ(read(program), kNew);
    EXPECT_FALSE(fs::exists(newFile));

    emit w.cmdStart->clicked();
    // Comparing the whole list also shows that there was exactly one launch, with the program's
    // path and its folder as separate values.
    EXPECT_EQ(launches, QStringList{dir.path() + "/Vantorel @ " + dir.path()});
    EXPECT_TRUE(w.Ended());
    EXPECT_TRUE(sound->requests.isEmpty());
}

TEST_F(UpdaterWindowTest, EveryFailureShowsItsRedMessageAndEndsTheUpdater) {
    struct Case {
        const char* name;
        std::function<void(UpdaterWindowTest&)> arrange;
        QString title;
        // Only the start is compared, since some messages go on with a reason. The line ends are
        // plain \n here, while the messages of the Swap have \r\n.
        QString bodyStart;
        int fontSize;
        // Tells how far the run came: 0 when the download is missing, 1 when the program or the
        // backup is the trouble, 2 when the wait or the install fails.
        int stepsDone;
        std::string programAfter;
        bool newFileStays;
    };
    const Case cases[] = {
        {"new file missing", [](UpdaterWindowTest& t) { fs::remove(t.newFile); }, "File Not Found",
         "The latest version could not be found.\n\nPlease try to download again\nusing the Vantorel app.",
         14, 0, kOld, false},
        {"program missing", [](UpdaterWindowTest& t) { fs::remove(t.program); }, "Vantorel Not Found",
         "Vantorel was not found.\n\nUpdater must be in the same\nfolder as Vantorel.", 14, 1, "", true},
        {"a folder stands where the backup goes",
         [](UpdaterWindowTest& t) {
             fs::create_directory(t.backup);
             // A file inside keeps the folder from being removed as an empty one.
             write(t.backup / "x", "x", 0644);
         },
         "Update Failed", "A backup of Vantorel could not be made,\nso the update was not installed.", 12, 1,
         kOld, true},
        {"program still in use after 30 s", [](UpdaterWindowTest& t) { t.programBusyUntil = 1e9; },
         "Update Failed", "Vantorel is still in use,\nso it could not be updated.", 14, 2, kOld, true},
        {"install fails, previous version kept",
         [](UpdaterWindowTest& t) {
             t.hooks.Fault = [&t](updater::Copy_Stage s, const fs::path& target) {
                 // Fails before a temporary file for the program exists, so the program on disk is
                 // never touched and still holds kOld.
                 return target == t.program && s == updater::Copy_Stage::Open_Temp ? EACCES : 0;
             };
         },
         "Update Failed",
         "The update could not be installed.\n\nYour previous version was restored.\n\nError 13: Permission "
         "denied",
         12, 2, kOld, true},
    };
    for (const Case& c : cases) {
        // Puts the real launcher back and removes the window of the case before. For the first
        // case it undoes the SetUp that the test framework has already run.
        TearDown();
        SetUp();
        // Comes before open(), because the window does its first steps as soon as it is loaded.
        c.arrange(*this);
        Shown shown;
        ModalScript script;
        expectPopup(script, shown);
        open().Form_Load();
        runWaits();
        // Nothing left in the script means the popup did appear; otherwise the checks below would
        // look at an empty Shown.
        EXPECT_EQ(script.remaining(), 0) << c.name;
        EXPECT_EQ(shown.title, c.title) << c.name;
        EXPECT_TRUE(shown.body.startsWith(c.bodyStart)) << c.name << ": " << shown.body.toStdString();
        // The lowest byte is red in this colour order, so 0x0000FF is pure red.
        EXPECT_EQ(shown.band, fromBgr(0x0000FF)) << c.name << ": red";
        EXPECT_TRUE(shown.okOnly) << c.name;
        EXPECT_EQ(shown.fontSize, c.fontSize) << c.name;
        ASSERT_TRUE(window) << c.name;
        EXPECT_TRUE(window->Ended()) << c.name;
        EXPECT_EQ(window->Steps_Done(), c.stepsDone) << c.name;
        EXPECT_TRUE(window->cmdStart->isHidden()) << c.name;
        EXPECT_EQ(read(program), c.programAfter) << c.name;
        EXPECT_EQ(fs::exists(newFile), c.newFileStays) << c.name;
        EXPECT_TRUE(launches.isEmpty()) << c.name;
    }
}

TEST_F(UpdaterWindowTest, ClosingDuringTheWaitEndsWithNothingReplaced) {
    programBusyUntil = 1e9;
    frmUpdater& w = open();
    w.Form_Load();
    // 100 ticks are 2 s, well inside the 30 s limit, so the wait is still running when the window
    // is closed.
    runWaits(100);
    ASSERT_TRUE(w.tmrFileLocked->isActive());
    emit w.lblClose->clicked();
    EXPECT_TRUE(w.Ended());
    EXPECT_FALSE(w.tmrFileLocked->isActive());
    EXPECT_FALSE(w.tmrFileLocked2->isActive());
    EXPECT_EQ(read(program), kOld);
    // The backup was made before the wait, and closing the window does not take it back.
    EXPECT_EQ(read(backup), kOld);
    EXPECT_EQ(read(newFile), kNew);
}

TEST_F(UpdaterWindowTest, UnexpectedErrorShowsTheErrorTextAndLeavesTheWindowOpen) {
    // The lock test is first asked during the wait, so Form_Load finishes its two steps and the
    // error comes up in the timer's slot.
    hooks.Is_File_Locked = [](const fs::path&) -> bool { throw std::runtime_error("lock test broke"); };
    Shown shown;
    ModalScript script;
    expectPopup(script, shown);
    frmUpdater& w = open();
    w.Form_Load();
    w.tmrFileLocked_Timer();
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(shown.title, "Error");
    EXPECT_EQ(shown.body,
              "Error Number: 0\nSubroutine: tmrFileLocked_Timer in frmUpdater\nDescription: lock test broke");
    EXPECT_EQ(shown.fontSize, 12);
    EXPECT_FALSE(w.Ended()) << "the user closes it with the close glyph";
    EXPECT_EQ(w.Steps_Done(), 2);
    // A timer left running would call the failing test again every 20 ms and open one message
    // after another.
    EXPECT_FALSE(w.tmrFileLocked->isActive());
    EXPECT_FALSE(w.tmrFileLocked2->isActive());
}

TEST_F(UpdaterWindowTest, LaunchThatFailsIsReported) {
    launchWorks = false;
    frmUpdater& w = open();
    w.Form_Load();
    runWaits();
    ASSERT_EQ(w.Steps_Done(), 3);
    // Scripted only now, because the update itself is expected to finish without a popup.
    Shown shown;
    ModalScript script;
    expectPopup(script, shown);
    emit w.cmdStart->clicked();
    EXPECT_EQ(script.remaining(), 0);
    EXPECT_EQ(shown.title, "Launch Failed");
    EXPECT_TRUE(shown.body.startsWith("Vantorel could not be started."));
    // The Updater ends after the message even though nothing was started, as the update itself is
    // done.
    EXPECT_TRUE(w.Ended());
}

TEST_F(UpdaterWindowTest, MessageBoxKeysAnswerAndNoSoundPlays) {
    struct Case {
        const char* name;
        Message_Kind kind;
        int key;
        Popup_Answer expected;
    };
    // Enter gives the agreeing answer and Esc the declining one; with OK alone both give OK.
    // Download stands for a kind without buttons of its own.
    const Case cases[] = {
        {"OK: Esc", Message_Kind::OK, Qt::Key_Escape, Popup_Answer::OK},
        {"OK: Enter", Message_Kind::OK, Qt::Key_Return, Popup_Answer::OK},
        {"Yes/No: Enter", Message_Kind::Yes_No, Qt::Key_Return, Popup_Answer::Yes},
        {"Yes/No: Esc", Message_Kind::Yes_No, Qt::Key_Escape, Popup_Answer::No},
        {"any other kind is Yes/No", Message_Kind::Download, Qt::Key_Return, Popup_Answer::Yes},
    };
    platform::ScopedSoundRecorder sound;
    // Form_Load is not called, so no update runs and the window serves only as the popup's parent.
    frmUpdater& w = open();
    for (const Case& c : cases) {
        // Cleared so that the answer of the case before cannot pass for this one.
        G_Popup.Message_Result = 0;
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            EXPECT_EQ(m.Yes.isVisible(), c.kind != Message_Kind::OK) << c.name;
            EXPECT_EQ(m.parentWidget(), &w) << c.name << ": stays above the Updater";
            key(&m, c.key);
        });
        // Returns only when the popup has been answered, which is why the key press is scripted
        // before the call.
        EXPECT_EQ(w.Message_Popup(QStringLiteral("Body"), QStringLiteral("Title"), c.kind, QStringLiteral("Red"), 12),
                  c.expected)
            << c.name;
        // The answer is also left in the shared state, as the number of the same enum value.
        EXPECT_EQ(G_Popup.Message_Result, int(c.expected)) << c.name;
        EXPECT_EQ(script.remaining(), 0) << c.name;
    }
    EXPECT_TRUE(sound->requests.isEmpty()) << "the Updater plays no sounds";
    EXPECT_FALSE(G_Sounds.Mute_Sounds) << "the shared setting is put back";
    EXPECT_EQ(G_Game.Current_Form, nullptr);
}

} // namespace

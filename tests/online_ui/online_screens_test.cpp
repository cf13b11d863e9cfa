// The on-line code in its screens: the program download inside the message popup (progress, the
// end on the popup's timer, Cancel) and the contact window.
#include "online/http.h"
#include "online/loopback_server.h"
#include "online/online_hooks.h"
#include "online/ui/frm_contact.h"
#include "online/ui/online_install.h"
#include "online/update.h"
#include "platform/do_events.h"
#include "platform/program_folder.h"
#include "platform/sound_recorder.h"
#include "platform/ui/modal.h"
#include "platform/ui/twips.h"
#include "shell/ui/frm_message.h"
#include "store/state_colours.h"
#include "store/state_popup.h"
#include "store/state_update.h"
#include "support/program_folder_fixture.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QThread>

using platform::ui::ModalScript;

namespace {

bool waitFor(const std::function<bool()>& done, int ms = 5000) {
    QElapsedTimer t;
    t.start();
    // Each round runs the waiting events and then rests 2 ms, so timers, popups and the loopback
    // server in this same process can move on while the test waits.
    while (!done()) {
        if (t.elapsed() > ms) return false;
        platform::doEvents();
        QThread::msleep(2);
    }
    return true;
}

// Here the real popups and windows open, and only starting a program and closing down are
// replaced. A ModalScript plays the user: its steps are run one after the other on the modal
// windows that open.
class OnlineScreensTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        Online::Install_Online_Update();
        Online::Set_Allow_Plain_Loopback(true);
        G_Update.Update_Server = server.base();
        Update::Set_Program_Version(QStringLiteral("1.4.2"));
        // Set after Install_Online_Update, so that the test's own versions of these two hooks are
        // the ones in force.
        Online::Hooks().Start_Program = [this](const QString& program, const QString&) {
            started << program;
            return true;
        };
        Online::Hooks().Shutdown = [this] { ++shutdowns; };
    }
    void TearDown() override {
        Online::Hooks() = Online::Ui_Hooks{};
        // The popup class keeps the download starter beyond a single test, so it is emptied along
        // with the hooks.
        frmMessage::setDownloadStarter({});
        Online::Set_Allow_Plain_Loopback(false);
        Update::Set_Program_Version(QString());
        ProgramFolderTest::TearDown();
    }
    // Puts in place what a read update list would leave behind, so that Offer_Update can be called
    // without a check before it. The size and digest are those of the program served, so a
    // completed download passes. With stall the transfer does not finish by itself, which gives a
    // test time to cancel.
    void offerProgram(const QByteArray& program, bool stall = false) {
        LoopbackServer::Route route;
        route.body = program;
        route.stall = stall;
        server.set("/files/Vantorel", route);
        Update::Update_Version = QStringLiteral("1.5");
        Update::Update_Url = server.base() + QStringLiteral("/files/Vantorel");
        Update::Update_Notes.clear();
        Update::Update_Program_Hash =
            QString::fromLatin1(QCryptographicHash::hash(program, QCryptographicHash::Sha256).toHex());
        G_Update.Update_Size = program.size();
    }
    static void answerYes(frmMessage& m) { m.lblYes_Click(); }

    platform::ScopedSoundRecorder sound;
    LoopbackServer server;
    QStringList started;
    int shutdowns = 0;
};

TEST_F(OnlineScreensTest, DownloadPopupShowsProgressAndEndsItself) {
    const QByteArray program = QByteArray("\x7F" "ELF", 4) + QByteArray(1200000, 'p');
    offerProgram(program);
    writeFile(QStringLiteral("Updater"), {QStringLiteral("#")});
    QString percent;
    QString complete;
    {
        ModalScript script;
        // Three popups are expected in this order: the offer, the download, and the message that
        // it is complete.
        script.then<frmMessage>(answerYes)
            .then<frmMessage>([&](frmMessage& m) {
                // The popup closes itself while this step is waiting and may be deleted by then.
                // The guarded pointer turns null in that case, so it is tested before each use.
                QPointer<frmMessage> p(&m);
                EXPECT_EQ(m.OK.caption->text(), QStringLiteral("Cancel"));
                ASSERT_TRUE(waitFor([&] { return !p || p->isUnloaded() || !p->isVisible(); }));
                // Were the popup already gone, percent would stay empty and the comparison with
                // 100% below would fail.
                if (p) percent = p->lblPercentage->text();
            })
            .then<frmMessage>([&](frmMessage& m) {
                complete = m.lblMessageTitle->text();
                m.lblOK_Click();
            });
        Update::Offer_Update(Online::Caller{});
        // Waits until the last step has run before the script goes out of scope.
        ASSERT_TRUE(waitFor([&] { return script.remaining() == 0; }));
    }
    EXPECT_EQ(percent, QStringLiteral("100%"));
    EXPECT_EQ(complete, QStringLiteral("Download Complete"));
    // The download popup's kind must not remain in the shared state after the closing message.
    EXPECT_EQ(G_Popup.Popup_Kind, Message_Kind::OK);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("Vantorel.New"))));
    EXPECT_EQ(started, QStringList{platform::programPath(QStringLiteral("Updater"))});
    EXPECT_EQ(shutdowns, 1);
}

TEST_F(OnlineScreensTest, CancelDuringTheDownloadLeavesNothing) {
    // The stalled route keeps the popup open until the script presses Cancel.
    offerProgram(QByteArray("\x7F" "ELF", 4) + QByteArray(1200000, 'p'), true);
    {
        ModalScript script;
        script.then<frmMessage>(answerYes).then<frmMessage>([&](frmMessage& m) {
            // A percentage on the label shows that the transfer has begun, so the cancel meets a
            // download in progress and not one about to start.
            ASSERT_TRUE(waitFor([&] { return m.lblPercentage->text().endsWith(QLatin1Char('%')); }));
            m.lblOK_Click(); // Cancel
        });
        Update::Offer_Update(Online::Caller{});
        // A plain wait of 300 ms, in which a late end of the download could still write the file
        // or start the updater.
        waitFor([] { return false; }, 300);
        EXPECT_EQ(script.remaining(), 0);
    }
    EXPECT_EQ(G_Popup.Message_Result, 1);
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("Vantorel.New"))));
    EXPECT_TRUE(started.isEmpty());
}

TEST_F(OnlineScreensTest, ContactWindowSendsAndCloses) {
    server.set("/api/contact.php", 200, R"({"ok":true})");
    // The window may delete itself when it closes, so it is made with new and watched through a
    // guarded pointer.
    QPointer<frmContact> w = new frmContact();
    w->show();
    w->txtEmail->setText(QStringLiteral("ann@x.example"));
    w->txtMessage->setPlainText(QStringLiteral("Hello"));
    QString body;
    {
        // The script has to be ready before the click, because the popup is modal and
        // lblSubmit_Click does not return until it is closed.
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            body = m.lblMessageBody->text();
            m.lblOK_Click();
        });
        w->lblSubmit_Click();
    }
    EXPECT_TRUE(body.startsWith(QStringLiteral("Your message has been sent.")));
    // Deleted or merely unloaded, both count as closed.
    EXPECT_TRUE(!w || w->isUnloaded());
    EXPECT_EQ(server.count("/api/contact.php"), 1);
}

TEST_F(OnlineScreensTest, ContactWindowKeepsTheTextWhenRefused) {
    // The request itself succeeds with status 200. The refusal is in the ok field, and the
    // server's message is what the user gets to read.
    server.set("/api/contact.php", 200, R"({"ok":false,"message":"Try later"})");
    // This window has to stay open, so it can live on the stack and be looked at after the popup.
    frmContact w;
    w.show();
    w.txtEmail->setText(QStringLiteral("ann@x.example"));
    w.txtMessage->setPlainText(QStringLiteral("Hello"));
    QString body;
    {
        ModalScript script;
        script.then<frmMessage>([&](frmMessage& m) {
            body = m.lblMessageBody->text();
            m.lblOK_Click();
        });
        w.lblSubmit_Click();
    }
    EXPECT_EQ(body, QStringLiteral("Try later"));
    EXPECT_FALSE(w.isUnloaded());
    EXPECT_EQ(w.txtMessage->toPlainText(), QStringLiteral("Hello"));
    // The caption and the button are back to normal, so the user can send the same text again.
    EXPECT_EQ(w.lblSubmitText->text(), QStringLiteral("Submit"));
    EXPECT_TRUE(w.lblSubmit->isEnabled());
}

TEST_F(OnlineScreensTest, ContactWindowSendsNothingForABadAddressOrAnEmptyMessage) {
    // The server would accept a message, so a request sent by mistake would succeed and show in
    // the count at the end.
    server.set("/api/contact.php", 200, R"({"ok":true})");
    struct Case {
        const char* name;
        QString email, message, title;
    };
    // Each case has one bad field and one good one, and the popup's title tells which rule stopped
    // it. The blank before the address is not trimmed away, and a message of blanks alone counts
    // as empty.
    const Case cases[] = {
        {"blank around the address", QStringLiteral(" a@b.cd"), QStringLiteral("m"),
         QStringLiteral("Email Address")},
        {"blank message", QStringLiteral("a@b.cd"), QStringLiteral("   "), QStringLiteral("No Message")},
    };
    for (const Case& c : cases) {
        frmContact w;
        w.show();
        w.txtEmail->setText(c.email);
        w.txtMessage->setPlainText(c.message);
        QString title;
        {
            ModalScript script;
            script.then<frmMessage>([&](frmMessage& m) {
                title = m.lblMessageTitle->text();
                m.lblOK_Click();
            });
            w.lblSubmit_Click();
        }
        EXPECT_EQ(title, c.title) << c.name;
        EXPECT_FALSE(w.isUnloaded()) << c.name;
        // The text stays as typed, blanks included, so the user can correct it.
        EXPECT_EQ(w.txtMessage->toPlainText(), c.message) << c.name;
    }
    // Counted after both cases, since the server lives as long as the test.
    EXPECT_EQ(server.count("/api/contact.php"), 0);
}

TEST_F(OnlineScreensTest, ContactWindowOpensCentredOnItsOwnerWithAVisibleCross) {
    QWidget owner;
    owner.setGeometry(300, 200, 1000, 800);
    owner.show();
    G_Colours.Color_Text = 0xFFFFFF; // a theme with white title text: the light green title bar stays
    QRect placed;
    QColor cross;
    {
        ModalScript script;
        script.then<frmContact>([&](frmContact& w) {
            // The values are copied while the window is open, as it is closed in this same step
            // and can't be asked afterwards.
            placed = w.frameGeometry();
            cross = w.lblClose->textColor();
            w.lblClose_Click();
        });
        // Returns only after the script has closed the window, so placed and cross are filled in
        // below.
        frmContact::Show(&owner);
        EXPECT_EQ(script.remaining(), 0);
    }
    // Two pixels are allowed for rounding when the sizes are halved.
    EXPECT_NEAR(placed.center().x(), owner.frameGeometry().center().x(), 2);
    EXPECT_NEAR(placed.center().y(), owner.frameGeometry().center().y(), 2);
    // The value is in blue, green, red order, so C0 in the top byte is the blue part: red 0, green
    // 0, blue 192. Had the cross followed Color_Text, it would be white.
    EXPECT_EQ(cross, platform::ui::fromBgr(0xC00000))
        << "the cross keeps the title's dark blue on the light green bar";
}

} // namespace

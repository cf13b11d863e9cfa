/*
 * Lets the update code run end to end while a test plays both the server and the user. A test sets
 * routes on the server and the answers it wants in answerYes and startSucceeds, calls the update
 * code, and then reads what the hooks noted in shown, started and shutdowns. The hooks, the
 * program version, the loopback permission and the start-up check are shared by the whole process,
 * so SetUp sets them for each test and TearDown takes them back. Code that waits for the network
 * needs the event loop, which waitFor keeps turning.
 */
#pragma once
// A temporary program folder, a loopback server as the maker's web server, and the on-line code's
// screen hooks replaced by recorders.
#include "loopback_server.h"
#include "online/http.h"
#include "online/online_hooks.h"
#include "online/update.h"
#include "platform/do_events.h"
#include "shell/update_check.h"
#include "store/state_popup.h"
#include "store/state_update.h"
#include "support/program_folder_fixture.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QThread>

#include <functional>
#include <memory>

struct Shown {
    QString body, title;
    Message_Kind kind;
    QString colour;
    int fontSize;
};

class OnlineTest : public ProgramFolderTest {
  protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // The server has to exist before its base address is copied into G_Update below.
        server = std::make_unique<LoopbackServer>();
        Online::Set_Allow_Plain_Loopback(true);
        G_Update.Update_Server = server->base();
        G_Update.Support_Address = QStringLiteral("help@vantorel.example");
        Update::Set_Program_Version(QStringLiteral("1.4.2"));
        Online::Hooks() = Online::Ui_Hooks{};
        Online::Hooks().Message_Popup = [this](const QString& body, const QString& title, Message_Kind kind,
                                               const QString& colour, int size) {
            shown.push_back({body, title, kind, colour, size});
            // A Yes_No popup answers as answerYes says, and every other kind answers OK. The
            // answer is also stored in G_Popup, where code that does not use the return value can
            // read it.
            const Popup_Answer answer = kind != Message_Kind::Yes_No ? Popup_Answer::OK
                                        : answerYes                  ? Popup_Answer::Yes
                                                                     : Popup_Answer::No;
            G_Popup.Message_Result = int(answer);
            // Runs after the popup has been noted, so popups raised during the download stand
            // after the Download entry in shown.
            if (kind == Message_Kind::Download && onDownloadPopup) onDownloadPopup();
            return answer;
        };
        Online::Hooks().Error_Popup = [this](const QString& proc, long, const QString& desc) {
            // An error has no colour of its own, so the colour field carries the procedure's name.
            shown.push_back({desc, QStringLiteral("Error"), Message_Kind::OK, proc, 12});
        };
        Online::Hooks().Start_Program = [this](const QString& program, const QString&) {
            // Noted before the result is given, so a start that fails is in the list too.
            started.push_back(program);
            return startSucceeds;
        };
        Online::Hooks().Shutdown = [this] { ++shutdowns; };
        Update::Install_Startup_Update_Check();
    }
    void TearDown() override {
        Update::Set_Startup_Check(nullptr);
        Online::Hooks() = Online::Ui_Hooks{};
        Online::Set_Allow_Plain_Loopback(false);
        Update::Set_Program_Version(QString());
        server.reset();
        ProgramFolderTest::TearDown();
    }

    // Lets events run until the condition holds or the time is up.
    static bool waitFor(const std::function<bool()>& done, int ms = 5000) {
        // The condition is tested before the time, so one that already holds returns true without
        // running events. A condition that never holds turns the call into a plain wait of ms.
        QElapsedTimer t;
        t.start();
        while (!done()) {
            if (t.elapsed() > ms) return false;
            platform::doEvents();
            QThread::msleep(2);
        }
        return true;
    }
    static QString md5(const QByteArray& b) {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Md5).toHex());
    }
    static QString sha256(const QByteArray& b) {
        return QString::fromLatin1(QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex());
    }
    QStringList titles() const {
        QStringList t;
        for (const auto& s : shown) t << s.title;
        return t;
    }

    std::unique_ptr<LoopbackServer> server;
    std::vector<Shown> shown;
    bool answerYes = true;
    bool startSucceeds = true;
    QStringList started;
    int shutdowns = 0;
    std::function<void()> onDownloadPopup;
};

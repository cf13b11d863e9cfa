// The contact message: JSON escaping and reading, the posted body and the answers.
#include "endless_server.h"
#include "online/web.h"
#include "online_fixture.h"
#include "store/state_update.h"

#include <QTcpServer>

namespace {

TEST(Json, Escape) {
    struct Case {
        QString in;
        const char* out;
    };
    const Case cases[] = {
        {QString(), ""},
        {QStringLiteral("say \"hi\" \\ now"), "say \\\"hi\\\" \\\\ now"},
        {QStringLiteral("a\tb\r\nc"), "a\\tb\\r\\nc"},
        {QString::fromUtf8("caf\u00e9"), "caf\\u00e9"},
        {QString(QChar(127)) + QChar(31), "\\u007f\\u001f"},
        {QString::fromUtf8("\U0001F3AF"), "\\ud83c\\udfaf"},
    };
    for (const Case& c : cases) EXPECT_EQ(Web::Json_Escape(c.in), QString::fromLatin1(c.out)) << c.out;
}

// The reader looks for the exact text "name":" and is no full JSON parser, so a blank after the
// colon or another case finds nothing and gives an empty string. A backslash is dropped and the
// next character taken as it stands, so \n yields a plain n. A value without a closing quote runs
// to the end, and a backslash in last place is kept.
TEST(Json, GetString) {
    struct Case {
        const char *json, *name, *value;
    };
    const Case cases[] = {
        {R"({"ok":false,"message":"Try \"later\""})", "message", "Try \"later\""},
        {R"({"message":"a\nb"})", "message", "anb"},
        {R"({"message": "spaced"})", "message", ""},
        {R"({"Message":"case"})", "message", ""},
        {R"({"message":"open)", "message", "open"},
        {R"({"message":"end\)", "message", "end\\"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Web::Json_Get_String(QString::fromLatin1(c.json), QString::fromLatin1(c.name)),
                  QString::fromLatin1(c.value))
            << c.json;
}

// Adds nothing to the online fixture except a suite name. Its tests set an answer on the local
// server, call Send_Contact(), which returns the finished outcome, and then look at what the
// server received.
class ContactTest : public OnlineTest {};

TEST_F(ContactTest, PostsTheMessageAndReportsSent) {
    server->set("/api/contact.php", 200, R"({"ok":true})");
    // The name is trimmed but the message keeps its leading blanks, and a signature follows it
    // after an empty line.
    const auto o = Web::Send_Contact(QStringLiteral("  Ann "), QStringLiteral("ann@x.example"),
                                     QStringLiteral("  Hi \"there\""));
    EXPECT_EQ(o.kind, Web::Contact_Outcome::Kind::Sent);
    EXPECT_TRUE(o.close_window);
    EXPECT_EQ(o.body, QStringLiteral("Your message has been sent.\r\nWe'll reply to ann@x.example."));
    // Stops the test if no request arrived, since the lines below index the first one.
    ASSERT_EQ(server->requests.size(), 1);
    EXPECT_EQ(server->requests[0].method, QByteArray("POST"));
    EXPECT_EQ(server->requests[0].contentType, QByteArray("application/json"));
    EXPECT_EQ(server->requests[0].body,
              QByteArray(R"({"name":"Ann","email":"ann@x.example","message":"  Hi \"there\"\r\n\r\n-- Sent from Vantorel 1.4.2","website":""})"));
}

TEST_F(ContactTest, AnswersOtherThanOkTrue) {
    struct Case {
        const char* name;
        int status;
        QByteArray answer;
        Web::Contact_Outcome::Kind kind;
        QString body;
    };
    const QString fallback = QStringLiteral("Unable to send the message.\r\nPlease try again later, or email help@vantorel.example.");
    // The body decides and not the status: a 500 with the exact "ok":true counts as sent, while a
    // blank after the colon makes a refusal. An empty expected text means "Rejected" for a refusal
    // and is not compared for a sent message. The long answer has 6700 times 9 characters, below
    // the 64 KB cap; its text is cut to 400 characters, 44 whole repeats and "Refu", and ends in
    // an ellipsis.
    const Case cases[] = {
        {"blank inside ok", 200, R"({"ok": true, "message":"Rejected"})", Web::Contact_Outcome::Kind::Refused,
         QString()},
        {"message shown", 200, R"({"ok":false,"message":"Too many messages"})",
         Web::Contact_Outcome::Kind::Refused, QStringLiteral("Too many messages")},
        {"no message", 200, R"({"ok": true})", Web::Contact_Outcome::Kind::Refused, fallback},
        {"error status with ok true counts as sent", 500, R"({"ok":true})", Web::Contact_Outcome::Kind::Sent,
         QString()},
        {"a 60 KB refusal shows its beginning", 200,
         QByteArray(R"({"ok":false,"message":")") + QByteArray("Refused. ").repeated(6700) +
             QByteArray(R"("})"),
         Web::Contact_Outcome::Kind::Refused,
         QStringLiteral("Refused. ").repeated(45).left(400).trimmed() + QChar(0x2026)},
    };
    for (const Case& c : cases) {
        server->set("/api/contact.php", c.status, c.answer);
        const auto o = Web::Send_Contact(QString(), QStringLiteral("a@b.cd"), QStringLiteral("m"));
        EXPECT_EQ(o.kind, c.kind) << c.name;
        if (c.kind == Web::Contact_Outcome::Kind::Refused) {
            EXPECT_FALSE(o.close_window) << c.name;
            EXPECT_EQ(o.colour, QStringLiteral("Red")) << c.name;
            // A message member without the exact "message":" form is not found.
            EXPECT_EQ(o.body, c.body.isEmpty() ? QStringLiteral("Rejected") : c.body) << c.name;
        }
    }
}

// A failed check returns false and fills in the message title and the name of the field to go back
// to. The address is not trimmed first, so a leading blank is enough to refuse it.
TEST(ContactCheck, RefusesABadAddressOrAnEmptyMessage) {
    struct Case {
        const char* name;
        QString email, message, title, focus;
    };
    const Case cases[] = {
        {"blank around the address", QStringLiteral(" a@b.cd"), QStringLiteral("m"), QStringLiteral("Email Address"),
         QStringLiteral("txtEmail")},
        {"no address", QString(), QStringLiteral("m"), QStringLiteral("Email Address"), QStringLiteral("txtEmail")},
        {"blank message", QStringLiteral("a@b.cd"), QStringLiteral("   "), QStringLiteral("No Message"),
         QStringLiteral("txtMessage")},
    };
    for (const Case& c : cases) {
        // A fresh outcome for each case, so a title or focus left from the case before cannot
        // satisfy the checks.
        Web::Contact_Outcome o;
        EXPECT_FALSE(Web::Check_Contact(c.email, c.message, o)) << c.name;
        EXPECT_EQ(o.title, c.title) << c.name;
        EXPECT_EQ(o.focus, c.focus) << c.name;
    }
    Web::Contact_Outcome o;
    EXPECT_TRUE(Web::Check_Contact(QStringLiteral("a@b.cd"), QStringLiteral("m"), o));
}

TEST_F(ContactTest, NoServerMeansNoAnswer) {
    QTcpServer closed;
    // Port 0 lets the system pick a free port. Closing the listener again leaves an address where
    // nothing answers, so the connection fails quickly without a wait.
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();
    G_Update.Update_Server = QStringLiteral("http://127.0.0.1:%1").arg(port);
    const auto o = Web::Send_Contact(QString(), QStringLiteral("a@b.cd"), QStringLiteral("m"));
    EXPECT_EQ(o.kind, Web::Contact_Outcome::Kind::No_Answer);
    EXPECT_EQ(o.colour, QStringLiteral("Yellow"));
    // The text names the host alone, without the scheme or port of the configured address.
    EXPECT_EQ(o.body, QStringLiteral("Could not reach 127.0.0.1.\r\nCheck your internet connection and try again,\r\n"
                                     "or email help@vantorel.example."));
}

TEST_F(ContactTest, AnAnswerThatDoesNotEndIsNoAnswer) {
    // 48 MB of answer (announced or not) is not read whole: it ends as it grows past 64 KB and
    // counts as no answer; an answer of exactly 64 KB is still read.
    const QByteArray path = "/api/contact.php";
    QByteArray full = R"({"ok":false,"message":"Full"})";
    // Pads the answer with blanks after the JSON to exactly the cap, the largest size that is
    // still read.
    full += QByteArray(int(Web::kMaxAnswerBytes) - full.size(), ' ');
    server->set(path, 200, full);
    EXPECT_EQ(Web::Send_Contact(QString(), QStringLiteral("a@b.cd"), QStringLiteral("m")).body,
              QStringLiteral("Full"));
    for (bool announced : {true, false}) {
        LoopbackServer::Route route;
        // The start is a complete, readable refusal, so getting No_Answer shows that an oversized
        // answer is dropped whole and not read up to the cap.
        route.body = full + QByteArray(48 << 20, ' ');
        route.noLength = !announced;
        server->set(path, route);
        // The counters are kept per path and would still hold the previous round, whose close
        // could then be taken for this one.
        server->bytesSent.clear();
        server->closed.clear();
        const auto o = Web::Send_Contact(QString(), QStringLiteral("a@b.cd"), QStringLiteral("m"));
        EXPECT_EQ(o.kind, Web::Contact_Outcome::Kind::No_Answer) << announced;
        ASSERT_TRUE(waitFor([&] { return server->closed.value(path) > 0; })) << announced;
        // The server may hand over more than the client reads, because socket buffers take data
        // until the connection closes; the limit leaves room for that yet stays far below 48 MB.
        EXPECT_LT(server->bytesSent.value(path), 16 << 20) << announced;
    }
    // A server that writes without end as fast as the answer is read: the answer is read no
    // further than the cap from its first byte on, so the server's writes soon stall.
    const EndlessServer endless;
    G_Update.Update_Server = endless.base();
    EXPECT_EQ(Web::Send_Contact(QString(), QStringLiteral("a@b.cd"), QStringLiteral("m")).kind,
              Web::Contact_Outcome::Kind::No_Answer);
    // Waits for the connection to end before reading the count, so the number of bytes sent is
    // final.
    ASSERT_TRUE(waitFor([&] { return endless.ended() > 0; }));
    EXPECT_LT(endless.sent(), 2 << 20);
}

TEST(HttpAddresses, OnlyHttpsLeavesTheMachine) {
    struct Case {
        const char* url;
        bool loopbackAllowed;
        bool allowed;
    };
    // Plain http passes for a loopback host, and then only with the switch on. The switch opens
    // neither other hosts nor other schemes, so ftp to loopback and file addresses stay refused.
    const Case cases[] = {
        {"https://updates.vantorel.example/x", false, true},
        {"http://updates.vantorel.example/x", false, false},
        {"http://updates.vantorel.example/x", true, false},
        {"http://127.0.0.1:8080/x", false, false},
        {"http://127.0.0.1:8080/x", true, true},
        {"http://localhost/x", true, true},
        {"ftp://127.0.0.1/x", true, false},
        {"file:///etc/passwd", true, false},
    };
    for (const Case& c : cases) {
        Online::Set_Allow_Plain_Loopback(c.loopbackAllowed);
        EXPECT_EQ(Online::Is_Allowed_Address(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;
    }
    // The switch is global, so it is turned off again for whatever runs next. Send_Request() then
    // returns null for a refused address, which callers have to expect.
    Online::Set_Allow_Plain_Loopback(false);
    EXPECT_EQ(Online::Send_Request("GET", QStringLiteral("http://updates.vantorel.example/x")), nullptr);
}

} // namespace

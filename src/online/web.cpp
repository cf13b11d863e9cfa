/*
 * Turns a contact message into JSON, posts it and describes the popup to show for the result.
 * Check_Contact must run first, because Send_Contact posts without checking. Send_Contact passes
 * Contact_Body's text to Http_Post_Json, then searches the raw answer for success or a refusal
 * text. The server and support addresses are read from the shared G_Update at each call.
 */
#include "online/web.h"

#include "online/http.h"
#include "online/update.h"
#include "platform/clock_source.h"
#include "platform/do_events.h"
#include "store/state_update.h"
#include "store/validation.h"

#include <QUrl>

namespace Web {

namespace {
const QString kCrLf = QStringLiteral("\r\n");

QString supportAddress() {
    const QString a = G_Update.Support_Address.trimmed();
    return a.isEmpty() ? QStringLiteral("support@vantorel.example") : a;
}
} // namespace

QString Json_Escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const ushort u = c.unicode();
        if (u == '"') out += QStringLiteral("\\\"");
        else if (u == '\\') out += QStringLiteral("\\\\");
        else if (u == 10) out += QStringLiteral("\\n");
        else if (u == 13) out += QStringLiteral("\\r");
        else if (u == 9) out += QStringLiteral("\\t");
        else if (u >= 32 && u <= 126) out += c;
        else out += QStringLiteral("\\u%1").arg(u, 4, 16, QLatin1Char('0'));
    }
    return out;
}

// A plain text search, not a parser: a member of that name matches at any depth, but not when a
// space follows the colon. A value without a closing quote runs to the end of the text.
QString Json_Get_String(const QString& json, const QString& name) {
    const QString marker = QLatin1Char('"') + name + QStringLiteral("\":\"");
    const int at = json.indexOf(marker);
    if (at < 0) return {};
    QString value;
    for (int i = at + marker.size(); i < json.size(); ++i) {
        const QChar c = json[i];
        if (c == QLatin1Char('"')) break;
        // Taking both characters here keeps an escaped quote from ending the value. The bound
        // check lets a lone backslash at the very end through as text.
        if (c == QLatin1Char('\\') && i + 1 < json.size()) {
            value += json[++i];
            continue;
        }
        value += c;
    }
    return value;
}

bool Http_Post_Json(const QString& address, const QString& body, QString& answer) {
    answer.clear();
    try {
        const Online::Header_List headers = {{"Content-Type", "application/json"}, {"Accept", "application/json"}};
        auto request = Online::Send_Request("POST", address, body.toUtf8(), headers, 15000);
        if (!request) return false;
        // The answer is a short JSON text: one that grows past the limit ends at once, as no answer.
        request->Set_Body_Limit(kMaxAnswerBytes);
        const double start = platform::secondsSinceMidnight();
        // doEvents keeps the window alive during the wait, but it also runs other handlers inside
        // this call, so the program's state may have changed when it returns.
        for (;;) {
            platform::doEvents();
            if (request->Is_Complete()) {
                // No HTTP answer at all (refused connection, TLS failure), one cut off on its way
                // (a stalled transfer that timed out) or one too long is no answer.
                if (request->Transport_Failed() || request->Cut_Off() || request->Body_Too_Large()) return false;
                answer = QString::fromUtf8(request->Body());
                return true;
            }
            platform::sleepMs(50);
            double elapsed = platform::secondsSinceMidnight() - start;
            // The clock drops to 0 at midnight: a start of 86390 and a reading of 5 give -86385,
            // and adding a day's 86400 seconds makes 15. Left negative, the time-out could not
            // trigger.
            if (elapsed < 0) elapsed += 86400;
            if (elapsed > 30) {
                request->Abort();
                return false;
            }
        }
    } catch (...) {
        answer.clear();
        return false;
    }
}

QString Contact_Body(const QString& name, const QString& email, const QString& message) {
    // The signature is joined on before escaping, so its line breaks travel as \r\n escapes; raw
    // ones are not allowed inside a JSON string.
    const QString signed_ = message + kCrLf + kCrLf + QStringLiteral("-- ") + QStringLiteral("Sent from Vantorel ") +
                            Update::Program_Version();
    return QStringLiteral("{\"name\":\"") + Json_Escape(name.trimmed()) + QStringLiteral("\",\"email\":\"") +
           Json_Escape(email.trimmed()) + QStringLiteral("\",\"message\":\"") + Json_Escape(signed_) +
           QStringLiteral("\",\"website\":\"\"}");
}

bool Check_Contact(const QString& email, const QString& message, Contact_Outcome& o) {
    using Kind = Contact_Outcome::Kind;
    if (!Validation::Is_Valid_Email(email)) {
        // Filled by position: kind, body, title, colour, fontSize, close_window, focus. Reordering
        // the struct's fields means changing each of these lists.
        o = {Kind::Bad_Email, QStringLiteral("You must enter a valid Email Address."), QStringLiteral("Email Address"),
             QStringLiteral("Yellow"), 16, false, QStringLiteral("txtEmail")};
        return false;
    }
    if (message.trimmed().isEmpty()) {
        o = {Kind::No_Message, QStringLiteral("Please enter a message."), QStringLiteral("No Message"),
             QStringLiteral("Blue"), 16, false, QStringLiteral("txtMessage")};
        return false;
    }
    return true;
}

Contact_Outcome Send_Contact(const QString& name, const QString& email, const QString& message) {
    using Kind = Contact_Outcome::Kind;
    Contact_Outcome o;
    QString answer;
    if (!Http_Post_Json(G_Update.Update_Server + QStringLiteral("/api/contact.php"), Contact_Body(name, email, message), answer)) {
        o = {Kind::No_Answer,
             QStringLiteral("Could not reach ") + QUrl(G_Update.Update_Server).host() + QStringLiteral(".") + kCrLf +
                 QStringLiteral("Check your internet connection and try again,") + kCrLf + QStringLiteral("or email ") +
                 supportAddress() + QStringLiteral("."),
             QStringLiteral("Contact Us"), QStringLiteral("Yellow"), 14, false, {}};
        return o;
    }
    // An exact text match, so the server must write the pair without a space. Other answers, even
    // an HTML page, go on to the refusal below.
    if (answer.contains(QLatin1String("\"ok\":true"))) {
        o = {Kind::Sent,
             QStringLiteral("Your message has been sent.") + kCrLf + QStringLiteral("We'll reply to ") + email.trimmed() +
                 QStringLiteral("."),
             QStringLiteral("Contact Us"), QStringLiteral("Blue"), 16, true, {}};
        return o;
    }
    QString shown = Json_Get_String(answer, QStringLiteral("message"));
    // A server may answer with a page of anything: the popup shows the refusal's beginning, and an
    // ellipsis where more followed.
    constexpr qsizetype kShownRefusal = 400;
    // A text of 450 characters becomes its first 400 plus the ellipsis; trimming before the append
    // leaves no gap in front of it.
    if (shown.size() > kShownRefusal) shown = shown.left(kShownRefusal).trimmed() + QChar(0x2026);
    if (shown.isEmpty())
        shown = QStringLiteral("Unable to send the message.") + kCrLf + QStringLiteral("Please try again later, or email ") +
                supportAddress() + QStringLiteral(".");
    o = {Kind::Refused, shown, QStringLiteral("Contact Us"), QStringLiteral("Red"), 14, false, {}};
    return o;
}

} // namespace Web

#pragma once
// The contact message: a small JSON document posted to the maker's web server, and the answer read
// back. The window (frmContact) only collects the three texts and shows the outcome.
#include <QString>

namespace Web {

// The JSON string form of a text (without the quotes): \" \\ \n \r \t, printable ASCII as is,
// everything else as \u and four lowercase hex digits.
QString Json_Escape(const QString& text);
// The value of the first string member of that name ("name":" exactly), backslash escapes read as
// the character after the backslash; empty when there is none.
QString Json_Get_String(const QString& json, const QString& name);
// The longest answer to a POST that is taken; a longer one ends while it arrives.
inline constexpr qint64 kMaxAnswerBytes = 65536;
// POSTs the body as application/json and waits up to 30 s (letting events run). True when any
// answer of at most kMaxAnswerBytes arrived, its text in answer whatever the status; false (answer
// empty) otherwise.
bool Http_Post_Json(const QString& address, const QString& body, QString& answer);

// The contact message body: {"name":..,"email":..,"message":..,"website":""}.
QString Contact_Body(const QString& name, const QString& email, const QString& message);

// What a submit comes to: the popup to show (body, title, colour, size) and whether the window
// closes (sent) or keeps what was typed. focus names the box that takes the focus after a refusal.
struct Contact_Outcome {
    enum class Kind { Bad_Email, No_Message, Sent, Refused, No_Answer } kind = Kind::No_Answer;
    QString body;
    QString title;
    QString colour;
    int fontSize = 14;
    bool close_window = false;
    QString focus; // "txtEmail", "txtMessage" or empty
};
// Checks the address (as typed) and the message; true with nothing to show when both pass.
bool Check_Contact(const QString& email, const QString& message, Contact_Outcome& refusal);
// Posts the message to Update_Server + "/api/contact.php" and builds the outcome from the answer.
Contact_Outcome Send_Contact(const QString& name, const QString& email, const QString& message);

} // namespace Web

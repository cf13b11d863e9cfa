/*
 * Keeps the administrator's e-mail and password in G_Admin, between the account file and the
 * log-in check. Get_Email_Pass fills both fields from the file, and Check_Admin_Password derives a
 * key from the typed text with the salt and count of the stored form, then compares.
 * Set_Admin_Password changes memory only, so a new password lasts only once Save_Email_Pass has
 * run. Setting and checking go through the same derivation.
 */
#include "store/admin_account.h"

#include "platform/app_error.h"
#include "platform/program_folder.h"
#include "store/error_report.h"
#include "store/file_io_basics.h"
#include "store/settings_values.h"
#include "store/state_admin.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace File_IO {
namespace {

using namespace store::values;

const QString kMarker = QStringLiteral("pbkdf2-sha256");
constexpr int kSaltBytes = 16;
constexpr int kKeyBytes = 32;
// Stored forms are accepted only with a count near the program's own: far less would be a weak
// key, far more a damaged or planted account file that freezes the log-in for many seconds.
constexpr qint64 kMinIterations = kAdminPasswordIterations / 10;
constexpr qint64 kMaxIterations = qint64(kAdminPasswordIterations) * 10;

// Another hash, text encoding or key length here would make the keys already stored stop matching.
QByteArray derive(const QString& typed, const QByteArray& salt, quint64 iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, typed.toUtf8(), salt, iterations,
                                              kKeyBytes);
}

// Needed before QByteArray::fromHex, which skips characters that are not hex digits and would
// quietly give a shorter salt or key.
bool isHex(const QString& s, qsizetype length) {
    if (s.size() != length) return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
    }
    return true;
}

// Compares every byte whatever the first difference, so the time taken tells nothing.
bool sameBytes(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    // OR gathers the differences: one differing bit in any byte leaves diff non-zero to the end.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

void Set_Admin_Password(const QString& typed) {
    QByteArray salt(kSaltBytes, Qt::Uninitialized);
    // The salt starts uninitialized and is filled as 16 / 4 = 4 whole quint32 words, so kSaltBytes
    // must stay a multiple of 4.
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()),
                                          kSaltBytes / int(sizeof(quint32)));
    const QByteArray key = derive(typed, salt, kAdminPasswordIterations);
    G_Admin.Admin_Password = kMarker + QLatin1Char('$') + QString::number(kAdminPasswordIterations) +
                             QLatin1Char('$') + QString::fromLatin1(salt.toHex()) + QLatin1Char('$') +
                             QString::fromLatin1(key.toHex());
}

bool Check_Admin_Password(const QString& typed) {
    if (G_Admin.Admin_Password.isEmpty()) return typed.isEmpty();
    const QStringList parts = G_Admin.Admin_Password.split(QLatin1Char('$'));
    // Empty fields count in the split, so exactly three "$" give the four parts.
    if (parts.size() != 4 || parts[0] != kMarker) return false;
    const QString& count = parts[1];
    // At most nine digits, so the largest count, 999999999, converts without overflow before the
    // range test.
    if (count.isEmpty() || count.size() > 9) return false;
    for (QChar c : count)
        if (c.unicode() < '0' || c.unicode() > '9') return false;
    const qint64 iterations = count.toLongLong();
    if (iterations < kMinIterations || iterations > kMaxIterations) return false;
    if (!isHex(parts[2], kSaltBytes * 2) || !isHex(parts[3], kKeyBytes * 2)) return false;
    const QByteArray salt = QByteArray::fromHex(parts[2].toLatin1());
    const QByteArray stored = QByteArray::fromHex(parts[3].toLatin1());
    return sameBytes(derive(typed, salt, quint64(iterations)), stored);
}

void Get_Email_Pass() {
    G_Admin.Admin_Email.clear();
    G_Admin.Admin_Password.clear();
    const QString path = platform::programPath(QStringLiteral("Data/User.Data"));
    if (!File_Exists(path)) return;
    try {
        const QStringList lines = Read_Whole_File(path, QStringLiteral("Get_Email_Pass"));
        QString password;
        for (const QString& line : lines) {
            // Only the first letter selects the field; mid(2) drops it and the "=", so "P=abc"
            // gives "abc". Of repeated lines the last one counts.
            if (line.startsWith(QLatin1Char('E')))
                G_Admin.Admin_Email = line.mid(2);
            else if (line.startsWith(QLatin1Char('P')))
                password = line.mid(2);
        }
        // A damaged form that still begins with the marker is kept as it stands, and
        // Check_Admin_Password then refuses it. A file without a "P" line takes the other branch
        // with an empty password.
        if (password.startsWith(kMarker + QLatin1Char('$'))) {
            G_Admin.Admin_Password = password;
        } else {
            // An earlier release kept the password itself: store it hashed from now on.
            Set_Admin_Password(password);
            // The result can be ignored: a failed save has already been reported, and the file
            // keeps its old text, so the next load converts it again.
            Save_Email_Pass();
        }
    } catch (const std::exception& e) {
        Report_Error(QStringLiteral("Get_Email_Pass in File_IO"), e);
    }
}

bool Save_Email_Pass() {
    const QStringList lines{QStringLiteral("E=") + G_Admin.Admin_Email,
                            QStringLiteral("P=") + G_Admin.Admin_Password};
    return Save_Whole_File(platform::programPath(QStringLiteral("Data/User.Data")), lines,
                           QStringLiteral("Save_Email_Pass"), QStringLiteral("Save_Email_Pass in File_IO"));
}

} // namespace File_IO

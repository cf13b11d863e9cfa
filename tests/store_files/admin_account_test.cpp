// The administrator account: stored password form, log-in check and the old plain-text entry.
#include "../support/shared_state_reset.h"
#include "store/state_admin.h"
#include "store_files_fixture.h"
#include "support/shared_state_reset.h"

#include "store/admin_account.h"

#include <QFileInfo>
#include <QRegularExpression>

using AdminAccountTest = StoreFilesTest;

namespace {
// Four fields split by dollar signs: the scheme, the count 100000, a 16-byte salt as 32
// hexadecimal digits and a 32-byte key as 64, in lower case only.
const QRegularExpression
    kStoredForm(QStringLiteral("^pbkdf2-sha256\\$100000\\$[0-9a-f]{32}\\$[0-9a-f]{64}$"));
}

TEST_F(AdminAccountTest, SetAndCheckPassword) {
    File_IO::Set_Admin_Password("Bullseye!");
    EXPECT_TRUE(kStoredForm.match(G_Admin.Admin_Password).hasMatch()) << G_Admin.Admin_Password.toStdString();
    EXPECT_TRUE(File_IO::Check_Admin_Password("Bullseye!"));
    EXPECT_FALSE(File_IO::Check_Admin_Password("bullseye!")); // letter case counts
    EXPECT_FALSE(File_IO::Check_Admin_Password(""));

    // Setting the same password twice must not give the same text. Fields 2 and 3, counted from 0,
    // are the salt and the key derived with it, so a new salt changes both.
    const QString first = G_Admin.Admin_Password;
    File_IO::Set_Admin_Password("Bullseye!");
    EXPECT_NE(G_Admin.Admin_Password.section('$', 2, 2), first.section('$', 2, 2)); // new salt every time
    EXPECT_NE(G_Admin.Admin_Password.section('$', 3, 3), first.section('$', 3, 3));
}

// The empty password matches both before anything is stored and after it was set. The second time
// the answer must come from a derived key, so the stored text has the full form and a single blank
// is still refused.
TEST_F(AdminAccountTest, EmptyPasswordIsStoredLikeAnyOther) {
    EXPECT_TRUE(File_IO::Check_Admin_Password("")); // no account read yet
    EXPECT_FALSE(File_IO::Check_Admin_Password("x"));
    File_IO::Set_Admin_Password("");
    EXPECT_TRUE(kStoredForm.match(G_Admin.Admin_Password).hasMatch());
    EXPECT_TRUE(File_IO::Check_Admin_Password(""));
    EXPECT_FALSE(File_IO::Check_Admin_Password(" "));
}

TEST_F(AdminAccountTest, SaveAndReadBack) {
    G_Admin.Admin_Email = "owner@example.com";
    // A letter outside ASCII must become the same bytes when the password is set and when it is
    // checked.
    File_IO::Set_Admin_Password("tr\u00e9ble 20");
    const QString stored = G_Admin.Admin_Password;
    ASSERT_TRUE(File_IO::Save_Email_Pass());
    EXPECT_EQ(readFile("Data/User.Data"), (QStringList{"E=owner@example.com", "P=" + stored}));
    // Clearing the shared state makes sure that the values compared below come from the file and
    // not from memory.
    Reset_Shared_State();
    File_IO::Get_Email_Pass();
    EXPECT_EQ(G_Admin.Admin_Email, "owner@example.com");
    EXPECT_EQ(G_Admin.Admin_Password, stored);
    EXPECT_TRUE(File_IO::Check_Admin_Password("tr\u00e9ble 20"));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(AdminAccountTest, PlainTextEntryIsConvertedAtOnce) {
    writeFile("Data/User.Data", {"E=owner@example.com", "P=oldsecret"});
    File_IO::Get_Email_Pass();
    EXPECT_TRUE(kStoredForm.match(G_Admin.Admin_Password).hasMatch());
    EXPECT_TRUE(File_IO::Check_Admin_Password("oldsecret"));
    // No save is called here: reading alone must rewrite the file, so that the plain text is gone
    // from the disk as well as from memory.
    const QStringList lines = readFile("Data/User.Data");
    EXPECT_EQ(lines, (QStringList{"E=owner@example.com", "P=" + G_Admin.Admin_Password}));
    EXPECT_FALSE(lines.join('\n').contains("oldsecret"));

    // A file without a password line holds the empty password.
    writeFile("Data/User.Data", {"E=owner@example.com"});
    File_IO::Get_Email_Pass();
    EXPECT_TRUE(File_IO::Check_Admin_Password(""));
    // The read also adds the password line. value(1) gives an empty string when there is no second
    // line, so a missing line fails the check instead of running past the end of the list.
    EXPECT_TRUE(readFile("Data/User.Data").value(1).startsWith("P=pbkdf2-sha256$"));
}

// The stale values are planted to show that a read without a file empties both fields rather than
// keeping an earlier account, and that it does not create the file.
TEST_F(AdminAccountTest, MissingFileMeansNoAccount) {
    G_Admin.Admin_Email = "stale";
    G_Admin.Admin_Password = "stale";
    File_IO::Get_Email_Pass();
    EXPECT_EQ(G_Admin.Admin_Email, "");
    EXPECT_EQ(G_Admin.Admin_Password, "");
    EXPECT_FALSE(QFileInfo::exists(path("Data/User.Data")));
}

TEST_F(AdminAccountTest, MalformedStoredFormsMatchNothing) {
    File_IO::Set_Admin_Password("pw");
    const QString good = G_Admin.Admin_Password;
    // The rows are built from the real salt and key of "pw", so each differs from a working entry
    // in one place only.
    const QString salt = good.section('$', 2, 2), key = good.section('$', 3, 3);
    struct Case {
        const char* name;
        QString stored;
    };
    // Lengths and digits are tested apart: left(30) and left(62) each drop one whole byte, while
    // left(31) with a "g" keeps 32 characters, of which the last is no hexadecimal digit.
    const Case cases[] = {
        {"other marker", "pbkdf2-sha1$100000$" + salt + "$" + key},
        {"count not a number", "pbkdf2-sha256$1e5$" + salt + "$" + key},
        {"count zero", "pbkdf2-sha256$0$" + salt + "$" + key},
        {"count far too large", "pbkdf2-sha256$999999999$" + salt + "$" + key},
        {"short salt", "pbkdf2-sha256$100000$" + salt.left(30) + "$" + key},
        {"salt not hexadecimal", "pbkdf2-sha256$100000$" + salt.left(31) + "g$" + key},
        {"short key", "pbkdf2-sha256$100000$" + salt + "$" + key.left(62)},
        {"extra field", good + "$00"},
    };
    for (const Case& c : cases) {
        G_Admin.Admin_Password = c.stored;
        EXPECT_FALSE(File_IO::Check_Admin_Password("pw")) << c.name;
    }
    // The untouched form must log in again, which shows that the refusals came from the altered
    // text and not from anything the failed checks left behind.
    G_Admin.Admin_Password = good;
    EXPECT_TRUE(File_IO::Check_Admin_Password("pw"));
}

TEST_F(AdminAccountTest, IterationCountsFarFromTheProgramsOwnAreADamagedAccount) {
    // Keys of the password "pw" with this salt, worked out once for each count: only the count
    // decides here, so a refused row would otherwise log in.
    const QString salt = QStringLiteral("00112233445566778899aabbccddeeff");
    struct Case {
        const char* count;
        const char* key;
        bool logsIn;
    };
    // The first two rows sit on either side of the lower limit: 9999 is refused and 10000, a tenth
    // of the program's own 100000, still logs in.
    const Case cases[] = {
        {"9999", "6f16292604aed6de645e96cd4415ee4ebcba02dd66d1f3d4907b842f585a1f6b", false},
        {"10000", "c786832508e2ee205d74743ee3269420fedee9ddb2b5d6440256b0478cd515b4", true},
        {"1000001", "af1c6bd578d4fbd9936d687fee59e47817cffc87a0d451dcfd30953217838991", false},
        {"10000000", "af1c6bd578d4fbd9936d687fee59e47817cffc87a0d451dcfd30953217838991", false},
    };
    for (const Case& c : cases) {
        G_Admin.Admin_Password = QStringLiteral("pbkdf2-sha256$") + QLatin1String(c.count) + QLatin1Char('$') + salt +
                           QLatin1Char('$') + QLatin1String(c.key);
        EXPECT_EQ(File_IO::Check_Admin_Password("pw"), c.logsIn) << c.count;
    }
}

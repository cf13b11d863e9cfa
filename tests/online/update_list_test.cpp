// The update list: keys, rules, validity and version comparison.
#include "../support/shared_state_reset.h"
#include "online/update.h"
#include "store/state_update.h"
#include "support/shared_state_reset.h"

#include <gtest/gtest.h>

namespace {

// The plain form: the three required keys, with CR LF line ends.
const char* kValid = "version=2.0\r\nurl=https://h.example/V\r\nsize=1500000\r\n";

TEST(UpdateList, ValidityCases) {
    struct Case {
        const char* name;
        QByteArray body;
        bool valid;
    };
    // Each refused case spoils one key and keeps the others valid. The accepted ones show what is
    // forgiven: the case of a key, blanks around the equals sign, CR alone as a line end, and a
    // UTF-8 mark before the first key.
    const Case cases[] = {
        {"plain", kValid, true},
        {"capital key and blanks around =", "  Version = 2.0 \nURL= http://h.example/V\nsize=7\n", true},
        {"size 0", "version=2.0\nurl=https://h/V\nsize=0\n", false},
        {"size missing", "version=2.0\nurl=https://h/V\n", false},
        {"signed size", "version=2.0\nurl=https://h/V\nsize=+5\n", false},
        {"ten-digit size", "version=2.0\nurl=https://h/V\nsize=1000000000\n", false},
        {"ftp url", "version=2.0\nurl=ftp://h/V\nsize=5\n", false},
        {"five-part version", "version=1.2.3.4.5\nurl=https://h/V\nsize=5\n", false},
        {"empty part", "version=1..2\nurl=https://h/V\nsize=5\n", false},
        {"six-digit part", "version=123456\nurl=https://h/V\nsize=5\n", false},
        {"line starting with =", "=version=2.0\nurl=https://h/V\nsize=5\n", false},
        {"CR only", "version=2.0\rurl=https://h/V\rsize=5", true},
        {"UTF-8 mark", "\xEF\xBB\xBFversion=2.0\nurl=https://h/V\nsize=5\n", true},
        {"empty", "", false},
    };
    for (const Case& c : cases) {
        // The parsed values are shared, so a case with a missing key must not find the one left by
        // the case before.
        Reset_Shared_State();
        EXPECT_EQ(Update::Parse_Update_List_Bytes(c.body), c.valid) << c.name;
    }
}

TEST(UpdateList, LaterValidSizeWinsInvalidIgnored) {
    // Here 10 is replaced by 20, and x9 is not a number and leaves 20 standing. A bad line does
    // not spoil a list that already has a good value for the key.
    ASSERT_TRUE(Update::Parse_Update_List_Bytes("version=2\nurl=https://h/V\nsize=10\nsize=20\nsize=x9\n"));
    EXPECT_EQ(G_Update.Update_Size, 20);
}

TEST(UpdateList, NotesFilesAndHash) {
    const QByteArray body = "version=2.0\nurl=https://h/V\nsize=5\nnotes=a\nnotes=\nnotes=b\nnotes=c\nnotes=d\nnotes=e\n"
                            "files=0123456789ABCDEF0123456789ABCDEF\nsha256=" +
                            QByteArray(64, 'A') + "\n";
    ASSERT_TRUE(Update::Parse_Update_List_Bytes(body));
    // Of the six notes lines the empty one is passed over and the first three with text are kept,
    // joined by CR LF, so d and e are dropped.
    EXPECT_EQ(Update::Update_Notes, QStringLiteral("a\r\nb\r\nc"));
    // Digests are kept in lower case, so capitals in the list do not matter when they are compared
    // with a computed one.
    EXPECT_EQ(G_Update.Update_Files_Hash, QStringLiteral("0123456789abcdef0123456789abcdef"));
    EXPECT_EQ(Update::Update_Program_Hash, QString(64, QLatin1Char('a')));

    // Both digests are one character short. The list stays valid, but the digests are left empty,
    // and the good ones from the list before must not survive.
    ASSERT_TRUE(Update::Parse_Update_List_Bytes("version=2\nurl=https://h/V\nsize=5\nfiles=" + QByteArray(31, 'a') +
                                                "\nsha256=" + QByteArray(63, 'a') + "\n"));
    EXPECT_TRUE(G_Update.Update_Files_Hash.isEmpty());
    EXPECT_TRUE(Update::Update_Program_Hash.isEmpty());
    // One character too many is ignored in the same way and not cut to 32.
    ASSERT_TRUE(Update::Parse_Update_List_Bytes("version=2\nurl=https://h/V\nsize=5\nfiles=" + QByteArray(33, 'a') + "\n"));
    EXPECT_TRUE(G_Update.Update_Files_Hash.isEmpty());
}

TEST(UpdateList, LengthLimitIs4096Characters) {
    QByteArray body = "version=2.0\nurl=https://h/V\nsize=5\n#";
    // Fills the last line until the whole list is 4096 bytes. That line has no equals sign and
    // sets no key, so length is all that changes between the two checks.
    body += QByteArray(4096 - body.size(), 'x');
    EXPECT_TRUE(Update::Parse_Update_List_Bytes(body));
    // The 4097th byte makes the whole list invalid, though the keys at its start are unchanged.
    body += 'x';
    EXPECT_FALSE(Update::Parse_Update_List_Bytes(body));
}

TEST(UpdateList, CompareVersions) {
    struct Case {
        const char *a, *b;
        int expected;
    };
    const Case cases[] = {{"1.2", "1.2.0.0", 0}, {"1.10", "1.9", 1}, {"1.02", "1.2", 0}, {"1.4.2", "1.4.2.1", -1},
                          {"1.5", "1.4.2", 1},   {"2", "10", -1}};
    for (const Case& c : cases) EXPECT_EQ(Update::Compare_Versions(c.a, c.b), c.expected) << c.a << " vs " << c.b;
}

} // namespace

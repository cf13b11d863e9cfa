/*
 * Checks the File_IO helpers that look up and replace files, read "key: value" lines and turn
 * numbers, dates and colours into text and back. Most tests walk a table of cases and add the
 * input or case name to the failure message, so one bad row does not hide the others. Tests that
 * touch the disk build their files through the program folder fixture. Where a result depends on
 * the user's locale, a LocaleScope is alive around the calls, because the locale is state shared
 * by the whole process.
 */
#include "platform/app_error.h"
#include "platform/user_locale.h"
#include "store/file_io_basics.h"
#include "support/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstring>

using namespace File_IO;

namespace {

// Installs a user locale for one test.
struct LocaleScope {
    // The group separator is picked to differ from the decimal sign: a decimal ',' gives '.',
    // anything else gives ','.
    LocaleScope(const QString& shortDate, QChar decimal) {
        platform::UserLocale u;
        u.shortDateFormat = shortDate;
        u.decimalPoint = decimal;
        u.groupSeparator = decimal == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        platform::setUserLocale(u);
    }
    // Clears the locale instead of putting back the one before, so scopes must not be nested: the
    // end of an inner one would also drop the outer one.
    ~LocaleScope() { platform::setUserLocale(std::nullopt); }
};

} // namespace

// Needs a suite name of its own, since GoogleTest does not let TEST and TEST_F share one suite.
class FileIoFolderTest : public ProgramFolderTest {};

TEST_F(FileIoFolderTest, FileExistsOnlyForFiles) {
    writeFile("Data/Plain.txt", {"x"});
    writeFile("Data/.hidden", {"x"});
    writeFile("Data/ReadOnly.txt", {"x"});
    // Existence must not depend on the file being writable.
    QFile::setPermissions(path("Data/ReadOnly.txt"), QFileDevice::ReadOwner);
    struct Case {
        QString path;
        bool exists;
    };
    const Case cases[] = {
        {path("Data/Plain.txt"), true},
        {path("Data/.hidden"), true},
        {path("Data/ReadOnly.txt"), true},
        {path("data\\plain.TXT"), true}, // stored Windows-style spelling
        {QString(), false},
        {path("Data"), false},       // a folder
        {path("Data/*.txt"), false}, // a pattern, although files match it
        {path("Data/Plain.tx?"), false},
        {path("Data/Missing.txt"), false},
        {path("Missing/Plain.txt"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(File_Exists(c.path), c.exists) << c.path.toStdString();
}

TEST(FileIo, ReadKeyValue) {
    struct Case {
        QString line;
        bool found;
        QString value;
    };
    // A match needs the exact key at the very start, then a colon and one space. Everything after
    // that one space is the value, so two spaces leave " 5 " with its leading space.
    const Case cases[] = {
        {"Legs: 5", true, "5"},
        {"Legs: ", true, ""},
        {"Legs: C:\\Music\\a b.mp3", true, "C:\\Music\\a b.mp3"},
        {"Legs:  5 ", true, " 5 "}, // the value is not trimmed
        {"Legs:5", false, "untouched"},
        {"legs: 5", false, "untouched"},
        {" Legs: 5", false, "untouched"},
        {"Legs", false, "untouched"},
        {"LegsX: 5", false, "untouched"},
    };
    for (const Case& c : cases) {
        // Set afresh for each case, so that a failed lookup can be seen to leave the caller's
        // variable alone, unlike "Legs: ", which is found and empties it.
        QString value = "untouched";
        EXPECT_EQ(Read_Key_Value(c.line, "Legs", value), c.found) << c.line.toStdString();
        EXPECT_EQ(value, c.value) << c.line.toStdString();
    }
}

TEST_F(FileIoFolderTest, ReplaceFileSwapsInTheNewContent) {
    writeFile("Data/Records.txt", {"old"});
    writeFile("Data/Records.tmp", {"new"});
    Replace_File(path("Data/Records.tmp"), path("Data/Records.txt"));
    EXPECT_EQ(readFile("Data/Records.txt"), QStringList{"new"});
    // The temporary file is moved, not copied, so nothing may remain under its name.
    EXPECT_FALSE(QFile::exists(path("Data/Records.tmp")));
}

TEST_F(FileIoFolderTest, ReplaceFileFailureKeepsTheTargetAndNamesTheSystemError) {
    struct Case {
        const char* name;
        QString temp;
        QString target;
        int error;
        const char* ending; // what is said of the file that was there before
    };
    // Writing a file below Stats.txt makes Stats.txt a folder, which a file cannot replace.
    writeFile("Data/Stats.txt/inside.txt", {"a folder stands where the file should go"});
    writeFile("Data/Stats.tmp", {"new"});
    writeFile("Data/Gone.tmp", {"new"});
    // The numbers are Linux error codes: 21 is EISDIR, 2 is ENOENT. The ending depends on whether
    // something already stood at the target, which is so only in the first case.
    const Case cases[] = {
        {"target is a folder", path("Data/Stats.tmp"), path("Data/Stats.txt"), 21,
         "The previous file was kept."},
        {"target folder missing", path("Data/Gone.tmp"), path("NoSuchFolder/Gone.txt"), 2,
         "The file was not created."},
        {"temporary file missing", path("Data/Missing.tmp"), path("Data/Missing.txt"), 2,
         "The file was not created."},
    };
    for (const Case& c : cases) {
        try {
            Replace_File(c.temp, c.target);
            // Without this a call that raises nothing would pass unnoticed. It does not end the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": no error raised";
        } catch (const AppError& e) {
            const QString file = QFileInfo(c.target).fileName();
            EXPECT_EQ(e.number, -2147220504) << c.name;
            EXPECT_EQ(e.source, "Replace_File") << c.name;
            // The expected text takes the system's wording from strerror, so it does not depend on
            // the language of the messages. The last two texts go in with one arg call, so a
            // percent sign in the first could not be taken for a place marker.
            EXPECT_EQ(e.description,
                      QString("Could not save %1 (system error %2: %3). %4")
                          .arg(file)
                          .arg(c.error)
                          .arg(QString::fromLocal8Bit(std::strerror(c.error)), QLatin1String(c.ending)))
                << c.name;
        }
        // The temporary file must be gone after a failure too; in the last case it was never
        // there.
        EXPECT_FALSE(QFile::exists(c.temp)) << c.name;
    }
    EXPECT_EQ(readFile("Data/Stats.txt/inside.txt").size(), 1);
}

TEST_F(FileIoFolderTest, ReplaceFileInAReadOnlyFolderKeepsTheTarget) {
    writeFile("Locked/Stats.txt", {"old"});
    writeFile("Locked/Stats.tmp", {"new"});
    // Renaming or deleting an entry needs write permission on the folder, not on the file. The
    // execute right stays so that the files inside can still be reached.
    QFile::setPermissions(path("Locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Permission bits do not bind root, so the replacement would succeed and the expected error
    // would never come.
    if (QFile(path("Locked/probe")).open(QIODevice::WriteOnly)) GTEST_SKIP() << "root may write anywhere";
    EXPECT_THROW(Replace_File(path("Locked/Stats.tmp"), path("Locked/Stats.txt")), AppError);
    // Files in the folder can be deleted again only once it is writable.
    QFile::setPermissions(path("Locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(readFile("Locked/Stats.txt"), QStringList{"old"});
}

TEST(FileIo, NumberToText) {
    struct Case {
        float value;
        const char* format;
        const char* text;
    };
    // Without a format, seven significant digits are kept, and very large or small values turn to
    // exponent form. "0.0#" keeps one decimal and adds a second only if it is not zero. Halves
    // round away from zero: 0.125 gives 0.13. The float 2.675f lies slightly below 2.675 yet must
    // give 2.68, so rounding cannot go by its exact binary value. A result of zero loses its minus
    // sign.
    const Case cases[] = {
        {0.5f, "", "0.5"},
        {-0.5f, "", "-0.5"},
        {12.0f, "", "12"},
        {0.0f, "", "0"},
        {-0.0f, "", "0"},
        {12.345f, "", "12.345"},
        {1234567.0f, "", "1234567"},
        {12345678.0f, "", "1.234568E+07"},
        {0.0001f, "", "0.0001"},
        {0.00001f, "", "1E-05"},
        {1.0f / 3, "", "0.3333333"},
        {12.0f, "0.0#", "12.0"},
        {12.5f, "0.0#", "12.5"},
        {12.345f, "0.0#", "12.35"},
        {0.125f, "0.0#", "0.13"},
        {-0.125f, "0.0#", "-0.13"},
        {2.675f, "0.0#", "2.68"},
        {9.999f, "0.0#", "10.0"},
        {-0.001f, "0.0#", "0.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Number_To_Text(c.value, c.format), c.text) << c.value << " " << c.format;

    // The stored form never takes the user's decimal sign.
    LocaleScope comma("dd.MM.yyyy", ',');
    EXPECT_EQ(Number_To_Text(12.5f, "0.0#"), "12.5");
    EXPECT_EQ(Number_To_Text(12.0f, "0.0#"), "12.0");
    EXPECT_EQ(Number_To_Text(0.5f), "0.5");
}

TEST(FileIo, TextToNumber) {
    struct Case {
        const char* text;
        float value;
    };
    // The longest leading number counts and the rest is ignored: "1.5.2" stops at the second
    // point, and "7e" drops the unfinished exponent. Comma and point both serve as decimal sign.
    // Text without a number gives 0, and 1e99 is held at the largest float instead of becoming
    // infinite.
    const Case cases[] = {
        {" 12,5 ", 12.5f},       {"12.5", 12.5f}, {"", 0},       {"word", 0},      {"-", 0},  {"-.5", -0.5f},
        {"3 darts", 3},          {"1.5.2", 1.5f}, {"1e3", 1000}, {"2E-2x", 0.02f}, {"7e", 7}, {"+4", 4},
        {"1e99", 3.4028235e38f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Text_To_Number(c.text), c.value) << c.text;
}

TEST(FileIo, FormatNumberForDisplay) {
    struct Case {
        const char* text;
        QChar decimal;
        const char* shown;
    };
    // Text without a decimal sign comes back as it was, so "12" gains no decimals while "4."
    // becomes "4.0". A stored comma is read as a decimal sign even when the user's sign is a
    // point.
    const Case cases[] = {
        {"12", '.', "12"},        {"12", ',', "12"},     {"abc", ',', "abc"},   {"3.14159", '.', "3.14"},
        {"3.14159", ',', "3,14"}, {"12.5", ',', "12,5"}, {"7,25", '.', "7.25"}, {"4.", '.', "4.0"},
    };
    for (const Case& c : cases) {
        LocaleScope locale("M/d/yyyy", c.decimal);
        EXPECT_EQ(Format_Number_For_Display(c.text), c.shown) << c.text;
    }
}

TEST(FileIo, DateOrderFollowsTheShortDateFormat) {
    struct Case {
        const char* format;
        const char* order;
        const char* text;
    };
    // A month written as a name gives month-day-year even where the day comes first, as in
    // "d-MMM-yyyy".
    const Case cases[] = {
        {"dd/MM/yyyy", "DMY", "day-month-year"}, {"d.M.yy", "DMY", "day-month-year"},
        {"M/d/yyyy", "MDY", "month-day-year"},   {"MM-dd-yy", "MDY", "month-day-year"},
        {"yyyy-MM-dd", "YMD", "year-month-day"}, {"yy/M/d", "YMD", "year-month-day"},
        {"d-MMM-yyyy", "MDY", "month-day-year"}, {"MMMM d, yyyy", "MDY", "month-day-year"},
    };
    for (const Case& c : cases) {
        LocaleScope locale(c.format, '.');
        EXPECT_EQ(Get_Date_Order(), c.order) << c.format;
        EXPECT_EQ(Get_Date_Order_Text(), c.text) << c.format;
    }
    // The system locale gives one of the three answers.
    EXPECT_TRUE(QStringList({"MDY", "DMY", "YMD"}).contains(Get_Date_Order()));
}

TEST(FileIo, DateToLocalOrder) {
    struct Case {
        const char* stored;
        const char* dmy;
        const char* ymd;
        const char* mdy;
    };
    // Stored dates are month first. Reordering trims spaces, drops leading zeros and joins with
    // dashes, so "11/02/2033" becomes "2-11-2033". Month-first users get the stored text
    // untouched, slashes and spaces included, and so does everyone when the month is 13, the day
    // is 32 or a part is absent.
    const Case cases[] = {
        {"11-22-2033", "22-11-2033", "2033-11-22", "11-22-2033"},
        {"11/02/2033", "2-11-2033", "2033-11-2", "11/02/2033"},
        {" 3-4-2025 ", "4-3-2025", "2025-3-4", " 3-4-2025 "},
        {"13-22-2033", "13-22-2033", "13-22-2033", "13-22-2033"},
        {"11-32-2033", "11-32-2033", "11-32-2033", "11-32-2033"},
        {"11-22", "11-22", "11-22", "11-22"},
        {"", "", "", ""},
        {"x-y-z", "x-y-z", "x-y-z", "x-y-z"},
    };
    for (const Case& c : cases) {
        {
            LocaleScope l("dd/MM/yyyy", '.');
            EXPECT_EQ(Date_To_Local_Order(c.stored), c.dmy) << c.stored;
        }
        {
            LocaleScope l("yyyy-MM-dd", '.');
            EXPECT_EQ(Date_To_Local_Order(c.stored), c.ymd) << c.stored;
        }
        {
            LocaleScope l("M/d/yyyy", '.');
            EXPECT_EQ(Date_To_Local_Order(c.stored), c.mdy) << c.stored;
        }
    }
}

TEST(FileIo, HexAndColourTexts) {
    struct HexCase {
        const char* text;
        int32_t value;
    };
    // Reading stops at the first character that is not a hex digit, or after six digits: "12G" is
    // 0x12, which is 18, and "1234567" loses its 7.
    const HexCase hex[] = {
        {"ff", 255},          {"FF", 255},           {"12G", 18}, {"", 0},
        {"FFFFFF", 0xFFFFFF}, {"1234567", 0x123456}, {"G1", 0},
    };
    for (const HexCase& c : hex)
        EXPECT_EQ(Hex_To_Long(c.text), c.value) << c.text;

    struct ColourCase {
        const char* text;
        int32_t colour;
    };
    // The "&H" prefix, its case, a closing "&" and outer spaces make no difference to the value.
    const ColourCase fromText[] = {
        {"&H0000FF", 0xFF}, {"&h0000ff", 0xFF},       {"&H0000FF&", 0xFF},
        {"0000FF", 0xFF},   {" &HF5F5F5 ", 0xF5F5F5}, {"&H7878FF", 0x7878FF},
    };
    for (const ColourCase& c : fromText)
        EXPECT_EQ(Color_From_Text(c.text), c.colour) << c.text;

    EXPECT_EQ(Color_To_Text(0xFF), "&H0000FF");
    EXPECT_EQ(Color_To_Text(0x7F0000FF), "&H0000FF"); // only the low 24 bits
    EXPECT_EQ(Color_To_Text(0xC0FFC0), "&HC0FFC0");
    // The number holds red in its lowest byte, while RGB text puts red first, so the outer bytes
    // swap: 0x0A0B0C becomes "0C0B0A".
    EXPECT_EQ(Color_From_RGB_Hex("FF0000"), 255);
    EXPECT_EQ(Color_From_RGB_Hex(" 0000ff "), 0xFF0000);
    EXPECT_EQ(Color_To_RGB_Hex(255), "FF0000");
    EXPECT_EQ(Color_To_RGB_Hex(0x0A0B0C), "0C0B0A");
    // Values with three unequal bytes would expose a swap made in one direction only: 0x123456
    // must pass through "563412" and return.
    for (int32_t c : {0, 0xFF, 0xFF00, 0xFF0000, 0x123456, 0xFFFFFF, 0x0A0B0C})
        EXPECT_EQ(Color_From_RGB_Hex(Color_To_RGB_Hex(c)), c) << c;
}

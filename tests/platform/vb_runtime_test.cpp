/*
 * Checks the vb conversions between numbers, texts and dates against tables of inputs with their
 * results written out. Val, LeadingNumber and CDbl differ in what they let pass, and Format rounds
 * halves by another rule than CInt and Round, so a result of one can't be assumed for another. A
 * failing row names its input and doesn't stop the rows after it.
 */
#include "platform/vb_runtime.h"

#include <gtest/gtest.h>

using namespace vb;

TEST(VbRuntime, ValReadsTheLeadingNumber) {
    struct Case {
        const char* text;
        double value;
    };
    // Val drops blanks, tabs and line breaks even between digits, so " 1 2 3" reads 123, and an
    // exponent mark without digits is ignored ("2e" is 2). Hexadecimal that fits 16 bits is read
    // as signed: &HFFFF is -1, while &H10000 is 65536.
    const Case cases[] = {
        {"", 0},          {"abc", 0},    {"-", 0},       {"12", 12},     {" 1 2 3", 123},    {"12.5kg", 12.5},
        {"-3.25", -3.25}, {".5", 0.5},   {"1.2.3", 1.2}, {"1e3", 1000},  {"1D2", 100},       {"2e", 2},
        {"12,5", 12},     {"&HFF", 255}, {"&hff", 255},  {"&HFFFF", -1}, {"&H10000", 65536}, {"&O17", 15},
        {"&H", 0},        {"+7x", 7},    {"\t4\n2", 42}, {"B", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.value) << c.text;
}

TEST(VbRuntime, LeadingNumberSkipsNothing) {
    EXPECT_DOUBLE_EQ(LeadingNumber("12.5kg"), 12.5);
    EXPECT_DOUBLE_EQ(LeadingNumber(" 12"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber("1 2"), 1);
    EXPECT_DOUBLE_EQ(LeadingNumber("&HFF"), 0);
    EXPECT_DOUBLE_EQ(LeadingNumber("-0.5e1"), -5);
}

TEST(VbRuntime, NumericTextInTheUsersForm) {
    struct Case {
        const char* text;
        QChar dec;
        bool numeric;
        double value;
    };
    const Case cases[] = {
        {"12", '.', true, 12},      {" 12.5 ", '.', true, 12.5}, {"12,5", ',', true, 12.5},
        {"1,000", '.', true, 1000}, {"1e9", '.', true, 1e9},     {"-3", '.', true, -3},
        {"&HFF", '.', true, 255},   {"", '.', false, 0},         {"-", '.', false, 0},
        {"12a", '.', false, 0},     {"1 2", '.', false, 0},      {".", '.', false, 0},
        {"12.5", ',', true, 125}, // group separators are skipped wherever they stand
    };
    for (const Case& c : cases) {
        const QChar group = c.dec == QLatin1Char(',') ? QLatin1Char('.') : QLatin1Char(',');
        const auto v = CDbl(c.text, c.dec, group);
        EXPECT_EQ(v.has_value(), c.numeric) << c.text;
        if (v) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.text;
        }
    }
}

TEST(VbRuntime, RoundingHalfToEven) {
    struct Case {
        double value;
        int cint;
    };
    // The last row lies beyond int and stops at its largest value, 2147483647.
    const Case cases[] = {
        {2.5, 2},    {3.5, 4},    {-2.5, -2}, {-3.5, -4}, {0.5, 0},           {1.5, 2},
        {2.4999, 2}, {2.5001, 3}, {-0.4, 0},  {7, 7},     {1e12, 2147483647},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CInt(c.value), c.cint) << c.value;
    // Halves go to the even digit here too: 267.5 hundredths become 268 and 266.5 become 266,
    // although 2.675 as a double lies just below the half.
    EXPECT_DOUBLE_EQ(Round(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(Round(2.665, 2), 2.66);
    EXPECT_DOUBLE_EQ(Round(1.25, 1), 1.2);
}

TEST(VbRuntime, FormatNumberPatterns) {
    struct Case {
        float value;
        const char* pattern;
        QChar dec;
        const char* text;
    };
    // Halves go away from zero here, unlike in CInt: 2.5 gives 3 and -2.5 gives -3. The # place is
    // left out when its digit is 0, and a value that rounds to nothing loses its minus sign
    // (-0.004 gives 0.00).
    const Case cases[] = {
        {12, "0.0#", '.', "12.0"},
        {12.5, "0.0#", '.', "12.5"},
        {12.345, "0.0#", '.', "12.35"},
        {12.344, "0.0#", '.', "12.34"},
        {0.05, "0.0#", '.', "0.05"},
        {12.5, "0.0#", ',', "12,5"},
        {2.5, "0", '.', "3"},
        {3.5, "0", '.', "4"},
        {-2.5, "0", '.', "-3"},
        {7, "00", '.', "07"},
        {123, "00", '.', "123"},
        {0, "00", '.', "00"},
        {1.25, "0.0", '.', "1.3"},
        {0.96, "0.0", '.', "1.0"},
        {99.999, "0.00", '.', "100.00"},
        {0.004, "0.00", '.', "0.00"},
        {-0.004, "0.00", '.', "0.00"},
        {1e-7, "0.0#", '.', "0.0"},
        {1234567.891f, "0.00", '.', "1234568.00"}, // seven significant digits
        {2.675f, "0.0#", '.', "2.68"},             // a half at two decimals in seven digits
    };
    for (const Case& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern, c.dec), c.text) << c.value << " " << c.pattern;
}

TEST(VbRuntime, NumberTexts) {
    struct Case {
        double value;
        const char* cstr;
    };
    const Case cases[] = {{0.5, "0.5"}, {-0.5, "-0.5"},   {12, "12"},
                          {0, "0"},     {-7.25, "-7.25"}, {1e20, "1E+20"}};
    for (const Case& c : cases)
        EXPECT_EQ(CStr(c.value), c.cstr) << c.value;
    // Widened to double, 0.1f is about 0.1000000015, so its text has to come from the digits a
    // float can hold.
    EXPECT_EQ(CStr(0.1f), "0.1");
    EXPECT_EQ(CStr(12.5f, QLatin1Char(',')), "12,5");
}

TEST(VbRuntime, StoredDates) {
    // The month stands first and nothing is padded: 4 March 2025 is 3-4-2025.
    EXPECT_EQ(StoredDate(QDate(2033, 11, 22)), "11-22-2033");
    EXPECT_EQ(StoredDate(QDate(2025, 3, 4)), "3-4-2025");
}

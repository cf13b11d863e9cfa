/*
 * Checks which texts are refused because they would break the line they are stored in, and the
 * message for each refusal. The bar is judged by the kind of line, a line break is refused in
 * both.
 */
#include "store/field_text.h"

#include <gtest/gtest.h>

using store::Field_Fault;

TEST(FieldText, RefusesWhatWouldAddAFieldOrALine) {
    struct Case {
        const char* label;
        QString text;
        // True where bars divide the fields of a line. Only there does a bar in the text add a
        // field.
        bool barSeparated;
        Field_Fault expected;
    };
    const Case cases[] = {
        {"plain", "Ann Lee", true, Field_Fault::None},
        {"empty", "", true, Field_Fault::None},
        {"bar in a bar line", "A|B", true, Field_Fault::Separator},
        {"bar in a key-value line", "A|B", false, Field_Fault::None},
        {"line feed", "A\nB", false, Field_Fault::Line_Break},
        {"carriage return", "A\rB", true, Field_Fault::Line_Break},
        {"line break wins over a bar", "A|\r\nB", true, Field_Fault::Line_Break},
        {"unicode line separator", QString("A") + QChar(0x2028) + "B", false, Field_Fault::Line_Break},
        {"tab is text", "A\tB", true, Field_Fault::None},
        {"other punctuation", "O'Neil: 1-2 (x)", true, Field_Fault::None},
    };
    for (const Case& c : cases)
        EXPECT_EQ(store::Field_Text_Fault(c.text, c.barSeparated), c.expected) << c.label;

    // The second argument names the entry and opens the message.
    EXPECT_EQ(store::Field_Fault_Message(Field_Fault::Separator, "The player name"),
              "The player name can't contain the character \"|\".\r\nPlease leave it out.");
    EXPECT_EQ(store::Field_Fault_Message(Field_Fault::Line_Break, "The city"),
              "The city can't contain a line break.\r\nPlease keep it on one line.");
    // No fault gives an empty message, whatever the entry is called.
    EXPECT_TRUE(store::Field_Fault_Message(Field_Fault::None, "x").isEmpty());
}

/*
 * Finds characters that would break a stored line and words the refusal for the user. The check
 * and the message are linked by Field_Fault, where None gives an empty message.
 */
#include "store/field_text.h"

namespace store {

Field_Fault Field_Text_Fault(const QString& text, bool barSeparated) {
    bool bar = false;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'\n':
        case u'\r':
        case u'\v':
        case u'\f':
        case 0x0085:
        case 0x2028:
        case 0x2029:
            return Field_Fault::Line_Break;
        case u'|':
            // A bar is only remembered, while a line break returns at once, so "a|b" followed by a
            // line break answers Line_Break.
            bar = bar || barSeparated;
            break;
        default:
            break;
        }
    }
    return bar ? Field_Fault::Separator : Field_Fault::None;
}

QString Field_Fault_Message(Field_Fault fault, const QString& what) {
    switch (fault) {
    case Field_Fault::Separator:
        return what + QStringLiteral(" can't contain the character \"|\".\r\nPlease leave it out.");
    case Field_Fault::Line_Break:
        return what + QStringLiteral(" can't contain a line break.\r\nPlease keep it on one line.");
    case Field_Fault::None:
        break;
    }
    return QString();
}

QString Chosen_File_Fault_Message(const QString& path) {
    // Passing false lets a "|" through: only line breaks matter for a path.
    if (Field_Text_Fault(path, false) == Field_Fault::None) return QString();
    return QStringLiteral("The path of the chosen file contains a line break and can't be stored.\r\n"
                          "Please rename the file or its folder, or choose another file.");
}

} // namespace store

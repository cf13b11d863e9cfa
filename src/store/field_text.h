#pragma once
// Typed text that is stored as one field of a line of a data file. A "|" in it would add a field
// to a "|"-separated line (records, statistics, the ladder) and a line break would add a line to
// any file, so the screens refuse such text where it is entered and say why.
#include <QString>

namespace store {

enum class Field_Fault { None, Separator, Line_Break };

// The first reason the text cannot stand as one field: a line break (CR, LF or another Unicode line
// or paragraph separator) anywhere, or, when the line's fields are "|"-separated, a "|".
Field_Fault Field_Text_Fault(const QString& text, bool barSeparated);

// The popup body for a refused text; what names the field as the user sees it ("The player name").
// Empty for Field_Fault::None.
QString Field_Fault_Message(Field_Fault fault, const QString& what);

// A file chosen in a file dialog whose path is stored as a value or a line of a data file (sounds,
// backgrounds, pictures, songs): the popup body when the path holds a line break, which would add
// a line to that file; empty when the path can be stored.
QString Chosen_File_Fault_Message(const QString& path);

} // namespace store

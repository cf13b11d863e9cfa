/*
 * Converts one declared option between its settings field and the text of its save line. The
 * option's saved kind picks the form in both directions, and the option's own accessors reach the
 * field inside the untyped settings object, which must therefore be of the type the option was
 * declared for. Bad text either throws SaveFormatError or falls back to a default, depending on
 * the kind.
 */
#include "games/core/option_save.h"

#include "games/core/number_text.h"

#include <cmath>
#include <limits>

namespace {

// The number a text stands for, rounded half to even (0 for none, or one no int holds).
int Rounded(double number) {
    // The range test comes first because converting an infinite or too large value to an integer
    // is undefined; "1e999" ends here as 0.
    if (!std::isfinite(number) || std::fabs(number) > std::numeric_limits<int>::max()) return 0;
    return int(number_text::roundHalfEven(number));
}

} // namespace

std::string Option_Save_Text(const store::Game_Option& o, const void* values) {
    using Saved = store::Game_Option::Saved;
    // The accessor takes a non-const pointer, hence the cast; the field is only read here.
    if (o.saved == Saved::Typed) return o.text_field(const_cast<void*>(values)).toStdString();
    if (o.initial) {
        const QString& text = o.text_field(const_cast<void*>(values));
        return o.Text_At(o.Index_Of_Text(text)).toStdString();
    }
    const int value = store::Value_In(o, values);
    if (o.saved == Saved::Is_First) return value == o.first_value ? "True" : "False";
    if (o.saved == Saved::Letter) // a value without an element: the first element's letter
        return o.Caption_At(o.Index_Of(o.In_Range(value) ? value : o.first_value)).left(1).toStdString();
    return std::to_string(value);
}

// Most kinds work out a whole number that is stored at the end; kinds that hold text store it
// themselves and return. Every throw comes before the store, so a refused value leaves the object
// unchanged.
void Read_Option_Save_Value(const store::Game_Option& o, const std::string& v, void* values) {
    using Saved = store::Game_Option::Saved;
    int value = 0;
    switch (o.saved) {
    case Saved::Typed:
        o.text_field(values) = QString::fromStdString(v);
        return;
    case Saved::Is_First:
        // Only the exact text "True" selects the first value; anything else, "true" included,
        // gives the one after it.
        value = v == "True" ? o.first_value : o.first_value + 1;
        break;
    case Saved::Entry: {
        // The text must equal a caption exactly, and the stored value is the number that caption
        // spells, not its position.
        const int at = int(o.captions.indexOf(QString::fromStdString(v)));
        if (at < 0) throw SaveFormatError("\"" + std::string(o.save_key) + "\" is no entry: " + v);
        value = o.captions[at].toInt();
        break;
    }
    case Saved::Whole:
        value = Save_Integer(o.save_key, v);
        break;
    case Saved::Flag:
        // Whole numbers other than 1 are accepted as off, so "2" reads as 0.
        value = Save_Integer(o.save_key, v) == 1 ? 1 : 0;
        break;
    case Saved::Leading:
        // Lenient form: "12a" gives 12 and "a12" gives 0, where Numeric below throws for both.
        value = Rounded(number_text::leadingNumber(v));
        break;
    case Saved::Numeric:
        if (!number_text::isNumeric(v))
            throw SaveFormatError("\"" + std::string(o.save_key) + "\" is no number: " + v);
        value = Rounded(number_text::leadingNumber(v));
        break;
    case Saved::Letter:
        if (o.initial) {
            o.text_field(values) = o.Text_At(o.Index_Of_Text(QString::fromStdString(v)));
            return;
        }
        // A letter that matches no caption leaves the first value in place.
        value = o.first_value;
        for (int k = 0; k < o.captions.size(); ++k)
            if (o.captions[k].left(1).toStdString() == v) value = o.Value_At(o.first_index + k);
        break;
    case Saved::Number:
        value = Save_Integer(o.save_key, v);
        if (o.control == store::Game_Option::Control::Check) {
            // A tick may be 0, 1 or 2, and 2 is stored as 0; "3" throws.
            if (value < 0 || value > 2) throw SaveFormatError("\"" + std::string(o.save_key) + "\" is no tick: " + v);
            value = value == 1 ? 1 : 0;
        }
        break;
    }
    // An option backed by a text field keeps its number as text.
    if (o.text_field)
        o.text_field(values) = QString::number(value);
    else
        o.field(values) = value;
}

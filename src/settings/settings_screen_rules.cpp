/*
 * Maps between the texts, slots and form names of the settings screen by asking the store's game
 * list, with one extra category, "Other", that has a slot but no game behind it; lookups that find
 * nothing give -1 or an empty text.
 */
#include "settings/settings_screen_rules.h"

#include "store/file_io_basics.h"
#include "store/games.h"

namespace Settings_Rules {

namespace {

// The category of the program's own sounds and colours, on the slot no game has.
const QString& otherCategory() {
    static const QString text = QStringLiteral("Other");
    return text;
}

} // namespace

QStringList Category_Texts() {
    QStringList texts;
    for (const store::Game_Descriptor* game : store::Games())
        texts << QString::fromUtf8(game->caption);
    texts << otherCategory();
    return texts;
}

int Category_Index(const QString& text) {
    const QString category = text.trimmed();
    // "Other" has to be handled before the caption lookup, because it is added to the category
    // texts here and not taken from the game list.
    if (category == otherCategory()) return store::kOtherSlot;
    const store::Game_Descriptor* game = store::Game_Of_Caption(category);
    return game ? store::Slot_Of(*game) : -1;
}

QString Background_Design_Name(int slot) {
    if (slot == store::kOtherSlot) return QStringLiteral("No Image");
    const store::Game_Descriptor* game = store::Game_Of_Slot(slot);
    return game ? QString::fromUtf8(game->picture_name) : QString();
}

int Background_Slot_Of_Form(const QString& formName) {
    const store::Game_Descriptor* game = store::Game_Of_Form(formName);
    return game ? store::Slot_Of(*game) : -1;
}

} // namespace Settings_Rules

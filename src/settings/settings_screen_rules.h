#pragma once
// The rules of the settings screen that need no widgets: the categories and their slots and the
// background slot of a window.
#include <QString>
#include <QStringList>

#include <array>

namespace Settings_Rules {

// Category texts in the order of the category box: the game list's captions in list order, then
// "Other" (the program's own sounds, store::kOtherSlot).
QStringList Category_Texts();
// The slot of a category text (trimmed, exact, letter case counts); -1 for any other text.
int Category_Index(const QString& text);
// Name under each background preview before anything is loaded: the picture name of the slot's
// entry, "No Image" on the program's own slot, empty on a slot no entry has.
QString Background_Design_Name(int slot);

// The background slot of a window: its entry's slot for the screen of a Games menu entry; -1 for
// any other window.
int Background_Slot_Of_Form(const QString& formName);

} // namespace Settings_Rules

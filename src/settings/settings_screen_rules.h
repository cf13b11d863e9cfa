#pragma once
// The rules of the settings screen that need no widgets: the categories and their slots, the lists
// of the Defaults tab, the Practice descriptions and the Shanghai stop list.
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

// Entries of the Defaults tab's lists.
QStringList Start_Values();            // "101" .. "901"
QStringList Legs_Values();             // "3", "5" .. "35"
QStringList Sets_Values();             // "3" .. "13", odd
QStringList Numbers(int from, int to); // "from" .. "to"
QStringList Practice_Targets();        // "T20", "D20", "20", ... "T1", "D1", "1", "DB", "B"

// The description of a Practice target type 1..7 (7 names the chosen target).
QString Practice_Description(int type, const QString& target);

// The stop list after a Shanghai start value is chosen: the entries start + 1 .. 20, and the stop
// value to show (the kept one while it is still above the start, else the first entry; empty when
// the list is empty).
struct Shanghai_Stop_Choice {
    QStringList entries;
    QString stop;
};
Shanghai_Stop_Choice Shanghai_Stop_List(int start, int keep);

// The background slot of a window: its entry's slot for the screen of a Games menu entry; -1 for
// any other window.
int Background_Slot_Of_Form(const QString& formName);

} // namespace Settings_Rules

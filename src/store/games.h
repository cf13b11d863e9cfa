#pragma once
// The list of the Games menu's entries as the store holds it: installed once at start-up (from
// game_list/game_list.h) before anything reads the shared state, which is then sized to it. The
// store and the screens look entries up here instead of naming games. Until the list is installed
// it is empty and every look-up finds nothing.
#include "store/game_descriptor.h"
#include "store/game_slots.h"

#include <QString>
#include <QStringView>

#include <span>

namespace store {

// Installs the list (kept, not copied: it lives as long as the program) and resets the shared state
// (every topic, store/state_snapshot.h), so that its slot and record tables have the list's sizes. Entries and record rows without a
// fixed number get the ones after the highest fixed one (skipping kOtherSlot), in list order.
void Install_Games(std::span<const Game_Descriptor* const> list);
// The entries in list order; empty before the list is installed.
std::span<const Game_Descriptor* const> Games();

// The entry of a name, compared exactly (each caller trims what it reads as it always has); nullptr
// when no entry has it. An entry without saves or statistics is never found by those words.
const Game_Descriptor* Game_Of_Caption(QStringView caption);
const Game_Descriptor* Game_Of_Form(QStringView formName);
const Game_Descriptor* Game_Of_Save_Word(QStringView word);
const Game_Descriptor* Game_Of_Stats_Word(QStringView word);
// The entry on a slot; nullptr for kOtherSlot and for a slot no entry has.
const Game_Descriptor* Game_Of_Slot(int slot);

// The entry's slot and a record row's line (from 1): the fixed ones as they stand, those left to the
// list as Install_Games numbered them; -1 for an entry or a row outside the installed list.
int Slot_Of(const Game_Descriptor& game);
int Record_Line_Of(const Record_Row& row);


// What the running game's name reads while the entry's screen is current: two blanks and the caption.
QString Current_Game_Text(const Game_Descriptor& game);
// The entry's section line in the settings and sounds files: "[" caption "]".
QString Section_Header(const Game_Descriptor& game);
// The title of the entry's Defaults frame on the settings screen: its caption and " Defaults", or its
// full name alone when it has no options.
QString Defaults_Title(const Game_Descriptor& game);

} // namespace store

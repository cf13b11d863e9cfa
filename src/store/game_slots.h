#pragma once
// The sizes of the shared state's tables by slot and by record line, which the installed list of
// games gives (store/games.h installs it and numbers them). Small on purpose: the topics of the
// shared state size their tables with it and need nothing else of the list.

namespace store {

// The slot of the program's own sounds ("Other": start-up, dart, record, game over, keyboard). No
// entry of the list stands on it, and it has no background.
constexpr int kOtherSlot = 9;

// One more than the highest slot of the list and kOtherSlot: the size of every slot table.
int Slot_Count();
// The highest record line of the list (0 when it has none): Data/Records.txt's number of lines.
int Record_Slot_Count();

} // namespace store

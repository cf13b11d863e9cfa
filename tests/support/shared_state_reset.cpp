/*
 * Restores a newly built Shared_State over the current one and empties the remembered saves.
 */
#include "support/shared_state_reset.h"

#include "store/saves.h"
#include "store/state_snapshot.h"

void Reset_Shared_State() {
    Shared_State{}.Restore();
    File_IO::Remembered() = {};
}

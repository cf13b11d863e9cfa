#include "support/shared_state_reset.h"

#include "store/state_snapshot.h"

void Reset_Shared_State() {
    Shared_State{}.Restore();
}

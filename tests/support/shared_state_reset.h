#pragma once
// Puts every topic of the shared state (store/state_*.h) back to a fresh one, as at start-up.
void Reset_Shared_State();

#pragma once
// Puts every topic of the shared state (store/state_*.h) back to a fresh one, as at start-up, and
// forgets the saves remembered for the game on screen.
void Reset_Shared_State();

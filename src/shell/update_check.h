#pragma once
// The start-up update check as the start screen drives it: started once while the program loads,
// then polled from the start screen's animation timer until it reports finished. The check itself
// is replaceable; until the on-line update is installed the check finishes at once with nothing to
// offer.
#include <memory>

namespace Update {

class Startup_Check {
public:
    virtual ~Startup_Check() = default;
    // Resets the poll state and starts the request for the update list.
    virtual void start() = 0;
    // One poll; true once the check is finished (answered, abandoned, failed or an offer shown).
    virtual bool poll() = 0;
};

// The check used by the two calls below: the installed one, else one that is finished at once.
Startup_Check& Current_Startup_Check();
// Installs a check (owned) and returns the previous one; nullptr goes back to the finished check.
std::unique_ptr<Startup_Check> Set_Startup_Check(std::unique_ptr<Startup_Check> check);

// Starts the asynchronous start-up check (the start screen's load, before the settings are read).
void Start_Startup_Update_Check();
// Polled every sixth animation tick (240 ms); true when the check is finished.
bool Poll_Startup_Update_Check();

} // namespace Update

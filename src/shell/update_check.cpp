#include "shell/update_check.h"

namespace Update {

namespace {
// Nothing is asked and nothing offered: the check is finished as soon as it is polled.
class Finished_Check : public Startup_Check {
public:
    void start() override {}
    bool poll() override { return true; }
};

std::unique_ptr<Startup_Check>& installed() {
    static std::unique_ptr<Startup_Check> check;
    return check;
}
} // namespace

Startup_Check& Current_Startup_Check() {
    static Finished_Check finished;
    auto& check = installed();
    return check ? *check : finished;
}

std::unique_ptr<Startup_Check> Set_Startup_Check(std::unique_ptr<Startup_Check> check) {
    std::unique_ptr<Startup_Check> previous = std::move(installed());
    installed() = std::move(check);
    return previous;
}

void Start_Startup_Update_Check() { Current_Startup_Check().start(); }

bool Poll_Startup_Update_Check() { return Current_Startup_Check().poll(); }

} // namespace Update

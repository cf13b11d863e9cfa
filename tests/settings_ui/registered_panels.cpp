// Every test here sees the settings screen as the program builds it: each game's Defaults panel is
// registered with the game's screen before the first settings screen is built.
#include "game_list/ui/game_screens.h"

#include <gtest/gtest.h>

namespace {

class Registered_Screens : public ::testing::Environment {
  public:
    void SetUp() override { game_list::Register_Screens(); }
};

[[maybe_unused]] ::testing::Environment* const kRegistered =
    ::testing::AddGlobalTestEnvironment(new Registered_Screens);

} // namespace

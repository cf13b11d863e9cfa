#include "shell/ui/defaults_panel.h"

#include <map>

namespace Menus {
namespace {

std::map<const store::Game_Descriptor*, Defaults_Panel_Builder>& Builders() {
    static std::map<const store::Game_Descriptor*, Defaults_Panel_Builder> builders;
    return builders;
}

} // namespace

void Register_Defaults_Panel(const store::Game_Descriptor& game, Defaults_Panel_Builder builder) {
    if (builder)
        Builders()[&game] = std::move(builder);
    else
        Builders().erase(&game);
}

const Defaults_Panel_Builder* Defaults_Panel_Of(const store::Game_Descriptor& game) {
    const auto it = Builders().find(&game);
    return it == Builders().end() ? nullptr : &it->second;
}

} // namespace Menus

#include "computer/cpu_skill.h"

#include "store/globals.h"

#include <algorithm>

namespace CPU_Player {

int Level_Zone_Size(int level) {
    return (11 - std::clamp(level, 1, 10)) * 500;
}

void Apply_Level(int level) {
    const int size = Level_Zone_Size(level);
    G.CPU_Level = std::clamp(level, 1, 10);
    G.D_Zone = G.S_Zone = G.T_Zone = G.B_Zone = size;
}

QString Level_Caption(int cpu_level) {
    return cpu_level == 0 ? QStringLiteral("Custom") : QStringLiteral("Level %1").arg(cpu_level);
}

} // namespace CPU_Player

/*
 * Turns a skill level into a zone size and a caption; level 12 is clamped to 10 and gives 500.
 */
#include "computer/cpu_skill.h"

#include <algorithm>

namespace CPU_Player {

int Level_Zone_Size(int level) {
    return (11 - std::clamp(level, 1, 10)) * 500;
}

QString Level_Caption(int cpu_level) {
    return cpu_level == 0 ? QStringLiteral("Custom") : QStringLiteral("Level %1").arg(cpu_level);
}

} // namespace CPU_Player

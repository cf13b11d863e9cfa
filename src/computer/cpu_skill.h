#pragma once
// Skill levels of the computer: a level 1 to 10 gives every zone the same size, (11 - level) x 500
// twips (5000 at level 1, 500 at level 10); a custom setting (CPU_Level 0) keeps one size per kind
// of target, each from 500 to 5000.
#include <QString>

namespace CPU_Player {

constexpr int Min_Zone_Size = 500;
constexpr int Max_Zone_Size = 5000;

// Zone size of a level; levels outside 1 to 10 are taken as the nearest of them.
int Level_Zone_Size(int level);

// What the level popup shows: "Level " and CPU_Level, or "Custom" for a custom setting.
QString Level_Caption(int cpu_level);

} // namespace CPU_Player

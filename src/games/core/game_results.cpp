/*
 * Maps a computer level to the achievement numbers it earns, highest level first.
 */
#include "games/core/game_results.h"

std::vector<int> computerLevelAchievements(int cpuLevel) {
    switch (cpuLevel) {
    case 6:
        return {33};
    case 7:
        return {34, 33};
    case 8:
        return {35, 34, 33};
    default:
        return {};
    }
}

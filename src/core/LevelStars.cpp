// Level stars in the persistent store, one bool key per wedding and level.
#include "core/LevelStars.h"

#include <engine/Settings.h>

#include <string>

namespace {
constexpr int kWeddings = 4;
constexpr int kLevels = 12;

bool isLevel(int wedding, int level) {
    return wedding >= 1 && wedding <= kWeddings && level >= 1 && level <= kLevels;
}

std::string starKey(int wedding, int level) {
    return "levelStar[" + std::to_string(wedding) + "][" + std::to_string(level) + "]";
}
}  // namespace

void markLevelFinished(int wedding, int level) {
    if (!isLevel(wedding, level) || hasLevelStar(wedding, level)) return;
    // A failed write still shows the star for the rest of the run (the store keeps the value).
    engine::Settings::instance().setBool(starKey(wedding, level), true);
}

bool hasLevelStar(int wedding, int level) {
    return isLevel(wedding, level) &&
           engine::Settings::instance().getBool(starKey(wedding, level), false);
}

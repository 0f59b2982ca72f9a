// Level locks in the persistent store, and the one level waiting for its video.
#include "menus/LevelLock.h"

#include "platform/RewardRequests.h"

#include <engine/Settings.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {
constexpr std::array kLockableLevels = {3, 9, 13};
int gAwaitedLevel = 0;  // 0: no video was asked for a level

RewardRequester& bookRequester() {
    static RewardRequester requester;
    return requester;
}
}  // namespace

std::string levelLockKey(int level) {
    return "isRewardLevel[" + std::to_string(level) + "]";
}

bool isLevelLocked(int level) {
    return std::find(kLockableLevels.begin(), kLockableLevels.end(), level) !=
               kLockableLevels.end() &&
           engine::Settings::instance().getBool(levelLockKey(level), false);
}

void awaitReward(int level) {
    bookRequester().ask();
    if (bookRequester().isWaiting()) gAwaitedLevel = level;
}

bool isAwaitingReward() {
    return gAwaitedLevel != 0;
}

int grantAwaitedReward() {
    if (gAwaitedLevel == 0 || !bookRequester().collect()) return 0;
    const int level = std::exchange(gAwaitedLevel, 0);
    // A failed write still lifts the lock for the rest of the run (the store keeps the value).
    engine::Settings::instance().setBool(levelLockKey(level), false);
    return level;
}

void resetLevelLocks() {
    gAwaitedLevel = 0;
}

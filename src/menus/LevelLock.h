// The level book's video locks. A lock shows on the left page of levels 3 and 9 (and 13) while
// the persistent store holds true under "isRewardLevel[<level>]". Taking the lock notice's "Yes"
// asks for a rewarded video for that level; the reward, once earned, clears the level's key.
// Process-wide, rendering thread only (the reward flag itself is atomic).
#pragma once

#include <string>

// The store's key of a level's lock.
std::string levelLockKey(int level);
// The level is one that can lock and its key holds true.
bool isLevelLocked(int level);

// Shows a rewarded video for this level's lock (replacing any earlier level asked for). When a
// video could play, the level waits for its reward.
void awaitReward(int level);
bool isAwaitingReward();
// Collects the reward earned for the level book's video and clears the awaited level's key.
// Returns the level unlocked, or 0 when no reward came for the book.
int grantAwaitedReward();
// Forgets the awaited level: a new process's state (between tests).
void resetLevelLocks();

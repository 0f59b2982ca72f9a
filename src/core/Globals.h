// The process-wide game state: plain globals shared by every scene, under the names the game
// uses. Only iSy, isRewardAd and isReward are written from outside the rendering thread (the
// Java reward callback), so those three are atomic.
#pragma once

#include <atomic>

constexpr int kItemLockSlots = 10000;  // isMyLock index: lockSlot(category)
constexpr int kItemSlots = 100;        // SetItem index: dress-up slot

extern bool isSound;
extern bool isSplashScreen;
extern bool isMainScreen;
extern int ViewNo;
extern int SelectedMehndi;
extern int tempNext;
extern int SubNo;
extern float iSx;
extern std::atomic<float> iSy;
extern bool isHandMehndi;
extern bool isMyLock[kItemLockSlots];
extern int SetItem[kItemSlots];
// The sub-level in which the child last put on the item of each SetItem slot (0: never): what
// the later scenes of that wedding dress the couple in.
extern int ChosenIn[kItemSlots];
extern float bgS;
extern float iDiffX;
extern float iDiffBtnX;
extern std::atomic<bool> isRewardAd;
extern std::atomic<bool> isReward;
extern bool isFullAd;

// The isMyLock index of a category in the current level.
inline int lockSlot(int category) {
    return ViewNo * 100 + category;
}

// Puts every global back to its value at process start (tests start each case from a new process's
// state).
void resetGameGlobals();

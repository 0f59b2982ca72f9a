// Storage of the game's globals; their start values are set in one place, resetGameGlobals().
#include "core/Globals.h"

#include <algorithm>

bool isSound;
bool isSplashScreen;
bool isMainScreen;
int ViewNo;
int SelectedMehndi;
int tempNext;
int SubNo;
float iSx;
std::atomic<float> iSy;
bool isHandMehndi;
bool isMyLock[kItemLockSlots];
int SetItem[kItemSlots];
int ChosenIn[kItemSlots];
float bgS;
float iDiffX;
float iDiffBtnX;
std::atomic<bool> isRewardAd;
std::atomic<bool> isReward;
bool isFullAd;

void resetGameGlobals() {
    isSound = true;
    isSplashScreen = true;
    isMainScreen = true;
    ViewNo = 1;
    SelectedMehndi = 1;
    tempNext = 100;
    SubNo = 1;
    iSx = 1.0f;
    iSy = 1.0f;
    isHandMehndi = false;
    std::fill(std::begin(isMyLock), std::end(isMyLock), false);
    std::fill(std::begin(SetItem), std::end(SetItem), 0);
    std::fill(std::begin(ChosenIn), std::end(ChosenIn), 0);
    bgS = 1.0f;
    iDiffX = 0.0f;
    iDiffBtnX = 0.0f;
    isRewardAd = false;
    isReward = false;
    isFullAd = false;
}

namespace {
// Gives the globals their start values before main runs.
const bool kGlobalsInitialised = (resetGameGlobals(), true);
}  // namespace

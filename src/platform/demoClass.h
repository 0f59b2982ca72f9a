// The game's calls to the Java activity: ads, rewarded videos, saving and sharing pictures.
// Each returns at once; a method the activity lacks is skipped.
#pragma once

#include <string>

class demoClass {
public:
    static void LoadAd();
    // Plays a rewarded video when one is ready, else asks for ads and tells the child it can't.
    static void ShowRewardVideo(const std::string& tag);
    static void ShowBannerAd();
    static void HideBannerAd();
    static void ShowFullScreenAd();
    // fileName: a bare name in the writable folder ("Kalvenor.png").
    static void SaveImageToJNI(const std::string& fileName);
    static void ShareImageToJNI(const std::string& fileName);
};

// The activity's reward events: 1 shrink the scenes vertically, 3 a video is ready,
// 4 the reward was earned; others are ignored. Safe from any thread.
void checkReward(int code);

// The contract with the Java activity, and the reward callback's three atomic stores.
#include "platform/demoClass.h"

#include "core/Globals.h"
#include "platform/JavaBridge.h"
#include "platform/RewardRequests.h"

#include <engine/Log.h>
#include <engine/Services.h>

namespace {
constexpr float kShrunkScaleY = 0.87f;
constexpr const char* kNoVideoText =
    "The rewarding ads is not avaliable, Please Check your internet connection & try again.";
}  // namespace

void demoClass::LoadAd() { bridge::callStatic("loadAds"); }

void demoClass::ShowRewardVideo(const std::string&) {
    if (isRewardAd) {
        bridge::callStatic("showRewardedAd");
        return;
    }
    bridge::callStatic("loadAds");
    engine::Services::instance().showMessageBox(kNoVideoText, "Alert");
}

void demoClass::ShowBannerAd() { bridge::callStatic("showBanner"); }
void demoClass::HideBannerAd() { bridge::callStatic("hideBanner"); }
void demoClass::ShowFullScreenAd() { bridge::callStatic("showInterstitialAd"); }

void demoClass::SaveImageToJNI(const std::string& fileName) {
    engine::log(engine::LogLevel::Debug, "SaveToGallery Call");
    bridge::callStatic("saveToGallery", fileName);
}

void demoClass::ShareImageToJNI(const std::string& fileName) {
    bridge::callStatic("ShareTo", fileName);
}

void checkReward(int code) {
    switch (code) {
        case 1: iSy.store(kShrunkScaleY); break;
        case 3:
            isRewardAd.store(true);
            announceRewardVideo();
            break;
        case 4: isReward.store(true); break;
        default: break;
    }
}

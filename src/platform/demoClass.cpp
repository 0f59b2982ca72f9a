// The contract with the host, and the reward callback's three atomic stores.
#include "platform/demoClass.h"

#include "core/Globals.h"
#include "platform/HostBridge.h"
#include "platform/RewardRequests.h"

#include <engine/Log.h>
#include <engine/Services.h>

namespace {
constexpr float kShrunkScaleY = 0.87f;
constexpr const char* kNoVideoText =
    "The rewarding ads is not avaliable, Please Check your internet connection & try again.";

// Tells the observer, then hands the call to the host when one is installed.
template <class Call>
void callHost(std::string_view method, std::string_view argument, Call call) {
    bridge::notifyCall(method, argument);
    if (HostBridge* host = bridge::host()) call(*host);
}

void loadAds() {
    callHost("loadAds", {}, [](HostBridge& h) { h.loadAds(); });
}
}  // namespace

void demoClass::LoadAd() {
    loadAds();
}

// The flag raised by checkReward(3) alone decides between playing and apologising; the tag is
// unnamed because nothing here reads it.
void demoClass::ShowRewardVideo(const std::string&) {
    if (isRewardAd) {
        callHost("showRewardedAd", {}, [](HostBridge& h) { h.showRewardedAd(); });
        return;
    }
    // The return above keeps this path for the case without a video, so the child never gets the
    // message box together with a playing one.
    loadAds();
    engine::Services::instance().showMessageBox(kNoVideoText, "Alert");
}

void demoClass::ShowBannerAd() {
    callHost("showBanner", {}, [](HostBridge& h) { h.showBanner(); });
}
void demoClass::HideBannerAd() {
    callHost("hideBanner", {}, [](HostBridge& h) { h.hideBanner(); });
}
void demoClass::ShowFullScreenAd() {
    callHost("showInterstitialAd", {}, [](HostBridge& h) { h.showInterstitialAd(); });
}

void demoClass::SaveImageToJNI(const std::string& fileName) {
    engine::log(engine::LogLevel::Debug, "SaveToGallery Call");
    // Capturing fileName by reference is fine because callHost runs the lambda before it returns;
    // a call kept for later would need its own copy.
    callHost("saveToGallery", fileName, [&](HostBridge& h) { h.saveToGallery(fileName); });
}

void demoClass::ShareImageToJNI(const std::string& fileName) {
    callHost("ShareTo", fileName, [&](HostBridge& h) { h.shareTo(fileName); });
}

void checkReward(int code) {
    switch (code) {
        case 1:
            // HaldiMaker and HaldiView read iSy once, in init, so a new value does not by itself
            // rescale a scene that is already built.
            iSy.store(kShrunkScaleY);
            break;
        case 3:
            // The flag goes up before the announcement, so a request prompted by the announcement
            // already finds ShowRewardVideo willing to play.
            isRewardAd.store(true);
            announceRewardVideo();
            break;
        case 4:
            // Raises the flag and nothing more: this may run off the rendering thread, where the
            // queue of requesters must not be touched.
            isReward.store(true);
            break;
        default:
            break;
    }
}

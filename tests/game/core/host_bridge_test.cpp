// The host seam: each of the game's calls reaches the installed host's method of the same name
// with its argument, whichever host it is; with none installed the calls reach nobody, and the
// observer (the trace) sees them either way.
#include "core/Globals.h"
#include "platform/HostBridge.h"
#include "platform/demoClass.h"

#include <game/GameHarness.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using game_test::GameHarness;

namespace {

// Each call is kept as one string, the method name and, for the two that take a file, a space and
// the file name. Comparing the whole vector therefore checks the order, the number and the
// arguments of the calls at once.
class RecordingHost final : public HostBridge {
public:
    std::vector<std::string> calls;
    void loadAds() override { calls.emplace_back("loadAds"); }
    void showRewardedAd() override { calls.emplace_back("showRewardedAd"); }
    void showBanner() override { calls.emplace_back("showBanner"); }
    void hideBanner() override { calls.emplace_back("hideBanner"); }
    void showInterstitialAd() override { calls.emplace_back("showInterstitialAd"); }
    void saveToGallery(std::string_view file) override {
        calls.push_back("saveToGallery " + std::string(file));
    }
    void shareTo(std::string_view file) override {
        // The capital S matches the name the observer is expected to give this call, so one list
        // can serve both comparisons.
        calls.push_back("ShareTo " + std::string(file));
    }
};

// Makes the calls in the order of kEveryCall; a call added here needs its entry at the same place
// there.
void callEverything() {
    demoClass::LoadAd();
    demoClass::ShowBannerAd();
    demoClass::HideBannerAd();
    demoClass::ShowFullScreenAd();
    demoClass::SaveImageToJNI("Kalvenor.png");
    demoClass::ShareImageToJNI("Kalvenor.png");
    isRewardAd = true;
    // The "rewardAd" argument goes no further: the host's method takes none, so the expected entry
    // is the bare name.
    demoClass::ShowRewardVideo("rewardAd");
}

const std::vector<std::string> kEveryCall = {"loadAds",
                                             "showBanner",
                                             "hideBanner",
                                             "showInterstitialAd",
                                             "saveToGallery Kalvenor.png",
                                             "ShareTo Kalvenor.png",
                                             "showRewardedAd"};

TEST(HostBridge, EachCallReachesTheInstalledHostsMethodAndTheObserver) {
    GameHarness game;
    RecordingHost host;
    bridge::installHost(&host);
    callEverything();
    // Uninstalled while the host is still alive, since the bridge was given a pointer to this
    // local object.
    bridge::installHost(nullptr);
    EXPECT_EQ(host.calls, kEveryCall);
    std::vector<std::string> observed;
    for (const auto& call : game.bridgeCalls) {
        observed.push_back(call.argument.empty() ? call.method : call.method + " " + call.argument);
    }
    EXPECT_EQ(observed, kEveryCall);
}

TEST(HostBridge, WithoutAHostCallsReachNobodyButAreStillObserved) {
    GameHarness game;
    RecordingHost host;
    EXPECT_EQ(bridge::installHost(&host), nullptr);
    // installHost returns the host it displaces: nullptr for the first installation, then the
    // recording host.
    EXPECT_EQ(bridge::installHost(nullptr), &host) << "uninstalling hands back the host";
    callEverything();
    EXPECT_TRUE(host.calls.empty());
    EXPECT_EQ(game.bridgeCalls.size(), kEveryCall.size());
}

}  // namespace

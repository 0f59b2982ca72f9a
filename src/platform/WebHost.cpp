// The contract's calls handed to web_host.js, and the page's way back into the game.
#include "platform/WebHost.h"

#include "platform/HostNotice.h"
#include "platform/demoClass.h"

#include <engine/FileSystem.h>

#include <emscripten.h>

#include <string>

extern "C" {
void web_host_load_ads();
void web_host_show_rewarded_ad();
void web_host_show_banner(int shown);
void web_host_show_interstitial();
void web_host_keep_picture(const char* path, int share);
}

namespace {

std::string pathInWritableFolder(std::string_view fileName) {
    return engine::FileSystem::instance().writablePath(fileName);
}

class WebHost final : public HostBridge {
public:
    void loadAds() override { web_host_load_ads(); }
    void showRewardedAd() override { web_host_show_rewarded_ad(); }
    void showBanner() override { web_host_show_banner(1); }
    void hideBanner() override { web_host_show_banner(0); }
    void showInterstitialAd() override { web_host_show_interstitial(); }
    void saveToGallery(std::string_view fileName) override {
        web_host_keep_picture(pathInWritableFolder(fileName).c_str(), 0);
    }
    void shareTo(std::string_view fileName) override {
        web_host_keep_picture(pathInWritableFolder(fileName).c_str(), 1);
    }
};

}  // namespace

HostBridge& webHost() {
    static WebHost host;
    return host;
}

// The page's ad events, as the activity's checkReward.
extern "C" EMSCRIPTEN_KEEPALIVE void web_host_check_reward(int code) {
    checkReward(code);
}

// What the page did with a picture, shown over the scene.
extern "C" EMSCRIPTEN_KEEPALIVE void web_host_notice(const char* text) {
    if (text) postHostNotice(text);
}

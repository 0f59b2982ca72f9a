// The host the game runs under (the phone's activity, the desktop Java host, a web page): the
// calls of its contract, one method each. demoClass forwards to the installed host; with none
// installed the calls reach nobody and do nothing, as on a device whose activity lacks a method.
// The call observer sees every call either way. Rendering thread only.
#pragma once

#include <functional>
#include <string_view>

class HostBridge {
public:
    virtual ~HostBridge() = default;
    virtual void loadAds() = 0;
    virtual void showRewardedAd() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitialAd() = 0;
    // fileName: a bare PNG name in the writable folder.
    virtual void saveToGallery(std::string_view fileName) = 0;
    virtual void shareTo(std::string_view fileName) = 0;
};

namespace bridge {

// Not owned; null uninstalls. Returns the host installed before.
HostBridge* installHost(HostBridge* host);
HostBridge* host();

// Told of every call before the host gets it (the automation trace records them), with the
// contract's method name and its argument (empty for calls without one).
using CallObserver = std::function<void(std::string_view method, std::string_view argument)>;
void setCallObserver(CallObserver observer);
void notifyCall(std::string_view method, std::string_view argument = {});

}  // namespace bridge

// The installed host and the call observer.
#include "platform/HostBridge.h"

#include <utility>

namespace bridge {
namespace {
HostBridge* gHost = nullptr;
CallObserver gObserver;
}  // namespace

HostBridge* installHost(HostBridge* host) {
    return std::exchange(gHost, host);
}
HostBridge* host() {
    return gHost;
}

void setCallObserver(CallObserver observer) {
    gObserver = std::move(observer);
}

void notifyCall(std::string_view method, std::string_view argument) {
    if (gObserver) gObserver(method, argument);
}

}  // namespace bridge

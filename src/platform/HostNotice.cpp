// The one-slot mailbox between the host's threads and the rendering thread.
#include "platform/HostNotice.h"

#include <mutex>
#include <utility>

namespace {
std::mutex gMutex;
std::optional<std::string> gPending;
}  // namespace

void postHostNotice(std::string text) {
    const std::lock_guard lock(gMutex);
    gPending = std::move(text);
}

std::optional<std::string> takeHostNotice() {
    const std::lock_guard lock(gMutex);
    return std::exchange(gPending, std::nullopt);
}

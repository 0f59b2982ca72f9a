// SceneSwitched: told once a scene switch is over (its fade done, the frame's autoreleased
// objects freed), when the old scene's nodes are gone. The director announces it; caches listen
// and let go of what nothing uses any more. Neither side names the other. Process-wide:
// SceneSwitched::instance(). Main thread only.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

class SceneSwitched {
public:
    using ListenerId = int;

    static SceneSwitched& instance();
    SceneSwitched(const SceneSwitched&) = delete;
    SceneSwitched& operator=(const SceneSwitched&) = delete;

    // Listeners are called in the order they subscribed.
    ListenerId subscribe(std::function<void()> listener);
    void unsubscribe(ListenerId id);
    void announce() const;

private:
    SceneSwitched() = default;
    ~SceneSwitched() = default;

    std::vector<std::pair<ListenerId, std::function<void()>>> listeners_;
    ListenerId next_ = 1;
};

}  // namespace engine

// The listeners of finished scene switches.
#include <engine/SceneSwitched.h>

#include <algorithm>

namespace engine {

SceneSwitched& SceneSwitched::instance() {
    static SceneSwitched signal;
    return signal;
}

SceneSwitched::ListenerId SceneSwitched::subscribe(std::function<void()> listener) {
    listeners_.emplace_back(next_, std::move(listener));
    return next_++;
}

void SceneSwitched::unsubscribe(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void SceneSwitched::announce() const {
    for (const auto& [id, listener] : listeners_) listener();
}

}  // namespace engine

// The frame clock's callbacks: timed and per-frame entries, paused with their node.
#include <engine/Node.h>
#include <engine/Scheduler.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Virtual frames of 1/60 s must add up to whole delays despite rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Scheduler::schedule(Node* target, std::string key, Callback fn, float interval,
                         unsigned repeat, float delay) {
    unschedule(target, key);
    entries_.push_back(Entry{.target = target,
                             .key = std::move(key),
                             .fn = std::move(fn),
                             .interval = std::max(0.0f, interval),
                             .delay = std::max(0.0f, delay),
                             .remaining = repeat,
                             .waitingForDelay = delay > 0});
}

void Scheduler::unschedule(const Node* target, std::string_view key) {
    for (auto& e : entries_) {
        if (e.alive && e.target == target && e.key == key) e.alive = false;
    }
}

void Scheduler::unscheduleAll(const Node* target) {
    for (auto& e : entries_) {
        if (e.target == target) e.alive = false;
    }
}

bool Scheduler::isScheduled(const Node* target, std::string_view key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.alive && e.target == target && e.key == key;
    });
}

void Scheduler::update(float dt) {
    // Entries added by callbacks during this pass start with the next frame.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (!entries_[i].alive) continue;
        if (Node* t = entries_[i].target; t && !t->isActive()) continue;
        Entry& e = entries_[i];
        const bool everyFrame = e.interval <= 0 && !e.waitingForDelay;
        if (std::exchange(e.fresh, false) && !everyFrame) continue;

        e.elapsed += dt;
        double due = e.waitingForDelay ? e.delay : e.interval;
        if (e.elapsed + kTimeEpsilon < due) continue;
        const auto elapsed = static_cast<float>(e.elapsed);
        e.elapsed = everyFrame ? 0 : std::max(0.0, e.elapsed - due);
        e.waitingForDelay = false;
        if (e.remaining == 0) {
            e.alive = false;
        } else if (e.remaining != kForever) {
            --e.remaining;
        }
        // The callback may schedule (growing the vector) or unschedule: copy it first.
        Callback fn = e.fn;
        fn(elapsed);
    }
    std::erase_if(entries_, [](const Entry& e) { return !e.alive; });
}

void Scheduler::clear() {
    entries_.clear();
}

}  // namespace engine

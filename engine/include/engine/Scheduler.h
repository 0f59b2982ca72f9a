// Scheduler: callbacks run by the frame clock, owned by the director. Nodes use it through
// Node::schedule*; an entry is paused while its node is off stage and dies with the node.
// Times are seconds. A timed entry starts counting after the first pass that sees it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    static constexpr unsigned kForever = 0xFFFFFFFFu;

    // Calls fn every `interval` seconds (0: every frame), `repeat` more times after the first
    // call (kForever: until unscheduled), the first call after `delay` (+ interval). Replaces an
    // entry of the same target and key.
    void schedule(Node* target, std::string key, Callback fn, float interval,
                  unsigned repeat = kForever, float delay = 0);
    void unschedule(const Node* target, std::string_view key);
    void unscheduleAll(const Node* target);
    bool isScheduled(const Node* target, std::string_view key) const;

    // Runs one frame of `dt` seconds.
    void update(float dt);
    void clear();

private:
    struct Entry {
        Node* target;
        std::string key;
        Callback fn;
        double interval;
        double delay;
        double elapsed = 0;
        unsigned remaining;
        bool waitingForDelay;
        bool fresh = true;
        bool alive = true;
    };
    std::vector<Entry> entries_;
};

}  // namespace engine

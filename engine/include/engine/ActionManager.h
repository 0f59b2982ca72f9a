// ActionManager: steps every running action once a frame, in the order the actions were started,
// and skips those whose node is off stage or paused. It retains each action and its target until
// the action finishes or is stopped. Owned by the director; nodes use it through runAction().
#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Action;
class Node;

class ActionManager {
public:
    ActionManager() = default;
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;
    ~ActionManager();

    // Starts the action on the target. Its first step, in the next action pass, is of 0 s.
    void add(Action* action, Node* target);
    void remove(Action* action);
    void removeAllFrom(const Node* target);
    void removeByTag(int tag, const Node* target);
    Action* byTag(int tag, const Node* target) const;
    std::size_t countFor(const Node* target) const;

    // Steps every live action by dt.
    void update(float dt);
    void clear();

private:
    struct Entry {
        Action* action;
        Node* target;
        bool fresh;
        bool alive;
    };
    void kill(Entry& e);
    void compact();

    std::vector<Entry> entries_;
    int updating_ = 0;
};

}  // namespace engine

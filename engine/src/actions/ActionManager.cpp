// Runs actions in start order; removal during a step only marks entries, and the references are
// dropped after the pass, so an action whose callback removes its own node stays valid.
#include <engine/Action.h>
#include <engine/ActionManager.h>
#include <engine/Node.h>

#include <algorithm>

namespace engine {

ActionManager::~ActionManager() {
    clear();
}

void ActionManager::add(Action* action, Node* target) {
    if (!action || !target) return;
    action->retain();
    target->retain();
    entries_.push_back({action, target, true, true});
    action->start(target);
}

void ActionManager::kill(Entry& e) {
    if (!e.alive) return;
    e.alive = false;
    if (e.action->target()) e.action->stop();
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_) {
        if (e.action == action) kill(e);
    }
    compact();
}

void ActionManager::removeAllFrom(const Node* target) {
    for (auto& e : entries_) {
        if (e.target == target) kill(e);
    }
    compact();
}

void ActionManager::removeByTag(int tag, const Node* target) {
    for (auto& e : entries_) {
        if (e.alive && e.target == target && e.action->tag() == tag) {
            kill(e);
            break;
        }
    }
    compact();
}

Action* ActionManager::byTag(int tag, const Node* target) const {
    for (const auto& e : entries_) {
        if (e.alive && e.target == target && e.action->tag() == tag) return e.action;
    }
    return nullptr;
}

std::size_t ActionManager::countFor(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [target](const Entry& e) { return e.alive && e.target == target; }));
}

void ActionManager::update(float dt) {
    ++updating_;
    // Actions started during the pass are stepped in it too (with 0 s, as they are new).
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        Entry e = entries_[i];
        if (!e.alive || !e.target->isActive()) continue;
        entries_[i].fresh = false;
        e.action->step(e.fresh ? 0.0f : dt);
        if (entries_[i].alive && e.action->isDone()) kill(entries_[i]);
    }
    --updating_;
    compact();
}

void ActionManager::compact() {
    if (updating_ > 0) return;
    std::vector<Entry> dead;
    std::erase_if(entries_, [&dead](const Entry& e) {
        if (e.alive) return false;
        dead.push_back(e);
        return true;
    });
    // Releasing may delete nodes whose destructors touch the manager again: do it last.
    for (auto& e : dead) {
        e.action->release();
        e.target->release();
    }
}

void ActionManager::clear() {
    for (auto& e : entries_) kill(e);
    compact();
}

}  // namespace engine

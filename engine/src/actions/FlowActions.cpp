// Delays, callbacks, sequences, spawns and repeats. Leftover time of a finished child flows
// into the next one within the same step. A child's callback may stop the composite (or remove
// its node): every loop re-checks that the composite still has a target.
#include <engine/FlowActions.h>

#include <algorithm>
#include <limits>

namespace engine {

void CallFunc::execute() {
    // Keep the function alive even if the call stops this action and drops the last reference.
    auto fn = fn_;
    if (fn) fn();
}

// --- Sequence ---

Sequence* Sequence::createFromList(std::initializer_list<Action*> actions) {
    return autoreleased(new Sequence(actions));
}

Sequence::Sequence(std::initializer_list<Action*> actions) {
    for (Action* a : actions) {
        if (a) actions_.emplace_back(a);
    }
}

void Sequence::start(Node* target) {
    Action::start(target);
    current_ = 0;
    if (!actions_.empty()) actions_[0]->start(target);
}

float Sequence::step(float dt) {
    while (current_ < actions_.size()) {
        RefPtr<Action> child = actions_[current_];
        const float left = child->step(dt);
        if (!target()) return 0;  // stopped from inside the child
        if (!child->isDone()) return 0;
        child->stop();
        if (++current_ < actions_.size()) actions_[current_]->start(target());
        dt = left;
    }
    finish();
    return dt;
}

void Sequence::stop() {
    if (current_ < actions_.size() && actions_[current_]->target()) actions_[current_]->stop();
    Action::stop();
}

float Sequence::duration() const {
    float total = 0;
    for (const auto& a : actions_) total += a->duration();
    return total;
}

// --- Spawn ---

Spawn* Spawn::createFromList(std::initializer_list<Action*> actions) {
    return autoreleased(new Spawn(actions));
}

Spawn::Spawn(std::initializer_list<Action*> actions) {
    for (Action* a : actions) {
        if (a) actions_.emplace_back(a);
    }
}

void Spawn::start(Node* target) {
    Action::start(target);
    for (auto& a : actions_) a->start(target);
}

float Spawn::step(float dt) {
    float left = dt;
    bool allDone = true;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        RefPtr<Action> child = actions_[i];
        if (child->isDone()) continue;
        const float childLeft = child->step(dt);
        if (!target()) return 0;
        if (child->isDone()) {
            child->stop();
            left = std::min(left, childLeft);
        } else {
            allDone = false;
        }
    }
    if (!allDone) return 0;
    finish();
    return left;
}

void Spawn::stop() {
    for (auto& a : actions_) {
        if (a->target()) a->stop();
    }
    Action::stop();
}

float Spawn::duration() const {
    float longest = 0;
    for (const auto& a : actions_) longest = std::max(longest, a->duration());
    return longest;
}

// --- Repeat ---

namespace {

// Steps `action` on `owner`'s target, restarting it each time it finishes. Returns the time
// left once `onRun` says the last run has finished, else 0. A child that takes no time runs
// once per step, so an instant-only body cannot spin forever within one frame.
template <class OnRun>
float stepRepeating(Action& owner, Action& action, float dt, OnRun onRun) {
    for (;;) {
        const float left = action.step(dt);
        if (!owner.target()) return 0;
        if (!action.isDone()) return 0;
        action.stop();
        if (onRun()) return left;
        action.start(owner.target());
        if (action.duration() <= 0) return 0;
        dt = left;
    }
}

}  // namespace

void Repeat::start(Node* target) {
    Action::start(target);
    completed_ = 0;
    action_->start(target);
}

float Repeat::step(float dt) {
    if (times_ == 0) {
        finish();
        return dt;
    }
    const float left = stepRepeating(
        *this, *action_, dt, [this] { return times_ != kForever && ++completed_ >= times_; });
    if (target() && times_ != kForever && completed_ >= times_) finish();
    return left;
}

void Repeat::stop() {
    if (action_->target()) action_->stop();
    Action::stop();
}

float Repeat::duration() const {
    if (times_ == kForever) return std::numeric_limits<float>::infinity();
    return action_->duration() * static_cast<float>(times_);
}

// --- RepeatForever ---

void RepeatForever::start(Node* target) {
    Action::start(target);
    action_->start(target);
}

float RepeatForever::step(float dt) {
    stepRepeating(*this, *action_, dt, [] { return false; });
    return 0;
}

void RepeatForever::stop() {
    if (action_->target()) action_->stop();
    Action::stop();
}

float RepeatForever::duration() const {
    return std::numeric_limits<float>::infinity();
}

}  // namespace engine

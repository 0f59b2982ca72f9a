// Base behaviour of actions: start, stop, and the time-to-progress step of interval actions.
#include <engine/Action.h>

#include <algorithm>

namespace engine {
namespace {
// Lets a 0.4 s action finish after 24 frames of 1/60 s despite rounding.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

void Action::start(Node* target) {
    target_ = target;
    done_ = false;
}

void Action::stop() {
    target_ = nullptr;
}

void IntervalAction::start(Node* target) {
    Action::start(target);
    elapsed_ = 0;
}

float IntervalAction::step(float dt) {
    elapsed_ += dt;
    const bool finished = elapsed_ + kTimeEpsilon >= duration_;
    update(finished ? 1.0f : static_cast<float>(elapsed_ / duration_));
    if (!finished) return 0;
    finish();
    return static_cast<float>(std::max(0.0, elapsed_ - duration_));
}

float InstantAction::step(float dt) {
    if (!isDone()) {
        finish();
        execute();
    }
    return dt;
}

}  // namespace engine

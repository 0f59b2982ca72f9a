// Elastic-out and exponential-out progress curves.
#include <engine/Ease.h>

#include <cmath>
#include <numbers>

namespace engine {

// Wraps an interval action of the same duration: start, stop and update reach the inner action,
// update with progress reshaped by ease().
EaseAction::EaseAction(IntervalAction* inner) : IntervalAction(inner->duration()), inner_(inner) {}

void EaseAction::start(Node* target) {
    IntervalAction::start(target);
    inner_->start(target);
}

void EaseAction::stop() {
    inner_->stop();
    IntervalAction::stop();
}

void EaseAction::update(float t) {
    inner_->update(ease(t));
}

float EaseElasticOut::ease(float t) const {
    if (t <= 0 || t >= 1) return t;
    const float s = period_ / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * 2 * std::numbers::pi_v<float> / period_) +
           1;
}

// At t = 1 the formula gives 1 - 2^-10, about 0.999, so the end returns exactly 1.
float EaseExponentialOut::ease(float t) const {
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}

}  // namespace engine

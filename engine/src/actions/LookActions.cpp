// Fades, blinking, show and hide.
#include <engine/LookActions.h>

#include <cmath>

namespace engine {

// Each action reads the node's look when it starts or runs, and the timed ones set it anew from
// progress t.
void FadeTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->opacity();
}

void FadeTo::update(float t) {
    const float value = static_cast<float>(from_) + (static_cast<float>(to_) - from_) * t;
    // An eased t can pass 1, so the value is clamped before the narrowing cast.
    target()->setOpacity(
        static_cast<Opacity>(std::lround(std::fmin(255.0f, std::fmax(0.0f, value)))));
}

void Blink::start(Node* target) {
    IntervalAction::start(target);
    wasVisible_ = target->isVisible();
}

void Blink::update(float t) {
    if (t >= 1) {
        target()->setVisible(wasVisible_);
        return;
    }
    // With two blinks a slice is 0.5: hidden up to t = 0.25, then visible until 0.5.
    const float slice = 1.0f / static_cast<float>(times_);
    target()->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    if (Node* node = target()) node->setVisible(wasVisible_);
    IntervalAction::stop();
}

void Show::execute() {
    target()->setVisible(true);
}

void Hide::execute() {
    target()->setVisible(false);
}

}  // namespace engine

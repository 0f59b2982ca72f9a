// Move, jump, scale and rotate actions. Relative actions track the value they last set, so a
// change made by anyone else in between (another relative action) is kept: their effects add.
#include <engine/Node.h>
#include <engine/TransformActions.h>

#include <cmath>

namespace engine {

// Each start() captures the node's current value, and update(t) sets a value computed from it and
// the progress t. The absolute actions overwrite whatever else changed the node meanwhile. The
// relative ones first shift their base by any change found since their last write, so start() must
// run before update().
void MoveTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = target->position();
}

void MoveTo::update(float t) {
    target()->setPosition(from_ + (to_ - from_) * t);
}

void MoveBy::start(Node* target) {
    IntervalAction::start(target);
    base_ = last_ = target->position();
}

void MoveBy::update(float t) {
    // If the last write was x = 10 and the node is now at 13, the base moves by 3 and that shift
    // survives.
    base_ += target()->position() - last_;
    last_ = base_ + delta_ * t;
    target()->setPosition(last_);
}

void JumpBy::start(Node* target) {
    IntervalAction::start(target);
    base_ = last_ = target->position();
}

void JumpBy::update(float t) {
    // Two jumps at t = 0.25 give hop 0.5 and the full height; at t = 1 hop wraps to 0, so the node
    // lands.
    const float hop = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float lift = height_ * 4 * hop * (1 - hop);
    base_ += target()->position() - last_;
    last_ = base_ + Vec2{delta_.x * t, delta_.y * t + lift};
    target()->setPosition(last_);
}

void JumpTo::start(Node* target) {
    // Worked out at each start, so a repeated jump still ends at the same point.
    delta_ = to_ - target->position();
    JumpBy::start(target);
}

void ScaleTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = {target->scaleX(), target->scaleY()};
}

void ScaleTo::update(float t) {
    const Vec2 s = from_ + (to_ - from_) * t;
    target()->setScale(s.x, s.y);
}

void ScaleBy::start(Node* target) {
    IntervalAction::start(target);
    base_ = last_ = {target->scaleX(), target->scaleY()};
    delta_ = {base_.x * (factor_.x - 1), base_.y * (factor_.y - 1)};
}

void ScaleBy::update(float t) {
    base_ += Vec2{target()->scaleX(), target()->scaleY()} - last_;
    last_ = base_ + delta_ * t;
    target()->setScale(last_.x, last_.y);
}

void RotateTo::start(Node* target) {
    IntervalAction::start(target);
    from_ = std::fmod(target->rotation(), 360.0f);
    // From 350 to 10 the difference is -340, which becomes a turn of +20 and ends at 370.
    turn_ = std::fmod(to_ - from_, 360.0f);
    if (turn_ > 180) turn_ -= 360;
    if (turn_ < -180) turn_ += 360;
}

void RotateTo::update(float t) {
    target()->setRotation(from_ + turn_ * t);
}

void RotateBy::start(Node* target) {
    IntervalAction::start(target);
    base_ = last_ = target->rotation();
}

void RotateBy::update(float t) {
    base_ += target()->rotation() - last_;
    last_ = base_ + delta_ * t;
    target()->setRotation(last_);
}

void Place::execute() {
    target()->setPosition(to_);
}

}  // namespace engine

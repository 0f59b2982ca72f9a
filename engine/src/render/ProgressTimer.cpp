// Bar progress: the revealed part of the sprite's quad, interpolated in position and texture
// coordinates, and the action that moves the percentage.
#include <engine/ProgressTimer.h>

#include <algorithm>

namespace engine {
namespace {

// One axis of the bar: the revealed span [min, max] within [0, 1].
std::pair<float, float> span(float midpoint, float rate, float fraction) {
    // The rate is the share of the axis that follows the percentage. Rate 0 shows the whole axis
    // at any percentage, rate 1 grows it from nothing, and rate 0.5 already shows half of it at 0
    // percent.
    const float half = ((1 - rate) + rate * fraction) / 2;
    float lo = midpoint - half, hi = midpoint + half;
    // What sticks out past one end is moved to the other, so the span keeps its length. Midpoint
    // 0, rate 1 and fraction 0.25 give [-0.125, 0.125], shifted to [0, 0.25].
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    return {std::max(lo, 0.0f), hi};
}

}  // namespace

// The constructor reads the sprite's size, so a null sprite is turned away here.
ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    return sprite ? autoreleased(new ProgressTimer(sprite)) : nullptr;
}

ProgressTimer::ProgressTimer(Sprite* sprite) : sprite_(sprite) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(sprite->contentSize());
}

ProgressTimer::~ProgressTimer() = default;

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    midpoint_ = {std::clamp(midpoint.x, 0.0f, 1.0f), std::clamp(midpoint.y, 0.0f, 1.0f)};
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    rate_ = {std::clamp(rate.x, 0.0f, 1.0f), std::clamp(rate.y, 0.0f, 1.0f)};
}

void ProgressTimer::setPercentage(float percentage) {
    percentage_ = std::clamp(percentage, 0.0f, 100.0f);
}

Rect ProgressTimer::revealed() const {
    const float fraction = percentage_ / 100;
    const auto [x0, x1] = span(midpoint_.x, rate_.x, fraction);
    const auto [y0, y1] = span(midpoint_.y, rate_.y, fraction);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}

void ProgressTimer::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    Texture* texture = sprite_->texture();
    // Of the revealed part, only what the texture stores (a trimmed picture's content) is drawn.
    const Rect shown = sprite_->shownPart();
    const Rect part = revealed().intersection(shown);
    if (!texture || part.empty() || opacity == kTransparent) return;
    const auto faded = static_cast<Opacity>(opacity * sprite_->opacity() / 255);
    const Color4B tint = premultiplied(sprite_->color(), faded);
    Quad quad = quadPart(sprite_->localQuad(), part);
    for (Vertex& corner : quad.corners) {
        corner.position = toWorld.apply(corner.position);
        corner.color = tint;
    }
    renderer.drawQuads(texture, {&quad, 1}, sprite_->blendFunc(), globalZOrder());
}

// The starting percentage is read when the action starts, not when it is made, so it continues
// from wherever the bar then stands. A target that is not a ProgressTimer is left alone.
void ProgressTo::start(Node* target) {
    IntervalAction::start(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) from_ = timer->percentage();
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(target())) {
        timer->setPercentage(from_ + (to_ - from_) * t);
    }
}

}  // namespace engine

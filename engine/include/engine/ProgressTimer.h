// ProgressTimer: a bar revealing part of a sprite's picture by a percentage (0..100), and the
// ProgressTo action. The midpoint (normalised in the sprite's rectangle) is where the bar grows
// from; the bar change rate says which axes grow: midpoint (0, 1) with rate (0, 1) reveals the
// picture from its top edge down, (0, 0) with (1, 0) from its left edge. Anchor (0.5, 0.5);
// content size: the sprite's when the bar is made.
#pragma once

#include <engine/Action.h>
#include <engine/Node.h>
#include <engine/Sprite.h>

namespace engine {

class ProgressTimer : public Node {
public:
    // Returns an autoreleased bar over the sprite (retained, not a child); null sprite: null.
    static ProgressTimer* create(Sprite* sprite);

    Sprite* sprite() const { return sprite_.get(); }
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return midpoint_; }
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return rate_; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float percentage() const { return percentage_; }

    // The revealed part of the sprite's rectangle, normalised (0..1 on each axis, y up).
    Rect revealed() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

protected:
    explicit ProgressTimer(Sprite* sprite);
    ~ProgressTimer() override;

private:
    RefPtr<Sprite> sprite_;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 rate_{1, 1};
    float percentage_ = 0;
};

// Moves a ProgressTimer's percentage from its value at start to `to` (0..100) over `seconds`;
// on any other node it does nothing.
class ProgressTo final : public IntervalAction {
public:
    static ProgressTo* create(float seconds, float to) {
        return autoreleased(new ProgressTo(seconds, to));
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    ProgressTo(float seconds, float to) : IntervalAction(seconds), to_(to) {}
    float to_;
    float from_ = 0;
};

}  // namespace engine

// Actions that move, jump, scale and rotate a node. The "To" actions go to an absolute value from
// wherever the node is when they start; the "By" actions apply their change incrementally, so
// several relative actions on one node add up (a +500 and a -500 move started together cancel).
// Seconds; design-space points; degrees clockwise.
#pragma once

#include <engine/Action.h>
#include <engine/Geometry.h>

namespace engine {

class MoveTo final : public IntervalAction {
public:
    static MoveTo* create(float seconds, Vec2 to) { return autoreleased(new MoveTo(seconds, to)); }
    void start(Node* target) override;
    void update(float t) override;

private:
    MoveTo(float seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
    Vec2 from_, to_;
};

class MoveBy final : public IntervalAction {
public:
    static MoveBy* create(float seconds, Vec2 delta) {
        return autoreleased(new MoveBy(seconds, delta));
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    MoveBy(float seconds, Vec2 delta) : IntervalAction(seconds), delta_(delta) {}
    Vec2 delta_, base_, last_;
};

// Parabolic hops: `jumps` arcs of `height` while moving by `delta` (or to a point).
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps) {
        return autoreleased(new JumpBy(seconds, delta, height, jumps));
    }
    void start(Node* target) override;
    void update(float t) override;

protected:
    JumpBy(float seconds, Vec2 delta, float height, int jumps)
        : IntervalAction(seconds), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
    Vec2 delta_;

private:
    float height_;
    int jumps_;
    Vec2 base_, last_;
};

class JumpTo final : public JumpBy {
public:
    static JumpTo* create(float seconds, Vec2 to, float height, int jumps) {
        return autoreleased(new JumpTo(seconds, to, height, jumps));
    }
    void start(Node* target) override;

private:
    JumpTo(float seconds, Vec2 to, float height, int jumps)
        : JumpBy(seconds, {}, height, jumps), to_(to) {}
    Vec2 to_;
};

class ScaleTo final : public IntervalAction {
public:
    static ScaleTo* create(float seconds, float s) { return create(seconds, s, s); }
    static ScaleTo* create(float seconds, float sx, float sy) {
        return autoreleased(new ScaleTo(seconds, {sx, sy}));
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    ScaleTo(float seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
    Vec2 from_, to_;
};

// Multiplies the scale by a factor over time; the change (start × (factor − 1)) is applied
// incrementally like the other relative actions.
class ScaleBy final : public IntervalAction {
public:
    static ScaleBy* create(float seconds, float f) { return create(seconds, f, f); }
    static ScaleBy* create(float seconds, float fx, float fy) {
        return autoreleased(new ScaleBy(seconds, {fx, fy}));
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    ScaleBy(float seconds, Vec2 factor) : IntervalAction(seconds), factor_(factor) {}
    Vec2 factor_, delta_, base_, last_;
};

// Turns the shorter way round to an absolute angle.
class RotateTo final : public IntervalAction {
public:
    static RotateTo* create(float seconds, float degrees) {
        return autoreleased(new RotateTo(seconds, degrees));
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    RotateTo(float seconds, float degrees) : IntervalAction(seconds), to_(degrees) {}
    float to_, from_ = 0, turn_ = 0;
};

class RotateBy final : public IntervalAction {
public:
    static RotateBy* create(float seconds, float degrees) {
        return autoreleased(new RotateBy(seconds, degrees));
    }
    void start(Node* target) override;
    void update(float t) override;

private:
    RotateBy(float seconds, float degrees) : IntervalAction(seconds), delta_(degrees) {}
    float delta_, base_ = 0, last_ = 0;
};

// Sets the position at once.
class Place final : public InstantAction {
public:
    static Place* create(Vec2 to) { return autoreleased(new Place(to)); }

private:
    explicit Place(Vec2 to) : to_(to) {}
    void execute() override;
    Vec2 to_;
};

}  // namespace engine

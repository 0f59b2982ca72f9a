// Action: something a node does over time, run by the director's action manager. Actions are
// reference counted and created with `T::create(...)` (autoreleased); a running action is held
// by the manager and holds its target alive until it stops. An action runs on one target at a
// time: create a new one for each node.
#pragma once

#include <engine/Ref.h>

namespace engine {

class Node;

class Action : public Ref {
public:
    constexpr static int kNoTag = -1;

    // Begins on the target. Composite actions call it again to restart a child.
    virtual void start(Node* target);
    // Advances by dt seconds. Returns the part of dt left over once the action has finished
    // (0 while it is still running), so the next step of a sequence can use it.
    virtual float step(float dt) = 0;
    // Ends the action (finished or interrupted); the target is forgotten.
    virtual void stop();

    bool isDone() const { return done_; }
    // Total seconds; 0 for instant actions, effectively infinite for endless ones.
    virtual float duration() const = 0;
    Node* target() const { return target_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }

protected:
    Action() = default;
    void finish() { done_ = true; }

private:
    Node* target_ = nullptr;
    int tag_ = kNoTag;
    bool done_ = false;
};

// An action whose effect is a function of its progress t in 0..1 (eases may overshoot).
class IntervalAction : public Action {
public:
    void start(Node* target) override;
    float step(float dt) final;
    float duration() const override { return duration_; }
    // Applies the state at progress t.
    virtual void update(float t) = 0;

protected:
    explicit IntervalAction(float seconds) : duration_(seconds < 0 ? 0 : seconds) {}

private:
    float duration_;
    double elapsed_ = 0;
};

// An action that happens at once when it is stepped for the first time.
class InstantAction : public Action {
public:
    float step(float dt) final;
    float duration() const override { return 0; }

protected:
    virtual void execute() = 0;
};

}  // namespace engine

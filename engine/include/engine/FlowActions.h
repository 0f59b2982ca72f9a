// Actions that order other actions in time: delays, callbacks, sequences, parallel spawns and
// repetition. A child that finishes part-way through a frame passes the rest of that frame's
// time on to what follows it. Composites retain their children.
#pragma once

#include <engine/Action.h>

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class DelayTime final : public IntervalAction {
public:
    static DelayTime* create(float seconds) { return autoreleased(new DelayTime(seconds)); }
    void update(float) override {}

private:
    explicit DelayTime(float seconds) : IntervalAction(seconds) {}
};

// Calls a function once, when reached.
class CallFunc final : public InstantAction {
public:
    static CallFunc* create(std::function<void()> fn) {
        return autoreleased(new CallFunc(std::move(fn)));
    }

private:
    explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
    void execute() override;
    std::function<void()> fn_;
};

// Runs its actions one after another. Null entries are skipped.
class Sequence final : public Action {
public:
    template <class... A>
    static Sequence* create(A*... actions) {
        return createFromList({static_cast<Action*>(actions)...});
    }
    static Sequence* createFromList(std::initializer_list<Action*> actions);

    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    float duration() const override;

private:
    explicit Sequence(std::initializer_list<Action*> actions);
    std::vector<RefPtr<Action>> actions_;
    std::size_t current_ = 0;
};

// Runs its actions together; it ends when the longest one ends.
class Spawn final : public Action {
public:
    template <class... A>
    static Spawn* create(A*... actions) {
        return createFromList({static_cast<Action*>(actions)...});
    }
    static Spawn* createFromList(std::initializer_list<Action*> actions);

    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    float duration() const override;

private:
    explicit Spawn(std::initializer_list<Action*> actions);
    std::vector<RefPtr<Action>> actions_;
};

// Runs an action `times` times in a row (kForever: without end).
class Repeat final : public Action {
public:
    static constexpr unsigned kForever = 0xFFFFFFFFu;
    static Repeat* create(Action* action, unsigned times) {
        return autoreleased(new Repeat(action, times));
    }

    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    float duration() const override;
    unsigned completedRuns() const { return completed_; }

private:
    Repeat(Action* action, unsigned times) : action_(action), times_(times) {}
    RefPtr<Action> action_;
    unsigned times_;
    unsigned completed_ = 0;
};

class RepeatForever final : public Action {
public:
    static RepeatForever* create(Action* action) { return autoreleased(new RepeatForever(action)); }

    void start(Node* target) override;
    float step(float dt) override;
    void stop() override;
    float duration() const override;

private:
    explicit RepeatForever(Action* action) : action_(action) {}
    RefPtr<Action> action_;
};

}  // namespace engine

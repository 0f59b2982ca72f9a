// Eases: reshape the progress of an interval action. Elastic-out overshoots and settles;
// exponential-out starts fast and slows down.
#pragma once

#include <engine/Action.h>

namespace engine {

class EaseAction : public IntervalAction {
public:
    void start(Node* target) override;
    void stop() override;
    void update(float t) override;

protected:
    explicit EaseAction(IntervalAction* inner);
    virtual float ease(float t) const = 0;

private:
    RefPtr<IntervalAction> inner_;
};

class EaseElasticOut final : public EaseAction {
public:
    // `period` sets how fast it wobbles (0.3 is the usual feel).
    static EaseElasticOut* create(IntervalAction* inner, float period = 0.3f) {
        return autoreleased(new EaseElasticOut(inner, period));
    }

private:
    EaseElasticOut(IntervalAction* inner, float period) : EaseAction(inner), period_(period) {}
    float ease(float t) const override;
    float period_;
};

class EaseExponentialOut final : public EaseAction {
public:
    static EaseExponentialOut* create(IntervalAction* inner) {
        return autoreleased(new EaseExponentialOut(inner));
    }

private:
    explicit EaseExponentialOut(IntervalAction* inner) : EaseAction(inner) {}
    float ease(float t) const override;
};

}  // namespace engine

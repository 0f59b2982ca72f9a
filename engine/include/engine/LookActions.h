// Actions that change how a node looks: opacity fades, blinking, showing and hiding.
// Seconds; opacity 0..255.
#pragma once

#include <engine/Action.h>
#include <engine/Node.h>

namespace engine {

// Fades from the opacity at start to a target opacity.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float seconds, Opacity to) {
        return autoreleased(new FadeTo(seconds, to));
    }
    void start(Node* target) override;
    void update(float t) override;

protected:
    FadeTo(float seconds, Opacity to) : IntervalAction(seconds), to_(to) {}

private:
    Opacity to_, from_ = 0;
};

class FadeIn final : public FadeTo {
public:
    static FadeIn* create(float seconds) { return autoreleased(new FadeIn(seconds)); }

private:
    explicit FadeIn(float seconds) : FadeTo(seconds, kOpaque) {}
};

class FadeOut final : public FadeTo {
public:
    static FadeOut* create(float seconds) { return autoreleased(new FadeOut(seconds)); }

private:
    explicit FadeOut(float seconds) : FadeTo(seconds, kTransparent) {}
};

// Toggles visibility `times` times over the duration; restores the visibility the node had
// when the blink started once it ends or is stopped.
class Blink final : public IntervalAction {
public:
    static Blink* create(float seconds, int times) {
        return autoreleased(new Blink(seconds, times));
    }
    void start(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Blink(float seconds, int times) : IntervalAction(seconds), times_(times < 1 ? 1 : times) {}
    int times_;
    bool wasVisible_ = true;
};

class Show final : public InstantAction {
public:
    static Show* create() { return autoreleased(new Show()); }

private:
    Show() = default;
    void execute() override;
};

class Hide final : public InstantAction {
public:
    static Hide* create() { return autoreleased(new Hide()); }

private:
    Hide() = default;
    void execute() override;
};

}  // namespace engine

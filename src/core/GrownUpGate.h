// GrownUpGate: the check before anything that leaves the game or asks for money or attention.
// A grown-up holds the hand print for three seconds while a golden ring fills around it; letting
// go early empties the ring again. A touch outside the box, the close button or Back (the gate is
// a popup) closes it with nothing started; a passed gate closes and runs its action.
#pragma once

#include <engine/Layer.h>

#include <functional>

namespace engine {
class ProgressTimer;
class Sprite;
}  // namespace engine

class GrownUpGate : public engine::Layer {
public:
    static constexpr float kHoldSeconds = 3;
    static constexpr engine::Vec2 kRingCentre{512, 284};
    static constexpr engine::Vec2 kCloseButton{800, 442};

    // Opens a gate over `parent` (a scene layer or a popup on it, whose coordinates it shares);
    // `onPass` runs once it is passed, after the gate is gone. With the gate turned off in the
    // grown-ups' corner `onPass` runs at once and no gate opens (null).
    static GrownUpGate* open(engine::Node* parent, std::function<void()> onPass);

    bool init() override;

private:
    bool touchBegan(engine::Vec2 p);
    void touchEnded();
    void pass();

    std::function<void()> onPass_;
    engine::Sprite* box_ = nullptr;
    engine::Sprite* closeButton_ = nullptr;
    engine::ProgressTimer* ring_ = nullptr;
    bool holding_ = false;
};

// The grown-ups' popups (the gate, the corner): a veil dimming the whole screen and the festive
// box centred at `boxCentre`, added to `popup`; returns the box.
engine::Sprite* addGrownUpBox(engine::Node* popup, engine::Vec2 boxCentre);

// Opens the page in the browser once a grown-up has passed a gate opened over `parent`.
void openUrlBehindGate(engine::Node* parent, const char* url);

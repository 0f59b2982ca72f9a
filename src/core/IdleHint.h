// IdleHint: the hint hand that comes back whenever the child is stuck. The scene says what its
// next step is through a small function; after kFirstWait seconds without progress (the step
// changes) and without a touch, the HUD's hand (or, in a scene without a HUD, a hand of the hint's
// own) shows that step for kShowFor seconds, and again after each further kAgainWait seconds idle.
// The first touch hides it. Once the HUD's next button pulses, the hand points at it whatever the
// scene says. A hand never lands on its target: it points at the target's bottom edge and hangs
// below it.
#pragma once

#include <engine/Geometry.h>
#include <engine/Node.h>

#include <functional>

class CommonClass;
class ItemPanel;
class Painting;

namespace engine {
class Sprite;
}

struct HintStep {
    enum class Kind {
        None,  // nothing to show
        Drag,  // from a tool to its target
        Rub,   // back and forth over an unfinished area
        Tap,   // a button, a category or a thumbnail
    };
    Kind kind = Kind::None;
    engine::Vec2 from{};  // in world space
    engine::Vec2 to{};

    static HintStep drag(const engine::Node* tool, const engine::Node* target);
    static HintStep drag(const engine::Node* tool, const engine::Node* layer, engine::Vec2 spot);
    // Over an area given by two points of `layer`'s space.
    static HintStep rub(const engine::Node* layer, engine::Vec2 from, engine::Vec2 to);
    static HintStep tap(const engine::Node* button);
    // A button that beats around scale 1: at the edge it has at rest, so the beat is no progress.
    static HintStep tapPulsing(const engine::Node* button);
};

// An item panel's next step: the topmost open thumbnail in view of the category on show until a
// choice was made in it, then the first category button (a child of `buttons` tagged with its
// number) not yet used; nothing once all are.
HintStep itemPanelStep(const ItemPanel& panel, engine::Node* buttons);

// A painting scene's next step: from the tool to the first area not yet painted; nothing once
// all is.
HintStep paintStep(const engine::Node* tool, const Painting& painting, const engine::Node* layer);

class IdleHint : public engine::Node {
public:
    static constexpr float kFirstWait = 5;
    static constexpr float kAgainWait = 8;
    static constexpr float kShowFor = 4;

    // Adds the hint to the HUD, with its hand; `nextStep` is asked every frame.
    static IdleHint* attach(CommonClass* hud, std::function<HintStep()> nextStep);
    // Adds the hint to a scene layer without a HUD, with a hand above the layer's content.
    static IdleHint* attach(engine::Node* layer, std::function<HintStep()> nextStep);

    using engine::Node::init;
    // Without a `hand` the hint makes its own; without a `nextButton` only the scene's steps show.
    bool init(engine::Node* host, engine::Sprite* hand, const engine::Node* nextButton,
              std::function<HintStep()> nextStep);
    bool isShowing() const { return shownFor_ >= 0; }

private:
    void tick(float dt);
    HintStep currentStep() const;
    void show(const HintStep& step);
    void hide();

    engine::Node* host_ = nullptr;  // the HUD or the layer the hint was added to
    engine::Sprite* hand_ = nullptr;
    const engine::Node* nextButton_ = nullptr;
    std::function<HintStep()> nextStep_;
    HintStep last_{};
    float idle_ = 0;
    float wait_ = kFirstWait;
    float shownFor_ = -1;  // seconds on show; negative while hidden
    int fingers_ = 0;
};

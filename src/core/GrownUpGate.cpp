// The hold-to-pass gate: its box, the ring that fills while the hand print is held, and closing.
#include "core/GrownUpGate.h"

#include "core/GameLayer.h"
#include "core/GrownUpChoices.h"
#include "core/Helpers.h"
#include "core/Layout.h"

#include <engine/Actions.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListener.h>
#include <engine/ProgressTimer.h>
#include <engine/Services.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>

using namespace engine;

namespace {
constexpr int kGateZ = 60000;  // over every popup
constexpr float kGateGlobalZ = 200;
constexpr Opacity kBackdropDim = 150;
constexpr float kRingRadius = 120;  // the track's outer edge: the whole print and ring hold
constexpr int kRingTag = 1;

bool within(Vec2 p, Vec2 centre, float radius) {
    const float dx = p.x - centre.x, dy = p.y - centre.y;
    return dx * dx + dy * dy <= radius * radius;
}
}  // namespace

GrownUpGate* GrownUpGate::open(Node* parent, std::function<void()> onPass) {
    if (!chosen(Choice::Gate)) {  // a grown-up turned the gate off in the corner
        if (onPass) onPass();
        return nullptr;
    }
    auto* gate = makeAutoreleased<GrownUpGate>();
    if (!gate) return nullptr;
    gate->onPass_ = std::move(onPass);
    gate->setGlobalZOrder(kGateGlobalZ);
    parent->addChild(gate, kGateZ, kPopupTag);
    buttonSound();
    return gate;
}

bool GrownUpGate::init() {
    if (!Layer::init()) return false;
    box_ = addGrownUpBox(this, kRingCentre);
    createSprite(this, "GateRing.png", kRingCentre);
    ring_ = ProgressTimer::create(Sprite::create("GateRingFull.png"));
    if (ring_) {  // a missing picture leaves the gate working, only without its fill
        ring_->setMidpoint({0, 0});
        ring_->setBarChangeRate({0, 1});
        ring_->setPosition(kRingCentre);
        addChild(ring_);
    }
    closeButton_ = createSprite(this, "uiClose.png", kCloseButton);

    // Every touch stops here while the gate is up: nothing under it moves.
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) {
        return touchBegan(
            convertToNodeSpace(Director::instance().convertToGL(t->locationInView())));
    };
    listener->onTouchEnded = [this](Touch*, Event*) { touchEnded(); };
    listener->onTouchCancelled = listener->onTouchEnded;
    Director::instance().eventDispatcher().addListener(listener, this);
    return true;
}

bool GrownUpGate::touchBegan(Vec2 p) {
    if (holding_) return true;
    if (closeButton_->boundingBox().containsPoint(p) || !box_->boundingBox().containsPoint(p)) {
        removeFromParent();
        return true;
    }
    if (!within(p, kRingCentre, kRingRadius)) return true;
    holding_ = true;
    // Without its picture the ring is the gate itself: the hold still takes the whole time.
    Node* ring = ring_ ? static_cast<Node*>(ring_) : this;
    Action* fill = Sequence::create(ProgressTo::create(kHoldSeconds, 100),
                                    CallFunc::create([this] { pass(); }));
    fill->setTag(kRingTag);
    ring->runAction(fill);
    return true;
}

void GrownUpGate::touchEnded() {
    if (!holding_) return;
    holding_ = false;
    if (ring_) {
        ring_->stopActionByTag(kRingTag);
        ring_->setPercentage(0);
    } else {
        stopActionByTag(kRingTag);
    }
}

void GrownUpGate::pass() {
    std::function<void()> action = std::move(onPass_);
    removeFromParent();
    if (action) action();
}

Sprite* addGrownUpBox(Node* popup, Vec2 boxCentre) {
    Sprite* veil = createSprite(popup, "DarkBlack.png", kDesignCentre);
    veil->setOpacity(kBackdropDim);
    veil->setScale(2);
    return createSprite(popup, "Box.png", boxCentre);
}

void openUrlBehindGate(Node* parent, const char* url) {
    GrownUpGate::open(parent, [url] { Services::instance().openUrl(url); });
}

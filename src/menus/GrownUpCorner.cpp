// The grown-ups' corner: its box of four switches, flipping them, closing.
#include "menus/GrownUpCorner.h"

#include "core/GameLayer.h"
#include "core/Globals.h"
#include "core/GrownUpGate.h"
#include "core/Helpers.h"
#include "core/Layout.h"
#include "platform/demoClass.h"

#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/EventListener.h>
#include <engine/Sprite.h>
#include <engine/Touch.h>

#include <string>

using namespace engine;

namespace {
constexpr int kCornerZ = 50000;  // with the popups; the gate opens over it
constexpr float kCornerGlobalZ = 100;
constexpr Opacity kSilenced = 150;  // the music switch while the sounds are off

std::string imageOf(const GrownUpCorner::Switch& s, bool on) {
    return std::string(s.image) + (on ? "1.png" : "0.png");
}
}  // namespace

GrownUpCorner* GrownUpCorner::open(Node* parent, std::function<void()> onChange) {
    auto* corner = makeAutoreleased<GrownUpCorner>();
    if (!corner) return nullptr;
    corner->onChange_ = std::move(onChange);
    corner->setGlobalZOrder(kCornerGlobalZ);
    parent->addChild(corner, kCornerZ, kPopupTag);
    return corner;
}

bool GrownUpCorner::init() {
    if (!Layer::init()) return false;
    box_ = addGrownUpBox(this, kBoxCentre);
    for (int i = 0; i < kSwitchCount; ++i) {
        switches_[i] = createSprite(this, imageOf(kSwitches[i], true), kSwitches[i].at);
    }
    showStates();
    closeButton_ = createSprite(this, "uiClose.png", kCloseButton);

    // Every touch stops here while the corner is open.
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    auto toCorner = [this](const Touch* t) {
        return convertToNodeSpace(Director::instance().convertToGL(t->locationInView()));
    };
    listener->onTouchBegan = [this, toCorner](Touch* t, Event*) {
        touchBegan(toCorner(t));
        return true;
    };
    listener->onTouchEnded = [this, toCorner](Touch* t, Event*) { touchEnded(toCorner(t)); };
    listener->onTouchCancelled = [this](Touch*, Event*) { pressed_ = -1; };
    Director::instance().eventDispatcher().addListener(listener, this);
    return true;
}

void GrownUpCorner::touchBegan(Vec2 p) {
    pressed_ = switchAt(p);
}

// A switch flips when the finger is lifted on the one it went down on.
void GrownUpCorner::touchEnded(Vec2 p) {
    const int pressed = pressed_;
    pressed_ = -1;
    if (closeButton_->boundingBox().containsPoint(p) || !box_->boundingBox().containsPoint(p)) {
        buttonSound();
        removeFromParent();
        return;
    }
    if (pressed >= 0 && pressed == switchAt(p)) flip(pressed);
}

int GrownUpCorner::switchAt(Vec2 p) const {
    for (int i = 0; i < kSwitchCount; ++i) {
        if (switches_[i]->boundingBox().containsPoint(p)) return i;
    }
    return -1;
}

void GrownUpCorner::flip(int index) {
    const Choice choice = kSwitches[index].choice;
    const bool on = !chosen(choice);
    choose(choice, on);
    applyVolumes();
    // A banner an earlier hop showed goes now, not at the next hop.
    if (choice == Choice::NoAds && on) demoClass::HideBannerAd();
    buttonSound();
    showStates();
    if (onChange_) onChange_();
}

void GrownUpCorner::showStates() {
    for (int i = 0; i < kSwitchCount; ++i) {
        const Choice choice = kSwitches[i].choice;
        switches_[i]->setTexture(imageOf(kSwitches[i], chosen(choice)));
        switches_[i]->setOpacity(choice == Choice::Music && !isSound ? kSilenced : kOpaque);
    }
}

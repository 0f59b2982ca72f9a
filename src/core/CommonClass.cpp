// The HUD overlay: corner buttons, the hint hand, the Back key and the parent's scaling.
#include "core/CommonClass.h"

#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/HintHand.h"
#include "core/LevelStars.h"
#include "core/Router.h"
#include "platform/demoClass.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Sprite.h>

using namespace engine;

namespace {
constexpr int kButtonZ = 100;
// Measured to the button's centre: a button 100 wide sits 55 from the edge, which leaves a gap of
// 5.
constexpr float kCornerInset = 0.55f;  // of the button's size, from the corner
constexpr float kShareOffset = 100;    // right of the level button
constexpr float kLeaveDelay = 0.4f;
constexpr float kBackDelay = 0.1f;
constexpr float kNextPulseHalf = 0.5f;
constexpr int kLastLevel = 12;

float cornerY(const Sprite* s) {
    return 768 - kCornerInset * s->contentSize().height;
}
}  // namespace

bool CommonClass::init() {
    if (!GameLayer::init()) return false;
    demoClass::LoadAd();
    isFullAd = true;

    levelButton = createSprite(this, "uiLevel.png", {}, kButtonZ);
    // iDiffBtnX moves this button left and the next button right by the same amount, so the two
    // stay symmetrical about the design's width of 1024.
    levelButton->setPosition(kCornerInset * levelButton->contentSize().width - iDiffBtnX,
                             cornerY(levelButton));
    nextButton = createSprite(this, "uiNext.png", {}, kButtonZ);
    nextButton->setPosition(1024 + iDiffBtnX - kCornerInset * nextButton->contentSize().width,
                            cornerY(nextButton));
    // Scale 0 hides the button and also shrinks its bounding box to a point, so touchDown does not
    // find it until ViewComplete restores the scale.
    nextButton->setScale(0);
    shareButton = createSprite(this, "uiShare.png", levelButton->position() + Vec2{kShareOffset, 0},
                               kButtonZ);
    shareButton->setScale(0);
    hintHand = addHintHand(this, 0);

    listenForTouches();
    armBackKey(0.5f);
    addBottomStrip();
    scheduleUpdate();
    return true;
}

void CommonClass::update(float) {
    // init runs before the HUD is added to a layer, so the parent can only be scaled from here. It
    // also gives the creator time to clear scalesParent after create().
    if (Node* scene = parent(); scene && scalesParent) scene->setScale(iSx, iSy);
    // Once iSy differs from 1, a single pass is enough. At exactly 1 the update stays scheduled
    // and sets the parent's scale again every frame.
    if (iSy != 1.0f) unscheduleUpdate();
}

void CommonClass::leaveFor(int code, float delay) {
    // The wait runs as an action on the HUD itself, so removing the HUD before the delay ends
    // cancels the hop. The code is captured by value because the call has returned by then.
    runAction(
        Sequence::create(DelayTime::create(delay), CallFunc::create([code] { NextScene(code); })));
}

bool CommonClass::touchDown(Vec2 p) {
    // While a popup is open on the parent, the corner buttons under it do nothing.
    if (parent() && parent()->childByTag(kPopupTag)) return true;
    if (levelButton->boundingBox().containsPoint(p) && levelButton->numberOfRunningActions() == 0) {
        // Stopped before buttonSound, or the click would be cut off with the rest.
        AudioEngine::instance().stopAllEffects();
        buttonSound();
        SimpleEffect(levelButton);
        touchListener->setEnabled(false);
        leaveFor(kLevelBook, kLeaveDelay);
    } else if (nextButton->boundingBox().containsPoint(p)) {
        AudioEngine::instance().stopAllEffects();
        // With touches off, a second tap during the 0.4 s wait can neither advance ViewNo again
        // nor queue another hop.
        touchListener->setEnabled(false);
        // Kept because ViewNo is overwritten before the destination is chosen: finishing 5 sets 6
        // and opens the level book, finishing 12 sets 1 and opens the wedding's completion.
        const int finished = ViewNo;
        ViewNo = finished >= kLastLevel ? 1 : finished + 1;
        buttonSound();
        SimpleEffect(nextButton);
        leaveFor(finished >= kLastLevel ? kWeddingComplete : kLevelBook, kLeaveDelay);
    }
    return true;
}

// Only the topmost HUD answers: one under a popup (the rites' under the ceremony popup, which
// carries its own HUD) leaves the key to the popup's.
void CommonClass::onBackKey() {
    if (parent() && parent()->childByTag(kPopupTag)) return;
    touchListener->setEnabled(false);
    leaveFor(kLevelBook, kBackDelay);
}

void CommonClass::ViewComplete() {
    // Uses ViewNo while it still names the finished level; the next button's tap advances it.
    markLevelFinished(SubNo, ViewNo);
    // The share button takes the level button's place but keeps scale 0 until the scene shows it.
    shareButton->setPosition(levelButton->position());
    levelButton->setScale(0);
    nextButton->setScale(1);
    nextButton->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(kNextPulseHalf, 0.9f), ScaleTo::create(kNextPulseHalf, 1))));
}

void CommonClass::showHint(Vec2 from, Vec2 to, int mode) {
    showHand(hintHand, from, to, mode);
}

void CommonClass::hideHint() {
    hideHand(hintHand);
}

// The final celebration: its picture, the confetti rounds, the save and next buttons.
#include "menus/WeddingComplete.h"

#include "core/CoupleOutfit.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/Layout.h"
#include "core/PictureShare.h"
#include "core/Router.h"
#include "core/SkeletonCycle.h"
#include "core/StillArt.h"

#include <engine/Actions.h>
#include <engine/AudioEngine.h>
#include <engine/Ease.h>
#include <engine/ParticleSystem.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <string>

using namespace engine;

namespace {
constexpr Vec2 kCoupleAt{512, 60};
constexpr Vec2 kBannerAt{512, 610};
constexpr int kButtonZ = 100;
// Below kButtonZ, so the confetti never covers the save and next buttons.
constexpr int kConfettiZ = 50;
constexpr float kCornerInset = 0.55f;  // of a button's size, from the corner
constexpr float kNextPulseHalf = 0.5f;
constexpr float kBannerPop = 0.6f;
constexpr float kShimmerDelay = 1;
// Counted from the first round, which init() throws at once: rounds come at about 0, 3.5 and 7 s.
constexpr float kConfettiEvery = 3.5f;
constexpr float kLeaveDelay = 0.4f;
constexpr float kBackArming = 0.5f;
// The side bursts keep their distance from the screen's edges on a wide screen.
struct Burst {
    const char* file;
    Vec2 from;
    float side;  // -1 left, 1 right, 0 the middle
};
constexpr Burst kConfetti[] = {{"PartyParticle1.plist", {900, 80}, 1},
                               {"PartyParticle2.plist", {124, 80}, -1},
                               {"PartyParticle3.plist", {512, 40}, 0}};
constexpr SkeletonCycle kCheer{"animation", "animation2", {"animation", "animation2", "animation"}};

// SubNo is the choice made on the sub-level screen, from 1 to 4; 2 gives "MandapBG2.jpg".
std::string backdropImage() {
    return "MandapBG" + std::to_string(SubNo) + ".jpg";
}
}  // namespace

bool WeddingComplete::init() {
    if (!GameLayer::init()) return false;
    playSceneMusic("weddingComplete.mp3");
    backdrop = addBackdrop(this, backdropImage());
    // The banner, above the couple's heads, is still once it has popped: drawn once with the
    // backdrop, under the couple.
    banner = createSprite(this, "WeddingComplete.png", kBannerAt);
    // Starts invisible and grows to full size; the elastic ease swings past 1 before it settles,
    // 0.6 s after the start.
    banner->setScale(0);
    banner->runAction(EaseElasticOut::create(ScaleTo::create(kBannerPop, 1)));
    // Has to come before the couple is added, so that the couple is drawn over both sprites.
    drawOnce({backdrop, banner});
    couple = addSkeleton(this, "photoCouple1", kCoupleAt);
    dressCouple(couple, chosenCouple());  // as the photo shoot just before dressed them
    // The time passed is two lengths of the first animation, read from the skeleton itself, so the
    // couple must be loaded by now.
    playCycle(couple, kCheer, 2 * getAnimationDuration(couple, kCheer.first));
    addButtons();

    // The praise picks its voice before the confetti draws on the random source.
    appriciation();
    runAction(Sequence::create(DelayTime::create(kShimmerDelay),
                               CallFunc::create([] { playSound("FlowerDone.mp3"); })));
    throwConfetti();
    // The delay stands first in the sequence, so without the direct call above the screen would
    // have no confetti for 3.5 s.
    runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(kConfettiEvery), CallFunc::create([this] { throwConfetti(); }))));

    listenForTouches();
    // The hint asks nextStep() through the lambda instead of being given a fixed target, so it
    // follows the change of saved. Both buttons exist by now, as nextStep() needs.
    IdleHint::attach(this, [this] { return nextStep(); });
    armBackKey(kBackArming);
    addBottomStrip();
    startFrameUpdates(Scaling::UntilShrunk);
    return true;
}

// Places the buttons in the top corners by their own size, so a new image needs no new numbers.
// With iDiffBtnX 0, a button of 100 by 100 sits at x 55 or 969 and y 713.
void WeddingComplete::addButtons() {
    saveButton = createSprite(this, "uiCamera.png", {}, kButtonZ);
    const Size save = saveButton->contentSize();
    saveButton->setPosition(kCornerInset * save.width - iDiffBtnX,
                            768 - kCornerInset * save.height);
    nextButton = createSprite(this, "uiNext.png", {}, kButtonZ);
    const Size next = nextButton->contentSize();
    nextButton->setPosition(1024 + iDiffBtnX - kCornerInset * next.width,
                            768 - kCornerInset * next.height);
    // One beat lasts a second: half down to 0.9, half back to 1.
    nextButton->runAction(RepeatForever::create(Sequence::create(
        ScaleTo::create(kNextPulseHalf, 0.9f), ScaleTo::create(kNextPulseHalf, 1))));
}

// Each burst moves by its side times iDiffX. With iDiffX 100 the right one goes from x 900 to 1000
// and the left one from 124 to 24, while the middle one stays at 512.
void WeddingComplete::throwConfetti() {
    for (const Burst& burst : kConfetti) {
        // With autoRemove a finished burst takes itself out of the scene; otherwise three more
        // would stay behind with each round.
        auto* confetti = ParticleSystem::create({.file = burst.file, .autoRemove = true});
        confetti->setPosition(burst.from + Vec2{burst.side * iDiffX, 0});
        addChild(confetti, kConfettiZ);
    }
}

HintStep WeddingComplete::nextStep() const {
    return saved ? HintStep::tapPulsing(nextButton) : HintStep::tap(saveButton);
}

// The next button is tested first, so a tap on it never reaches takeCaptureTap(), which decides
// whether a tap on the camera counts.
bool WeddingComplete::touchDown(Vec2 p) {
    if (nextButton->boundingBox().containsPoint(p)) {
        leave();
    } else if (takeCaptureTap(saveButton, p)) {
        savePicture();
    }
    return true;
}

void WeddingComplete::savePicture() {
    // Records the tap, not the outcome of the capture, and is never reset here: from now on the
    // hint points at the next button.
    saved = true;
    buttonSound();
    SimpleEffect(saveButton);
    // The picture is built from this list alone, so the buttons and the confetti stay out of it.
    const PictureLayer picture[] = {{backdrop, 1.0f}, {couple}, {banner}};
    capturePicture(this, picture, PictureUse::SaveToGallery);
}

void WeddingComplete::leave() {
    touchListener->setEnabled(false);
    // Cuts the praise and the shimmer before the button's sound starts; the other way round, that
    // sound would be cut too.
    AudioEngine::instance().stopAllEffects();
    buttonSound();
    SimpleEffect(nextButton);
    runAction(Sequence::create(DelayTime::create(kLeaveDelay),
                               CallFunc::create([] { NextScene(kSubLevelScreen); })));
}

// Goes to the same screen as leave(), but at once, and turns off the keys as well so a second
// press can't repeat the change.
void WeddingComplete::onBackKey() {
    touchListener->setEnabled(false);
    keyListener->setEnabled(false);
    NextScene(kSubLevelScreen);
}

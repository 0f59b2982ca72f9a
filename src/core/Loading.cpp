// The splash and the routing hop, each a short timed show on the loading layer.
#include "core/Loading.h"

#include "core/Globals.h"
#include "core/GrownUpChoices.h"
#include "core/Helpers.h"
#include "core/Layout.h"
#include "core/Router.h"
#include "platform/demoClass.h"

#include <engine/Actions.h>
#include <engine/Label.h>
#include <engine/ParticleSystem.h>
#include <engine/ProgressTimer.h>
#include <engine/Sprite.h>

using namespace engine;

namespace {
// Three steps make a cycle of 1.2 s, so the caption runs through a little over three cycles in the
// 4 s hop.
constexpr float kDotStep = 0.4f;
constexpr int kStarsZ = 100;
constexpr Vec2 kMandalaAt{512, 414};

// The text here is only a starting value: the first step of the caption's loop replaces it.
const LabelOptions kCaption{
    .text = "Loading.",
    .font = "DroidSans-Bold.ttf",
    .fontSize = 100,
    .alignment = TextAlignment::Center,
    .textColor = {255, 251, 59, 255},
    .outlineColor = {255, 19, 29, 255},
    .outlineWidth = 5,
    .shadow = TextShadow{{0, 0, 0, 255}, {2, -2}},
};

// Keeps the bare pointers, so the text must outlive the action, as a string literal does. The
// caption runs these actions itself.
CallFunc* setText(Label* label, const char* text) {
    return CallFunc::create([label, text] { label->setString(text); });
}
}  // namespace

// The splash flag chooses one of two shows, and each of them schedules its own way out through
// NextScene1.
bool Loading::init() {
    if (!GameLayer::init()) return false;
    addBackdrop(this, "OrluLodingBG.jpg");
    createSprite(this, "OrluLodingMandala.png", kMandalaAt);  // round: not stretched
    if (isSplashScreen) {
        showSplash();
    } else {
        showRoutingHop();
    }
    auto* stars = ParticleSystem::create({.file = "BgStar.plist"});
    stars->setPosition(512, 584);
    addChild(stars, kStarsZ);
    startFrameUpdates(Scaling::Always);
    return true;
}

void Loading::showSplash() {
    Sprite* logo = createSprite(this, "OrluLogo2.png", {512, 414});
    ProgressTimer* bar = ProgressTimer::create(Sprite::create("OrluLogo1.png"));
    // A change rate of 0 across and 1 up keeps the bar at full width and varies only its height.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({0, 1});
    const Size logoSize = logo->contentSize();
    // The bar is a child of the logo, so half the logo's size centres it there in the logo's own
    // space.
    bar->setPosition(logoSize.width / 2, logoSize.height / 2);
    bar->setPercentage(0);
    logo->addChild(bar);
    bar->runAction(Sequence::create(ProgressTo::create(kSplashFill, 100),
                                    DelayTime::create(kSplashPause), CallFunc::create([] {
                                        // The destination has to be set before the router is
                                        // called, since it builds the scene named by tempNext.
                                        // This happens 2.5 s after the bar starts.
                                        tempNext = kHomeScreen;
                                        NextScene1();
                                    })));
    // Cleared as soon as the splash is set up, so the next loading layer takes the routing hop.
    isSplashScreen = false;
}

// Two ways out: without ads a 1 s wait goes straight to the router; otherwise the banner is hidden
// while the caption plays and showAdsThenRoute brings it back.
void Loading::showRoutingHop() {
    playSceneMusic("Level1.mp3");
    Sprite* logo = createSprite(this, "OrluLogo1.png", {200, 120});
    logo->setScale(0.2f);
    isMainScreen = tempNext == kHomeScreen;
    if (chosen(Choice::NoAds)) {
        isFullAd = false;  // an activity armed it; nothing is shown without ads
        runAction(Sequence::create(DelayTime::create(kQuickHopWait),
                                   CallFunc::create([] { NextScene1(); })));
        return;
    }
    showAdCaption();
    demoClass::HideBannerAd();
    runAction(Sequence::create(DelayTime::create(kHopWait),
                               CallFunc::create([this] { showAdsThenRoute(); })));
}

void Loading::showAdCaption() {
    Label* caption = Label::create(kCaption);
    caption->setPosition(300, 120);
    // Anchored at its left edge, so the words stay still while the added dots lengthen the text to
    // the right.
    caption->setAnchorPoint({0, 0.5f});
    caption->setScaleY(0.9f);
    addChild(caption);
    caption->runAction(RepeatForever::create(
        Sequence::create(setText(caption, "Loading Ad."), DelayTime::create(kDotStep),
                         setText(caption, "Loading Ad.."), DelayTime::create(kDotStep),
                         setText(caption, "Loading Ad..."), DelayTime::create(kDotStep))));
}

// Routes at once when no interstitial is armed, 4 s into the hop; an armed one adds its wait,
// making 4.5 s.
void Loading::showAdsThenRoute() {
    demoClass::ShowBannerAd();
    if (!isFullAd) {
        NextScene1();
        return;
    }
    // The flag is used up before the ad is requested, so one arming gives one interstitial and the
    // next hop starts clear.
    isFullAd = false;
    demoClass::ShowFullScreenAd();
    runAction(Sequence::create(DelayTime::create(kAdWait), CallFunc::create([] { NextScene1(); })));
}

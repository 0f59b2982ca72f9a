// The home screen: the animated wedding set, the sliding buttons and what each one does, the
// picture of the screen for sharing, the exit question and the scrolling band.
#include "menus/MainScreen.h"

#include "core/AlertPopup.h"
#include "core/Globals.h"
#include "core/GrownUpChoices.h"
#include "core/GrownUpGate.h"
#include "core/Helpers.h"
#include "core/PictureShare.h"
#include "core/Router.h"
#include "core/SkeletonCycle.h"
#include "core/StillArt.h"
#include "menus/GrownUpCorner.h"
#include "menus/MenuButton.h"
#include "menus/MenuEffects.h"
#include "platform/demoClass.h"

#include <engine/Actions.h>
#include <engine/Animation.h>
#include <engine/AudioEngine.h>
#include <engine/Button.h>
#include <engine/FlatStack.h>
#include <engine/Layer.h>
#include <engine/Log.h>
#include <engine/PixelSprite.h>
#include <engine/RenderTarget.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>
#include <engine/TextureCache.h>

#include <array>
#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr float kWideScreen = 100;  // iDiffX above this leaves room for both drummers
constexpr float kLeaveDelay = 0.4f;
constexpr float kBackArming = 0.5f;
constexpr int kPopupZ = 50000;
constexpr float kPopupGlobalZ = 100;
constexpr float kShareBlock = 1;  // the share button takes no tap for this long
constexpr float kShareDelay = 0.3f;
constexpr int kPictureWidth = 1024, kPictureHeight = 768;

enum ButtonTag { kPlay, kSound, kShare, kRate, kMoreGames, kPrivacy, kCorner };

// Each button starts off screen and slides in by `slide` after `wait` seconds.
struct SlideIn {
    ButtonRow button;
    float wait;
    float slide;
};
constexpr float kSlideTime = 0.5f;
constexpr float kSlidePeriod = 1;  // of the elastic ease
// clang-format off
constexpr SlideIn kButtons[] = {
    //  image               start         pin           wait    slide
    {{"HomePlay.png",    {1231, 218}, Pin::Right}, 0.15f, -500},
    {{"uiSoundOn.png",   {1463, 130}, Pin::Right}, 0.29f, -500},
    {{"uiShare2.png",    {1463, 230}, Pin::Right}, 0.26f, -500},
    {{"uiRate.png",      {1463, 345}, Pin::Right}, 0.23f, -500},
    {{"uiMore.png",      {1463, 460}, Pin::Right}, 0.20f, -500},
    {{"HomePrivacy.png", {-432, 498}, Pin::Left},  0.20f, +500},
    {{"HomeCorner.png",  {-432, 388}, Pin::Left},  0.17f, +500},
};
// clang-format on
// Inside each button's disc, opaque throughout (in texels of its image): a square and a cross
// through it. The still picture is left out under them.
constexpr Rect kPlaySolid[] = {
    {{33, 33}, {124, 124}}, {{17, 56}, {155, 80}}, {{55, 17}, {80, 156}}};
constexpr Rect kRoundSolid[] = {{{18, 19}, {64, 62}}, {{11, 31}, {78, 40}}, {{30, 10}, {40, 80}}};
constexpr int kHaloZ = -1;
constexpr float kHaloTurn = 1;  // seconds per turn
constexpr float kPlayShrinkTime = 0.3f, kPlayShrunk = 0.9f, kPlayGrowTime = 0.6f;

constexpr float kFireFrame = 0.1f;
constexpr int kFireFrames = 25;

constexpr float kDholScale = 0.7f;
// The drummers stand raised over the play button, in front of the mandap's side drapes.
constexpr int kDrummerZ = 1;

// The band's valance, opaque from end to end above its scallops (its image is stored losslessly
// for it): the still picture under it is left out.
constexpr Rect kBandSolid{{0, 0}, {1536, 150}};
constexpr float kBandStep = 3;       // units per frame
constexpr float kBandAttach = 1074;  // plus iDiffX: a tile left of this takes the next behind it
// The tiles' x is their right edge; the second and third wait far right until they join.
constexpr Vec2 kBandStart[] = {{1055, 653}, {5000, 653}, {5000, 653}};
constexpr Vec2 kBandAnchor{1, 0.5f};

Animate* fireFrames() {
    std::vector<std::string> files;
    for (int i = 1; i <= kFireFrames; ++i) files.push_back("WVfire" + std::to_string(i) + ".png");
    return Animate::create(Animation::create(std::move(files), kFireFrame));
}

}  // namespace

// clang-format off
constexpr SpriteRow<MainScreen> MainScreen::kBackdrop[] = {
    // member                  image            position    z  opacity  pin
    {&MainScreen::background, "MandapBG1.jpg", {512, 232}, 0, kOpaque, Pin::FullWidth},
};

// In the mandap layer; the first piece spans the screen.
constexpr SpriteRow<MainScreen> MainScreen::kMandapPieces[] = {
    // member                      image           position    z  opacity  pin
    {&MainScreen::mandapBackdrop, "Mandap13.png", {616, 557}, 0, kOpaque, Pin::FullWidth},
    {nullptr,                     "Mandap27.png", {530, 408}},
    {nullptr,                     "Mandap34.png", {527, 601}},
    {nullptr,                     "Mandap45.png", {543, 225}},
};

// In the mandap layer, over the couple: the fire burns between the two halves of the havan.
constexpr SpriteRow<MainScreen> MainScreen::kHavan[] = {
    // member                  image           position
    {&MainScreen::havanBack,  "VVhavan1.png", {522, 143}},
    {&MainScreen::havanFire,  "WVfire1.png",  {533, 247}},
    {&MainScreen::havanFront, "VVhavan2.png", {522, 143}},
};
// The havan's halves opaque throughout there, in their texels: the still picture is left out.
constexpr Rect kHavanBackSolid{{23, 28}, {184, 50}}, kHavanFrontSolid{{24, 79}, {182, 33}};

// Over the mandap, at its place on screen: it lies clear of the couple, the havan and the fire.
constexpr SpriteRow<MainScreen> MainScreen::kTitle[] = {
    {&MainScreen::title, "HomeTitle.png", {543, 541}},
};

// clang-format on

bool MainScreen::init() {
    if (!GameLayer::init()) return false;
    if (iDiffX < kWideScreen) demoClass::HideBannerAd();
    playSceneMusic("mainScreen.mp3");
    createBody();
    addBand();
    addButtons();
    applySound();

    listenForTouches();
    armBackKey(kBackArming);
    addBottomStrip();
    startFrameUpdates(Scaling::Always);
    return true;
}

void MainScreen::createBody() {
    const bool wide = iDiffX > kWideScreen;
    addRows<MainScreen>(this, this, kBackdrop);
    leftDhol = addSkeleton(this, "dhol1", {20, 269}, kDrummerZ);
    leftDhol->setScale(wide ? kDholScale : 0);
    rightDhol = addSkeleton(this, "dhol3", {wide ? 975.0f : 875.0f, 299}, kDrummerZ);
    rightDhol->setScale(kDholScale);
    playCycle(leftDhol, kDholCycle, kDholPeriod);
    playCycle(rightDhol, kDholCycle, kDholPeriod);

    mandapLayer = Layer::create();
    mandapLayer->setPosition(wide ? -20.0f : -100.0f, -152);
    addChild(mandapLayer);
    addRows<MainScreen>(this, mandapLayer, kMandapPieces);
    if (wide) mandapBackdrop->setPositionX(536);  // stays put on screen as the layer moves right
    addRows<MainScreen>(this, mandapLayer, kTitle);
    title->setPosition(title->position() - mandapLayer->position());
    // The backdrop, the mandap and the title never move: drawn once, under the couple and the
    // havan.
    stillArt = drawOnce({background}, {mandapLayer});
    Skeleton* couple = addSkeleton(mandapLayer, "mandap", {532, 102});
    playCycle(couple, kCoupleCycle, 2 * getAnimationDuration(couple, kCoupleCycle.first));
    addRows<MainScreen>(this, mandapLayer, kHavan);
    havanFire->runAction(RepeatForever::create(fireFrames()));
    if (stillArt) {
        stillArt->leaveGapUnder(havanBack, kHavanBackSolid);
        stillArt->leaveGapUnder(havanFront, kHavanFrontSolid);
    }
}

// Drawn from copies at the window's pixels: sampled texel on pixel, moving by whole pixels.
void MainScreen::addBand() {
    Sprite** tiles[] = {&bandA, &bandB, &bandC};
    for (std::size_t i = 0; i < std::size(tiles); ++i) {
        PixelSprite* tile = PixelSprite::create("HomeFrame.png");
        tile->setAnchorPoint(kBandAnchor);
        tile->setPosition(kBandStart[i]);
        addChild(tile);
        if (stillArt) stillArt->leaveGapUnder(tile, kBandSolid);
        *tiles[i] = tile;
    }
}

void MainScreen::addButtons() {
    for (int tag = 0; tag < kButtonCount; ++tag) {
        const SlideIn& row = kButtons[tag];
        Button* button = addButton(this, row.button, tag, [this](Button* sender, TouchPhase phase) {
            SelectItem(sender, phase);
        });
        auto* slide =
            EaseElasticOut::create(MoveBy::create(kSlideTime, {row.slide, 0}), kSlidePeriod);
        Action* after = nullptr;  // only play keeps moving once in
        if (tag == kPlay) {
            after = RepeatForever::create(
                Sequence::create(ScaleTo::create(kPlayShrinkTime, kPlayShrunk),
                                 EaseExponentialOut::create(ScaleTo::create(kPlayGrowTime, 1))));
        }
        button->runAction(Sequence::create(DelayTime::create(row.wait), slide, after));
        if (stillArt) {
            for (const Rect& solid : tag == kPlay ? kPlaySolid : kRoundSolid) {
                stillArt->leaveGapUnder(button->image(), solid);
            }
        }
        buttons[tag] = button;
    }
    Button* playButton = buttons[kPlay];
    const Size size = playButton->contentSize();
    Sprite* halo =
        createSprite(playButton, "HomePlayBack.png", {size.width / 2, size.height / 2}, kHaloZ);
    halo->runAction(RepeatForever::create(RotateBy::create(kHaloTurn, 360)));
}

// The background is marked once play was pressed.
bool MainScreen::isBusy() const {
    return isMarked(background);
}

void MainScreen::SelectItem(Button* sender, TouchPhase phase) {
    if (phase != TouchPhase::Ended || hasPopup()) return;
    if (sender->tag() == kPlay) {
        play(sender);
        return;
    }
    if (sender->numberOfRunningActions() != 0 || isBusy()) return;
    buttonSound();
    SimpleEffect(sender);
    switch (sender->tag()) {
        case kSound:
            choose(Choice::Sounds, !isSound);
            applySound();
            break;
        case kShare:
            GrownUpGate::open(this, [this, sender] { shareHomePicture(sender); });
            break;
        case kRate:
            openUrlBehindGate(this, GAME_STORE_URL);
            break;
        case kMoreGames:
            openUrlBehindGate(this, GAME_DEVELOPER_URL);
            break;
        case kPrivacy:
            openUrlBehindGate(this, GAME_PRIVACY_URL);
            break;
        case kCorner:
            GrownUpGate::open(this,
                              [this] { GrownUpCorner::open(this, [this] { applySound(); }); });
            break;
        default:
            break;
    }
}

void MainScreen::play(Button* sender) {
    if (isBusy()) return;  // one trip per press: a second tap would start a second one
    sender->stopAllActions();
    sender->setScale(1);
    buttonSound();
    SimpleEffect(sender);
    mark(background);
    burstAt(this, sender->position());
    runAction(Sequence::create(DelayTime::create(kLeaveDelay),
                               CallFunc::create([] { NextScene(kSubLevelScreen); })));
}

void MainScreen::applySound() {
    buttons[kSound]->loadTextureNormal(isSound ? "uiSoundOn.png" : "uiSoundOff.png");
    applyVolumes();
}

void MainScreen::shareHomePicture(Button* sender) {
    sender->runAction(FadeIn::create(kShareBlock));
    TextureCache::instance().purge();
    // A file an earlier save left must not reach the share sheet in place of this one.
    if (!saveHomePicture()) {
        logWarning("home picture not saved: nothing shared");
        showPictureNotSaved();
        return;
    }
    runAction(Sequence::create(DelayTime::create(kShareDelay),
                               CallFunc::create([] { demoClass::ShareImageToJNI(kPictureName); })));
}

bool MainScreen::saveHomePicture() {
    RenderTarget* picture = RenderTarget::create(kPictureWidth, kPictureHeight);
    picture->setPosition(kDesignCentre);
    // Undistorted and without the buttons: exactly the design area.
    showButtons(false);
    setScale(1);
    background->setScale(1);
    picture->begin();
    picture->visit(this);
    picture->end();
    showButtons(true);
    coverWidth(background);
    setScale(iSx, iSy);
    return picture->saveToFile(kPictureName);
}

void MainScreen::showButtons(bool on) {
    for (Button* button : buttons) button->setVisible(on);
}

void MainScreen::onBackKey() {
    if (Node* popup = childByTag(kPopupTag)) {
        popup->removeFromParent();
        return;
    }
    AlertPopup* popup = AlertPopup::create();
    popup->setGlobalZOrder(kPopupGlobalZ);
    addChild(popup, kPopupZ, kPopupTag);
    AudioEngine::instance().playVoice("sayExit.mp3");  // the question, for a child who can't read
}

void MainScreen::update(float dt) {
    GameLayer::update(dt);
    scrollBand();
}

void MainScreen::scrollBand() {
    Sprite* const band[] = {bandA, bandB, bandC};
    for (Sprite* tile : band) tile->setPositionX(tile->position().x - kBandStep);
    // A before B before C: each tile that has moved in far enough takes the next one behind it.
    const float attachBelow = kBandAttach + iDiffX;
    for (std::size_t i = 0; i < std::size(band); ++i) {
        const Sprite* tile = band[i];
        if (tile->position().x < attachBelow) {
            band[(i + 1) % std::size(band)]->setPositionX(tile->position().x +
                                                          tile->contentSize().width);
        }
    }
}

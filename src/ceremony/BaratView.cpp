// The baraat: its layout, the six tool shows, the ribbon cut and the completion check.
#include "ceremony/BaratView.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/DragCopy.h"
#include "core/Globals.h"
#include "core/GrownUpChoices.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/SkeletonCycle.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"
#include "core/ToolInHand.h"

#include <engine/Actions.h>
#include <engine/Animation.h>
#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/FlatStack.h>
#include <engine/Layer.h>
#include <engine/ParticleSystem.h>
#include <engine/Random.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kParticlesZ = 10;
constexpr int kHintZ = 100;

constexpr float kMusicVolume = 1;
constexpr const char* kToolDone = "ToolDone";
constexpr float kPartyCheck = 5, kPetalsCheck = 2;  // seconds until a tap show is checked

// The drummers: the same round as on the home screen, larger. They lead the procession, in front
// of it and of the ribbon, just inside the side panels, so that they show whole at 4:3 too.
// dhol3 stands raised above its root (for the home screen), so its root is lower.
struct Drummer {
    const char* skeleton;
    Vec2 at;
};
constexpr Drummer kDrummers[] = {{"dhol2", {232, 200}}, {"dhol3", {806, 5}}};
constexpr float kDholScale = 1.15f;

// Where the left drummer moves, in the scene, with a margin: at 4:3 his cymbal reaches over the
// left panel, which is drawn once outside it.
const std::vector<Rect> kDrummerWindow{{{136, 10}, {190, 394}}};

// The bride's mother waits unseen until she takes the aarti. Where she moves, in the scene, with
// a margin (her body, and her arm with the thali): the groom, the ribbon and the right panel
// over her are drawn once outside it.
constexpr float kWelcomePeriod = 2.66f;
const std::vector<Rect> kWelcomeWindow{{{418, -20}, {218, 664}}, {{428, 316}, {228, 108}}};
constexpr SkeletonCycle kWelcomeCycle{"Idle", "Tap", {"Idle", "Tap"}};

// The procession: a layer shrunk to 0.75 about the screen centre, then lowered.
constexpr Vec2 kProcessionAt{131, -209};
constexpr float kProcessionScale = 0.75f;
constexpr Vec2 kShadowAt{399.48f, 189.65f};
constexpr Vec2 kWelcomeAt{384, 66};
// Evenly spaced faces; the groom, in the middle of his procession, stands in front of his
// neighbours (z 1), so that no guest covers his face. The eyelids blink over everyone: they
// stand in the scene, over the procession, the ribbon and the right panel (clear of both), so
// that those are one still picture under them.
struct Guest {
    Vec2 body;
    Vec2 eyes;
    int z = 0;
};
// clang-format off
constexpr Guest kGuests[] = {
    // body                  eyes                 z
    {{31.14f, 556.84f},  {34, 860}},
    {{717.21f, 548.77f}, {701.34f, 851.3f}},
    {{200.19f, 558.85f}, {197, 859}},
    {{519.81f, 558.85f}, {532, 862},          1},
    {{369.4f, 548.76f},  {357.02f, 881.59f}},
};
// clang-format on
constexpr std::size_t kWelcomedGuest = 4;  // the welcome character takes this guest's place
constexpr std::size_t kGroom = 3;
// Each guest blinks every 2.2 to 3.7 s, the delay drawn once per guest.
constexpr double kBlinkMin = 2.2, kBlinkSpread = 1.5;
constexpr float kBlinkTime = 0.2f;

// The scissors follow the finger and cut when their box covers this point on the ribbon.
constexpr DragCopy kScissorsDrag{.lift = {0, 0}, .returnTime = 0.25f};
constexpr Vec2 kCutPoint{625, 317};
constexpr float kCutLock = 3;
constexpr float kScissorsFrame = 0.3f;
constexpr const char* kScissorsFrames[] = {
    "BaratTool42.png", "BaratTool43.png", "BaratTool42.png", "BaratTool41.png",
    "BaratTool42.png", "BaratTool43.png", "BaratTool42.png", "BaratTool41.png",
};
constexpr float kSnipAt[] = {0.3f, 0.9f};  // each after the one before
constexpr float kRibbonFalls = 1.8f, kRibbonFadeAfter = 0.2f, kRibbonFade = 1;
constexpr Vec2 kRibbonHintAt{610, 339};
constexpr float kHintFadeIn = 0.15f, kHintShown = 0.7f, kHintOff = 0.2f;  // its blink

// The shows (seconds, design units).
constexpr float kArrive = 1;
constexpr float kAartiPause = 0.3f, kAartiLower = 0.3f, kAartiHold = 0.5f, kAartiGlowAt = 1.15f;
constexpr Vec2 kAartiDip{0, -14};
constexpr float kSwingPause = 0.3f, kSwingTime = 0.3f, kSwingAngle = 45, kSwingRest = 1;
constexpr int kSwings = 3, kCircles = 3;
// The bouquet circles before the chests of the bride's mother and the groom, below their faces.
constexpr Vec2 kCircleStart{464, 371}, kCircleFar{584, 371};
constexpr float kHop = 0.6f, kHopHeight = -30, kCircleStep = 0.3f;
constexpr Vec2 kCirclePath[] = {{449, 438}, {544, 495}, {609, 401}, {544, 339}, {464, 371}};

// Extends the texture rectangle by iDiffX on both sides, which keeps the picture centred: with
// iDiffX 50, a ribbon 1024 wide gets a rectangle from -50 that is 1124 wide. The width comes from
// the sprite's size at the time of the call.
void widen(Sprite* ribbon) {
    const Size size = ribbon->contentSize();
    ribbon->setTextureRect({{-iDiffX, 0}, {size.width + 2 * iDiffX, size.height}});
}
}  // namespace

// clang-format off
// The right panel is drawn once with the procession; the left one is drawn over the drummer,
// whose cymbal reaches over its edge at 4:3.
const SpriteRow<BaratView> BaratView::kStillPanel[] = {
    // member                    image               position     z  opacity    pin
    {&BaratView::rightPanel,     "HaldiPanel.png",   {949, 300},  0, kOpaque,   Pin::Right},
};
const SpriteRow<BaratView> BaratView::kTools[] = {
    {&BaratView::leftPanel,      "HaldiPanel.png",   {75, 300},   0, kOpaque,   Pin::Left},
    {&BaratView::popper,         "BaratTool1.png",   {60, 91},    0, kPickable, Pin::Left},
    {&BaratView::umbrella,       "BaratTool2.png",   {956, 445},  0, kPickable, Pin::Right},
    {&BaratView::petalBasket,    "BaratTool3.png",   {962, 93},   0, kPickable, Pin::Right},
    {&BaratView::aarti,          "BaratTool6.png",   {57, 267},   0, kPickable, Pin::Left},
    {&BaratView::bouquet,        "BaratTool5.png",   {65, 423},   0, kPickable, Pin::Left},
};
// Drawn as usual: the scissors leave the panel while they are dragged, over every tool.
const SpriteRow<BaratView> BaratView::kScissors[] = {
    {&BaratView::scissors,       "BaratTool4.png",   {964, 256},  0, kPickable, Pin::Right},
    {&BaratView::scissorsInHand, "BaratTool41.png",  kOffStage,   0, kPickable},
};

// Where each prop arrives; all but the glow wait one window width further right. The thali
// dips into the bride's mother's hand, the umbrella is held over the groom's turban.
const SpriteRow<BaratView> BaratView::kProps[] = {
    // member                      image              position   z  opacity  pin     rotation scale
    {&BaratView::aartiGlow,        "BaratTool61.png", {526, 464}},
    {&BaratView::aartiThali,       "BaratTool62.png", {552, 400}},
    {&BaratView::circlingBouquet,  "BaratTool51.png", {466, 371}},
    {&BaratView::swingingUmbrella, "BaratTool2.png",  {676, 650}, 0, kOpaque, Pin::None, -30, 1.6f},
};

// The first matching row takes the tap. The scissors in hand have no row, since they are reached
// only through the panel's pair. A new tool needs a row here, one in kTools and a place in
// ToolDone's list.
const BaratView::ToolUse BaratView::kToolUses[] = {
    {&BaratView::popper,      &BaratView::popParty},
    {&BaratView::scissors,    &BaratView::pickScissors},
    {&BaratView::petalBasket, &BaratView::throwPetals},
    {&BaratView::aarti,       &BaratView::bringAarti},
    {&BaratView::umbrella,    &BaratView::swingUmbrella},
    {&BaratView::bouquet,     &BaratView::circleBouquet},
};
// clang-format on

bool BaratView::init() {
    if (!GameLayer::init()) return false;
    playSceneMusic("baratView.mp3");
    // Full volume, unless the sound or the music was turned off.
    if (musicPlays()) AudioEngine::instance().setBackgroundMusicVolume(kMusicVolume);
    hud = CommonClass::create();
    addChild(hud, kHudZ);

    background = addBackdrop(this, "MandapBG" + std::to_string(SubNo) + ".jpg");
    addProcession();
    ribbon = createSprite(this, "BaratRibbon1.png", kDesignCentre);
    widen(ribbon);
    addRows<BaratView>(this, this, kStillPanel);
    rightPanel->setFlippedX(true);
    drawStill();
    addEyes();
    startBlinking();
    addDrummers();
    addTools();
    if (still) keepToolsStill();
    addParticles();
    addRibbonHint();
    IdleHint::attach(hud, [this] { return nextStep(); });

    listenForTouches();
    startFrameUpdates(Scaling::Always);
    sayOnce("BaratView");
    return true;
}

void BaratView::addDrummers() {
    for (const Drummer& d : kDrummers) {
        Skeleton* drummer = addSkeleton(this, d.skeleton, d.at);
        drummer->setScale(kDholScale);
        playCycle(drummer, kDholCycle, kDholPeriod);
    }
}

void BaratView::addProcession() {
    procession = Layer::create();
    procession->setPosition(kProcessionAt);
    procession->setScale(kProcessionScale);
    addChild(procession);

    behindGroom = {background, createSprite(procession, "BaratShadow.png", kShadowAt)};
    for (std::size_t i = 0; i < std::size(kGuests); ++i) {
        const Guest& g = kGuests[i];
        const std::string image = "BaratChar" + std::to_string(i + 1) + ".png";
        guests[i] = createSprite(procession, image, g.body, g.z);
        if (g.z == 0) behindGroom.push_back(guests[i]);
    }
}

// Until the bride's mother comes (under the groom), the procession, the ribbon and the right
// panel are drawn once.
void BaratView::drawStill() {
    std::vector<Node*> all = behindGroom;
    for (std::size_t i = 0; i < std::size(kGuests); ++i) {
        if (kGuests[i].z != 0) all.push_back(guests[i]);
    }
    all.insert(all.end(), {ribbon, rightPanel});
    still = drawOnce(all);
}

// The panels and their tools but the scissors are drawn once (until a tool is used), the left
// panel over the drummer.
void BaratView::keepToolsStill() {
    std::vector<Node*> tools;
    for (const SpriteRow<BaratView>& row : kTools) tools.push_back(this->*row.member);
    still->addOver({tools, kDrummerWindow, this});
}

// Each guest's eyelids, where they lie on the guest, in the scene.
void BaratView::addEyes() {
    const AffineTransform toScene = procession->nodeToParentTransform();
    for (std::size_t i = 0; i < std::size(kGuests); ++i) {
        eyes[i] = createSprite(this, "BaratCharEye" + std::to_string(i + 1) + ".png",
                               toScene.apply(kGuests[i].eyes));
        eyes[i]->setScale(kProcessionScale);
    }
}

void BaratView::startBlinking() {
    constexpr double kMaxRandom = std::numeric_limits<std::uint32_t>::max();
    for (Sprite* eye : eyes) {
        const auto wait =
            static_cast<float>(Random::instance().next() / kMaxRandom * kBlinkSpread + kBlinkMin);
        eye->setVisible(false);
        eye->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(wait), Blink::create(kBlinkTime, 1))));
    }
}

void BaratView::addTools() {
    addRows<BaratView>(this, this, kTools);
    addRows<BaratView>(this, this, kScissors);
    addRows<BaratView>(this, this, kProps);
    aartiGlow->setVisible(false);
    const float width = Director::instance().visibleSize().width;
    for (Sprite* prop : {aartiThali, circlingBouquet, swingingUmbrella}) {
        prop->setPositionX(prop->position().x + width);
    }
}

void BaratView::addParticles() {
    auto add = [this](const char* file) {
        auto* system = ParticleSystem::create({.file = file});
        system->setPosition(kDesignCentre);
        addChild(system, kParticlesZ);
        system->stopSystem();
        return system;
    };
    petals = add("FlowerParticle.plist");
    party = {add("PartyParticle1.plist"), add("PartyParticle2.plist"), add("PartyParticle3.plist")};
}

void BaratView::addRibbonHint() {
    ribbonHint = Sprite::create("commonHint.png");
    ribbonHint->setScale(0);
    ribbonHint->setPosition(kRibbonHintAt);
    addChild(ribbonHint, kHintZ);
    ribbonHint->runAction(RepeatForever::create(
        Sequence::create(FadeIn::create(kHintFadeIn), DelayTime::create(kHintShown),
                         FadeOut::create(0), DelayTime::create(kHintOff))));
}

// A tool is pickable until used, then dimmed.
// The first tool not yet used: a tap, or the scissors' drag onto the ribbon.
HintStep BaratView::nextStep() const {
    for (const ToolUse& use : kToolUses) {
        const Sprite* tool = this->*use.tool;
        if (!tool->isVisible() || !isPickable(tool)) continue;
        return tool == scissors ? HintStep::drag(tool, this, kCutPoint) : HintStep::tap(tool);
    }
    return {};
}

bool BaratView::touchDown(Vec2 p) {
    for (const ToolUse& use : kToolUses) {
        Sprite* tool = this->*use.tool;
        // A tool flying back to the panel is hidden until it lands.
        if (tool->isVisible() && isPickable(tool) && tool->boundingBox().containsPoint(p)) {
            (this->*use.use)(p);
            break;
        }
    }
    return true;
}

void BaratView::spend(Sprite* tool) {
    tapSound();
    SimpleEffect(tool);
    tool->setOpacity(kDimmed);
}

// All timed checks share one key, so a new one replaces the one waiting. If the poppers are tapped
// at 0 s and the petals at 1 s, the check due at 5 s is dropped and one runs at 3 s.
void BaratView::scheduleToolDone(float seconds) {
    unschedule(kToolDone);
    scheduleOnce([this](float) { ToolDone(); }, seconds, kToolDone);
}

// Dropping the waiting check loses nothing, because ToolDone looks at the state of all the tools
// and not at the show that called it.
void BaratView::showEnded() {
    unschedule(kToolDone);
    ToolDone();
}

void BaratView::popParty(Vec2) {
    spend(popper);
    playSound("FlowerDone.mp3");
    for (ParticleSystem* system : party) system->resetSystem();
    // The particles report no end here, so the completion check is timed instead.
    scheduleToolDone(kPartyCheck);
}

void BaratView::throwPetals(Vec2) {
    spend(petalBasket);
    playSound("FlowerDone.mp3");
    petals->resetSystem();
    scheduleToolDone(kPetalsCheck);
}

void BaratView::bringAarti(Vec2) {
    spend(aarti);
    // She is loaded only now (her atlas is the scene's largest picture), unseen until she takes
    // the thali. She stands under the groom: from now on the guests behind him are drawn once,
    // and what stands over her is drawn once outside where she moves.
    if (still) still->removeFromParent();
    still = FlatStack::create(behindGroom);
    if (still) {
        still->addOver({{guests[kGroom], ribbon, rightPanel}, kWelcomeWindow, this});
        keepToolsStill();
    }
    welcome = addSkeleton(procession, "barat_swagat", kWelcomeAt);
    playCycle(welcome, kWelcomeCycle, kWelcomePeriod);
    welcome->setOpacity(kHidden);
    const float width = Director::instance().visibleSize().width;
    aartiThali->runAction(Sequence::create(
        MoveBy::create(kArrive, {-width, 0}), DelayTime::create(kAartiPause),
        MoveBy::create(kAartiLower, kAartiDip), DelayTime::create(kAartiHold),
        CallFunc::create([this] { handOverAarti(); }), MoveBy::create(kArrive, {width, 0})));
    aartiGlow->runAction(Sequence::create(DelayTime::create(kAartiGlowAt), Show::create()));
}

// The bride's mother takes the thali and stands where the guest stood.
void BaratView::handOverAarti() {
    welcome->setOpacity(kOpaque);
    guests[kWelcomedGuest]->setOpacity(kHidden);
    eyes[kWelcomedGuest]->stopAllActions();  // the guest's eyelids would blink over her
    // The blink may have been stopped with the lids showing, so they are hidden after the stop.
    eyes[kWelcomedGuest]->setVisible(false);
    aartiGlow->setOpacity(kHidden);
    // The check runs at the handover, while the thali still has its way back to go.
    showEnded();
}

void BaratView::swingUmbrella(Vec2) {
    spend(umbrella);
    const float width = Director::instance().visibleSize().width;
    // The two turns cancel out: the umbrella goes from its resting -30 degrees to -75 and back, so
    // any number of swings leaves it at rest.
    auto* swing = Sequence::create(RotateBy::create(kSwingTime, -kSwingAngle),
                                   RotateBy::create(kSwingTime, kSwingAngle));
    // The check comes after 1 + 0.3 + 3 * 0.6 + 1 + 1 = 5.1 s, once the umbrella is off stage
    // again.
    swingingUmbrella->runAction(Sequence::create(
        MoveBy::create(kArrive, {-width, 0}), DelayTime::create(kSwingPause),
        Repeat::create(swing, kSwings), DelayTime::create(kSwingRest),
        MoveBy::create(kArrive, {width, 0}), CallFunc::create([this] { showEnded(); })));
}

void BaratView::circleBouquet(Vec2) {
    spend(bouquet);
    const float width = Director::instance().visibleSize().width;
    auto step = [](int i) { return MoveTo::create(kCircleStep, kCirclePath[i]); };
    // The bouquet arrives at x 466, so Place first puts it on the path's start at 464. A round
    // takes two hops of 0.6 s and five steps of 0.3 s, 2.7 s in all.
    auto* circle = Sequence::create(Place::create(kCircleStart),
                                    JumpTo::create(kHop, kCircleFar, kHopHeight, 1),
                                    JumpTo::create(kHop, kCircleStart, kHopHeight, 1), step(0),
                                    step(1), step(2), step(3), step(4));
    circlingBouquet->runAction(Sequence::create(
        MoveBy::create(kArrive, {-width, 0}), Repeat::create(circle, kCircles),
        MoveBy::create(kArrive, {width, 0}), CallFunc::create([this] { showEnded(); })));
}

void BaratView::pickScissors(Vec2 p) {
    tapSound();
    pickUp(scissors, scissorsInHand, p);
    ribbonHint->setScale(1);
    dragState = kHoldingScissors;
}

void BaratView::touchMove(Vec2 p) {
    if (dragState != kHoldingScissors) return;
    if (kScissorsDrag.carry(scissorsInHand, p, kCutPoint)) cutRibbon();
}

void BaratView::cutRibbon() {
    ribbonHint->setScale(0);
    dragState = 0;
    scissorsInHand->setPosition(kCutPoint);
    scissors->setOpacity(kDimmed);
    touchStop(kCutLock);

    runAction(Sequence::create(
        DelayTime::create(kSnipAt[0]), CallFunc::create([] { playSound("scissor.mp3"); }),
        DelayTime::create(kSnipAt[1]), CallFunc::create([] { playSound("scissor.mp3"); })));
    ribbon->runAction(Sequence::create(DelayTime::create(kRibbonFalls), CallFunc::create([this] {
                                           ribbon->setTexture("BaratRibbon2.png");
                                           widen(ribbon);
                                       }),
                                       DelayTime::create(kRibbonFadeAfter),
                                       FadeOut::create(kRibbonFade)));
    std::vector<std::string> frames(std::begin(kScissorsFrames), std::end(kScissorsFrames));
    scissorsInHand->runAction(
        Sequence::create(Animate::create(Animation::create(std::move(frames), kScissorsFrame)),
                         flyHome(scissors, kScissorsDrag.returnTime), CallFunc::create([this] {
                             scissorsInHand->setOpacity(kDimmed);
                             showEnded();
                         })));
}

void BaratView::touchUp(Vec2) {
    if (dragState != kHoldingScissors) return;
    ribbonHint->setScale(0);
    dragState = 0;
    kScissorsDrag.sendBack(scissorsInHand, scissors);
}

// Once every tool is used the completion plays, once: the background is marked.
void BaratView::ToolDone() {
    for (const Sprite* tool :
         {popper, umbrella, petalBasket, scissors, scissorsInHand, aarti, bouquet}) {
        if (!isDimmed(tool)) return;
    }
    // A show still running when the last tool was used ends later and checks again.
    if (isMarked(background)) return;
    mark(background);
    playCompletion(this, hud);
}

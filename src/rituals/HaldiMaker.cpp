// The haldi maker: its layout, the three tools in turn, the pours, the stirring and the hand-over.
#include "rituals/HaldiMaker.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/DragCopy.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/SpokenLine.h"
#include "core/ToolInHand.h"
#include "rituals/HaldiView.h"

#include <engine/Actions.h>
#include <engine/Animation.h>
#include <engine/AudioEngine.h>
#include <engine/Director.h>
#include <engine/ParticleSystem.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kHintZ = 100;
constexpr Opacity kVeilOpacity = 130;
constexpr float kPanelScaleX = 0.7f;

// Also the HintShow step for stirring. It is one past the last tool, so it must never reach
// tool(), which would index beyond the array; touchMove and touchUp test for it first.
constexpr int kStirring = 4;  // currentTool while the spoon in the bowl is held
constexpr int kSpoon = 3;
constexpr Vec2 kDropPoint{512, 500};
constexpr float kTrackY = 518;
constexpr float kTrackLeft = 450, kTrackRight = 610;
constexpr int kStirMoves = 151;
constexpr int kStirDone = 1000;

constexpr float kPourTime = 4;
// Longer than the pour and the flight home together, 4 + 0.25 = 4.25 s, so the next tool is
// already pickable when the lock ends.
constexpr float kPourLock = 4.5f;
constexpr float kContentFade = 3;
constexpr DragCopy kDrag{.lift = {0, 100}, .returnTime = 0.25f};
constexpr float kMixingInterval = 0.65f;
constexpr float kLeaveDelay = 1;
constexpr float kPowderFrame = 0.2f;

constexpr float kHintHop = 1;  // seconds per hop or swing
constexpr float kHintHopHeight = 100;
constexpr Vec2 kSwingRight{595, 532}, kSwingLeft{440, 532};

// Opacity is the turn state, read back through isPickable. Only the first tool starts pickable;
// the end of each pour lights the next one.
constexpr SpriteRow<HaldiMaker> kPanelTools[] = {
    // member image            position   z  opacity    pin        rotation scale
    {nullptr, "HaldiMTool1.png", {80, 520}, 0, kPickable, Pin::Left},
    {nullptr, "HaldiMTool2.png", {80, 340}, 0, kDimmed, Pin::Left},
    {nullptr, "HaldiMTool3.png", {80, 160}, 0, kDimmed, Pin::Left, -60, 0.85f},
};
}  // namespace

const SpriteRow<HaldiMaker> HaldiMaker::kVeil[] = {
    // member          image            position       z  opacity       pin
    {&HaldiMaker::veil, "DarkBlack.png", kDesignCentre, 0, kVeilOpacity, Pin::FullWidth},
};

const SpriteRow<HaldiMaker> HaldiMaker::kBowlBack[] = {
    // member              image                   position       z  opacity  pin        rotation
    {&HaldiMaker::toolPanel, "HaldiMPanel.png", {80, 340}, 0, kOpaque, Pin::Left, 90},
    {&HaldiMaker::bowlBack, "HaldiMBowlDown.png", kDesignCentre},
    {&HaldiMaker::content1, "HaldiMBowlHaldi1.png", {517, 477}, 0, kHidden},
    {&HaldiMaker::content2, "HaldiMBowlHaldi2.png", {517, 477}, 0, kHidden},
    {&HaldiMaker::spoon, "HaldiMUseTool3.png", {592, 518}, 0, kOpaque, Pin::None, -45},
    {&HaldiMaker::pourPose1, "HaldiMUseTool1.png", {624, 485}},
    {&HaldiMaker::pouring, "HaldiMUseTool11.png", {595, 498}},
    {&HaldiMaker::pourPose2, "HaldiMUseTool2.png", {694, 566}},
};

// A table of its own because it is added after the contents, the spoon and the water, so that the
// front of the bowl covers them.
const SpriteRow<HaldiMaker> HaldiMaker::kBowlFront[] = {
    {&HaldiMaker::bowlFront, "HaldiMBowlUp.png", {510, 386}},
};

// Scale 0 means the hand is hidden. Touches hide it that way and nextStep reads the scale to see
// whether it shows, so hiding it by other means would mislead the idle hint.
const SpriteRow<HaldiMaker> HaldiMaker::kHint[] = {
    {.member = &HaldiMaker::hintHand,
     .image = "commonHint.png",
     .position = kOffStage,
     .z = kHintZ,
     .scale = 0,
     .anchor = {0.24f, 0.96f}},
};

// Indexed by tool number less one. The spoon has no row, so pour() may only be given 1 or 2.
const HaldiMaker::Pour HaldiMaker::kPours[] = {
    // tipped tool          fills the bowl         loop
    {&HaldiMaker::pourPose1, &HaldiMaker::content1, "pourSolid.mp3"},
    {&HaldiMaker::pourPose2, &HaldiMaker::content2, "pour.mp3"},
};

// The order of the add calls is the drawing order: room, veil, bowl back with its contents, water,
// bowl front, tools, hint hand. From here touches drive the scene through currentTool, while timed
// action sequences light the next tool and finally change the scene.
bool HaldiMaker::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    stirCounter = 0;

    backdrop.addTo(this);
    addRows<HaldiMaker>(this, this, kVeil);
    addRows<HaldiMaker>(this, this, kBowlBack);
    // Squeezed before drawOnce, so that the panel goes into the flat picture at its final width.
    toolPanel->setScaleX(kPanelScaleX);
    backdrop.drawOnce({veil, toolPanel, bowlBack});
    for (Sprite* hidden : {spoon, pourPose1, pouring, pourPose2}) hidden->setVisible(false);
    std::vector<std::string> frames;
    // Five frames of 0.2 s make a one-second loop. It runs from the start, even while the sprite
    // is hidden, so showStream only has to switch visibility.
    for (int n = 11; n <= 15; ++n) frames.push_back("HaldiMUseTool" + std::to_string(n) + ".png");
    pouring->runAction(
        RepeatForever::create(Animate::create(Animation::create(frames, kPowderFrame))));

    water = ParticleSystem::create({.file = "waterPour.plist"});
    water->setPosition(580, 556);
    addChild(water);
    // Kept from emitting until the second pour restarts it through showStream.
    water->stopSystem();

    addRows<HaldiMaker>(this, this, kBowlFront);
    // Must precede HintShow(1), which reads the first tool's panel position.
    addTools();
    addRows<HaldiMaker>(this, this, kHint);
    HintShow(1);

    IdleHint::attach(hud, [this] { return nextStep(); });

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("HaldiMaker");
    return true;
}

// Nothing while the step's own hand shows; then the tool whose turn it is, or the stirring.
HintStep HaldiMaker::nextStep() const {
    if (hintHand->scaleX() != 0) return {};
    if (spoon->isVisible()) return HintStep::rub(this, kSwingRight, kSwingLeft);
    for (const Tool& t : tools) {
        if (isPickable(t.panel) && isOnPanel(t.panel)) {
            return HintStep::drag(t.panel, this, kDropPoint);
        }
    }
    return {};
}

void HaldiMaker::addTools() {
    for (std::size_t i = 0; i < std::size(tools); ++i) {
        tools[i].panel = addRow(this, this, kPanelTools[i]);
    }
    // A second loop, so that every copy is added after all three panels and a dragged tool passes
    // over the others, not just over its own.
    for (Tool& t : tools) t.copy = createSprite(this, t.panel->fileName(), kOffStage);
}

void HaldiMaker::onExit() {
    repeatSound.stop();
    GameLayer::onExit();
}

void HaldiMaker::HintShow(int step) {
    // The previous step's loop repeats forever and would go on moving the hand against the new
    // one.
    hintHand->stopAllActions();
    if (step >= 1 && step <= 3) {
        hintHand->runAction(RepeatForever::create(
            Sequence::create(Place::create(tool(step).panel->position()),
                             JumpTo::create(kHintHop, kDropPoint, kHintHopHeight, 1))));
    } else if (step == kStirring) {
        hintHand->runAction(RepeatForever::create(
            Sequence::create(Place::create(kSwingRight), MoveTo::create(kHintHop, kSwingLeft),
                             MoveTo::create(kHintHop, kSwingRight))));
    }
    // Outside the branches, so a step without a loop still shows the hand, standing where it was.
    hintHand->setScale(1);
}

void HaldiMaker::playRepetSound(const char* file, float interval) {
    repeatSound.play(this, file, interval);
}

// The tool whose turn it is is pickable; one waiting its turn, or used, is dimmed.
bool HaldiMaker::touchDown(Vec2 p) {
    // The spoon's visibility is the switch between the two phases: while it is in the bowl, no
    // touch reaches the panel tools.
    if (spoon->isVisible()) {
        if (spoon->boundingBox().containsPoint(p)) {
            hintHand->setScale(0);
            tapSound();
            spoon->stopAllActions();
            spoon->setScale(1);
            currentTool = kStirring;
        }
        return true;
    }
    for (int n = 1; n <= 3; ++n) {
        const Sprite* panel = tool(n).panel;
        if (panel->boundingBox().containsPoint(p) && isPickable(panel) && currentTool == 0 &&
            panel->numberOfRunningActions() == 0 && isOnPanel(panel)) {
            pickTool(n, p);
            break;
        }
    }
    return true;
}

void HaldiMaker::pickTool(int number, Vec2 p) {
    Tool& t = tool(number);
    // Once the hand is gone nextStep may offer idle hints. Letting the tool go early does not
    // bring the hand back, so those hints are then the only guide.
    hintHand->setScale(0);
    tapSound();
    SimpleEffect(t.panel);
    currentTool = number;
    pickUp(t.panel, t.copy, p);
}

void HaldiMaker::touchMove(Vec2 p) {
    if (currentTool == kStirring) {
        stir(p);
    } else if (currentTool != 0) {
        dragTool(p);
    }
}

void HaldiMaker::stir(Vec2 p) {
    // Only the finger's x counts, held to the track: a finger at x 700 leaves the spoon at 610,
    // one at 300 at 450.
    spoon->setPosition(std::clamp(p.x, kTrackLeft, kTrackRight), kTrackY);
    // Counts move events, not distance, so even a purely vertical move adds one.
    ++stirCounter;
    playRepetSound("Mixing.mp3", kMixingInterval);
    // Reached on the 151st move. finishStirring clears currentTool, so further moves of the same
    // touch do nothing.
    if (stirCounter >= kStirMoves) finishStirring();
}

void HaldiMaker::dragTool(Vec2 p) {
    Sprite* copy = tool(currentTool).copy;
    if (!kDrag.carry(copy, p, kDropPoint) || !isPickable(copy)) return;
    if (currentTool == kSpoon) {
        dropSpoon();
    } else {
        pour(currentTool);
    }
}

void HaldiMaker::pour(int number) {
    // Cleared while the finger is still down, so that touchUp finds nothing held and does not send
    // back a copy that the sequence below is moving.
    currentTool = 0;
    touchStop(kPourLock);
    const Pour& p = kPours[number - 1];
    Tool& t = tool(number);
    t.copy->setOpacity(kHidden);
    // Placed where the tipped tool stands, so that the flight home starts from there.
    t.copy->setPosition((this->*p.pose)->position());
    (this->*p.pose)->setVisible(true);
    showStream(number, true);
    (this->*p.content)->runAction(FadeIn::create(kContentFade));
    repeatSound.loop(p.loop);
    // The copy's own actions time the pour: for the powder, finishPour runs at 4 s, the copy is
    // home at 4.25 s, and only then does tool 2 light up with its hint. With number at most 2,
    // number + 1 stays within the three tools.
    t.copy->runAction(Sequence::create(
        DelayTime::create(kPourTime), CallFunc::create([this, number] { finishPour(number); }),
        flyHome(t.panel, kDrag.returnTime), CallFunc::create([this, number] {
            tool(number + 1).panel->setOpacity(kPickable);
            HintShow(number + 1);
        })));
}

// The copy that has poured is marked, so that it never drops again on its way back.
void HaldiMaker::finishPour(int number) {
    const Pour& p = kPours[number - 1];
    repeatSound.stop();
    showStream(number, false);
    // Needs only the content's position, so it does not matter that the fade-in was started by
    // pour().
    sparkleAndPraise(this, {(this->*p.content)->position()});
    (this->*p.pose)->setVisible(false);
    mark(tool(number).copy);
    tool(number).panel->setOpacity(kDimmed);
}

// What falls into the bowl: the powder's frame animation, or the water's particles.
void HaldiMaker::showStream(int number, bool on) {
    if (number == 1) {
        pouring->setVisible(on);
    } else if (on) {
        water->resetSystem();
    } else {
        water->stopSystem();
    }
}

// Nothing is held afterwards, so the child must lift the finger and touch the spoon in the bowl to
// start stirring. The copy stays hidden until finishStirring brings it back.
void HaldiMaker::dropSpoon() {
    currentTool = 0;
    tool(kSpoon).copy->setVisible(false);
    spoon->setVisible(true);
    playSound("put sound.mp3");
    HintShow(kStirring);
}

void HaldiMaker::finishStirring() {
    stirCounter = kStirDone;
    currentTool = 0;
    // Both contents lie at the same point, so the first one's position serves for the finished
    // paste.
    sparkleAndPraise(this, {content1->position()});
    spoon->setVisible(false);
    Tool& t = tool(kSpoon);
    // The copy takes over at the spoon's last place on the track, so the swap looks like one spoon
    // flying home.
    t.copy->setPosition(spoon->position());
    t.copy->setVisible(true);
    // HaldiView replaces this scene 1.25 s after the last stir: 0.25 s of flight, then the 1 s
    // delay.
    t.copy->runAction(Sequence::create(
        flyHome(t.panel, kDrag.returnTime),
        CallFunc::create([panel = t.panel] { panel->setOpacity(kDimmed); }),
        DelayTime::create(kLeaveDelay),
        CallFunc::create([] { Director::instance().replaceScene(HaldiView::createScene(), 0); })));
}

void HaldiMaker::touchUp(Vec2) {
    if (currentTool == kStirring) {
        // Letting go only pauses the stirring: the spoon stays where it is and stirCounter keeps
        // its count, so after 100 moves another 51 finish the paste.
        currentTool = 0;
    } else if (currentTool != 0) {
        Tool& t = tool(currentTool);
        currentTool = 0;
        kDrag.sendBack(t.copy, t.panel);
    }
}

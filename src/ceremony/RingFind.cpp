// The ring-finding game: its layout, the preparation tools, the close-up with the jug and the
// ring, the character choice, and the three turns with their results.
#include "ceremony/RingFind.h"

#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/CoupleOutfit.h"
#include "core/DragCopy.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/SkeletonCycle.h"
#include "core/SpokenLine.h"
#include "core/StillArt.h"
#include "core/ToolInHand.h"

#include <engine/Actions.h>
#include <engine/Animation.h>
#include <engine/Label.h>
#include <engine/Layer.h>
#include <engine/Random.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kOverlayZ = 100;
constexpr int kOnTopZ = 2;  // the other hand is drawn over the player's
// A tool whose turn it is, or a hand that can be taken, is pickable; one not yet or done is
// dimmed; a tool in the hand, or a target not yet reached, hidden; the chosen icon, and a hand
// held or resting between turns, marked.
constexpr Opacity kPlaced = 1;  // a close-up tool in the bowl: never hidden or pickable again
constexpr Opacity kVeil = 100;

constexpr DragCopy kPrepDrag;
constexpr DragCopy kJugDrag{.lift = {-25, 50}};
// The close-up's props wait this far to the right of their places in kCloseUp. The table, for
// example, slides from x 2396 to 896 and later back out.
constexpr float kRightOut = 1500, kPanelOut = -1000;
constexpr float kSlide = 0.5f, kPanelSlide = 0.3f, kPlayViewAfter = 1;

constexpr Vec2 kCarpetAt{485, 129};
// The part of the side panel opaque throughout, in its texels: the room under it is left out of
// the still picture.
constexpr Rect kPanelSolid{{5, 25}, {138, 489}};
constexpr Vec2 kCoupleAt{486, 135};
constexpr Vec2 kChoiceLabelAt{494, 576};
constexpr Vec2 kScoreAt[] = {{345, 380}, {655, 380}};  // the groom's, the bride's

constexpr float kMilkFillTime = 3;
constexpr Vec2 kJugTilted{535, 250};
constexpr float kJugTilt = -30, kJugTiltTime = 0.6f;
constexpr float kSplashFade = 1.5f, kMilkWait = 0.2f, kMilkShow = 0.01f, kMilkFrame = 0.15f;
constexpr int kMilkRipples = 5;
constexpr float kPopupAfterRing = 1;

constexpr float kChoiceShown = 1, kPopupClose = 0.01f;
constexpr float kRiseWait = 0.5f, kRiseTime = 0.5f;
// Carries the rising hands up from below the screen: the groom's from y -686 to 114, the bride's
// from -681 to 119.
constexpr Vec2 kRise{0, 800};
constexpr float kTurnTime = 8, kSquareStep = 1;
constexpr float kResultShown = 4, kBetweenTurns = 1;
constexpr int kTurns = 3;

// What the result popup shows and says of a turn. The other side's last turn is no failure:
// there is nothing to try again, so it is cheered like a win.
struct TurnText {
    const char* picture;
    const char* voice;  // null: none
};
constexpr TurnText kWonTurn{"RFPTextWin.png", nullptr};
constexpr TurnText kLostTurn{"RFPTextLose.png", "sayTryAgain.mp3"};
constexpr TurnText kLostLastTurn{"RFPTextCheer.png", "sayRingCheer.mp3"};

// After the last turn the two small icons hop and confetti crosses the popup; back in the room
// the couple cheers through the completion.
constexpr float kHopTime = 1.2f, kHopHeight = 40;
constexpr int kHops = 3;
constexpr Vec2 kConfettiFrom[] = {{290, 230}, {710, 230}};
constexpr const char* kCheer = "cheer";
constexpr int kCheerTrack = 1, kCheers = 4;

// The player's hand searches the bowl within these bounds.
constexpr float kBandLeft = 410, kBandRight = 650, kBandDepth = 120;

LabelOptions labelStyle(const char* text) {
    return {.text = text,
            .font = "DroidSans-Bold.ttf",
            .fontSize = 50,
            .textColor = {255, 255, 255, 255},
            .outlineColor = {56, 42, 244, 255},
            .outlineWidth = 2};
}

// Two opening frames, then the ripple pair five times: 12 frames, which at kMilkFrame each last
// 1.8 seconds.
std::vector<std::string> milkFrames() {
    std::vector<std::string> files{"RFmilkAni1.png", "RFmilkAni2.png"};
    for (int i = 0; i < kMilkRipples; ++i) {
        files.insert(files.end(), {"RFmilkAni3.png", "RFmilkAni4.png"});
    }
    return files;
}

// The four sides must add up to zero, or the hand would drift a little further with each round.
// One round takes 4 seconds, so a turn of kTurnTime holds two. It never ends by itself; showResult
// stops it.
Action* square(const std::array<Vec2, 4>& sides) {
    return RepeatForever::create(Sequence::create(
        MoveBy::create(kSquareStep, sides[0]), MoveBy::create(kSquareStep, sides[1]),
        MoveBy::create(kSquareStep, sides[2]), MoveBy::create(kSquareStep, sides[3])));
}

// An overlay is hidden by scale 0 and shown by scale 1, not by visibility. The exact comparison
// means that a popup already shrinking no longer counts as shown, and touches go to what lies
// under it.
bool isShown(const Node* overlay) {
    return overlay->scaleX() == 1;
}
}  // namespace

// clang-format off
const SpriteRow<RingFind> RingFind::kCloseUp[] = {
    // member                 image                position      z  opacity  pin
    {nullptr,                 "RFPbg1.jpg",        kDesignCentre, 0, kOpaque, Pin::FullWidth},
    {nullptr,                 "RFPbowl1.png",      {530, 292}},
    {&RingFind::milk,         "RFmilkAni1.png",    {497, 294},   0, kHidden},
    {&RingFind::bowlTarget,   "RFPtool3.png",      {497, 294},   0, kHidden},
    {&RingFind::groomHand,    "RFPBoyHand2.png",   {600, 165},   0, kHidden},
    {&RingFind::brideHand,    "RFPGirlHand2.png",  {435, 120},   0, kHidden},
    {&RingFind::groomRising,  "RFPBoyHand1.png",   {632, -686}},
    {&RingFind::brideRising,  "RFPGirlHand1.png",  {433, -681}},
    {&RingFind::table,        "RFPtool1.png",      {2396, 119}},
    {&RingFind::ringBox,      "RFPringBox.png",    {2371, 543}},
    {&RingFind::jug,          "RFPtool2.png",      {2460, 156}},
    {&RingFind::ring,         "RFPring.png",       {2349, 570}},
    {&RingFind::jugCopy,      "RFPtool2.png",      kOffStage},
    {&RingFind::ringCopy,     "RFPring.png",       kOffStage},
};

const SpriteRow<RingFind> RingFind::kCharacterPopup[] = {
    {nullptr,                 "DarkBlack.png",     kDesignCentre, 0, kVeil,   Pin::FullWidth},
    {nullptr,                 "RFPpopup.png",      {501, 397}},
    {&RingFind::groomIcon,    "RFPboy.png",        {351, 380}},
    {&RingFind::brideIcon,    "RFPgirl.png",       {645, 380}},
    {&RingFind::choiceCue,    "RFPchoose.png",     {498, 390}},
};

const SpriteRow<RingFind> RingFind::kResultPopup[] = {
    // member                 image                position      z  opacity  pin        rotation scale
    {nullptr,                 "DarkBlack.png",     kDesignCentre, 0, kVeil,   Pin::FullWidth},
    {nullptr,                 "RFPpopup.png",      {499, 408},   0, kOpaque, Pin::None, 0, 0.76f},
    {nullptr,                 "RFPring2.png",      {498, 463}},
    {&RingFind::resultText,   "RFPTextLose.png",   {487, 317}},
    {&RingFind::resultGroom,  "RFPboy.png",        {345, 453},   0, kOpaque, Pin::None, 0, 0.28f},
    {&RingFind::resultBride,  "RFPgirl.png",       {655, 453},   0, kOpaque, Pin::None, 0, 0.28f},
};

// After the background, the carpet and the couple.
const SpriteRow<RingFind> RingFind::kPreparation[] = {
    // member                 image                position      z  opacity    pin        rotation scale
    {&RingFind::panel,        "HaldiPanel.png",    {73, 382},    0, kOpaque,   Pin::Left},
    {&RingFind::tool1,        "RFtool1.png",       {61, 496},    0, kPickable, Pin::Left},
    {&RingFind::tool2,        "RFtool2.png",       {59, 372},    0, kDimmed,   Pin::Left},
    {&RingFind::tool3,        "RFtool3.png",       {58, 189},    0, kDimmed,   Pin::Left},
    {&RingFind::target1,      "RFuseTool1.png",    {494, 130},   0, kHidden},
    {&RingFind::milkFill,     "RFuseTool21.png",   {494, 173},   0, kHidden},
    {&RingFind::target3,      "RFuseTool3.png",    {494, 173},   0, kHidden},
    {&RingFind::target2,      "RFuseTool2.png",    {637, 252},   0, kHidden},
    {&RingFind::stream,       "RFuseTool22.png",   {541, 198},   0, kHidden},
    {&RingFind::copy1,        "RFuseTool1.png",    kOffStage,    0, kOpaque,   Pin::None, 0,  0.7f},
    {&RingFind::copy2,        "RFuseTool2.png",    kOffStage,    0, kOpaque,   Pin::None, 95},
    {&RingFind::copy3,        "RFtool3.png",       kOffStage},
};

// The states must differ across this table and kBowlTools, because dragged() finds the tool in
// hand by its state alone. The order is also the order in which nextStep offers the tools.
const RingFind::DragTool RingFind::kPrepTools[] = {
    // state tool             copy             drag       target
    {kBowl,   &RingFind::tool1, &RingFind::copy1, kPrepDrag, &RingFind::target1},
    {kMilk,   &RingFind::tool2, &RingFind::copy2, kPrepDrag, &RingFind::target2},
    {kPetals, &RingFind::tool3, &RingFind::copy3, kPrepDrag, &RingFind::target3},
};

const RingFind::DragTool RingFind::kBowlTools[] = {
    {kJug,  &RingFind::jug,  &RingFind::jugCopy,  kJugDrag,  &RingFind::bowlTarget},
    {kRing, &RingFind::ring, &RingFind::ringCopy, kPrepDrag, &RingFind::bowlTarget},
};

// The groom comes first and the bride second, matching player 1 and 2. The chosen side is entry
// player - 1 and the other one is entry 2 - player: for player 1 that is entry 1, for player 2
// entry 0.
const RingFind::Side RingFind::kSides[] = {
    // icon              hand                 rests at    band top  hint from   hint to
    // the other hand's square
    {&RingFind::groomIcon, &RingFind::groomHand, {600, 165}, 165, {600, 165}, {500, 165},
     {{{-60, 0}, {0, -60}, {60, 0}, {0, 60}}}},
    {&RingFind::brideIcon, &RingFind::brideHand, {435, 119}, 120, {435, 170}, {535, 170},
     {{{0, -60}, {60, 0}, {0, 60}, {-60, 0}}}},
};
// clang-format on

bool RingFind::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    addChild(hud, kHudZ);

    // The overlays are built before the room but still cover it, since addOverlay gives them
    // kOverlayZ. Building them also fills the members that the hint and the touch handlers read.
    closeUp = addOverlay(kCloseUp);
    characterPopup = addOverlay(kCharacterPopup);
    addLabel(characterPopup, "select your character", kChoiceLabelAt);
    RepeatEffect(choiceCue);
    resultPopup = addOverlay(kResultPopup);
    groomLabel = addLabel(resultPopup, "0", kScoreAt[0]);
    brideLabel = addLabel(resultPopup, "0", kScoreAt[1]);

    FlatStack* still = addRoom();
    addRows<RingFind>(this, this, kPreparation);
    // This has to follow addRows, which creates the panel, and is skipped when drawOnce gave no
    // stack.
    if (still) still->leaveGapUnder(panel, kPanelSolid);
    RepeatEffect(tool1);
    IdleHint::attach(hud, [this] { return nextStep(); });

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("RingFind");
    return true;
}

// Builds the rows into a layer of their own and leaves it at scale 0, so the whole close-up or
// popup can later be shown with one setScale(1). The sprites keep their own opacity and state
// meanwhile.
Layer* RingFind::addOverlay(std::span<const SpriteRow<RingFind>> rows) {
    Layer* overlay = Layer::create();
    addRows(this, overlay, rows);
    overlay->setScale(0);
    addChild(overlay, kOverlayZ);
    return overlay;
}

Label* RingFind::addLabel(Node* parent, const char* text, Vec2 at) {
    Label* label = Label::create(labelStyle(text));
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

FlatStack* RingFind::addRoom() {
    Sprite* backdrop = addBackdrop(this, "RFbg" + std::to_string(SubNo) + ".jpg");
    FlatStack* still = drawOnce({backdrop, createSprite(this, "RFcarpet.png", kCarpetAt)});

    // The couple behind the bowl repeat their round every two lengths of its first animation.
    couple = addSkeleton(this, "RingSearch", kCoupleAt);
    dressCouple(couple, chosenCouple());
    playCycle(couple, kCoupleCycle, 2 * getAnimationDuration(couple, kCoupleCycle.first));
    return still;
}

void RingFind::onExit() {
    // Leaving during the pour means finishPour may never run, and that is the other place where
    // the pouring sound is stopped.
    AudioEngine::instance().stopEffect(pourSound);
    GameLayer::onExit();
}

// Goes through world space because an overlay is a node with its own transform. Sprites inside an
// overlay must be tested against the converted point, those of the room against the touch itself.
Vec2 RingFind::inLayer(const Node* layer, Vec2 p) const {
    return layer->convertToNodeSpace(convertToWorldSpace(p));
}

// The character to choose, then the first tool left of the table or the close-up; nothing during
// a turn, which shows its own hint.
HintStep RingFind::nextStep() const {
    // The popups are tested before the close-up because the close-up stays at scale 1 behind them.
    // touchDown keeps the same order, so the hint and the touches agree on what is in front.
    if (isShown(resultPopup)) return {};
    if (isShown(characterPopup)) {
        return isPickable(groomIcon) ? HintStep::tap(groomIcon) : HintStep{};
    }
    using Tools = std::span<const DragTool>;
    // The first pickable tool in table order wins, so the jug is offered before the ring. Once the
    // tools are used none is pickable, and an empty step is returned.
    const Tools tools = isShown(closeUp) ? Tools{kBowlTools} : Tools{kPrepTools};
    for (const DragTool& t : tools) {
        if (isPickable(this->*t.tool)) return HintStep::drag(this->*t.tool, this->*t.target);
    }
    return {};
}

// --- Touch down ---

bool RingFind::touchDown(Vec2 p) {
    if (isShown(resultPopup)) return true;
    if (isShown(characterPopup)) {
        chooseCharacter(inLayer(characterPopup, p));
    } else if (isShown(closeUp)) {
        touchCloseUp(inLayer(closeUp, p));
    } else {
        pickPrepTool(p);
    }
    return true;
}

void RingFind::chooseCharacter(Vec2 q) {
    // The popup stays up for kChoiceShown after a choice. Marking the chosen icon makes this test
    // fail, so a second tap can't change the player or start raiseHands twice.
    if (!isPickable(groomIcon) || !isPickable(brideIcon)) return;
    for (int n = 1; n <= 2; ++n) {
        Sprite* icon = this->*kSides[n - 1].icon;
        if (!icon->boundingBox().containsPoint(q)) continue;
        tapSound();
        player = n;
        (this->*kSides[2 - n].hand)->setLocalZOrder(kOnTopZ);
        handBandTop = side().bandTop;
        mark(icon);
        SimpleEffect(icon);
        characterPopup->runAction(Sequence::create(DelayTime::create(kChoiceShown),
                                                   ScaleTo::create(kPopupClose, 0),
                                                   CallFunc::create([this] { raiseHands(); })));
        return;
    }
}

void RingFind::touchCloseUp(Vec2 q) {
    // A player of 0 means that no character is chosen yet, so there is no hand to take. Later only
    // the player's own hand is tested, although startPlaying makes both pickable.
    if (player != 0) {
        Sprite* hand = this->*side().hand;
        if (isPickable(hand) && hand->boundingBox().containsPoint(q)) {
            hud->hideHint();
            tapSound();
            dragState = kHand;
            // A marked hand is not pickable, so it can't be taken again while held. touchUp makes
            // it pickable once more when the finger lifts.
            mark(hand);
        }
    }
    for (const DragTool& t : kBowlTools) {
        const Sprite* tool = this->*t.tool;
        if (isPickable(tool) && tool->boundingBox().containsPoint(q)) {
            pick(t, q);
            hud->showHint(milk->position(), {0, 0}, 0);
            return;
        }
    }
}

void RingFind::pickPrepTool(Vec2 p) {
    for (const DragTool& t : kPrepTools) {
        const Sprite* tool = this->*t.tool;
        if (isPickable(tool) && tool->boundingBox().containsPoint(p)) {
            pick(t, p);
            hud->showHint((this->*t.target)->position(), {0, 0}, 0);
            return;
        }
    }
}

// Hiding the tool is more than show: dragBowlTool takes a hidden tool as the sign that its copy is
// in the hand. The copy starts right at the finger, and a lift such as the jug's applies from the
// first move.
void RingFind::pick(const DragTool& t, Vec2 at) {
    tapSound();
    dragState = t.state;
    (this->*t.tool)->setOpacity(kHidden);
    (this->*t.copy)->setPosition(at);
}

// --- Touch move ---

const RingFind::DragTool* RingFind::dragged() const {
    for (std::span<const DragTool> tools :
         {std::span<const DragTool>{kPrepTools}, std::span<const DragTool>{kBowlTools}}) {
        for (const DragTool& t : tools) {
            if (t.state == dragState) return &t;
        }
    }
    return nullptr;
}

void RingFind::touchMove(Vec2 p) {
    const Vec2 q = inLayer(closeUp, p);
    if (dragState == kHand) {
        moveHand(p, q);
    } else if (const DragTool* t = dragged()) {
        if (t->state == kJug || t->state == kRing) {
            dragBowlTool(*t, q);
        } else {
            dragPrepTool(*t, p);
        }
    }
}

void RingFind::dragPrepTool(const DragTool& t, Vec2 p) {
    // The milk is handled apart because its jug has to pour for a while and fly back before the
    // next tool is freed, whereas the other two are simply placed.
    if (!t.drag.carryOnto(this->*t.copy, p, this->*t.target)) return;
    if (t.state == kMilk) {
        pourMilk();
    } else {
        placePrepTool(t);
    }
}

void RingFind::dragBowlTool(const DragTool& t, Vec2 q) {
    Sprite* copy = this->*t.copy;
    Sprite* tool = this->*t.tool;
    copy->setPosition(q + t.drag.lift);
    // The target only needs to be touched by the copy's box, and its own box counts even while it
    // is transparent. After the drop the tool holds kPlaced instead of kHidden, so the same tool
    // can't be dropped twice.
    if (!bowlTarget->boundingBox().intersects(copy->boundingBox()) || !isHidden(tool)) {
        return;
    }
    hud->hideHint();
    tool->setOpacity(kPlaced);
    playSound("put sound.mp3");
    dragState = 0;
    tool->stopAllActions();
    tool->setScale(1);
    if (t.state == kJug) {
        dropJug();
    } else {
        dropRing();
    }
}

// The hand follows the finger across the bowl and dips at most kBandDepth below its band's top.
void RingFind::moveHand(Vec2 p, Vec2 q) {
    const float x = std::clamp(p.x, kBandLeft, kBandRight);
    // Outside the band the hand jumps to the band's top, also when the finger is too low. For the
    // groom the top is 165 and the band runs from 45 to 165: a finger at y 100.7 puts the hand at
    // 100, one at 40 puts it at 165.
    const bool inBand = q.y > handBandTop - kBandDepth && q.y < handBandTop;
    (this->*side().hand)->setPosition(x, inBand ? std::trunc(q.y) : handBandTop);
}

// --- Touch up ---

void RingFind::touchUp(Vec2) {
    // The state is already 0 when the tool reached its target or the turn ended under the finger.
    // Returning here keeps a placed tool from being sent back and a resting hand from becoming
    // pickable between turns.
    if (dragState == 0) return;
    hud->hideHint();
    if (dragState == kHand) {
        dragState = 0;
        Sprite* hand = this->*side().hand;
        hand->setOpacity(kPickable);
        hand->setPosition(side().handHome);
        return;
    }
    // Must be read before dragState is cleared, since dragged() searches by that state.
    const DragTool* t = dragged();
    dragState = 0;
    if (!t) return;
    t->drag.sendBack(this->*t->copy, this->*t->tool);
}

// --- Preparation ---

void RingFind::placePrepTool(const DragTool& t) {
    Sprite* tool = this->*t.tool;
    Sprite* target = this->*t.target;
    hud->hideHint();
    playSound("put sound.mp3");
    dragState = 0;
    target->setOpacity(kOpaque);
    // The copy's work is done: the target, now opaque, stands for the placed tool, and the panel's
    // own tool stays hidden as pick left it.
    park(this->*t.copy);
    sparkleAndPraise(this, {target->position()});
    tool->stopAllActions();
    tool->setScale(1);
    if (t.state == kBowl) {
        RepeatEffect(tool2);
        tool2->setOpacity(kPickable);
    } else {
        const Vec2 out{kPanelOut, 0};
        panel->runAction(MoveBy::create(kPanelSlide, out));
        // The other two tools are hidden by now, so tool2 is the one that has to leave along with
        // the panel. Its sequence also times the change: the close-up opens 1.3 seconds after the
        // petals are placed.
        tool2->runAction(Sequence::create(MoveBy::create(kPanelSlide, out),
                                          DelayTime::create(kPlayViewAfter),
                                          CallFunc::create([this] { showPlayView(); })));
    }
}

void RingFind::pourMilk() {
    hud->hideHint();
    pourSound = AudioEngine::instance().playEffect("pour.mp3", true);
    // Ends the drag at once, so lifting the finger during the pour doesn't send the copy back. The
    // copy waits unseen where it was dropped, and finishPour lets it fly home from there.
    dragState = 0;
    copy2->setOpacity(kHidden);
    target2->setOpacity(kOpaque);
    stream->setOpacity(kOpaque);
    milkFill->runAction(Sequence::create(FadeIn::create(kMilkFillTime),
                                         CallFunc::create([this] { finishPour(); })));
}

void RingFind::finishPour() {
    AudioEngine::instance().stopEffect(pourSound);
    sparkleAndPraise(this, {milkFill->position()});
    target2->setOpacity(kHidden);
    stream->setOpacity(kHidden);
    copy2->setOpacity(kOpaque);
    // The petals are freed only when the jug is back on the panel. Until then tool2 stays hidden
    // and no tool is pickable, so the player can't start another drag meanwhile.
    copy2->runAction(flyBack(tool2, kPrepDrag.returnTime, [this] {
        tool2->setOpacity(kDimmed);
        tool2->stopAllActions();
        tool2->setScale(1);
        tool3->setOpacity(kPickable);
        RepeatEffect(tool3);
    }));
}

// --- Close-up ---

void RingFind::showPlayView() {
    closeUp->setScale(1);
    // Only the table and the jug come in now. The ring and its box stay off to the right until
    // pourIntoBowl has finished with the milk.
    for (Sprite* slider : {table, jug}) {
        slider->runAction(
            Sequence::create(DelayTime::create(kSlide), MoveBy::create(kSlide, {-kRightOut, 0})));
    }
    RepeatEffect(jug);
}

void RingFind::dropJug() {
    jugCopy->setPosition(kJugTilted);
    jugCopy->runAction(Sequence::create(RotateBy::create(kJugTiltTime, kJugTilt),
                                        CallFunc::create([this] { pourIntoBowl(); })));
}

void RingFind::pourIntoBowl() {
    // The sprite that served as the unseen drop area now shows the splash. It fades out again but
    // stays in place, because the ring is dropped on the same target.
    bowlTarget->setOpacity(kOpaque);
    bowlTarget->runAction(
        Sequence::create(DelayTime::create(kMilkWait), FadeOut::create(kSplashFade)));
    for (Sprite* leaving : {jugCopy, table}) {
        leaving->runAction(MoveBy::create(kSlide, {kRightOut, 0}));
    }
    // The ring arrives only after the ripples: 0.2 + 0.01 + 1.8 seconds, about 2 seconds after the
    // jug has tilted. The player therefore can't reach for it while the milk is still moving.
    milk->runAction(Sequence::create(
        DelayTime::create(kMilkWait), FadeIn::create(kMilkShow),
        Animate::create(Animation::create(milkFrames(), kMilkFrame)), CallFunc::create([this] {
            sparkleAndPraise(this, {milk->position()});
            for (Sprite* arriving : {ringBox, ring}) {
                arriving->runAction(MoveBy::create(kSlide, {-kRightOut, 0}));
            }
            RepeatEffect(ring);
        })));
}

void RingFind::dropRing() {
    park(ringCopy);
    ringBox->runAction(MoveBy::create(kSlide, {kRightOut, 0}));
    sparkleAndPraise(this, {milk->position()});
    runAction(Sequence::create(DelayTime::create(kPopupAfterRing), CallFunc::create([this] {
                                   // Scale 1 makes isShown true, which is what turns touches and
                                   // hints over to the character choice.
                                   characterPopup->setScale(1);
                                   sayOnce("RingChoice");
                               })));
}

// --- The turns ---

void RingFind::raiseHands() {
    // A function rather than one shared action, so that each hand runs its own. The bride's
    // sequence is the longer one and carries the callback: play starts 1.5 seconds after the popup
    // closes.
    auto rise = [] {
        return Sequence::create(DelayTime::create(kRiseWait), MoveBy::create(kRiseTime, kRise));
    };
    groomRising->runAction(rise());
    brideRising->runAction(Sequence::create(rise(), DelayTime::create(kRiseWait),
                                            CallFunc::create([this] { startPlaying(); })));
}

// Runs before the first turn and again from endTurn before each later one. The rising hands give
// way to the playing hands at about the same places; on later turns hiding them again changes
// nothing.
void RingFind::startPlaying() {
    groomRising->setOpacity(kHidden);
    brideRising->setOpacity(kHidden);
    groomHand->setOpacity(kPickable);
    brideHand->setOpacity(kPickable);
    hud->showHint(side().hintFrom, side().hintTo, 2);
    const Side& other = kSides[2 - player];
    (this->*other.hand)->runAction(square(side().otherHandSquare));
    scheduleOnce([this](float) { showResult(); }, kTurnTime, "showResult");
}

void RingFind::showResult() {
    hud->hideHint();
    sparkle(this, {milk->position()});
    // Takes the hand from a finger that is still down. Without this, further moves would drag it
    // on behind the popup.
    dragState = 0;
    for (const Side& s : kSides) {
        Sprite* hand = this->*s.hand;
        mark(hand);
        // The square may be stopped partway through a side, so both hands are put back at their
        // homes. Otherwise the next square would start from a shifted place.
        hand->stopAllActions();
        hand->setPosition(s.handHome);
    }

    // The lowest bit of a random number decides, giving 1 for the groom or 2 for the bride: 6
    // gives 1, 7 gives 2. Where the player's hand searched has no influence.
    turnWinner = static_cast<int>(Random::instance().next() & 1) + 1;
    ++turnsPlayed;
    const bool last = turnsPlayed == kTurns;
    // A win is tested first, so a won last turn still shows the winning text. The cheering text is
    // left for a last turn that went to the other side.
    const TurnText& said = turnWinner == player ? kWonTurn : last ? kLostLastTurn : kLostTurn;
    resultText->setTexture(said.picture);
    if (said.voice) AudioEngine::instance().playVoice(said.voice);
    ++scores[static_cast<std::size_t>(turnWinner - 1)];
    groomLabel->setString(std::to_string(scores[0]));
    brideLabel->setString(std::to_string(scores[1]));

    resultPopup->setScale(1);
    if (last) cheerBothSides();
    // The next step comes about 5 seconds later: 4 with the popup, then 1 of pause. The hands stay
    // marked through that pause, so they can't be taken before startPlaying.
    resultPopup->runAction(Sequence::create(
        DelayTime::create(kResultShown), ScaleTo::create(kPopupClose, 0),
        DelayTime::create(kBetweenTurns), CallFunc::create([this] { endTurn(); })));
}

void RingFind::cheerBothSides() {
    for (Sprite* icon : {resultGroom, resultBride}) {
        // A jump with no displacement brings the icon back to its place: three hops of 0.4 seconds
        // each.
        icon->runAction(JumpBy::create(kHopTime, {0, 0}, kHopHeight, kHops));
    }
    confettiCheer(this, kConfettiFrom[0], kConfettiFrom[1]);
}

void RingFind::endTurn() {
    if (turnsPlayed != kTurns) {
        startPlaying();
        return;
    }
    closeUp->setScale(0);
    // The first cheer replaces what plays on this track and the loop queues three more behind it,
    // four in all, none of them looping.
    couple->setAnimation(kCheerTrack, kCheer, false);
    for (int i = 1; i < kCheers; ++i) couple->addAnimation(kCheerTrack, kCheer, false);
    playCompletion(this, hud);
}

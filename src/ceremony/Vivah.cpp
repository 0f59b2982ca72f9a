// The wedding rites: the decorated mandap with the couple, the fire and the drummers; the six
// tools in their order; the fera show; the sindoor stroke; the closing and the completion.
#include "ceremony/Vivah.h"

#include "ceremony/VivahPopup.h"
#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/CoupleOutfit.h"
#include "core/DragCopy.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/PictureShare.h"
#include "core/SkeletonCycle.h"
#include "core/SpokenLine.h"
#include "core/ToolInHand.h"

#include <engine/Actions.h>
#include <engine/Animation.h>
#include <engine/ParticleSystem.h>
#include <engine/Skeleton.h>
#include <engine/Sprite.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr int kPopupZ = 100;
constexpr int kFlowersZ = 10;
constexpr DragCopy kDrag;

// The tools' numbers.
constexpr int kGroomGarland = 1, kBrideGarland = 2, kKnot = 3, kFera = 4, kMangal = 5, kSindur = 6;
// These four move together, in by nextPanel and out by closeRites.
constexpr int kSecondPanel[] = {kKnot, kFera, kMangal, kSindur};

constexpr Vec2 kPanelStart{80 - 500, 337};  // x − iDiffX
// The part of each wedding's tool panel opaque throughout, in its texels: the mandap under it is
// left out of the still picture.
constexpr Rect kPanelSolid[] = {
    {{6, 25}, {148, 574}}, {{4, 62}, {152, 503}}, {{4, 66}, {152, 498}}, {{4, 66}, {152, 498}}};
// Equal and opposite, so the panel can go in and out repeatedly and return to the same places: x
// -420, 80, -420.
constexpr Vec2 kSlideIn{500, 0}, kSlideOut{-500, 0};
constexpr float kSlideTime = 0.3f;
constexpr float kPanelWait = 0.5f;
constexpr float kSecondToolsWait = 1.0f;
constexpr float kPopupAfter = 0.2f;  // the panel leaves, then the popup opens

// The drummers stand on the grass at the edges of a wide screen, further out on the widest; up
// to 16:10 the tool panel would cover the left one, so they stay away. Their skeletons stand a
// little above their roots (raised for the home screen).
constexpr float kNoRoomForDrummers = 150, kRoomToStepOut = 260;  // iDiffX
constexpr Vec2 kDrummerAt[] = {{40, 150}, {1024, 150}};
constexpr Vec2 kDrummerOutAt[] = {{-20, 150}, {1084, 150}};
constexpr const char* kDrummers[] = {"dhol1", "dhol3"};

constexpr Vec2 kCoupleAt{534, 98};
// Slots 20, 21 and 23 are shown by place() through the rite's row, slot 5 by finishSindur.
constexpr const char* kRiteSlots[] = {"5", "20", "21", "23"};  // hidden until their rite
constexpr int kFireFrames = 25;
constexpr float kFireFrame = 0.1f;

constexpr float kFeraShow = 3;
constexpr Vec2 kFeraSparkleAt{537, 330};

// The bride's parting, top to bottom; the stroke must cover all but one. (530, 540) is listed
// twice, so it takes a second move over it.
constexpr Vec2 kGuidePoints[] = {{530, 497}, {528, 510}, {528, 519}, {528, 530},
                                 {530, 540}, {530, 540}, {531, 559}};
constexpr PaintTool kSindurStroke{.offset = {0, 0}, .finishedAt = 1};
constexpr PaintingOptions kSindurStamps{.stampScale = 1.5f, .probeScale = 1.5f};
constexpr Vec2 kPartingHintFrom{530, 555}, kPartingHintTo{530, 500};
constexpr int kSwingingHint = 2;
constexpr float kStepPause = 1;  // before the closing, and again before the completion

// The files are numbered from 1 to 25; at 0.1 s each, a round of the fire lasts 2.5 s.
Animate* fireFrames() {
    std::vector<std::string> files;
    for (int i = 1; i <= kFireFrames; ++i) files.push_back("WVfire" + std::to_string(i) + ".png");
    return Animate::create(Animation::create(std::move(files), kFireFrame));
}
}  // namespace

// clang-format off
const Vivah::Rite Vivah::kRites[kToolCount] = {
    // image               start          carried               target                slot
    {"VVtoolMala.png",   {-420, 476}, "VVtoolMala.png",   &Vivah::groomGarland, "23"},
    {"VVtoolMala.png",   {-420, 210}, "VVtoolMala.png",   &Vivah::brideGarland, "21"},
    {"VVtoolGanth.png",  {-420, 524}, "VVtoolGanth.png",  &Vivah::knot,         nullptr},
    {"VVtoolFera.png",   {-420, 399}, nullptr,            nullptr,              nullptr},
    {"VVtoolMangal.png", {-420, 275}, "VVuseMangal.png",  &Vivah::mangalTarget, "20"},
    {"VVtoolSindur.png", {-420, 150}, nullptr,            nullptr,              nullptr},
};

// Where the carried tools go, and what the rites show; all hidden at the start.
const SpriteRow<Vivah> Vivah::kResults[] = {
    // member                  image               position       z  opacity  pin        rotation scale
    {&Vivah::mangalTarget,  "VVuseMangal.png",   {424, 353},    0, kHidden},
    {&Vivah::groomGarland,  "VVuseMalaBoy.png",  {657, 308},    0, kHidden},
    {&Vivah::brideGarland,  "VVuseMalaGirl.png", {423, 307},    0, kHidden},
    {&Vivah::veil,          "DarkBlack.png",     kDesignCentre, 0, kHidden, Pin::None, 0,       2},
};

// The big pictures of the last rites, loaded when their step begins: the fire's rounds, and the
// sindoor's close-up with the line the stroke uncovers (under the paint layer, added after them).
const SpriteRow<Vivah> Vivah::kFeraRow{&Vivah::fera, "VVuseFera.png", kDesignCentre, 0, kHidden};
const SpriteRow<Vivah> Vivah::kSindurRows[] = {
    {&Vivah::sindurCloseUp, "VVuseSindur1.png",  kDesignCentre, 0, kHidden},
    {&Vivah::sindurLine,    "VVuseSindur.png",   {530, 548},    0, kHidden},
};
// clang-format on

bool Vivah::init() {
    if (!GameLayer::init()) return false;
    playSceneMusic("mandapView.mp3");
    hud = CommonClass::create();
    addChild(hud, kHudZ);
    dragState = 0;

    background = addBackdrop(this, "MandapBG" + std::to_string(SubNo) + ".jpg");
    setMandap();
    knot = createSprite(this, "VVtoolGanth.png", {533, 317});
    knot->setScale(0.8f);
    knot->setOpacity(kHidden);

    couple = addSkeleton(this, "mandap", kCoupleAt);
    dressCouple(couple, chosenCouple());
    playCycle(couple, kCoupleCycle, 2 * getAnimationDuration(couple, kCoupleCycle.first));
    for (const char* slot : kRiteSlots) hideSloat(couple, slot, 0);

    const Havan havan = addHavan(this);
    havan.fire->runAction(RepeatForever::create(fireFrames()));
    addRites();
    IdleHint::attach(hud, [this] { return nextStep(); });

    flowers = ParticleSystem::create({.file = "FlowerParticle.plist"});
    flowers->setPosition(kDesignCentre);
    flowers->stopSystem();
    addChild(flowers, kFlowersZ);

    listenForTouches();
    setScale(iSx, iSy);
    sayOnce("Vivah");
    return true;
}

// The mandap over the backdrop is drawn once; the drummers play at its sides, over it.
void Vivah::setMandap() {
    mandap = addMandapLayers(this);
    stillArt = drawMandapOnce(background, mandap);
    for (std::size_t i = 0; i < std::size(kDrummers); ++i) {
        Skeleton* drummer = addSkeleton(this, kDrummers[i], kDrummerAt[i]);
        playCycle(drummer, kDholCycle, kDholPeriod);
        if (iDiffX < kNoRoomForDrummers) {
            drummer->setScale(0);
        } else if (iDiffX > kRoomToStepOut) {
            drummer->setPosition(kDrummerOutAt[i]);
        }
    }
}

// The panel with the two garlands slides in; the second panel's tools wait off screen, the knot
// already pulsing for its turn.
void Vivah::addRites() {
    toolPanel = createSprite(this, "MandapPanel" + std::to_string(SubNo) + ".png",
                             {pinnedX(kPanelStart.x, Pin::Left), kPanelStart.y});
    if (stillArt && SubNo >= 1 && SubNo <= static_cast<int>(std::size(kPanelSolid))) {
        stillArt->leaveGapUnder(toolPanel, kPanelSolid[SubNo - 1]);
    }
    for (int n = 1; n <= kToolCount; ++n) {
        const Vec2 at = rite(n).start;
        tools[static_cast<std::size_t>(n - 1)] =
            createSprite(this, rite(n).image, {pinnedX(at.x, Pin::Left), at.y});
    }
    RepeatEffect(tool(kGroomGarland));
    addRows<Vivah>(this, this, kResults);
    for (Sprite* t : tools) t->setOpacity(kDimmed);
    for (int n : {kGroomGarland, kKnot}) tool(n)->setOpacity(kPickable);
    RepeatEffect(tool(kKnot));

    for (int n = 1; n <= kToolCount; ++n) {
        if (!rite(n).copy) continue;
        Sprite* carried = createSprite(this, rite(n).copy, kOffStage);
        copies[static_cast<std::size_t>(n - 1)] = carried;
    }

    for (Node* n : {static_cast<Node*>(toolPanel), static_cast<Node*>(tool(kGroomGarland)),
                    static_cast<Node*>(tool(kBrideGarland))}) {
        n->runAction(
            Sequence::create(DelayTime::create(kPanelWait), MoveBy::create(kSlideTime, kSlideIn)));
    }
}

// The parting while the sindoor is painted; else the first tool left, tapped or dragged.
HintStep Vivah::nextStep() const {
    if (const auto points = painting.checkPoints(); !points.empty()) {
        return HintStep::rub(this, points.front(), points.back());
    }
    for (int n = 1; n <= kToolCount; ++n) {
        const Sprite* t = tool(n);
        if (!isPickable(t)) continue;
        return copy(n) ? HintStep::drag(t, this->*rite(n).target) : HintStep::tap(t);
    }
    return {};
}

bool Vivah::touchDown(Vec2 p) {
    strokeStart = p;
    if (takeShareTap(hud->shareButton, p)) shareAction();
    if (hasPopup()) return true;
    const int n = pickableAt(tools, p);
    if (n != 0) takeTool(n, p);
    return true;
}

void Vivah::takeTool(int n, Vec2 p) {
    tapSound();
    dragState = n;
    // Tool 5 stays on show while its copy is carried, marked so that no touch takes it again.
    tool(n)->setOpacity(n == kMangal ? kMarked : kHidden);
    if (n == kSindur) {
        dragState = 0;
        openSindur();
    } else if (n == kFera) {
        dragState = 0;
        startFera();
    } else {
        hud->showHint((this->*rite(n).target)->position(), {0, 0}, 0);
        copy(n)->setPosition(p);
    }
}

void Vivah::touchMove(Vec2 p) {
    if (hasPopup()) return;
    if (dragState != 0 && kDrag.carryOnto(copy(dragState), p, this->*rite(dragState).target)) {
        place(dragState);
    }
    if (sindurCloseUp && sindurCloseUp->opacity() == kOpaque) paintSindur(p);
}

void Vivah::place(int n) {
    hud->hideHint();
    dragState = 0;
    Sprite* target = this->*rite(n).target;
    if (n == kMangal) {
        tool(n)->stopAllActions();
        tool(n)->setScale(1);
    }
    if (rite(n).slot) {
        hideSloat(couple, rite(n).slot, 1);
    } else {
        target->setOpacity(kOpaque);
    }
    park(copy(n));
    sparkle(this, {target->position()});
    if (n == kMangal) tool(n)->setOpacity(kDimmed);

    if (n == kBrideGarland) {
        toolPanel->runAction(Sequence::create(
            DelayTime::create(kPopupAfter), MoveBy::create(kSlideTime, kSlideOut),
            CallFunc::create([this] { addChild(VivahPopup::create(), kPopupZ, kPopupTag); })));
    } else {
        RepeatEffect(tool(n + 1));
        tool(n + 1)->setOpacity(kPickable);
    }
}

void Vivah::touchUp(Vec2) {
    if (hasPopup() || dragState == 0) return;
    hud->hideHint();
    const int n = dragState;
    dragState = 0;
    kDrag.sendBack(copy(n), tool(n));
}

// --- The seven rounds of the fire ---

void Vivah::startFera() {
    tool(kFera)->stopAllActions();
    tool(kFera)->setScale(1);
    addRow(this, this, kFeraRow);
    dressCouple(fera, "VVuseFera", chosenCouple());
    veil->setOpacity(kDimmed);
    fera->setOpacity(kOpaque);
    flowers->resetSystem();
    fera->runAction(
        Sequence::create(DelayTime::create(kFeraShow), CallFunc::create([this] { endFera(); })));
}

void Vivah::endFera() {
    veil->setOpacity(kHidden);
    fera->setOpacity(kHidden);
    tool(kFera)->setOpacity(kDimmed);
    tool(kMangal)->setOpacity(kPickable);
    RepeatEffect(tool(kMangal));
    sparkle(this, {kFeraSparkleAt});
}

// --- The sindoor ---

void Vivah::openSindur() {
    tool(kSindur)->stopAllActions();
    tool(kSindur)->setScale(1);
    addRows<Vivah>(this, this, kSindurRows);
    painting.addTo(this, kSindurStamps);
    sindurGuide = createSprite(this, "VVuseSindur2.png", {520, 536});
    painting.setCheckPoints(kGuidePoints);
    veil->setOpacity(kDimmed);
    sindurCloseUp->setOpacity(kOpaque);
    tool(kSindur)->setOpacity(kDimmed);
    painting.cover({sindurCloseUp});
    sindurLine->setOpacity(kOpaque);
    hud->showHint(kPartingHintFrom, kPartingHintTo, kSwingingHint);
}

void Vivah::paintSindur(Vec2 p) {
    const Painting::Stroke stroke = painting.stroke(strokeStart, p, kSindurStroke);
    // Each piece starts where the last one ended. It is updated before the early return, so a move
    // that misses the parting still advances the start.
    strokeStart = p;
    if (stroke == Painting::Stroke::Missed) return;
    hud->hideHint();
    if (stroke == Painting::Stroke::Finished) finishSindur();
}

void Vivah::finishSindur() {
    hideSloat(couple, "5", 1);
    dragState = 0;
    sparkle(this, {sindurLine->position()});
    runAction(Sequence::create(
        DelayTime::create(kStepPause), CallFunc::create([this] { closeRites(); }),
        DelayTime::create(kStepPause), CallFunc::create([this] { playCompletion(this, hud); })));
}

void Vivah::closeRites() {
    hud->shareButton->setScale(1);
    // Hiding the close-up also ends the painting in touchMove.
    for (Sprite* s : {veil, sindurCloseUp, sindurLine, sindurGuide}) s->setOpacity(kHidden);
    toolPanel->runAction(MoveBy::create(kSlideTime, kSlideOut));
    for (int n : kSecondPanel) tool(n)->runAction(MoveBy::create(kSlideTime, kSlideOut));
}

// --- From the popup ---

void Vivah::nextPanel() {
    toolPanel->runAction(
        Sequence::create(DelayTime::create(kPanelWait), MoveBy::create(kSlideTime, kSlideIn)));
    for (int n : kSecondPanel) {
        // The panel arrives after 0.5 + 0.3 = 0.8 s; the tools set off at 1 s, so they slide onto
        // a panel already in place.
        tool(n)->runAction(Sequence::create(DelayTime::create(kSecondToolsWait),
                                            MoveBy::create(kSlideTime, kSlideIn)));
    }
}

// The whole scene but the HUD, undistorted.
void Vivah::shareAction() {
    setScale(1);
    background->setScaleX(1);
    mandap[0]->setScaleX(1);
    hud->setVisible(false);
    const PictureLayer picture[] = {{this}};
    capturePicture(this, picture);
    hud->setVisible(true);
    coverWidth(background);
    coverWidth(mandap[0]);
    setScale(iSx, iSy);
}

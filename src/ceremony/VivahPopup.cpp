// The ceremony popup: its veil, picture and hands, the four offerings laid twice in turn, and
// the hand-over back to the rites.
#include "ceremony/VivahPopup.h"

#include "ceremony/Vivah.h"
#include "core/Celebration.h"
#include "core/CommonClass.h"
#include "core/DragCopy.h"
#include "core/Globals.h"
#include "core/Helpers.h"
#include "core/IdleHint.h"
#include "core/Layout.h"
#include "core/ToolInHand.h"

#include <engine/Actions.h>
#include <engine/Scene.h>
#include <engine/Sprite.h>

#include <string>

using namespace engine;

namespace {
constexpr int kHudZ = 1000;
constexpr DragCopy kDrag;
constexpr float kPanelY = 339;
constexpr float kPanelX = 80;  // x − iDiffX, once in
constexpr float kSlide = 500;  // the panel and the first tools come in from this far left
constexpr float kSlideWait = 0.5f, kSlideTime = 0.3f;
constexpr float kLeaveWait = 0.2f;

// Tools 1..4 go on the groom's palm, then their second copies 5..8 on the bride's.
struct Offering {
    int image;    // VPtool / VPuse number
    Vec2 toolAt;  // x − iDiffX, once in
    Vec2 targetAt;
    bool flipped = false;
};
// clang-format off
constexpr Offering kOfferings[] = {
    // image  tool         target      flipped
    {1, {60, 532}, {770, 318}},
    {2, {60, 367}, {767, 320}},
    {3, {63, 220}, {768, 321}},
    {4, {60, 110}, {769, 325}},
    {1, {60, 532}, {430, 329}, true},
    {2, {60, 367}, {427, 328}},
    {3, {63, 220}, {426, 330}},
    {4, {60, 110}, {419, 330}},
};
// clang-format on
constexpr int kFirstSet = 4;

const SpriteRow<VivahPopup> kBackdrop[] = {
    // member  image            position       z  opacity  pin        rotation scale
    {nullptr, "DarkBlack.png", kDesignCentre, 0, kDimmed, Pin::None, 0, 2},
    {nullptr, "VPbg.png", {584, 339}},
    {nullptr, "VPhand1.png", {276, 273}},
    {nullptr, "VPhand2.png", {889, 294}},
};

std::string toolImage(const Offering& o) {
    return "VPtool" + std::to_string(o.image) + ".png";
}
}  // namespace

Scene* VivahPopup::createScene() {
    Scene* scene = createSceneWith<VivahPopup>();
    for (Node* layer : scene->children()) layer->setScale(iSx, iSy);
    return scene;
}

bool VivahPopup::init() {
    if (!GameLayer::init()) return false;
    hud = CommonClass::create();
    hud->scalesParent = false;  // the rites' layer below is scaled to the screen already
    addChild(hud, kHudZ);
    dragState = 0;

    addRows<VivahPopup>(this, this, kBackdrop);
    toolPanel = createSprite(this, "MandapPanel" + std::to_string(SubNo) + ".png",
                             {pinnedX(kPanelX, Pin::Left) - kSlide, kPanelY});
    for (int n = 1; n <= kTurns; ++n) {
        const Offering& o = kOfferings[n - 1];
        const float away = n <= kFirstSet ? kSlide : 0;
        tools[static_cast<std::size_t>(n - 1)] =
            createSprite(this, toolImage(o), {pinnedX(o.toolAt.x, Pin::Left) - away, o.toolAt.y});
        if (n == 1) RepeatEffect(tool(1));
    }
    for (int n = 1; n <= kTurns; ++n) {
        const Offering& o = kOfferings[n - 1];
        Sprite* t = createSprite(this, "VPuse" + std::to_string(o.image) + ".png", o.targetAt);
        t->setFlippedX(o.flipped);
        targets[static_cast<std::size_t>(n - 1)] = t;
    }
    for (Sprite* t : targets) t->setOpacity(kHidden);
    for (int n = 1; n <= kTurns; ++n) tool(n)->setOpacity(n <= kFirstSet ? kDimmed : kHidden);
    tool(1)->setOpacity(kPickable);
    for (int n = 1; n <= kTurns; ++n) {
        copies[static_cast<std::size_t>(n - 1)] =
            createSprite(this, toolImage(kOfferings[n - 1]), kOffStage);
    }

    toolPanel->runAction(
        Sequence::create(DelayTime::create(kSlideWait), MoveBy::create(kSlideTime, {kSlide, 0})));
    for (int n = 1; n <= kFirstSet; ++n) {
        tool(n)->runAction(Sequence::create(DelayTime::create(kSlideWait),
                                            MoveBy::create(kSlideTime, {kSlide, 0})));
    }
    IdleHint::attach(hud, [this] { return nextStep(); });
    listenForTouches();
    return true;
}

// The offering whose turn it is, onto its palm.
HintStep VivahPopup::nextStep() const {
    for (int n = 1; n <= kTurns; ++n) {
        if (isPickable(tool(n))) return HintStep::drag(tool(n), target(n));
    }
    return {};
}

bool VivahPopup::touchDown(Vec2 p) {
    const int n = pickableAt(tools, p);
    if (n == 0) return true;
    tapSound();
    dragState = n;
    tool(n)->setOpacity(kHidden);
    copy(n)->setPosition(p);
    hud->showHint(target(n)->position(), {0, 0}, 0);
    return true;
}

void VivahPopup::touchMove(Vec2 p) {
    if (dragState != 0 && kDrag.carryOnto(copy(dragState), p, target(dragState))) place(dragState);
}

void VivahPopup::place(int n) {
    hud->hideHint();
    dragState = 0;
    target(n)->setOpacity(kOpaque);
    park(copy(n));
    sparkle(this, {target(n)->position()});
    nextTurn(n);
}

// 1, 5, 2, 6, 3, 7, 4, 8: each offering on the groom's palm, then its copy on the bride's.
void VivahPopup::nextTurn(int n) {
    if (n == kTurns) {
        finish();
        return;
    }
    const int next = n <= kFirstSet ? n + kFirstSet : n - kFirstSet + 1;
    RepeatEffect(tool(next));
    tool(next)->setOpacity(kPickable);
}

void VivahPopup::finish() {
    toolPanel->runAction(Sequence::create(DelayTime::create(kLeaveWait),
                                          MoveBy::create(kSlideTime, {-kSlide, 0}),
                                          CallFunc::create([this] {
                                              if (auto* rites = dynamic_cast<Vivah*>(parent()))
                                                  rites->nextPanel();
                                              removeFromParent();
                                          })));
}

void VivahPopup::touchUp(Vec2) {
    if (dragState == 0) return;
    hud->hideHint();
    const int n = dragState;
    dragState = 0;
    kDrag.sendBack(copy(n), tool(n));
}

// The idle hint: its clock, the steps' points, and the item panels' next choice.
#include "core/IdleHint.h"

#include "core/CommonClass.h"
#include "core/HintHand.h"
#include "core/ItemPanel.h"
#include "core/Painting.h"

#include <engine/Director.h>
#include <engine/EventListener.h>
#include <engine/ScrollView.h>
#include <engine/Sprite.h>
#include <cmath>

using namespace engine;

namespace {
constexpr int kHintZ = 200;  // above the HUD's buttons, so its listener hears touches first
constexpr int kSlide = 1;    // showHand's modes
constexpr int kSwing = 2;
constexpr int kBlink = 0;
constexpr int kCategorySlots = 100;  // ItemPanel keeps categories 0..99

Vec2 world(const Node* node, Vec2 local) {
    return node->parent() ? node->parent()->convertToWorldSpace(local) : local;
}
Vec2 centreOf(const Node* node) {
    const Rect box = node->boundingBox();
    return world(node, {box.minX() + box.size.width / 2, box.minY() + box.size.height / 2});
}
// The hand hangs below its fingertip, so touching the bottom edge leaves the target in view.
Vec2 bottomOf(const Node* node) {
    const Rect box = node->boundingBox();
    return world(node, {box.minX() + box.size.width / 2, box.minY()});
}
// A pulsing tool or a drifting target is still the same step; only a real move is progress.
constexpr float kSameSpot = 4;
bool near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= kSameSpot && std::abs(a.y - b.y) <= kSameSpot;
}
bool sameStep(const HintStep& a, const HintStep& b) {
    return a.kind == b.kind && near(a.from, b.from) && near(a.to, b.to);
}
bool shows(const Node* node) {
    return node->isVisible() && node->scaleX() != 0 && node->opacity() != 0;
}

// A thumbnail counts only where the child can see it: inside the list's view, on the screen.
bool inView(const ScrollView* list, Vec2 point) {
    const Vec2 low = list->convertToWorldSpace({});
    const Vec2 high =
        list->convertToWorldSpace({list->contentSize().width, list->contentSize().height});
    const Size screen = Director::instance().visibleSize();
    return point.x >= std::max(low.x, 0.0f) && point.x <= std::min(high.x, screen.width) &&
           point.y >= std::max(low.y, 0.0f) && point.y <= std::min(high.y, screen.height);
}
}  // namespace

HintStep HintStep::drag(const Node* tool, const Node* target) {
    return {Kind::Drag, centreOf(tool), bottomOf(target)};
}
HintStep HintStep::drag(const Node* tool, const Node* layer, Vec2 spot) {
    return {Kind::Drag, centreOf(tool), layer->convertToWorldSpace(spot)};
}
HintStep HintStep::rub(const Node* layer, Vec2 from, Vec2 to) {
    return {Kind::Rub, layer->convertToWorldSpace(from), layer->convertToWorldSpace(to)};
}
HintStep HintStep::tap(const Node* button) {
    const Vec2 at = bottomOf(button);
    return {Kind::Tap, at, at};
}

HintStep HintStep::tapPulsing(const Node* button) {
    const Size size = button->contentSize();
    const Vec2 anchor = button->anchorPoint();
    const Vec2 at = world(button, {button->position().x + (0.5f - anchor.x) * size.width,
                                   button->position().y - anchor.y * size.height});
    return {Kind::Tap, at, at};
}

HintStep itemPanelStep(const ItemPanel& panel, Node* buttons) {
    const int category = panel.category();
    if (const ScrollView* list = panel.list(); list && !panel.isCategoryDone(category)) {
        // From the top row down, so that the hand hanging below stays inside the list.
        for (int item = kItemsPerCategory; item >= 1; --item) {
            const Node* thumb = list->innerContainer()->childByTag(item);
            if (thumb && panel.isItemOpen(category, item) && inView(list, centreOf(thumb))) {
                return HintStep::tap(thumb);
            }
        }
    }
    for (Node* child : buttons->children()) {
        const int tag = child->tag();
        if (tag > 0 && tag < kCategorySlots && shows(child) && !panel.isCategoryDone(tag)) {
            return HintStep::tap(child);
        }
    }
    return {};
}

HintStep paintStep(const Node* tool, const Painting& painting, const Node* layer) {
    const auto points = painting.checkPoints();
    return points.empty() ? HintStep{} : HintStep::drag(tool, layer, points.front());
}

IdleHint* IdleHint::attach(CommonClass* hud, std::function<HintStep()> nextStep) {
    IdleHint* hint =
        makeAutoreleased<IdleHint>(hud, hud->hintHand, hud->nextButton, std::move(nextStep));
    hud->addChild(hint, kHintZ);
    return hint;
}

IdleHint* IdleHint::attach(Node* layer, std::function<HintStep()> nextStep) {
    IdleHint* hint = makeAutoreleased<IdleHint>(layer, nullptr, nullptr, std::move(nextStep));
    layer->addChild(hint, kHintZ);
    return hint;
}

bool IdleHint::init(Node* host, Sprite* hand, const Node* nextButton,
                    std::function<HintStep()> nextStep) {
    host_ = host;
    hand_ = hand ? hand : addHintHand(this, 0);
    nextButton_ = nextButton;
    nextStep_ = std::move(nextStep);
    auto* listener = TouchListener::create();
    listener->onTouchBegan = [this](Touch*, Event*) {
        ++fingers_;
        hide();
        idle_ = 0;
        return true;
    };
    listener->onTouchEnded = [this](Touch*, Event*) { fingers_ = std::max(0, fingers_ - 1); };
    listener->onTouchCancelled = listener->onTouchEnded;
    Director::instance().eventDispatcher().addListener(listener, this);
    schedule([this](float dt) { tick(dt); }, "idleHint");
    return true;
}

HintStep IdleHint::currentStep() const {
    // A popup over the layer (the HUD's parent, or the layer itself) takes the child's eyes.
    const Node* layer = host_->parent();
    if (host_->childByTag(kPopupTag) || (layer && layer->childByTag(kPopupTag))) return {};
    if (nextButton_ && shows(nextButton_)) return HintStep::tapPulsing(nextButton_);
    return nextStep_();
}

void IdleHint::tick(float dt) {
    const HintStep step = currentStep();
    if (!sameStep(step, last_)) {  // progress, or a new scene state: the clock starts over
        last_ = step;
        hide();
        idle_ = 0;
        wait_ = kFirstWait;
        return;
    }
    if (isShowing()) {
        shownFor_ += dt;
        if (shownFor_ >= kShowFor) hide();
        return;
    }
    // Nothing to show, a finger busy, or the scene's own hint on the HUD's hand.
    if (fingers_ > 0 || step.kind == HintStep::Kind::None || hand_->isVisible()) return;
    idle_ += dt;
    if (idle_ >= wait_) show(step);
}

void IdleHint::show(const HintStep& step) {
    const Node* space = hand_->parent();
    const Vec2 from = space->convertToNodeSpace(step.from);
    const Vec2 to = space->convertToNodeSpace(step.to);
    const int mode = step.kind == HintStep::Kind::Drag  ? kSlide
                     : step.kind == HintStep::Kind::Rub ? kSwing
                                                        : kBlink;
    hideHand(hand_);
    showHand(hand_, from, to, mode);
    shownFor_ = 0;
}

void IdleHint::hide() {
    if (isShowing()) {
        hideHand(hand_);
        wait_ = kAgainWait;
    }
    shownFor_ = -1;
    idle_ = 0;
}

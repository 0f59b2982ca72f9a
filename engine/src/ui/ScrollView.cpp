// The vertical list window: dragging, gliding, bounce, timed scrolls, clipping and the bar.
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/Renderer.h>
#include <engine/ScrollView.h>

#include "ui/Widget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace engine {
namespace {
// One key serves both the timed scroll and the glide, so at most one advance() step is scheduled
// for the view.
constexpr const char* kMotionKey = "engine.scrollview.motion";
// Finger travel (world units) after which a press on the list becomes a drag.
constexpr float kDragStartDistance = 8;
// The release velocity is the finger's speed over this last stretch of the drag (seconds).
constexpr double kVelocityWindow = 0.1;
// A glide loses speed as exp(-t / constant); beyond the range it dies much faster.
constexpr float kGlideTimeConstant = 0.35f;
// After 0.05 s beyond the range about 37% of the speed is left; inside it that takes 0.35 s.
constexpr float kOverscrollTimeConstant = 0.05f;
// Below this speed (units per second) a glide ends.
constexpr float kStopSpeed = 20;
// Beyond the range the list follows the finger at this fraction of its travel.
constexpr float kOverscrollResistance = 0.5f;
constexpr float kSpringBackSeconds = 0.3f;
// Summed frame times can land a hair short of a limit; this much short still counts as reached.
constexpr double kTimeEpsilon = 1e-6;

// The bar: a thin capsule along the right edge of the view.
constexpr float kBarWidth = 5;
constexpr float kBarMargin = 3;
constexpr float kBarMinLength = 16;
constexpr std::uint8_t kBarGrey = 96;
constexpr std::uint8_t kBarAlpha = 160;
constexpr int kBarCapSegments = 8;

double now() {
    return Director::instance().time();
}

// Fast first, slowing into the end.
float attenuate(float t) {
    // Cubic ease-out: halfway through the time (t = 0.5) the list has covered 1 - 0.125 = 0.875 of
    // the way.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}
}  // namespace

ScrollView* ScrollView::create() {
    return makeAutoreleased<ScrollView>();
}

bool ScrollView::init() {
    container_ = Node::create();
    Node::addChild(container_);
    return true;
}

void ScrollView::onEnter() {
    Node::onEnter();
    // A touch in progress when the view left the stage is no longer followed.
    touch_ = nullptr;
    dragging_ = false;
    childClaims_.clear();
    // If the scheduled step is gone, nothing would call advance() again, so the motion is marked
    // as ended. One that is still scheduled goes on.
    if (motion_ != Motion::None && !isScheduled(kMotionKey)) motion_ = Motion::None;
    ui::keepListening(listener_, *this,
                      {.began = [this](Touch* t) { return touchBegan(t); },
                       .moved = [this](Touch* t) { touchMoved(t); },
                       .ended = [this](Touch* t, bool cancelled) { touchEnded(t, cancelled); }});
}

// --- Sizes ---

void ScrollView::setContentSize(Size viewSize) {
    Node::setContentSize(viewSize);
    // The size may be set before init() has made the container.
    if (container_) fitContainer();
}

void ScrollView::setInnerContainerSize(Size size) {
    innerSize_ = size;
    fitContainer();
}

void ScrollView::fitContainer() {
    // The container is at least as tall as the view, which keeps topY() at or below 0. A 300 high
    // list in a 400 high view gets a 400 high container and topY() = 0.
    container_->setContentSize(
        {innerSize_.width, std::max(innerSize_.height, contentSize().height)});
    // A change of either size ends any motion and drops the old scroll position, which may lie
    // outside the new range.
    jumpToTop();
}

// --- Position of the list ---

float ScrollView::topY() const {
    // At this y the container's top edge meets the view's: y + container height = view height. For
    // a 400 high view and a 1000 high list it is -600, and raising y from there shows lower parts
    // of the list.
    return contentSize().height - container_->contentSize().height;
}

float ScrollView::clampY(float y) const {
    return std::clamp(y, topY(), bottomY());
}

void ScrollView::setListY(float y) {
    container_->setPositionY(y);
}

void ScrollView::jumpToTop() {
    stopMotion();
    setListY(topY());
}

void ScrollView::jumpToBottom() {
    stopMotion();
    setListY(bottomY());
}

void ScrollView::scrollToTop(float seconds, bool attenuated) {
    scrollTo(topY(), seconds, attenuated);
}

void ScrollView::scrollToBottom(float seconds, bool attenuated) {
    scrollTo(bottomY(), seconds, attenuated);
}

void ScrollView::scrollTo(float y, float seconds, bool attenuated) {
    // Without a positive duration this is a jump, which also keeps advance() from dividing by
    // zero.
    if (seconds <= 0) {
        stopMotion();
        setListY(y);
        return;
    }
    // The scroll starts from wherever the list is now, so it can take over from a glide or another
    // timed scroll without a jump.
    timedFrom_ = container_->position().y;
    timedTo_ = y;
    timedDuration_ = seconds;
    timedElapsed_ = 0;
    timedAttenuated_ = attenuated;
    startMotion(Motion::Timed);
}

void ScrollView::springBack() {
    const float y = container_->position().y;
    // The exact comparison works because clampY() returns a y inside the range unchanged.
    if (y != clampY(y)) scrollTo(clampY(y), kSpringBackSeconds, true);
}

void ScrollView::startMotion(Motion motion) {
    motion_ = motion;
    // When a step is already scheduled, changing motion_ is enough: the next advance() follows the
    // new motion.
    if (!isScheduled(kMotionKey)) schedule([this](float dt) { advance(dt); }, kMotionKey);
}

void ScrollView::stopMotion() {
    motion_ = Motion::None;
    unschedule(kMotionKey);
}

void ScrollView::advance(float dt) {
    switch (motion_) {
        case Motion::Timed: {
            timedElapsed_ += dt;
            // On the last step t is forced to 1, so a long frame can't carry the list past its
            // target. With 0.3 s and frames of 0.25 s, t is 0.83, then 1.
            const bool done = timedElapsed_ + kTimeEpsilon >= timedDuration_;
            const float t = done ? 1 : static_cast<float>(timedElapsed_ / timedDuration_);
            const float eased = timedAttenuated_ ? attenuate(t) : t;
            setListY(timedFrom_ + (timedTo_ - timedFrom_) * eased);
            if (done) stopMotion();
            break;
        }
        case Motion::Glide:
            glide(dt);
            break;
        case Motion::None:
            stopMotion();
            break;
    }
}

void ScrollView::glide(float dt) {
    // The step uses the speed from before the decay. At 600 units per second and 1/60 s the list
    // moves 10 units, then the speed falls to about 572 inside the range or 430 beyond it.
    const float y = container_->position().y + velocity_ * dt;
    const bool outside = y != clampY(y);
    // Without bounce the list stops dead at the edge.
    if (outside && !bounce_) {
        setListY(clampY(y));
        stopMotion();
        return;
    }
    setListY(y);
    velocity_ *= std::exp(-dt / (outside ? kOverscrollTimeConstant : kGlideTimeConstant));
    if (std::abs(velocity_) < kStopSpeed) {
        // The glide is stopped first because springBack() may start a timed motion, which a later
        // stopMotion() would cancel.
        stopMotion();
        springBack();
    }
}

// --- Touches ---

bool ScrollView::viewContains(Vec2 worldPoint) const {
    return nodeToWorldTransform().applyToRect(contentRect()).containsPoint(worldPoint);
}

bool ScrollView::captureChildTouch(Touch* touch, TouchListener* childListener, bool childSwallows) {
    // False means that no claim was recorded. To count in the swallow decision of touchBegan(), a
    // claim has to be made before that runs for the same touch.
    if (!touchEnabled_ || !listener_ || !isActive()) return false;
    if (!ui::isShownInTree(*this) || !viewContains(touch->location())) return false;
    childClaims_.push_back({touch, childListener, childSwallows});
    return true;
}

float ScrollView::fingerY(const Touch& touch) const {
    // Measured in the view's space, not the container's: the container moves with the drag and
    // would distort the finger's travel.
    return convertToNodeSpace(touch.location()).y;
}

bool ScrollView::touchBegan(Touch* touch) {
    const bool follows =
        touchEnabled_ && ui::isShownInTree(*this) && viewContains(touch->location());
    // The newest press on the view drives the list; claims made for earlier fingers are
    // forgotten (those fingers no longer drag it).
    std::erase_if(childClaims_, [touch, follows](const ChildClaim& c) {
        // A followed press keeps only its own claims. One that isn't followed drops just its own,
        // so those of the finger driving the list survive.
        return follows ? c.touch != touch : c.touch == touch;
    });
    if (!follows) return false;
    touch_ = touch;
    dragging_ = false;
    stopMotion();  // a touch catches a gliding or scrolling list
    startFingerY_ = lastFingerY_ = fingerY(*touch);
    // Converting back through the resistance keeps a list caught beyond the range from jumping: 30
    // units out is 60 units of raw travel, which dragToY() turns into 30 again.
    dragRaw_ = yToDrag(container_->position().y);
    // Starting with one sample means that releaseVelocity() can rely on samples_.back().
    samples_.assign(1, {now(), startFingerY_});
    // The view swallows for a widget inside it that asked to (the widget itself must not, or
    // the view would never see the touch it may have to drag).
    const bool childSwallows = std::any_of(childClaims_.begin(), childClaims_.end(),
                                           [](const ChildClaim& c) { return c.swallows; });
    // Set anew for each followed press, so a swallowing child of an earlier touch doesn't leave it
    // on.
    listener_->setSwallowTouches(swallow_ || childSwallows);
    return true;
}

void ScrollView::touchMoved(Touch* touch) {
    if (touch == touch_) follow(touch);
}

void ScrollView::follow(Touch* touch) {
    const float y = fingerY(*touch);
    const double t = now();
    // releaseVelocity() looks back one window, so samples older than two can go.
    std::erase_if(samples_, [t](const Sample& s) { return s.time < t - 2 * kVelocityWindow; });
    samples_.push_back({t, y});
    if (dragging_) {
        moveList(y - lastFingerY_);
    } else if (touch->location().distance(touch->startLocation()) >= kDragStartDistance) {
        // The threshold counts travel in any direction, so a sideways move also starts a drag,
        // though only vertical travel moves the list.
        startDragging(touch);
        // The whole travel since the press is applied, so the list catches up with the finger
        // instead of trailing by the threshold.
        moveList(y - startFingerY_);
    }
    lastFingerY_ = y;
}

void ScrollView::startDragging(Touch* touch) {
    dragging_ = true;
    // The claims leave childClaims_ before the first cancelClaim(), so nothing that call sets off
    // can disturb the list being walked.
    std::vector<ChildClaim> taken;
    for (ChildClaim& c : childClaims_) {
        if (c.touch == touch) taken.push_back(std::move(c));
    }
    std::erase_if(childClaims_, [touch](const ChildClaim& c) { return c.touch == touch; });
    for (ChildClaim& c : taken) {
        Director::instance().eventDispatcher().cancelClaim(touch, c.listener.get());
    }
}

void ScrollView::touchEnded(Touch* touch, bool cancelled) {
    if (touch != touch_) return;
    // The lift counts as a last move and can itself start the drag. A cancelled touch adds no
    // travel.
    if (!cancelled) follow(touch);
    touch_ = nullptr;
    std::erase_if(childClaims_, [touch](const ChildClaim& c) { return c.touch == touch; });
    if (!std::exchange(dragging_, false)) return;
    const float y = container_->position().y;
    const float v = cancelled ? 0 : releaseVelocity(now());
    // Beyond the range the release speed is ignored and the list springs back. Inside it, a slow
    // or cancelled release leaves the list where it is.
    if (y != clampY(y) || std::abs(v) < kStopSpeed) {
        springBack();
        return;
    }
    velocity_ = v;
    startMotion(Motion::Glide);
}

float ScrollView::releaseVelocity(double t) const {
    const auto first = std::find_if(samples_.begin(), samples_.end(), [t](const Sample& s) {
        return s.time + kTimeEpsilon >= t - kVelocityWindow;
    });
    const Sample& last = samples_.back();
    // A finger that rested before lifting has only its last sample in the window, so the speed is
    // 0. The check also prevents a division by zero when the times are equal.
    if (first == samples_.end() || first->time >= last.time) return 0;
    // Average speed over the window: from y 100 at 0.92 s to y 150 at 1.00 s gives 50 / 0.08 = 625
    // units per second.
    return static_cast<float>((last.y - first->y) / (last.time - first->time));
}

// --- Dragging with resistance beyond the range ---

void ScrollView::moveList(float dy) {
    // Without bounce the raw travel is clamped too, so a finger that turns back at the edge moves
    // the list at once. With bounce it adds up, and dragToY() halves the part beyond the range.
    dragRaw_ = bounce_ ? dragRaw_ + dy : clampY(dragRaw_ + dy);
    setListY(dragToY(dragRaw_));
}

float ScrollView::dragToY(float raw) const {
    if (raw > bottomY()) return bottomY() + (raw - bottomY()) * kOverscrollResistance;
    if (raw < topY()) return topY() + (raw - topY()) * kOverscrollResistance;
    return raw;
}

float ScrollView::yToDrag(float y) const {
    // The inverse of dragToY(); a change to the resistance has to be made in both.
    if (!bounce_) return clampY(y);
    if (y > bottomY()) return bottomY() + (y - bottomY()) / kOverscrollResistance;
    if (y < topY()) return topY() + (y - topY()) / kOverscrollResistance;
    return y;
}

// --- Drawing ---

void ScrollView::visit(Renderer& renderer, const AffineTransform& parentToWorld,
                       Opacity parentOpacity) {
    if (!isVisible()) return;
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    // The clip covers the children and the bar. The early return above comes before pushClip(), so
    // each push has its popClip().
    renderer.pushClip(toWorld.applyToRect(contentRect()));
    Node::visit(renderer, parentToWorld, parentOpacity);
    if (scrollBar_) {
        drawScrollBar(renderer, toWorld, static_cast<Opacity>(opacity() * parentOpacity / 255));
    }
    renderer.popClip();
}

void ScrollView::drawScrollBar(Renderer& renderer, const AffineTransform& toWorld,
                               Opacity opacity) {
    const Size view = contentSize();
    const float inner = container_->contentSize().height;
    // A list that fits needs no bar. Past this point topY() is below 0, so the division for
    // progress is sound.
    if (inner <= view.height || view.width <= 0) return;
    // The bar's share of the view equals the view's share of the list: 400 of 1000 gives 160. A
    // 20000 high list would give 8, raised to 16, and the bar is never longer than the view.
    const float length =
        std::min(view.height, std::max(kBarMinLength, view.height * view.height / inner));
    // 1 with the top of the list showing, 0 with its bottom.
    const float progress = std::clamp(container_->position().y / topY(), 0.0f, 1.0f);
    // Halfway down that 1000 high list y is -300, progress 0.5 and the bar starts at 0.5 * (400 -
    // 160) = 120.
    const float bottom = progress * (view.height - length);
    const float radius = kBarWidth / 2;
    const float x = view.width - kBarMargin - radius;

    const auto alpha = static_cast<std::uint8_t>(kBarAlpha * opacity / 255);
    // At full opacity alpha is 160 and grey 96 * 160 / 255 = 60.
    const auto grey = static_cast<std::uint8_t>(kBarGrey * alpha / 255);  // premultiplied
    const Color4B colour{grey, grey, grey, alpha};
    // Each cap has 9 points for its 8 segments, so the rim has 18; slot 0 holds the centre.
    constexpr std::size_t kRim = 2 * (kBarCapSegments + 1);
    std::array<Vertex, kRim + 1> vertices{};
    vertices[0] = {toWorld.apply({x, bottom + length / 2}), {}, colour};
    // Top cap from the right round to the left, then the bottom cap from the left round back.
    for (int cap = 0; cap < 2; ++cap) {
        const float centreY = cap == 0 ? bottom + length - radius : bottom + radius;
        for (int i = 0; i <= kBarCapSegments; ++i) {
            const float a = std::numbers::pi_v<float> *
                            (static_cast<float>(cap) + static_cast<float>(i) / kBarCapSegments);
            // The top cap fills slots 1 to 9, the bottom cap 10 to 18.
            const auto slot = static_cast<std::size_t>(1 + cap * (kBarCapSegments + 1) + i);
            vertices[slot] = {
                toWorld.apply({x + radius * std::cos(a), centreY + radius * std::sin(a)}),
                {},
                colour};
        }
    }
    std::array<std::uint16_t, 3 * kRim> indices{};
    for (std::size_t i = 0; i < kRim; ++i) {
        indices[3 * i] = 0;
        indices[3 * i + 1] = static_cast<std::uint16_t>(1 + i);
        // The modulo closes the fan: the last triangle (i = 17) ends at slot 1 again.
        indices[3 * i + 2] = static_cast<std::uint16_t>(1 + (i + 1) % kRim);
    }
    renderer.drawTriangles(nullptr, vertices, indices, kBlendNormal, globalZOrder());
}

}  // namespace engine

// ScrollView: a vertical list window. The view is the node's content rectangle; the list's items
// live in the inner container, which slides up and down behind the view and is drawn and touched
// only inside it. Dragging moves the list with the finger, a flick glides on and slows down, and
// the list stays within its range (with bounce, an overscroll springs back). Owned by its parent
// like any node; sizes in the node's own units, times in seconds of the frame clock.
#pragma once

#include <engine/EventListener.h>
#include <engine/Node.h>

#include <vector>

namespace engine {

class ScrollView : public Node {
public:
    ScrollView() = default;
    static ScrollView* create();
    bool init() override;

    // --- Sizes ---
    // The view's size. Size changes show the top of the list.
    void setContentSize(Size viewSize) override;
    // Holds the list's items; its height is never less than the view's.
    Node* innerContainer() const { return container_; }
    void setInnerContainerSize(Size size);
    Size innerContainerSize() const { return container_->contentSize(); }
    // Adding a child through a ScrollView pointer adds it to the inner container (through a
    // plain Node pointer it would land on the view itself, outside the list).
    void addChild(Node* child) { container_->addChild(child); }
    void addChild(Node* child, int localZOrder) { container_->addChild(child, localZOrder); }
    void addChild(Node* child, int localZOrder, int tag) {
        container_->addChild(child, localZOrder, tag);
    }

    // --- Position of the list ---
    // The inner container's bottom-left corner in the view's space: y is (view height − inner
    // height) when the top of the list shows, 0 when its bottom shows.
    Vec2 innerContainerPosition() const { return container_->position(); }
    // Move over `seconds` (attenuated: fast first, slowing into the end; else at even speed).
    void scrollToTop(float seconds, bool attenuated);
    void scrollToBottom(float seconds, bool attenuated);
    void jumpToTop();
    void jumpToBottom();
    // True while the list glides, springs back or runs a timed scroll.
    bool isMoving() const { return motion_ != Motion::None; }

    // --- Behaviour ---
    void setBounceEnabled(bool on) { bounce_ = on; }
    bool isBounceEnabled() const { return bounce_; }
    void setScrollBarEnabled(bool on) { scrollBar_ = on; }
    bool isScrollBarEnabled() const { return scrollBar_; }
    void setTouchEnabled(bool on) { touchEnabled_ = on; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // Off by default: the scene's own listeners below still see touches on the list.
    void setSwallowTouches(bool on) { swallow_ = on; }
    bool isSwallowTouches() const { return swallow_; }

    // --- For widgets inside the view ---
    // A widget in the list that claims a touch hands the claim over here first, so that a drag
    // can take the touch away from it (it then gets a cancellation). Returns false when the view
    // will not track this touch; a widget that swallows then swallows it itself, otherwise the
    // view swallows on its behalf.
    bool captureChildTouch(Touch* touch, TouchListener* childListener, bool childSwallows);
    // The view's rectangle in world space contains the point (an edge is inside).
    bool viewContains(Vec2 worldPoint) const;

    void onEnter() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld,
               Opacity parentOpacity) override;

protected:
    ~ScrollView() override = default;

private:
    enum class Motion { None, Glide, Timed };
    struct ChildClaim {
        Touch* touch;
        RefPtr<TouchListener> listener;
        bool swallows;
    };
    struct Sample {
        double time;
        float y;
    };

    bool touchBegan(Touch* touch);
    void touchMoved(Touch* touch);
    void touchEnded(Touch* touch, bool cancelled);
    void follow(Touch* touch);
    void startDragging(Touch* touch);
    void moveList(float dy);
    float fingerY(const Touch& touch) const;
    float releaseVelocity(double now) const;

    float topY() const;
    float bottomY() const { return 0; }
    float clampY(float y) const;
    float dragToY(float raw) const;
    float yToDrag(float y) const;
    void setListY(float y);
    void startMotion(Motion motion);
    void stopMotion();
    void scrollTo(float y, float seconds, bool attenuated);
    void springBack();
    void advance(float dt);
    void glide(float dt);
    void drawScrollBar(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity);

    void fitContainer();

    Node* container_ = nullptr;  // a child
    Size innerSize_;             // as asked; the container is at least the view's height
    RefPtr<TouchListener> listener_;
    bool bounce_ = false;
    bool scrollBar_ = true;
    bool touchEnabled_ = true;
    bool swallow_ = false;

    // The touch being followed (the newest press; null when none), and whether it drags.
    Touch* touch_ = nullptr;
    bool dragging_ = false;
    float startFingerY_ = 0;
    float lastFingerY_ = 0;
    // Finger travel in list units; the list follows it directly inside the range and with
    // resistance beyond it.
    float dragRaw_ = 0;
    std::vector<Sample> samples_;
    std::vector<ChildClaim> childClaims_;

    Motion motion_ = Motion::None;
    float velocity_ = 0;  // units per second, while gliding
    float timedFrom_ = 0, timedTo_ = 0, timedDuration_ = 0;
    double timedElapsed_ = 0;
    bool timedAttenuated_ = false;
};

}  // namespace engine

// The scene-tree node: transforms, children in drawing order, the running state, and the
// forwarding of actions and schedules to the director's managers.
#include <engine/Action.h>
#include <engine/ActionManager.h>
#include <engine/Director.h>
#include <engine/EventDispatcher.h>
#include <engine/FlatStack.h>
#include <engine/Node.h>
#include <engine/Renderer.h>
#include <engine/Scheduler.h>

#include <algorithm>

namespace engine {
namespace {
// Keeps a tree of reference-counted nodes and drives it through entering, exiting, drawing and
// removal. Adding a child retains it, stamps it from the counter below and marks the list dirty;
// the list is sorted only when an ordered walk or children() asks for it. Removal runs onExit,
// then optional cleanup, then gives the reference back. Actions, schedules and listeners live in
// the director's managers under the node's pointer, so the node has to withdraw them itself.
std::uint64_t nextArrival = 0;
constexpr const char* kUpdateKey = "engine.update";
}  // namespace

Node::Node() {
    ++liveCount_;
}

Node::~Node() {
    --liveCount_;
    // A node deleted while off stage may still have schedules or listeners registered.
    Director& director = Director::instance();
    director.scheduler().unscheduleAll(this);
    director.eventDispatcher().removeListenersFor(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Opacity Node::displayedOpacity() const {
    // Only the direct parent's flag is tested, so a parent that does not cascade cuts off
    // everything above it too. Otherwise the factors multiply up the tree: opacity 100 under a
    // parent displayed at 51 shows as 100 * 51 / 255 = 20.
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<Opacity>(opacity_ * parent_->displayedOpacity() / 255);
}

// --- Tree ---

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    addChild(child, localZOrder);
    // The check leaves the tag alone when the child was refused because another node holds it, or
    // when it left again during its onEnter.
    if (child && child->parent_ == this) child->tag_ = tag;
}

void Node::addChild(Node* child, int localZOrder) {
    // A node has at most one parent. To move a child, remove it from the old parent first;
    // otherwise the call does nothing.
    if (!child || child == this || child->parent_) return;
    child->retain();
    child->parent_ = this;
    insertChild(child, localZOrder);
    // Entering comes last, so the child's onEnter already sees its parent and its place in the
    // list.
    if (running_) child->onEnter();
}

void Node::insertChild(Node* child, int localZOrder) {
    child->localZ_ = localZOrder;
    // A fresh stamp on each insertion puts a re-added child after the siblings of equal z.
    // Changing z later keeps the stamp.
    child->arrival_ = nextArrival++;
    children_.push_back(child);
    childrenDirty_ = true;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    if (parent_) parent_->childrenDirty_ = true;
}

void Node::sortChildrenIfNeeded() {
    if (!childrenDirty_) return;
    // std::sort is not stable, so the arrival stamp decides between equal z values and keeps
    // siblings from swapping places between sorts.
    std::sort(children_.begin(), children_.end(), [](const Node* a, const Node* b) {
        return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
    });
    childrenDirty_ = false;
}

const std::vector<Node*>& Node::children() {
    sortChildrenIfNeeded();
    return children_;
}

Node* Node::childByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

Node* Node::childByName(std::string_view name) const {
    for (Node* c : children_) {
        if (c->name_ == name) return c;
    }
    return nullptr;
}

void Node::detachChild(Node* child, bool cleanupChild) {
    // Both callbacks run while parent_ is still set, though the child has already left children_.
    // Without cleanup, actions and schedules stay registered, so the node can be added again and
    // carry on.
    if (child->running_) child->onExit();
    if (cleanupChild) child->cleanup();
    child->parent_ = nullptr;
    // The parent's reference is handed to the pool: a node removed inside its own callback
    // stays valid until the frame ends.
    child->autorelease();
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    // Erased before any callback runs, so a second removal of the same child from inside onExit
    // finds nothing and returns.
    children_.erase(it);
    detachChild(child, cleanupChild);
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    if (Node* child = childByTag(tag)) removeChild(child, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChild) {
    std::vector<Node*> old;
    // Emptying the list first means children added by the callbacks below land in the new list and
    // are not detached by this loop.
    old.swap(children_);
    for (Node* child : old) detachChild(child, cleanupChild);
}

void Node::removeFromParent(bool cleanupChild) {
    if (parent_) parent_->removeChild(this, cleanupChild);
}

void Node::forEachInDrawOrder(const std::function<void(Node&)>& fn) {
    sortChildrenIfNeeded();
    std::size_t i = 0;
    // Negative z goes behind the node itself, the rest in front: children at -1, 0 and 2 give -1,
    // this node, 0, 2. The index carries over into the second loop.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        children_[i]->forEachInDrawOrder(fn);
    }
    fn(*this);
    for (; i < children_.size(); ++i) children_[i]->forEachInDrawOrder(fn);
}

// --- Running tree ---

void Node::onEnter() {
    // Set before the children are walked, so a child added from a sibling's onEnter is entered by
    // addChild, as the copy below does not hold it.
    running_ = true;
    // Copy: a child's onEnter may add or remove siblings.
    std::vector<Node*> kids = children_;
    for (Node* c : kids) {
        if (c->parent_ == this && !c->running_) c->onEnter();
    }
}

void Node::onExit() {
    std::vector<Node*> kids = children_;
    for (Node* c : kids) {
        if (c->parent_ == this && c->running_) c->onExit();
    }
    running_ = false;
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    Director::instance().eventDispatcher().removeListenersFor(this);
    std::vector<Node*> kids = children_;
    for (Node* c : kids) c->cleanup();
}

// --- Geometry ---

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 pivot = anchorPointInPoints();
    // When the anchor is ignored, position_ places the content's origin, so the pivot is added to
    // cancel the final shift. With pivot (50, 50) and position (0, 0), an unrotated, unscaled node
    // has its origin at (0, 0) instead of (-50, -50).
    const Vec2 at = ignoreAnchorForPosition_ ? position_ + pivot : position_;
    return AffineTransform::translation(at.x, at.y) * AffineTransform::rotation(rotation_) *
           AffineTransform::scaling(scaleX_, scaleY_) *
           AffineTransform::translation(-pivot.x, -pivot.y);
}

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    // Each ancestor multiplies from the left, because the node's own transform applies to a point
    // first.
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(contentRect());
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

// --- Actions ---

Action* Node::runAction(Action* action) {
    Director::instance().actionManager().add(action, this);
    return action;
}

void Node::stopAllActions() {
    Director::instance().actionManager().removeAllFrom(this);
}

void Node::stopAction(Action* action) {
    Director::instance().actionManager().remove(action);
}

void Node::stopActionByTag(int tag) {
    Director::instance().actionManager().removeByTag(tag, this);
}

Action* Node::actionByTag(int tag) const {
    return Director::instance().actionManager().byTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return Director::instance().actionManager().countFor(this);
}

// --- Scheduling ---

void Node::scheduleUpdate() {
    schedule([this](float dt) { update(dt); }, kUpdateKey);
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::schedule(std::function<void(float)> fn, std::string key, float interval) {
    Director::instance().scheduler().schedule(this, std::move(key), std::move(fn), interval);
}

void Node::scheduleOnce(std::function<void(float)> fn, float delay, std::string key) {
    // A repeat count of 0 makes the scheduler retire the entry just before its single call, so the
    // callback may schedule the same key again.
    Director::instance().scheduler().schedule(this, std::move(key), std::move(fn), 0, 0, delay);
}

void Node::unschedule(std::string_view key) {
    Director::instance().scheduler().unschedule(this, key);
}

bool Node::isScheduled(std::string_view key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Director::instance().scheduler().unscheduleAll(this);
}

// --- Drawing ---

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, Opacity parentOpacity) {
    if (!visible_) return;
    if (drawnBy_ && drawnBy_->drawsInPlaceOf(*this, renderer)) return;
    const AffineTransform toWorld = parentToWorld * nodeToParentTransform();
    const auto shown = static_cast<Opacity>(opacity_ * parentOpacity / 255);
    const Opacity passed = cascadeOpacity_ ? shown : kOpaque;
    sortChildrenIfNeeded();
    std::size_t i = 0;
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i) {
        children_[i]->visit(renderer, toWorld, passed);
    }
    draw(renderer, toWorld, shown);
    for (; i < children_.size(); ++i) children_[i]->visit(renderer, toWorld, passed);
}

void Node::draw(Renderer&, const AffineTransform&, Opacity) {}

}  // namespace engine

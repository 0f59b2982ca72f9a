// Node: the element of the scene tree. Holds its transform (position in the parent's space,
// anchor, content size, scale, rotation in degrees clockwise), visibility, opacity and colour,
// z order and tag, and its children, which it retains. Drawing order: children with local z < 0,
// the node itself, then the rest; equal z keeps insertion order.
#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class FlatStack;
class Renderer;

using Opacity = std::uint8_t;
constexpr Opacity kOpaque = 255;
constexpr Opacity kTransparent = 0;
constexpr int kNoTag = -1;

class Node : public Ref {
public:
    // Nodes live on the heap only (the destructor is protected): use create().
    Node();
    // Returns an autoreleased empty node.
    static Node* create();
    virtual bool init() { return true; }
    // The nodes alive in the process (scenes and layers included): leak checks read it.
    static std::size_t liveCount() { return liveCount_; }

    // --- Transform (parent's space) ---
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setPositionX(float x) { position_.x = x; }
    void setPositionY(float y) { position_.y = y; }
    // Normalised: (0, 0) is the bottom-left corner of the content, (1, 1) the top-right.
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    Vec2 anchorPointInPoints() const {
        return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
    }
    // When set, the position places the content's bottom-left corner; the anchor stays the
    // pivot of scale and rotation (how layers scale about the screen centre).
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorForPosition_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    // The x scale; use scaleX()/scaleY() where they differ.
    float scale() const { return scaleX_; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, positive clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }

    // --- Look ---
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // The node's own opacity. It multiplies into children only when cascading is on.
    virtual void setOpacity(Opacity o) { opacity_ = o; }
    Opacity opacity() const { return opacity_; }
    // Own opacity times the parent's displayed opacity when the parent cascades.
    Opacity displayedOpacity() const;
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity_ = on; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setColor(Color3B c) { color_ = c; }
    Color3B color() const { return color_; }

    // --- Identity ---
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& name() const { return name_; }

    // --- Tree ---
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, int tag);
    // Removes the child; with cleanup its actions, schedules and listeners (and its subtree's)
    // stop. A removed node stays alive until the end of the frame.
    void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    Node* parent() const { return parent_; }
    // Children in drawing order (by local z, then insertion).
    const std::vector<Node*>& children();
    std::size_t childCount() const { return children_.size(); }
    Node* childByTag(int tag) const;
    Node* childByName(std::string_view name) const;
    // Calls fn on the node and its whole subtree in drawing order (what draws later comes later),
    // visible or not.
    void forEachInDrawOrder(const std::function<void(Node&)>& fn);
    void setLocalZOrder(int z);
    int localZOrder() const { return localZ_; }
    // Orders drawing across the whole scene: higher draws later, whatever the tree says.
    void setGlobalZOrder(float z) { globalZ_ = z; }
    float globalZOrder() const { return globalZ_; }

    // --- Running tree ---
    // True while the node is in the tree of the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions and schedules and removes listeners of this node and its subtree.
    void cleanup();

    // --- Geometry ---
    // Content rectangle in the node's own space.
    Rect contentRect() const { return {{0, 0}, contentSize_}; }
    // The axis-aligned box of the transformed content rectangle in the parent's space; a point on
    // an edge is inside; scale 0 gives an empty box, which contains nothing.
    Rect boundingBox() const;
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverse(); }
    // World = the space of the scene (design space).
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;

    // --- Actions (run by the director's action manager, in the order they were started) ---
    // Starts the action on this node and returns it; it holds the node alive until it stops.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* actionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- Scheduling (seconds; paused while the node is off stage or paused) ---
    // Calls update(dt) every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*dt*/) {}
    // Calls fn(dt) every frame (interval 0) or every `interval` seconds, under a key.
    void schedule(std::function<void(float)> fn, std::string key, float interval = 0);
    // Calls fn once, `delay` seconds from now.
    void scheduleOnce(std::function<void(float)> fn, float delay, std::string key);
    void unschedule(std::string_view key);
    bool isScheduled(std::string_view key) const;
    void unscheduleAllCallbacks();
    // Pauses this node's actions, schedules and listeners (not its children's).
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }
    // Running, not paused: actions, schedules and listeners of the node are live.
    bool isActive() const { return running_ && !paused_; }

    // --- Drawing ---
    // Draws the subtree: children below, the node, children above. `parentToWorld` is the
    // parent's node-to-world transform.
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld,
                       Opacity parentOpacity);
    // Draws this node alone; `toWorld` is its node-to-world transform. Nothing by default.
    virtual void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity);
    // The still picture (FlatStack) that may draw this subtree in its place: visiting the node
    // asks it first, and draws nothing more when the picture stands in. Null: none.
    void setDrawnBy(FlatStack* picture) { drawnBy_ = picture; }
    FlatStack* drawnBy() const { return drawnBy_; }

protected:
    ~Node() override;

private:
    static inline std::size_t liveCount_ = 0;
    void insertChild(Node* child, int localZOrder);
    void sortChildrenIfNeeded();
    void detachChild(Node* child, bool cleanup);

    Vec2 position_;
    Vec2 anchor_{0, 0};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1;
    float rotation_ = 0;
    bool ignoreAnchorForPosition_ = false;
    bool visible_ = true;
    bool cascadeOpacity_ = false;
    bool running_ = false;
    bool paused_ = false;
    bool childrenDirty_ = false;
    Opacity opacity_ = kOpaque;
    Color3B color_;
    int tag_ = kNoTag;
    std::string name_;
    int localZ_ = 0;
    float globalZ_ = 0;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    FlatStack* drawnBy_ = nullptr;
    std::vector<Node*> children_;
};

}  // namespace engine

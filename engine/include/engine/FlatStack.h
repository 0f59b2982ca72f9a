// FlatStack: the unmoving bottom of a picture drawn once. The nodes given (bottom first, the first
// opaque and covering the screen) are drawn with their subtrees into an opaque picture of the
// screen's pixels, shown with blending off over the whole screen right after the last of them:
// the renderer then skips them as hidden, and the stack costs one screen of fill a frame instead
// of one a layer. Whatever else is drawn before the picture is covered by it: the stack is the
// whole bottom of the picture. The nodes stay in the tree, visible and where they are. Each frame
// it checks that they and their subtrees still look as composed (place on screen, opacity,
// visibility, image, parent) and the screen's size; once anything has changed it shows nothing
// and they are drawn as usual, until they have kept still for a third of a second (a new backdrop
// chosen, a piece hidden): then it composes them anew, as they look now, and shows again. A node
// taken out of its parent ends the stack for good. While the director draws frames only when they
// are read, it composes nothing and its nodes are drawn as usual. Where opaque art drawn over the
// stack hides the picture (a tile, a band, a panel), the picture can leave a gap for it to fill.
//
// Art that moves (a dancer) can stand between the stack and nodes over it: such a group of
// nodes is given with the window (rectangles in a node's space) the moving art keeps inside where
// it lies under them. Outside the window the group joins the opaque picture; inside it the group
// is composed into a see-through picture (premultiplied) of the pixels where window and group
// meet, drawn blended in place of the group's last node, only in the cells where it leaves a
// texel. While the pictures show, the group's nodes draw nothing themselves (into any target,
// that frame). Groups keep still as the stack's nodes do: a change of any node makes every
// picture step aside. Rules (warned about where a sprite breaks them): a group is drawn after
// the opaque picture, and whatever is drawn between the picture and a group's last node overlaps
// the group only inside its window.
#pragma once

#include <engine/Ref.h>
#include <engine/RenderTarget.h>
#include <engine/Sprite.h>

#include <cstdint>
#include <vector>

namespace engine {

class Texture;

class FlatStack final : public Node {
public:
    // Nodes drawn over moving art, in their drawing order, and the window the art keeps inside,
    // in the space of `space` (the world when null; a node that outlives the picture, such as
    // the scene or a layer it is in: it is not held).
    struct Over {
        std::vector<Node*> nodes;
        std::vector<Rect> window;  // rectangles, overlapping or not
        const Node* space = nullptr;
    };

    // Adds the picture beside the stack's last node (same parent and z); it is composed at its
    // next update. Null (nothing added) when the stack is empty or its last node has no parent.
    static FlatStack* create(const std::vector<Node*>& stack);

    // Adds a group of nodes over moving art (after those added before), composed anew at the
    // next update.
    void addOver(const Over& over);

    // False from a change of a node of the stack until it is composed anew.
    bool isShowing() const { return showing_; }

    // Leaves the picture out under `cover`, drawn over the stack later on the same surface and
    // unclipped, where `solid` (a rectangle of its image in texels, y down from the top-left
    // corner, opaque throughout) lies, less a texel each side for smoothing. The gap follows the
    // cover while it shows that image whole: in the scene, visible, opaque, unturned (a flipped
    // cover mirrors it); otherwise the picture is drawn whole under it.
    void leaveGapUnder(Sprite* cover, const Rect& solid);

    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;
    void update(float dt) override;

    // For a node over moving art, as it is visited: true when the pictures stand in for it this
    // frame (the see-through one drawn in place of the last of them).
    bool drawsInPlaceOf(const Node& node, Renderer& renderer);

protected:
    ~FlatStack() override;

private:
    struct Look {
        const Node* parent = nullptr;
        AffineTransform toWorld;
        Opacity opacity = kOpaque;
        bool visible = true;
        const Texture* texture = nullptr;
        Rect textureRect;
        bool operator==(const Look& other) const;
    };
    static Look lookOf(const Node* node);

    struct Gap {
        RefPtr<Sprite> cover;
        const Texture* texture;  // the image the solid rectangle belongs to
        Rect solid;
    };

    FlatStack() = default;
    struct Group {
        std::size_t end;  // its nodes: nodes_ from the previous group's end up to this
        std::vector<Rect> window;
        const Node* space;
        std::vector<Rect> windowPixels;  // out to whole pixels, as composed
        RefPtr<RenderTarget> seeThrough;
        std::vector<Quad> quads;  // its cells in the window, world space
    };

    void composeSoon();
    static std::vector<Rect> worldWindow(const Group& group);
    void composeOver(Group& group, std::size_t first, const AffineTransform& toPixels);
    void checkOrder();
    void letGo();
    bool gapOf(const Gap& gap, Rect& world) const;
    void addPieces(Size size);  // the screen less the gaps' rectangles in holes_, as quads
    void compose();
    bool unchanged() const;
    bool looksAsIn(const std::vector<Look>& looks) const;
    std::vector<Look> looksNow() const;
    bool parentsKept() const;

    std::vector<RefPtr<Node>> nodes_;   // the stack's, then the groups' over moving art
    std::size_t stacked_ = 0;           // how many of nodes_ are the stack's
    std::vector<const Node*> parents_;  // as created
    std::vector<Group> groups_;
    std::uint64_t shownFrame_ =
        ~std::uint64_t{0};  // the frame the opaque picture was last drawn in
    bool composing_ = false;
    RefPtr<RenderTarget> picture_;
    std::vector<Look> looks_;  // as composed
    std::vector<Look> seen_;   // as last seen while stepped aside
    int stillFrames_ = 0;
    Size frame_;
    std::vector<Gap> gaps_;
    std::vector<Rect> holes_;  // scratch, each frame: the gaps shown, in world space
    std::vector<float> cuts_;
    std::vector<Rect> spans_;
    std::vector<Quad> pieces_;
    bool showing_ = true;
    bool ended_ = false;
};

}  // namespace engine

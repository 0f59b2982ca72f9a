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
#pragma once

#include <engine/Ref.h>
#include <engine/RenderTarget.h>
#include <engine/Sprite.h>

#include <vector>

namespace engine {

class Texture;

class FlatStack final : public Node {
public:
    // Composes the stack and adds the picture beside its last node (same parent and z). Null
    // (nothing added) when the stack is empty or its last node has no parent.
    static FlatStack* create(const std::vector<Node*>& stack);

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
    bool gapOf(const Gap& gap, Rect& world) const;
    void addPieces(Size size);  // the screen less the gaps' rectangles in holes_
    void compose();
    bool unchanged() const;
    bool looksAsIn(const std::vector<Look>& looks) const;
    std::vector<Look> looksNow() const;
    bool parentsKept() const;

    std::vector<RefPtr<Node>> nodes_;
    std::vector<const Node*> parents_;  // as created
    RefPtr<RenderTarget> picture_;
    std::vector<Look> looks_;  // as composed
    std::vector<Look> seen_;   // as last seen while stepped aside
    int stillFrames_ = 0;
    Size frame_;
    std::vector<Gap> gaps_;
    std::vector<Rect> holes_;  // scratch, each frame: the gaps shown, in world space
    std::vector<float> cuts_;
    std::vector<Quad> pieces_;
    bool showing_ = true;
    bool ended_ = false;
};

}  // namespace engine

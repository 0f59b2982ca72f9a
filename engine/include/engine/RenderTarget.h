// RenderTarget: an off-screen picture of a given pixel size that nodes are drawn into, and a
// node showing it (anchor (0.5, 0.5), content size = pixel size). Between begin() and end(),
// visit(node) draws the node's subtree as if the target were the node's parent: positions are
// target pixels, origin bottom-left; end() draws at once. Contents are premultiplied. With no
// graphics device the target keeps its size but stays transparent and draws nothing. A target
// nothing was drawn into since it was made or cleared transparent is not drawn (no fill spent).
#pragma once

#include <engine/Image.h>
#include <engine/Node.h>
#include <engine/Texture.h>

#include <string_view>
#include <vector>

namespace engine {

class RenderTarget : public Node {
public:
    // Returns an autoreleased target; null when a side is not positive.
    static RenderTarget* create(int pixelWidth, int pixelHeight);

    // Starts drawing into the target (without clearing it). Pairs nest across targets.
    void begin();
    // Draws the subtree of `node` into the target (only between begin and end), its parent's
    // space placed in the target by `parentToTarget`.
    void visit(Node* node, const AffineTransform& parentToTarget = AffineTransform::identity());
    // The same, showing only inside `clip` (target units).
    void visit(Node* node, const AffineTransform& parentToTarget, const Rect& clip);
    using Node::visit;
    // Draws everything visited since begin into the target.
    void end();
    // Fills the whole target with the colour at once (transparent: (0, 0, 0, 0)).
    void clear(Color4F color);

    // The contents: straight alpha, top row first; transparent with no graphics device.
    Image readPixels();
    // The square cells of `cell` units (from the bottom-left corner) that hold a texel not fully
    // transparent or lie beside one (smoothing reaches a neighbour on a larger screen), as runs
    // of cells along each row, bottom row first, in target units, cut at the target's edges.
    // Read back from the device: none with no graphics device.
    std::vector<Rect> cellsShown(int cell);
    // Writes the contents as a PNG with alpha under `bareName` in the writable folder (the old
    // file is replaced whole or not at all). False with a warning when it cannot.
    bool saveToFile(std::string_view bareName);

    Texture* texture() const { return texture_.get(); }
    int pixelWidth() const { return texture_->pixelWidth(); }
    int pixelHeight() const { return texture_->pixelHeight(); }

    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

protected:
    RenderTarget(int pixelWidth, int pixelHeight);
    ~RenderTarget() override;

private:
    RefPtr<Texture> texture_;
    Renderer* drawingInto_ = nullptr;  // set between begin and end when a device draws
    bool begun_ = false;
    bool blank_ = true;  // nothing visited since creation or a transparent clear
};

}  // namespace engine

// Painting: painting by erasing, for the scenes where a tool wipes one picture off another. The
// paint layer is a render target holding a copy of the picture that is to change, one texel a
// unit over the part of the window that can be painted (all of it unless the scene says less);
// a stroke draws "BurnSprite.png" stamps one unit apart into it with the erasing blend, so what
// lies below shows through. A hidden probe follows the stamps; it takes at most one check point
// per stroke, and once no more than the limit are left the tool is finished: the paint layer is
// cleared at once. The scene owns the Painting as a member; the paint layer and the probe are
// children of the scene's layer, and every point is in that layer's space (design units).
#pragma once

#include <engine/Geometry.h>
#include <engine/Ref.h>

#include <cstddef>
#include <initializer_list>
#include <span>
#include <vector>

namespace engine {
class Node;
class RenderTarget;
class Sprite;
}  // namespace engine

struct PaintingOptions {
    float stampScale = 2;     // of "BurnSprite.png": sets the stroke's width
    float probeScale = 1.5f;  // sets the coverage test's box
};

// How one tool paints: where its stamps fall from the finger's stroke, and how many check
// points may be left when it is finished.
struct PaintTool {
    engine::Vec2 offset;
    std::size_t finishedAt = 0;
};

class Painting {
public:
    enum class Stroke {
        Missed,    // no check point under the probe
        Covered,   // one check point taken; more than the tool's limit are left
        Finished,  // one taken and at most the limit left: the layer is clear, the points gone
    };

    Painting();
    ~Painting();
    Painting(const Painting&) = delete;
    Painting& operator=(const Painting&) = delete;

    // Adds the probe (z -100, parked off-screen) and the paint layer to `layer`. Call once,
    // where the paint layer belongs in the layer's drawing order. With `paintable` children of
    // `layer` given (the pictures its copy differs from below in, as they stand now), the paint
    // layer spans only the part of the window where they draw their texels (out to whole units),
    // and is drawn only in the cells of it they leave a texel in: copies and stamps elsewhere
    // show nothing, and a frame fills only those cells. Without, it spans the whole window.
    void addTo(engine::Node* layer, PaintingOptions options = {},
               std::initializer_list<engine::Sprite*> paintable = {});

    // Draws the pictures into the paint layer, over what it holds, each with its own transform
    // as if the paint layer were its parent: the copy that strokes wipe away.
    void cover(std::initializer_list<engine::Node*> pictures);
    // Makes the whole paint layer transparent.
    void clear();

    // The points a tool must cover, in the order they are tested.
    void setCheckPoints(std::span<const engine::Vec2> points);

    // One move of the tool from `from` to `to`: stamps one unit apart (shifted by the tool's
    // offset) in a single batch, none when the points are equal; the probe on the last one; then
    // the first check point inside the probe's box is taken.
    Stroke stroke(engine::Vec2 from, engine::Vec2 to, const PaintTool& tool);

    engine::RenderTarget* paintLayer() const;
    // The check points not yet covered, in test order.
    std::span<const engine::Vec2> checkPoints() const { return points_; }

private:
    class Layer;

    Stroke takeCoveredPoint(std::size_t finishedAt);

    // From the scene's layer to the paint layer's texels.
    engine::AffineTransform toLayer() const;
    // Draws `node` into the paint layer (between begin and end) placed as in the scene's layer.
    void draw(engine::Node* node);

    Layer* paintLayer_ = nullptr;
    engine::Vec2 origin_;  // of the paint layer, in the scene layer's space
    engine::Sprite* probe_ = nullptr;
    // One stamp drawn again at every step of a stroke; never part of the scene.
    engine::RefPtr<engine::Sprite> stamp_;
    std::vector<engine::Vec2> points_;
};

// Painting by erasing: the paint layer, the stroke of erasing stamps, the probe and its check
// points.
#include "core/Painting.h"

#include "core/ToolInHand.h"

#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <engine/Renderer.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {
constexpr const char* kStampImage = "BurnSprite.png";
constexpr int kProbeZ = -100;

// Side of the square cells the paint layer is drawn in, in units.
constexpr int kCell = 16;

// The part of the window where the sprites (children of one layer) draw their texels, out to
// whole units and at least one unit; the window when there are none.
Rect paintArea(std::initializer_list<Sprite*> sprites, Size window) {
    const Vec2 end{std::round(window.width), std::round(window.height)};
    Vec2 low{0, 0}, high = end;
    if (sprites.size() != 0) std::swap(low, high);
    for (const Sprite* sprite : sprites) {
        const AffineTransform toLayer = sprite->nodeToParentTransform();
        for (const Vertex& corner : quadPart(sprite->localQuad(), sprite->shownPart()).corners) {
            const Vec2 p = toLayer.apply(corner.position);
            low = {std::min(low.x, p.x), std::min(low.y, p.y)};
            high = {std::max(high.x, p.x), std::max(high.y, p.y)};
        }
    }
    const float x0 = std::clamp(std::floor(low.x), 0.0f, end.x - 1);
    const float y0 = std::clamp(std::floor(low.y), 0.0f, end.y - 1);
    const float x1 = std::clamp(std::ceil(high.x), x0 + 1, end.x);
    const float y1 = std::clamp(std::ceil(high.y), y0 + 1, end.y);
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}
}  // namespace

// The paint layer: a render target drawn only in the cells where its copy can differ from what
// lies below, and not at all while it holds nothing.
class Painting::Layer final : public RenderTarget {
public:
    static Layer* create(int width, int height) { return autoreleased(new Layer(width, height)); }

    // Draws `nodes` into the empty layer with `toTarget`, reads where they left any texel (or
    // a texel beside one), and clears it again: from then on only those cells are drawn.
    void keepCellsOf(std::initializer_list<Sprite*> nodes, const AffineTransform& toTarget);
    void setHoldsPaint(bool holds) { holdsPaint_ = holds; }

    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

private:
    Layer(int width, int height) : RenderTarget(width, height) {
        parts_.push_back({{0, 0}, contentSize()});
    }

    std::vector<Rect> parts_;  // runs of cells along each row, in target units
    std::vector<Quad> quads_;  // reused each frame
    bool holdsPaint_ = false;
};

void Painting::Layer::keepCellsOf(std::initializer_list<Sprite*> nodes,
                                  const AffineTransform& toTarget) {
    begin();
    for (Sprite* node : nodes) visit(node, toTarget);
    end();
    parts_ = cellsShown(kCell);
    clear({0, 0, 0, 0});
}

void Painting::Layer::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    if (opacity == kTransparent || !holdsPaint_ || parts_.empty()) return;
    const Color4B tint = premultiplied(color(), opacity);
    const Size size = contentSize();
    const auto corner = [&](float x, float y) {
        return Vertex{toWorld.apply({x, y}), {x / size.width, 1 - y / size.height}, tint};
    };
    quads_.clear();
    for (const Rect& p : parts_) {
        quads_.push_back({{corner(p.minX(), p.minY()), corner(p.maxX(), p.minY()),
                           corner(p.minX(), p.maxY()), corner(p.maxX(), p.maxY())}});
    }
    renderer.drawQuads(texture(), quads_, kBlendNormal, globalZOrder());
}

Painting::Painting() = default;
Painting::~Painting() = default;

void Painting::addTo(Node* layer, PaintingOptions options,
                     std::initializer_list<Sprite*> paintable) {
    // Hidden as well as behind everything: on a scene without a backdrop it must not show.
    probe_ = Sprite::create(kStampImage);
    probe_->setScale(options.probeScale);
    probe_->setVisible(false);
    park(probe_);
    layer->addChild(probe_, kProbeZ);

    // One texel a unit on the window's grid: a copy looks as its picture drawn straight.
    const Rect area = paintArea(paintable, Director::instance().visibleSize());
    origin_ = area.origin;
    paintLayer_ =
        Layer::create(static_cast<int>(area.size.width), static_cast<int>(area.size.height));
    paintLayer_->setPosition(area.center());
    if (paintable.size() != 0) paintLayer_->keepCellsOf(paintable, toLayer());
    layer->addChild(paintLayer_);

    stamp_ = Sprite::create(kStampImage);
    stamp_->setScale(options.stampScale);
    stamp_->setBlendFunc(kBlendErase);
}

void Painting::cover(std::initializer_list<Node*> pictures) {
    paintLayer_->begin();
    for (Node* picture : pictures) draw(picture);
    paintLayer_->end();
    paintLayer_->setHoldsPaint(true);
}

RenderTarget* Painting::paintLayer() const {
    return paintLayer_;
}

void Painting::clear() {
    paintLayer_->clear({0, 0, 0, 0});
    paintLayer_->setHoldsPaint(false);
}

void Painting::setCheckPoints(std::span<const Vec2> points) {
    points_.assign(points.begin(), points.end());
}

Painting::Stroke Painting::stroke(Vec2 from, Vec2 to, const PaintTool& tool) {
    const float length = from.distance(to);
    if (length > 0) {
        // Every stamp goes into the one open batch: a move is a single draw call.
        paintLayer_->begin();
        for (int k = 0; static_cast<float>(k) < length; ++k) {
            stamp_->setPosition(from + (to - from) * (static_cast<float>(k) / length) +
                                tool.offset);
            draw(stamp_.get());
        }
        paintLayer_->end();
        probe_->setPosition(stamp_->position());
    }
    return takeCoveredPoint(tool.finishedAt);
}

AffineTransform Painting::toLayer() const {
    return AffineTransform::translation(-origin_.x, -origin_.y);
}

void Painting::draw(Node* node) {
    paintLayer_->visit(node, toLayer());
}

Painting::Stroke Painting::takeCoveredPoint(std::size_t finishedAt) {
    const Rect box = probe_->boundingBox();
    const auto covered = std::find_if(points_.begin(), points_.end(),
                                      [&box](Vec2 p) { return box.containsPoint(p); });
    if (covered == points_.end()) return Stroke::Missed;
    points_.erase(covered);
    if (points_.size() > finishedAt) return Stroke::Covered;
    points_.clear();
    clear();
    return Stroke::Finished;
}

// Painting by erasing: the paint layer, the stroke of erasing stamps, the probe and its check
// points.
#include "core/Painting.h"

#include "core/ToolInHand.h"

#include <engine/Director.h>
#include <engine/RenderTarget.h>
#include <engine/Sprite.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {
constexpr const char* kStampImage = "BurnSprite.png";
constexpr int kProbeZ = -100;

int pixels(float units) {
    return static_cast<int>(std::lround(units));
}
}  // namespace

Painting::Painting() = default;
Painting::~Painting() = default;

void Painting::addTo(Node* layer, PaintingOptions options) {
    // Hidden as well as behind everything: on a scene without a backdrop it must not show.
    probe_ = Sprite::create(kStampImage);
    probe_->setScale(options.probeScale);
    probe_->setVisible(false);
    park(probe_);
    layer->addChild(probe_, kProbeZ);

    const Size window = Director::instance().visibleSize();
    paintLayer_ = RenderTarget::create(pixels(window.width), pixels(window.height));
    paintLayer_->setPosition(window.width / 2, window.height / 2);
    layer->addChild(paintLayer_);

    stamp_ = Sprite::create(kStampImage);
    stamp_->setScale(options.stampScale);
    stamp_->setBlendFunc(kBlendErase);
}

void Painting::cover(std::initializer_list<Node*> pictures) {
    paintLayer_->begin();
    for (Node* picture : pictures) paintLayer_->visit(picture);
    paintLayer_->end();
}

void Painting::clear() {
    paintLayer_->clear({0, 0, 0, 0});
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
            paintLayer_->visit(stamp_.get());
        }
        paintLayer_->end();
        probe_->setPosition(stamp_->position());
    }
    return takeCoveredPoint(tool.finishedAt);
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

// Sprite: the texture rectangle as a quad in the node's space, transformed and queued per draw.
#include <engine/Sprite.h>

#include <engine/TextureCache.h>

#include <algorithm>
#include <utility>

namespace engine {

Sprite* Sprite::create() {
    return autoreleased(new Sprite());
}

Sprite* Sprite::create(std::string_view file) {
    Sprite* sprite = create();
    sprite->setTexture(file);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = create();
    sprite->setTexture(texture);
    return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rectInTexels) {
    Sprite* sprite = createWithTexture(texture);
    sprite->setTextureRect(rectInTexels);
    return sprite;
}

Sprite::Sprite() {
    setAnchorPoint({0.5f, 0.5f});
}

Sprite::~Sprite() = default;

void Sprite::setTexture(std::string_view file) {
    setTexture(TextureCache::instance().get(file));
    fileName_ = file;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    fileName_ = texture ? texture->name() : std::string();
    setTextureRect({{0, 0}, texture ? texture->contentSize() : Size{}});
}

void Sprite::setTextureRect(const Rect& rectInTexels) {
    rect_ = rectInTexels;
    setContentSize(rect_.size);
}

void Sprite::setContentSize(Size size) {
    Node::setContentSize(size);
    updateQuad();
}

void Sprite::setFlippedX(bool flipped) {
    flipX_ = flipped;
    updateQuad();
}

void Sprite::setFlippedY(bool flipped) {
    flipY_ = flipped;
    updateQuad();
}

namespace {

// The span [lo, hi] of `stored` within `whole`, normalised to it and clamped to 0..1; mirrored
// when the axis runs the other way.
std::pair<float, float> within(float wholeMin, float wholeSize, float storedMin, float storedMax,
                               bool mirrored) {
    float lo = std::clamp((storedMin - wholeMin) / wholeSize, 0.0f, 1.0f);
    float hi = std::clamp((storedMax - wholeMin) / wholeSize, 0.0f, 1.0f);
    if (mirrored) {
        const float flipped = 1 - lo;
        lo = 1 - hi;
        hi = flipped;
    }
    return {lo, hi};
}

}  // namespace

void Sprite::updateQuad() {
    const Size size = contentSize();
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // v0: the rectangle's top edge
    shown_ = {{0, 0}, {1, 1}};
    if (texture_ && !rect_.empty()) {
        // Texture coordinates count from the stored texels (a trimmed picture's content box).
        const Rect stored = texture_->storedRect();
        u0 = (rect_.minX() - stored.minX()) / stored.size.width;
        u1 = (rect_.maxX() - stored.minX()) / stored.size.width;
        v0 = (rect_.minY() - stored.minY()) / stored.size.height;
        v1 = (rect_.maxY() - stored.minY()) / stored.size.height;
        // Quad x runs with texel x (against it when flipped); quad y against texel y.
        if (texture_->isTrimmed()) {
            const auto [x0, x1] =
                within(rect_.minX(), rect_.size.width, stored.minX(), stored.maxX(), flipX_);
            const auto [y0, y1] =
                within(rect_.minY(), rect_.size.height, stored.minY(), stored.maxY(), !flipY_);
            shown_ = {{x0, y0}, {x1 - x0, y1 - y0}};
        }
    }
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    quad_.corners[0] = {{0, 0}, {u0, v1}, {}};
    quad_.corners[1] = {{size.width, 0}, {u1, v1}, {}};
    quad_.corners[2] = {{0, size.height}, {u0, v0}, {}};
    quad_.corners[3] = {{size.width, size.height}, {u1, v0}, {}};
}

void Sprite::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    if (!texture_ || opacity == kTransparent || contentSize().width <= 0 ||
        contentSize().height <= 0) {
        return;
    }
    if (shown_.empty()) return;
    const Color4B tint = premultiplied(color(), opacity);
    Quad quad = shown_ == Rect{{0, 0}, {1, 1}} ? quad_ : quadPart(quad_, shown_);
    for (Vertex& corner : quad.corners) {
        corner.position = toWorld.apply(corner.position);
        corner.color = tint;
    }
    const bool opaque = blend_ == kBlendNormal && opacity == kOpaque && texture_->isOpaque();
    renderer.drawQuads(texture_.get(), {&quad, 1}, opaque ? kBlendOpaque : blend_, globalZOrder());
}

}  // namespace engine

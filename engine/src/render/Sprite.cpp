// Sprite: the texture rectangle as a quad in the node's space, transformed and queued per draw.
#include <engine/Sprite.h>

#include <engine/TextureCache.h>

#include <algorithm>
#include <array>
#include <span>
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
    // Set after the call above, which replaces the name with the texture's own or clears it. The
    // requested name is thus kept even when loading fails.
    fileName_ = file;
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    fileName_ = texture ? texture->name() : std::string();
    setTextureRect({{0, 0}, texture ? texture->contentSize() : Size{}});
}

void Sprite::setTextureRect(const Rect& rectInTexels) {
    // Stored before the size changes, because setContentSize() rebuilds the quad from rect_.
    rect_ = rectInTexels;
    setContentSize(rect_.size);
}

void Sprite::setContentSize(Size size) {
    // Only the corner positions follow the size; the texture rectangle stays, so a size different
    // from it stretches the image.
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

// Blending in a transparent texel leaves the destination as it was: what lies outside a sparse
// picture's parts may go undrawn.
bool keepsUnderTransparent(BlendFunc blend) {
    return blend.dst == BlendFactor::One || blend.dst == BlendFactor::OneMinusSrcAlpha ||
           blend.dst == BlendFactor::OneMinusSrcColor;
}

}  // namespace

// A rectangle reaching past the picture stretches its edge texels there, which parts would not
// draw: such a sprite draws whole.
void Sprite::updateParts() {
    const Size picture = texture_->contentSize();
    byParts_ = !texture_->parts().empty() && rect_.minX() >= 0 && rect_.minY() >= 0 &&
               rect_.maxX() <= picture.width && rect_.maxY() <= picture.height;
    if (!byParts_) return;
    for (const Rect& part : texture_->parts()) {
        const auto [x0, x1] =
            within(rect_.minX(), rect_.size.width, part.minX(), part.maxX(), flipX_);
        const auto [y0, y1] =
            within(rect_.minY(), rect_.size.height, part.minY(), part.maxY(), !flipY_);
        if (x1 > x0 && y1 > y0) parts_.push_back({{x0, y0}, {x1 - x0, y1 - y0}});
    }
}

void Sprite::updateQuad() {
    const Size size = contentSize();
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // v0: the rectangle's top edge
    shown_ = {{0, 0}, {1, 1}};
    parts_.clear();
    byParts_ = false;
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
        updateParts();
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
    const std::span<const Rect> shown = byParts_ && keepsUnderTransparent(blend_)
                                            ? std::span<const Rect>(parts_)
                                            : std::span<const Rect>(&shown_, 1);
    if (shown.empty()) return;
    const Color4B tint = premultiplied(color(), opacity);
    std::array<Quad, kMaxImageParts> quads;
    std::size_t count = 0;
    for (const Rect& part : shown) {
        Quad& quad = quads[count++];
        quad = part == Rect{{0, 0}, {1, 1}} ? quad_ : quadPart(quad_, part);
        for (Vertex& corner : quad.corners) {
            corner.position = toWorld.apply(corner.position);
            corner.color = tint;
        }
    }
    const bool opaque = blend_ == kBlendNormal && opacity == kOpaque && texture_->isOpaque();
    renderer.drawQuads(texture_.get(), {quads.data(), count}, opaque ? kBlendOpaque : blend_,
                       globalZOrder());
}

}  // namespace engine

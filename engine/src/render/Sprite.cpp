// Sprite: the texture rectangle as a quad in the node's space, transformed and queued per draw.
#include <engine/Sprite.h>

#include <engine/TextureCache.h>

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

void Sprite::updateQuad() {
    const Size size = contentSize();
    float u0 = 0, u1 = 0, v0 = 0, v1 = 0;  // v0: the rectangle's top edge
    if (texture_) {
        const Size texels = texture_->contentSize();
        u0 = rect_.minX() / texels.width;
        u1 = rect_.maxX() / texels.width;
        v0 = rect_.minY() / texels.height;
        v1 = rect_.maxY() / texels.height;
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
    const Color4B tint = premultiplied(color(), opacity);
    Quad quad;
    for (int i = 0; i < 4; ++i) {
        const Vertex& local = quad_.corners[i];
        quad.corners[i] = {toWorld.apply(local.position), local.uv, tint};
    }
    const bool opaque = blend_ == kBlendNormal && opacity == kOpaque && texture_->isOpaque();
    renderer.drawQuads(texture_.get(), {&quad, 1}, opaque ? kBlendOpaque : blend_, globalZOrder());
}

}  // namespace engine

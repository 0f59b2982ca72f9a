#include <engine/Director.h>
#include <engine/PixelSprite.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int kSettleFrames = 3;    // a new size is copied once it has held this long
constexpr int kLargestCopy = 4096;  // pixels a side; larger art draws as a plain sprite

// Copies in use, one per look: sprites of one image at one size share theirs. The entry keeps
// the image alive, so no other image can come to the same address while it stands.
struct Shared {
    RefPtr<Texture> texture;
    Rect rect;
    bool flipX, flipY;
    int width, height;
    RenderTarget* copy;  // held by the sprites showing it
};

std::vector<Shared>& sharedCopies() {
    static std::vector<Shared> copies;
    return copies;
}

Vec2 pixelsPerUnit() {
    const Director& director = Director::instance();
    const Size frame = director.frameSize(), design = director.visibleSize();
    return {frame.width / design.width, frame.height / design.height};
}

// A box on screen in pixels: its lower-left corner and its size.
struct PixelBox {
    float x, y, width, height;
};
PixelBox boxOf(const AffineTransform& toWorld, const Rect& local, Vec2 perUnit) {
    const Vec2 a = toWorld.apply(local.origin), b = toWorld.apply({local.maxX(), local.maxY()});
    return {std::min(a.x, b.x) * perUnit.x, std::min(a.y, b.y) * perUnit.y,
            std::abs(b.x - a.x) * perUnit.x, std::abs(b.y - a.y) * perUnit.y};
}

}  // namespace

bool PixelSprite::Look::operator==(const Look& other) const {
    return texture == other.texture && rect == other.rect && flipX == other.flipX &&
           flipY == other.flipY && width == other.width && height == other.height;
}

PixelSprite* PixelSprite::create(std::string_view file) {
    auto* sprite = autoreleased(new PixelSprite());
    sprite->setTexture(file);
    sprite->scheduleUpdate();
    return sprite;
}

PixelSprite::~PixelSprite() {
    release();
}

Rect PixelSprite::shownBox() const {
    const Size size = contentSize();
    const Rect& part = shownPart();
    return {{part.minX() * size.width, part.minY() * size.height},
            {part.size.width * size.width, part.size.height * size.height}};
}

// The copy this sprite would be drawn from under `toWorld`: none (width 0) while turned, empty,
// at one texel a pixel already, too large, or in frames drawn only when read.
PixelSprite::Look PixelSprite::wanted(const AffineTransform& toWorld) const {
    const Size size = contentSize();
    if (!texture() || size.width <= 0 || size.height <= 0 || toWorld.b != 0 || toWorld.c != 0 ||
        Director::instance().isDrawOnDemand()) {
        return {};
    }
    const Vec2 perUnit = pixelsPerUnit();
    const PixelBox box = boxOf(toWorld, shownBox(), perUnit);
    const int width = static_cast<int>(std::lround(box.width));
    const int height = static_cast<int>(std::lround(box.height));
    constexpr float kSlack = 1e-4f;
    const Size texels = textureRect().size;
    const bool oneTexelAPixel =
        std::abs(std::abs(toWorld.a) * perUnit.x * size.width / texels.width - 1) < kSlack &&
        std::abs(std::abs(toWorld.d) * perUnit.y * size.height / texels.height - 1) < kSlack;
    if (width <= 0 || height <= 0 || width > kLargestCopy || height > kLargestCopy ||
        oneTexelAPixel) {
        return {};
    }
    return {texture(), textureRect(), isFlippedX(), isFlippedY(), width, height};
}

void PixelSprite::release() {
    if (!copy_) return;
    std::vector<Shared>& copies = sharedCopies();
    if (copy_->referenceCount() == 1) {  // the last sprite showing it
        std::erase_if(copies, [this](const Shared& s) { return s.copy == copy_.get(); });
    }
    copy_ = nullptr;
    held_ = {};
}

void PixelSprite::update(float) {
    const Look want = wanted(nodeToWorldTransform());
    if (want == held_ || !(want == seen_)) {
        seen_ = want;
        stillFrames_ = 0;
        return;
    }
    if (++stillFrames_ < kSettleFrames) return;
    release();
    if (want.width == 0) return;
    std::vector<Shared>& copies = sharedCopies();
    const auto same = std::find_if(copies.begin(), copies.end(), [&want](const Shared& s) {
        return Look{s.texture.get(), s.rect, s.flipX, s.flipY, s.width, s.height} == want;
    });
    if (same != copies.end()) {
        copy_ = RefPtr<RenderTarget>(same->copy);
    } else {
        // What the sprite shows drawn once into a transparent target of its size on screen.
        copy_ = RefPtr<RenderTarget>(RenderTarget::create(want.width, want.height));
        Sprite* picture = Sprite::createWithTexture(texture(), textureRect());
        picture->setContentSize(contentSize());
        picture->setFlippedX(isFlippedX());
        picture->setFlippedY(isFlippedY());
        picture->setAnchorPoint({0, 0});
        const Rect shown = shownBox();
        const float sx = static_cast<float>(want.width) / shown.size.width;
        const float sy = static_cast<float>(want.height) / shown.size.height;
        picture->setScale(sx, sy);
        picture->setPosition(-shown.minX() * sx, -shown.minY() * sy);
        copy_->clear({0, 0, 0, 0});
        copy_->begin();
        copy_->visit(picture);
        copy_->end();
        copies.push_back({RefPtr<Texture>(texture()), want.rect, want.flipX, want.flipY, want.width,
                          want.height, copy_.get()});
    }
    held_ = want;
}

void PixelSprite::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    const Vec2 perUnit = pixelsPerUnit();
    const PixelBox box = boxOf(toWorld, shownBox(), perUnit);
    const float x = std::round(box.x), y = std::round(box.y);
    if (!copy_ || opacity == kTransparent || !(wanted(toWorld) == held_)) {
        // Upright, placed on whole pixels all the same: no jump once the copy shows.
        AffineTransform placed = toWorld;
        if (toWorld.b == 0 && toWorld.c == 0) {
            placed.tx += (x - box.x) / perUnit.x;
            placed.ty += (y - box.y) / perUnit.y;
        }
        Sprite::draw(renderer, placed, opacity);
        return;
    }
    // The copy's texture is the right way up with v = 1 at its bottom; a negative scale mirrors.
    const float x0 = x / perUnit.x, x1 = (x + static_cast<float>(held_.width)) / perUnit.x;
    const float y0 = y / perUnit.y, y1 = (y + static_cast<float>(held_.height)) / perUnit.y;
    const float u0 = toWorld.a < 0 ? 1.0f : 0.0f, v0 = toWorld.d < 0 ? 0.0f : 1.0f;
    const Color4B tint = premultiplied(color(), opacity);
    const Quad quad{{{{x0, y0}, {u0, v0}, tint},
                     {{x1, y0}, {1 - u0, v0}, tint},
                     {{x0, y1}, {u0, 1 - v0}, tint},
                     {{x1, y1}, {1 - u0, 1 - v0}, tint}}};
    const bool opaque = blendFunc() == kBlendNormal && opacity == kOpaque && texture()->isOpaque();
    renderer.drawQuads(copy_->texture(), {&quad, 1}, opaque ? kBlendOpaque : blendFunc(),
                       globalZOrder());
}

}  // namespace engine

// PixelSprite: a sprite drawn from a copy of its picture made at the window's own pixels, placed
// on whole pixels. Art shown at any scale but one texel a pixel (every window but the design
// size) is sampled between texels, the dearest fill there is; the copy lies texel on pixel, so
// the renderer samples it at the nearest texel. Meant for upright sprites kept at one size: one
// that moves follows by whole pixels; one turned, or resized until its size has kept still for a
// few frames, is drawn as a plain sprite meanwhile. Already at one texel a pixel it needs no copy
// and is only placed on whole pixels. Only what the sprite shows is copied (of a picture stored
// trimmed, its stored texels). Sprites showing one image at one size share their copy.
// Frames drawn only when read (a headless virtual-time run) get no copy: it draws as a plain
// sprite there.
#pragma once

#include <engine/RenderTarget.h>
#include <engine/Sprite.h>

#include <string_view>

namespace engine {

class PixelSprite final : public Sprite {
public:
    // The image file `file` through the texture cache; empty when it is missing, as a sprite.
    static PixelSprite* create(std::string_view file);

    // True while the sprite is drawn from a copy at the window's pixels.
    bool isDrawnFromCopy() const { return copy_ != nullptr; }

    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

protected:
    ~PixelSprite() override;

private:
    // What a copy is made of: the image, its rectangle and flips, at a size in pixels.
    struct Look {
        const Texture* texture = nullptr;
        Rect rect;
        bool flipX = false, flipY = false;
        int width = 0, height = 0;  // 0: no copy wanted
        bool operator==(const Look& other) const;
    };

    PixelSprite() = default;
    // What it shows of its rectangle (a trimmed picture stores less), in its own space.
    Rect shownBox() const;
    Look wanted(const AffineTransform& toWorld) const;
    void release();

    RefPtr<RenderTarget> copy_;
    Look held_;  // the look of copy_
    Look seen_;  // wanted at the last update
    int stillFrames_ = 0;
};

}  // namespace engine

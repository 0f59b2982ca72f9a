// Label: fonts from the cache, layout at once, pixels on the next draw.
#include <engine/Label.h>

#include <engine/FontRasterizer.h>
#include <engine/Renderer.h>
#include <engine/Texture.h>

#include "text/FontCache.h"
#include "text/TextImage.h"
#include "text/TextLayout.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// Turns label options into one textured quad in three stages: loadFonts() fetches fonts from the
// shared cache, layout() measures the text and sets the content size, and rasterize() paints the
// pixels. A setter starts at the stage its change affects: a new outline width reloads fonts, new
// text repeats the layout, a new colour just marks the pixels stale. Painting waits for texture(),
// which draw() calls, so several changes between two draws cost one paint. Font size is kept at 1
// or more and outline width at 0 or more.
LabelOptions normalized(LabelOptions options) {
    options.fontSize = std::max(options.fontSize, 1);
    options.outlineWidth = std::max(options.outlineWidth, 0);
    return options;
}

}  // namespace

void Label::purgeFonts() {
    FontCache::instance().purge();
}

Label* Label::create(LabelOptions options) {
    return autoreleased(new Label(std::move(options)));
}

Label::Label(LabelOptions options) : options_(normalized(std::move(options))) {
    setAnchorPoint({0.5f, 0.5f});
    loadFonts();
}

// Defined here because deleting the layout held by layout_ needs the complete TextLayout type.
Label::~Label() = default;

void Label::loadFonts() {
    FontCache& cache = FontCache::instance();
    font_ = cache.font(options_.font, options_.fontSize, 0);
    outlined_ = font_ && options_.outlineWidth > 0
                    ? cache.font(options_.font, options_.fontSize, options_.outlineWidth)
                    : nullptr;
    // An outlined label needs both fonts. Without the stroke font the plain one is dropped too, so
    // layout() yields no lines and nothing is drawn, rather than text without its outline.
    if (!outlined_ && options_.outlineWidth > 0) font_ = nullptr;
    layout();
}

void Label::layout() {
    layout_ = std::make_unique<TextLayout>(layoutText(options_, font_.get(), outlined_.get()));
    Node::setContentSize(layout_->contentSize);
    stale_ = true;
}

void Label::setString(std::string text) {
    // Setting the same text again costs neither a layout nor a repaint.
    if (text == options_.text) return;
    options_.text = std::move(text);
    layout();
}

void Label::setTextColor(Color4B color) {
    options_.textColor = color;
    stale_ = true;
}

void Label::enableOutline(Color4B color, int width) {
    options_.outlineColor = color;
    const int outline = std::max(width, 0);
    // At the same width the fonts and the layout still hold; only the colour may differ, so a
    // repaint is enough.
    if (outline == options_.outlineWidth) {
        stale_ = true;
        return;
    }
    options_.outlineWidth = outline;
    loadFonts();
}

void Label::enableShadow(TextShadow shadow) {
    options_.shadow = shadow;
    // The offset changes the size and position of the image, so a repaint alone would not do.
    layout();
}

void Label::setAlignment(TextAlignment alignment) {
    options_.alignment = alignment;
    layout();
}

void Label::setDimensions(Size dimensions) {
    options_.dimensions = dimensions;
    layout();
}

Rect Label::textureRect() const {
    return layout_->imageRect;
}

void Label::rasterize() {
    stale_ = false;
    if (!font_ || layout_->lines.empty()) {
        // Without a texture draw() returns early; a later text that has lines gets a new one.
        texture_ = nullptr;
        return;
    }
    Image image = paintText(*layout_, options_, *font_, outlined_.get());
    // One texture for the label's life, so a caption changing every few frames keeps its
    // device object and only re-uploads.
    if (texture_) {
        texture_->setPixels(std::move(image));
    } else {
        texture_ = Texture::create(std::move(image), "text:" + options_.font);
    }
}

Texture* Label::texture() {
    if (stale_) rasterize();
    return texture_.get();
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) {
    Texture* image = texture();
    if (image == nullptr || opacity == kTransparent) return;
    const Rect& r = layout_->imageRect;
    const Color3B tint = color();
    // Premultiplied, as the renderer blends.
    const Color4B shade{static_cast<std::uint8_t>(tint.r * opacity / 255),
                        static_cast<std::uint8_t>(tint.g * opacity / 255),
                        static_cast<std::uint8_t>(tint.b * opacity / 255), opacity};
    // Corners go bottom left, bottom right, top left, top right. The label's y runs up but image
    // rows run down, so the bottom edge takes texture v = 1.
    const Quad quad{{{toWorld.apply({r.minX(), r.minY()}), {0, 1}, shade},
                     {toWorld.apply({r.maxX(), r.minY()}), {1, 1}, shade},
                     {toWorld.apply({r.minX(), r.maxY()}), {0, 0}, shade},
                     {toWorld.apply({r.maxX(), r.maxY()}), {1, 0}, shade}}};
    renderer.drawQuads(image, {&quad, 1}, kBlendNormal, globalZOrder());
}

}  // namespace engine

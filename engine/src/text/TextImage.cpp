// Compositing of glyph masks in premultiplied alpha, then conversion to a straight-alpha image.
#include "text/TextImage.h"

#include "text/TextLayout.h"

#include <engine/FontRasterizer.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace engine {
namespace {

// The line's masks: `shape` is what the outline and the shadow cover (the stroke joined with the
// glyphs, so no seam shows between them), `glyphs` the plain text.
struct LineMasks {
    GlyphMask shape;
    GlyphMask glyphs;
};

// Renders the text in each font and merges the glyphs into the stroke mask. That mask starts
// `outline` pixels further left and up, so at width 2 glyph pixel (0, 0) meets shape pixel (2, 2).
// Without a stroke font both masks are the same.
LineMasks renderLine(const TextLine& line, const Font& plain, const Font* outlined, int outline) {
    LineMasks masks{{}, plain.render(line.text)};
    if (outlined == nullptr) {
        masks.shape = masks.glyphs;
        return masks;
    }
    masks.shape = outlined->render(line.text);
    GlyphMask& shape = masks.shape;
    const GlyphMask& glyphs = masks.glyphs;
    for (int y = 0; y < glyphs.height; ++y) {
        const int sy = y + outline;
        // The masks come from separate renders, so their sizes need not match; glyph pixels that
        // fall outside the shape are skipped instead of being written out of bounds.
        if (sy < 0 || sy >= shape.height) continue;
        for (int x = 0; x < glyphs.width; ++x) {
            const int sx = x + outline;
            if (sx < 0 || sx >= shape.width) continue;
            std::uint8_t& covered = shape.alpha[static_cast<std::size_t>(sy * shape.width + sx)];
            // Taking the larger coverage fills the seam without counting overlap twice, and cannot
            // exceed 255 as a sum could.
            covered =
                std::max(covered, glyphs.alpha[static_cast<std::size_t>(y * glyphs.width + x)]);
        }
    }
    return masks;
}

// Multiplies two values of 0 to 255 as fractions of 255, rounding to nearest: 100 by 130 is 13127
// / 255 = 51, where plain truncation gives 50. Scaling by 255 leaves a value unchanged.
std::uint8_t scale255(int value, int by) {
    return static_cast<std::uint8_t>((value * by + 127) / 255);
}

// A premultiplied RGBA canvas the masks are laid over.
class Canvas {
public:
    Canvas(int width, int height)
        : width_(width),
          height_(height),
          rgba_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {}

    // Lays `color` over the canvas through `mask`, whose top-left corner goes to (left, top).
    void cover(const GlyphMask& mask, int left, int top, Color4B color) {
        // Clips the mask to the canvas. With left = -3 the first three mask columns are skipped; a
        // mask wholly outside gives an empty range, and the loops do nothing.
        const int x0 = std::max(0, -left);
        const int x1 = std::min(mask.width, width_ - left);
        for (int y = std::max(0, -top); y < std::min(mask.height, height_ - top); ++y) {
            for (int x = x0; x < x1; ++x) {
                const int alpha =
                    scale255(mask.alpha[static_cast<std::size_t>(y * mask.width + x)], color.a);
                if (alpha == 0) continue;
                std::uint8_t* pixel =
                    &rgba_[(static_cast<std::size_t>(top + y) * static_cast<std::size_t>(width_) +
                            static_cast<std::size_t>(left + x)) *
                           4];
                // What is already there keeps the share the new colour leaves open. White at alpha
                // 128 over opaque black gives colour 128 and alpha 128 + 127 = 255. The two shares
                // add up to 255 at most, so no channel overflows.
                const int keep = 255 - alpha;
                pixel[0] =
                    static_cast<std::uint8_t>(scale255(color.r, alpha) + scale255(pixel[0], keep));
                pixel[1] =
                    static_cast<std::uint8_t>(scale255(color.g, alpha) + scale255(pixel[1], keep));
                pixel[2] =
                    static_cast<std::uint8_t>(scale255(color.b, alpha) + scale255(pixel[2], keep));
                pixel[3] = static_cast<std::uint8_t>(alpha + scale255(pixel[3], keep));
            }
        }
    }

    // Callable on an expiring canvas only, because the pixel buffer is moved into the image.
    Image toStraightAlpha() && {
        for (std::size_t i = 0; i < rgba_.size(); i += 4) {
            const int alpha = rgba_[i + 3];
            // Alpha 0 would divide by zero and its colour is 0 already; at 255 the premultiplied
            // and straight values are equal.
            if (alpha == 0 || alpha == 255) continue;
            for (std::size_t c = 0; c < 3; ++c) {
                // Undoes the premultiplication, rounding to nearest: colour 64 at alpha 128
                // becomes (16320 + 64) / 128 = 128.
                rgba_[i + c] = static_cast<std::uint8_t>(
                    std::min(255, (rgba_[i + c] * 255 + alpha / 2) / alpha));
            }
        }
        return {width_, height_, std::move(rgba_)};
    }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
};

}  // namespace

Image paintText(const TextLayout& layout, const LabelOptions& look, const Font& plain,
                const Font* outlined) {
    // Masks are rendered once up front because the shadow and the text passes both use them;
    // masks[i] belongs to layout.lines[i].
    std::vector<LineMasks> masks;
    masks.reserve(layout.lines.size());
    for (const TextLine& line : layout.lines)
        masks.push_back(renderLine(line, plain, outlined, layout.outline));

    Canvas canvas(layout.imageWidth, layout.imageHeight);
    // Every line's shadow goes under every line's text.
    if (look.shadow) {
        for (std::size_t i = 0; i < masks.size(); ++i) {
            // The line positions already include the margin for a shadow falling left or up, so
            // adding the offset here does not push it off that side.
            canvas.cover(masks[i].shape, layout.lines[i].x + layout.shadowX,
                         layout.lines[i].y + layout.shadowY, look.shadow->color);
        }
    }
    for (std::size_t i = 0; i < masks.size(); ++i) {
        const TextLine& line = layout.lines[i];
        // Without a stroke font the shape equals the glyphs, and covering it would put the outline
        // colour under the text's soft edges.
        if (outlined != nullptr) canvas.cover(masks[i].shape, line.x, line.y, look.outlineColor);
        // A line's position is that of its box including the stroke, so the plain glyphs start
        // `outline` pixels further in, matching the merge in renderLine().
        canvas.cover(masks[i].glyphs, line.x + layout.outline, line.y + layout.outline,
                     look.textColor);
    }
    return std::move(canvas).toStraightAlpha();
}

}  // namespace engine

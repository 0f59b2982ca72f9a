// FontRasterizer: the seam through which labels measure text and turn it into glyph coverage.
// The backend installs one (SDL2_ttf on the desktop); without one, labels measure and draw
// nothing. Units are pixels, which are design units for text (one texel per unit).
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Coverage of rendered text: one alpha byte per pixel, top row first.
struct GlyphMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;  // width * height bytes
};

using FontBytes = std::shared_ptr<const std::vector<std::uint8_t>>;

// One font file opened at one size and outline width. Text is UTF-8, one line (no '\n').
class Font {
public:
    virtual ~Font() = default;
    // Height of a rendered line, outline excluded.
    virtual int height() const = 0;
    // Distance from one line's top to the next line's top, outline excluded.
    virtual int lineSkip() const = 0;
    // Width of the rendered line, outline included (2 x outline wider than without).
    virtual int measure(std::string_view text) const = 0;
    // The line's coverage: measure(text) wide, height() + 2 x outline tall; empty (0 x 0) when
    // nothing can be drawn, such as for empty text. With an outline the mask is the stroke
    // around the glyphs; the plain glyphs of the same size sit on it offset by (outline, outline).
    virtual GlyphMask render(std::string_view text) const = 0;
};

class FontRasterizer {
public:
    virtual ~FontRasterizer() = default;

    // Opens the TrueType/OpenType file held in `bytes` at `size` pixels, stroked `outline`
    // pixels wide when outline > 0; null when the bytes are not a usable font. The font keeps
    // the bytes alive.
    virtual std::unique_ptr<Font> open(FontBytes bytes, int size, int outline) = 0;

    // The process-wide rasterizer (null until a backend installs one).
    static FontRasterizer* instance();
    static void install(std::unique_ptr<FontRasterizer> rasterizer);
};

}  // namespace engine

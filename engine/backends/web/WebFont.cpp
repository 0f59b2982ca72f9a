// Text measured and rasterised with stb_truetype, UTF-8 decoded here.
#include <web/WebFont.h>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {
namespace {

// The code points of UTF-8 text; a malformed byte reads as U+FFFD.
std::u32string codePoints(std::string_view text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte tells how many continuation bytes follow; 0x80 to 0xBF cannot start a
        // character and gives -1.
        const int extra = lead < 0x80    ? 0
                          : lead >= 0xF0 ? 3
                          : lead >= 0xE0 ? 2
                          : lead >= 0xC0 ? 1
                                         : -1;
        // Also catches a sequence cut off by the end of the text, before the loop below could read
        // past it. Only one byte is skipped, so decoding resumes at the very next one.
        if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // The shifted mask keeps the lead's payload bits: 0x1F, 0x0F or 0x07 for 1, 2 or 3 extra
        // bytes. For C3 A9, 0xC3 & 0x1F is 3, and 3 << 6 | 0x29 gives U+00E9.
        char32_t cp = extra == 0 ? lead : lead & (0x3Fu >> extra);
        for (int k = 1; k <= extra; ++k) {
            cp = cp << 6 |
                 (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

class WebFont final : public Font {
public:
    // info_ points into the font data, so bytes_ must be kept for as long as the font is used.
    WebFont(FontBytes bytes, const stbtt_fontinfo& info, int size, int outline)
        : bytes_(std::move(bytes)), info_(info), outline_(outline) {
        // Font units become pixels so that one em spans size pixels. With 2048 units an em and
        // size 32 the scale is 1/64: ascent 1900 rounds up to 30, descent -500 (negative below the
        // baseline) to 8, and height_ is 38.
        scale_ = stbtt_ScaleForMappingEmToPixels(&info_, static_cast<float>(size));
        int ascent = 0, descent = 0, gap = 0;
        stbtt_GetFontVMetrics(&info_, &ascent, &descent, &gap);
        ascent_ = static_cast<int>(std::ceil(static_cast<float>(ascent) * scale_));
        const int below = static_cast<int>(std::ceil(static_cast<float>(-descent) * scale_));
        height_ = ascent_ + below;
        lineSkip_ = height_ + static_cast<int>(std::lround(static_cast<float>(gap) * scale_));
    }

    int height() const override { return height_; }
    int lineSkip() const override { return lineSkip_; }

    int measure(std::string_view text) const override {
        if (text.empty()) return 0;
        // Must stay the same sum as the mask width in render(), or laid-out text and its image
        // would differ. An advance of 40.2 with outline 2 gives 41 + 4 = 45.
        return static_cast<int>(std::ceil(advance(codePoints(text)))) + 2 * outline_;
    }

    GlyphMask render(std::string_view text) const override {
        if (text.empty()) return {};
        const std::u32string cps = codePoints(text);
        GlyphMask mask;
        mask.width = static_cast<int>(std::ceil(advance(cps))) + 2 * outline_;
        mask.height = height_ + 2 * outline_;
        if (mask.width <= 0 || mask.height <= 0) return {};
        mask.alpha.assign(static_cast<std::size_t>(mask.width * mask.height), 0);
        // The pen starts outline_ pixels in, and the baseline sits outline_ lower, leaving a
        // border for widened() to grow into.
        float x = static_cast<float>(outline_);
        for (std::size_t i = 0; i < cps.size(); ++i) {
            const int glyph = stbtt_FindGlyphIndex(&info_, static_cast<int>(cps[i]));
            drawGlyph(mask, glyph, x, ascent_ + outline_);
            x += glyphAdvance(cps, i);
        }
        return outline_ > 0 ? widened(mask) : mask;
    }

private:
    float glyphAdvance(const std::u32string& cps, std::size_t i) const {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&info_, static_cast<int>(cps[i]), &advance, &bearing);
        int kern = 0;
        // Kerning belongs to a pair, so the last character has none. Both values are in font units
        // until scaled.
        if (i + 1 < cps.size()) {
            kern = stbtt_GetCodepointKernAdvance(&info_, static_cast<int>(cps[i]),
                                                 static_cast<int>(cps[i + 1]));
        }
        return static_cast<float>(advance + kern) * scale_;
    }

    float advance(const std::u32string& cps) const {
        float width = 0;
        for (std::size_t i = 0; i < cps.size(); ++i) width += glyphAdvance(cps, i);
        return width;
    }

    // Blends one glyph's coverage into the mask with its origin at (x, baseline).
    void drawGlyph(GlyphMask& mask, int glyph, float x, int baseline) const {
        // The fraction of x goes to the rasteriser and the whole part picks the column: x = 10.25
        // draws with shift 0.25 from column 10, so spacing is not rounded glyph by glyph.
        const float shift = x - std::floor(x);
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        stbtt_GetGlyphBitmapBoxSubpixel(&info_, glyph, scale_, scale_, shift, 0, &x0, &y0, &x1,
                                        &y1);
        const int w = x1 - x0, h = y1 - y0;
        // A glyph without ink, such as a space, draws nothing; render() still advances the pen
        // past it.
        if (w <= 0 || h <= 0) return;
        std::vector<unsigned char> bitmap(static_cast<std::size_t>(w * h));
        stbtt_MakeGlyphBitmapSubpixel(&info_, bitmap.data(), w, h, w, scale_, scale_, shift, 0,
                                      glyph);
        const int left = static_cast<int>(std::floor(x)) + x0, top = baseline + y0;
        for (int row = 0; row < h; ++row) {
            const int y = top + row;
            // Parts of a glyph that overhang the mask are clipped, here and for columns below.
            if (y < 0 || y >= mask.height) continue;
            for (int col = 0; col < w; ++col) {
                const int px = left + col;
                if (px < 0 || px >= mask.width) continue;
                auto& out = mask.alpha[static_cast<std::size_t>(y * mask.width + px)];
                // Where neighbouring glyphs overlap the stronger coverage wins; adding them could
                // overflow the byte.
                out = std::max(out, bitmap[static_cast<std::size_t>(row * w + col)]);
            }
        }
    }

    // Each pixel takes the strongest coverage within the outline's radius.
    GlyphMask widened(const GlyphMask& mask) const {
        // Written to a second mask: widening in place would read pixels already widened and spread
        // them further.
        GlyphMask out{mask.width, mask.height, std::vector<std::uint8_t>(mask.alpha.size(), 0)};
        const int r = outline_;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                std::uint8_t best = 0;
                for (int dy = -r; dy <= r; ++dy) {
                    const int sy = y + dy;
                    if (sy < 0 || sy >= mask.height) continue;
                    for (int dx = -r; dx <= r; ++dx) {
                        const int sx = x + dx;
                        // Keeps the neighbourhood round: with r = 2, offset (2, 0) counts since 4
                        // <= 4, but (2, 1) does not since 5 > 4.
                        if (sx < 0 || sx >= mask.width || dx * dx + dy * dy > r * r) continue;
                        best = std::max(best,
                                        mask.alpha[static_cast<std::size_t>(sy * mask.width + sx)]);
                    }
                }
                out.alpha[static_cast<std::size_t>(y * mask.width + x)] = best;
            }
        }
        return out;
    }

    FontBytes bytes_;
    stbtt_fontinfo info_;
    int outline_;
    float scale_ = 1;
    int ascent_ = 0;
    int height_ = 0;
    int lineSkip_ = 0;
};

}  // namespace

std::unique_ptr<Font> WebFontRasterizer::open(FontBytes bytes, int size, int outline) {
    if (!bytes || bytes->empty() || size <= 0) return nullptr;
    // Index 0 takes the first font of a collection; a negative offset means the data holds no
    // usable font.
    const int offset = stbtt_GetFontOffsetForIndex(bytes->data(), 0);
    stbtt_fontinfo info{};
    if (offset < 0 || stbtt_InitFont(&info, bytes->data(), offset) == 0) return nullptr;
    // A negative outline counts as none, which keeps the mask sizes and the radius from going
    // below zero.
    return std::make_unique<WebFont>(std::move(bytes), info, size, std::max(outline, 0));
}

}  // namespace engine

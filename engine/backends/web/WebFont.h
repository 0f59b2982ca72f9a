// WebFontRasterizer: the FontRasterizer on stb_truetype. Glyphs are rasterised at the font's
// em size in pixels; an outline is the glyphs' coverage widened by the outline's radius.
#pragma once

#include <engine/FontRasterizer.h>

namespace engine {

class WebFontRasterizer final : public FontRasterizer {
public:
    std::unique_ptr<Font> open(FontBytes bytes, int size, int outline) override;
};

}  // namespace engine

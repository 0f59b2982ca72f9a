// Paints a laid-out label into an image: the shadow first, then the outline, then the glyphs.
#pragma once

#include <engine/Image.h>

namespace engine {

class Font;
struct LabelOptions;
struct TextLayout;

// A straight-alpha image of layout.imageWidth x layout.imageHeight pixels. `outlined` is the
// stroke font when layout.outline > 0.
Image paintText(const TextLayout& layout, const LabelOptions& look, const Font& plain,
                const Font* outlined);

}  // namespace engine

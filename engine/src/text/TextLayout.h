// TextLayout: where each line of a label's text goes, worked out from font metrics alone, so a
// label knows its size before (and without) any pixels are made.
#pragma once

#include <engine/Geometry.h>
#include <engine/Label.h>

#include <string>
#include <vector>

namespace engine {

class Font;

// The largest side of a text image in pixels, a texture size every GLES 2 phone takes; text
// beyond it is clipped.
constexpr int kMaxTextImageSide = 2048;

struct TextLine {
    std::string text;
    int x = 0;  // the line box's left edge, pixels from the image's left edge
    int y = 0;  // the line box's top edge, pixels from the image's top edge
};

struct TextLayout {
    std::vector<TextLine> lines;  // only lines that reach into the image
    Size contentSize;
    Rect imageRect;      // the image in the label's space (design units, y up)
    int imageWidth = 0;  // pixels; 0 when there is nothing to draw
    int imageHeight = 0;
    int outline = 0;  // pixels around each glyph
    int shadowX = 0;  // shadow offset in image pixels (y down)
    int shadowY = 0;
};

// Lays the text of `options` out. `outlined` is the stroke font when the label is outlined;
// with no usable font the layout has the dimensions for size and no lines.
TextLayout layoutText(const LabelOptions& options, const Font* plain, const Font* outlined);

}  // namespace engine

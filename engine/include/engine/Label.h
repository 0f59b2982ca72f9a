// Label: a node showing text in a TrueType font found by bare file name, with optional outline
// and drop shadow, aligned per line and wrapped inside given dimensions. Sizes are design units
// (one pixel of the font per unit). The text is laid out at once, so the content size is right
// even with no graphics; its pixels are rasterised on the next draw (at most once a frame) and
// drawn as one quad, tinted by the node's colour and opacity. Default anchor (0.5, 0.5).
#pragma once

#include <engine/Geometry.h>
#include <engine/Node.h>
#include <engine/Ref.h>

#include <memory>
#include <optional>
#include <string>

namespace engine {

class Font;
class Texture;
struct TextLayout;

enum class TextAlignment { Left, Center, Right };

// A hard-edged copy of the text (outline included) under it, moved by `offset` (design units,
// y up: (2, -2) is right and down).
struct TextShadow {
    Color4B color{0, 0, 0, 255};
    Vec2 offset{2, -2};
};

struct LabelOptions {
    std::string text{};  // UTF-8; '\n' starts a new line
    std::string font{};  // bare file name of the font, found on the search paths
    int fontSize = 12;   // pixels; below 1 counts as 1
    // A width > 0 wraps lines between words (inside a word too long for a line) to fit it; a
    // height > 0 fixes the box's height and clips text below it. Text starts at the box's top.
    Size dimensions{};
    TextAlignment alignment = TextAlignment::Left;  // of each line within the box
    Color4B textColor{};
    Color4B outlineColor{0, 0, 0, 255};
    int outlineWidth = 0;  // pixels around each glyph; 0 = none, negatives count as 0
    std::optional<TextShadow> shadow{};
};

class Label : public Node {
public:
    // Returns an autoreleased label, never null: when the font file is missing or unusable the
    // label keeps its box (the dimensions, or empty) and draws nothing, after one warning that
    // names the file.
    static Label* create(LabelOptions options);
    // Forgets the fonts read so far, unusable ones included: the next labels read their files
    // afresh (after the asset files have changed).
    static void purgeFonts();

    // The content size becomes the new text's box at once.
    void setString(std::string text);
    const std::string& string() const { return options_.text; }
    void setTextColor(Color4B color);
    void enableOutline(Color4B color, int width);
    void enableShadow(TextShadow shadow = {});
    void setAlignment(TextAlignment alignment);
    // Zero width: no wrapping; zero height: as tall as the text.
    void setDimensions(Size dimensions);
    // The text and look as last set (sizes and widths normalised).
    const LabelOptions& options() const { return options_; }
    // False when the font could not be loaded (the label then draws nothing).
    bool hasFont() const { return font_ != nullptr; }

    // The rasterised text, brought up to date now; null when there is nothing to draw. Before the
    // renderer uploads it, its pending pixels are the straight-alpha image of the text.
    Texture* texture();
    // Where the texture lies in the label's own space: the content box, grown by the shadow's
    // offset on the side the shadow falls.
    Rect textureRect() const;

    void draw(Renderer& renderer, const AffineTransform& toWorld, Opacity opacity) override;

protected:
    explicit Label(LabelOptions options);
    ~Label() override;

private:
    // Fetches the fonts for the current file, size and outline, then lays out.
    void loadFonts();
    // Breaks and places the lines, sets the content size and marks the pixels stale.
    void layout();
    void rasterize();

    LabelOptions options_;
    std::shared_ptr<const Font> font_;      // plain glyphs
    std::shared_ptr<const Font> outlined_;  // the stroke, when outlined
    std::unique_ptr<TextLayout> layout_;
    bool stale_ = true;
    RefPtr<Texture> texture_;
};

}  // namespace engine

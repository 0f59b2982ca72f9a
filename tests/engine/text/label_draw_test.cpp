// What a label hands the renderer, and how often it rasterises.
#include "TextFixture.h"

#include <memory>

namespace text_test {
namespace {

using engine::Label;
using engine::Vec2;

using LabelDrawTest = TextTest;

// The colour and the opacity passed to visit() are the renderer's business, while the text is
// already painted in the image, so this checks the vertices and not the pixels. The default shadow
// is there to make the texture larger than the content box, so a quad built from the content size
// would fail.
TEST_F(LabelDrawTest, DrawsOneTintedPremultipliedQuadOverItsTextureRect) {
    Label* caption = label({.text = "Loading.", .fontSize = 100, .shadow = engine::TextShadow{}});
    EXPECT_EQ(caption->anchorPoint(), (Vec2{0.5f, 0.5f}));
    caption->setPosition(300, 120);
    caption->setColor({255, 128, 0});
    caption->setGlobalZOrder(7);
    RecordingRenderer renderer;
    caption->visit(renderer, {}, 128);

    ASSERT_EQ(renderer.calls.size(), 1u);
    const RecordingRenderer::Call& call = renderer.calls[0];
    EXPECT_EQ(call.texture, caption->texture());
    EXPECT_EQ(call.blend, engine::kBlendNormal);
    EXPECT_EQ(call.globalZ, 7);
    ASSERT_EQ(call.quads.size(), 1u);
    // The texture rect is in the label's own space, with its origin at the bottom-left of the
    // content box. A shadow stretches it past that box, so minX and minY cannot be taken as zero
    // in general.
    const engine::Rect r = caption->textureRect();
    // The position places the anchor, not the corner. Taking the anchor offset away from (300,
    // 120) gives the world position of the content box's bottom-left, to which the texture rect is
    // then added.
    const Vec2 origin = Vec2{300, 120} - caption->anchorPointInPoints();
    const Vec2 corners[] = {
        {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
    // Corners run bottom-left, bottom-right, top-left, top-right. v is 1 at the bottom because the
    // first image row is the top of the text.
    const Vec2 uvs[] = {{0, 1}, {1, 1}, {0, 0}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const engine::Vertex& v = call.quads[0].corners[i];
        EXPECT_EQ(v.position, origin + corners[i]);
        EXPECT_EQ(v.uv, uvs[i]);
        // Each channel is scaled by the opacity of 128: 255 * 128 / 255 = 128, 128 * 128 / 255 =
        // 64 after rounding, and 0 stays 0. Without premultiplying, the colour would still be
        // (255, 128, 0).
        EXPECT_EQ(v.color, (engine::Color4B{128, 64, 0, 128}));
    }
}

// Each label has one reason not to draw: the first is opaque but invisible, the second visible but
// at opacity 0. They share a recorder, so a call from either one fails the check.
TEST_F(LabelDrawTest, HiddenOrTransparentLabelDrawsNothing) {
    RecordingRenderer renderer;
    Label* hidden = label({.text = "Yes", .fontSize = 50});
    hidden->setVisible(false);
    hidden->visit(renderer, {}, engine::kOpaque);
    Label* faded = label({.text = "Yes", .fontSize = 50});
    faded->setOpacity(0);
    faded->visit(renderer, {}, engine::kOpaque);
    EXPECT_TRUE(renderer.calls.empty());
}

// Counts the lines SDL2_ttf is asked to render.
class CountingRasterizer final : public engine::FontRasterizer {
public:
    // The count is shared because install() takes ownership of the rasterizer. The test keeps its
    // own handle to read, and each font holds one too.
    explicit CountingRasterizer(std::shared_ptr<int> renders) : renders_(std::move(renders)) {}

    std::unique_ptr<engine::Font> open(engine::FontBytes bytes, int size, int outline) override {
        std::unique_ptr<engine::Font> font = inner_.open(std::move(bytes), size, outline);
        // A failed open must stay null. Wrapped in a CountingFont it would look like a usable font
        // and crash on the first height() or measure().
        if (!font) return nullptr;
        return std::make_unique<CountingFont>(std::move(font), renders_);
    }

private:
    class CountingFont final : public engine::Font {
    public:
        CountingFont(std::unique_ptr<engine::Font> inner, std::shared_ptr<int> renders)
            : inner_(std::move(inner)), renders_(std::move(renders)) {}
        int height() const override { return inner_->height(); }
        int lineSkip() const override { return inner_->lineSkip(); }
        int measure(std::string_view text) const override { return inner_->measure(text); }
        engine::GlyphMask render(std::string_view text) const override {
            // Measuring is not counted, so a label may lay itself out on every change without
            // affecting the result.
            ++*renders_;
            return inner_->render(text);
        }

    private:
        std::unique_ptr<engine::Font> inner_;
        std::shared_ptr<int> renders_;
    };

    engine::SdlFontRasterizer inner_;
    std::shared_ptr<int> renders_;
};

TEST_F(LabelDrawTest, RasterisesOnceForManyChangesAndNotAgainUntilTheNextChange) {
    auto renders = std::make_shared<int>(0);
    engine::FontRasterizer::install(std::make_unique<CountingRasterizer>(renders));
    // A file of its own, so its fonts are opened through the counting rasterizer.
    copyFontAs("Counted.ttf");
    Label* caption = Label::create({.text = "Loading.", .font = "Counted.ttf", .fontSize = 100});
    RecordingRenderer renderer;

    caption->setString("Loading Ad.");
    caption->setString("Loading Ad..");
    caption->setTextColor({255, 251, 59, 255});
    // Two new strings and a new colour have been set, yet nothing is rendered: the work waits for
    // the first visit, which then renders just the final state.
    EXPECT_EQ(*renders, 0);
    caption->visit(renderer, {}, engine::kOpaque);
    caption->visit(renderer, {}, engine::kOpaque);
    EXPECT_EQ(*renders, 1);
    ASSERT_EQ(renderer.calls.size(), 2u);
    EXPECT_EQ(renderer.calls[0].texture, renderer.calls[1].texture);

    caption->setString("Loading Ad..");  // unchanged
    caption->visit(renderer, {}, engine::kOpaque);
    EXPECT_EQ(*renders, 1);
    caption->setString("Loading Ad...");
    caption->visit(renderer, {}, engine::kOpaque);
    EXPECT_EQ(*renders, 2);
    // With no outline or shadow the texture is exactly as wide as the content box, so a texture
    // left over from the shorter string would show up here.
    EXPECT_EQ(caption->texture()->pixelWidth(), static_cast<int>(caption->contentSize().width));
}

}  // namespace
}  // namespace text_test

// Label sizes and line breaking, measured with no graphics: scene logic relies on these.
#include "TextFixture.h"

#include <cmath>

namespace text_test {
namespace {

using engine::Label;
using engine::Size;

using LabelLayoutTest = TextTest;

// Sizes come from font metrics and the widest line, so another letter changes only the width and a
// line break only the height.
TEST_F(LabelLayoutTest, ContentSizeGrowsWithTextAndFontSize) {
    const Size word = label({.text = "Wed", .fontSize = 50})->contentSize();
    const Size longer = label({.text = "Wedding", .fontSize = 50})->contentSize();
    const Size bigger = label({.text = "Wed", .fontSize = 100})->contentSize();
    const Size twoLines = label({.text = "Wed\nWed", .fontSize = 50})->contentSize();

    EXPECT_GT(word.width, 0);
    EXPECT_GT(longer.width, word.width);
    EXPECT_EQ(longer.height, word.height);
    // Doubling the font size need not double the box exactly, since glyph metrics can round to
    // whole pixels; a tenth of the smaller box is allowed either way.
    EXPECT_NEAR(bigger.width, 2 * word.width, 0.1 * word.width);
    EXPECT_NEAR(bigger.height, 2 * word.height, 0.1 * word.height);
    EXPECT_EQ(twoLines.width, word.width);
    EXPECT_GE(twoLines.height, 2 * word.height);
    EXPECT_EQ(label({.text = "", .fontSize = 50})->contentSize(), Size{});
}

// Each size is read straight after the change, with no frame run between. The final comparison
// with a freshly made label shows that nothing of the old string lingers in the layout.
TEST_F(LabelLayoutTest, SetStringResizesAtOnceWithoutDrawing) {
    Label* caption = label({.text = "Loading.", .fontSize = 100, .outlineWidth = 5});
    const Size before = caption->contentSize();
    caption->setString("Loading Ad...");
    EXPECT_GT(caption->contentSize().width, before.width);
    EXPECT_EQ(caption->contentSize().height, before.height);
    EXPECT_EQ(caption->string(), "Loading Ad...");
    EXPECT_EQ(caption->contentSize(),
              label({.text = "Loading Ad...", .fontSize = 100, .outlineWidth = 5})->contentSize());
    caption->setString("");
    EXPECT_EQ(caption->contentSize(), Size{});
    // Callers have to expect a null texture from a label whose text is empty.
    EXPECT_EQ(caption->texture(), nullptr);
}

// The outline adds its width on both sides of each axis: width 5 makes the box 10 wider and 10
// taller.
TEST_F(LabelLayoutTest, OutlineWidensGlyphBoxByTwiceItsWidth) {
    const Size plain = label({.text = "Loading.", .fontSize = 100})->contentSize();
    for (const int width : {1, 2, 5}) {
        SCOPED_TRACE(width);
        const Size outlined =
            label({.text = "Loading.", .fontSize = 100, .outlineWidth = width})->contentSize();
        const auto grown = static_cast<float>(2 * width);
        EXPECT_EQ(outlined.width, plain.width + grown);
        EXPECT_EQ(outlined.height, plain.height + grown);
    }
    // Enabling the outline after creation must lay the text out again and end at the same size as
    // passing it in the options.
    Label* later = label({.text = "Loading.", .fontSize = 100});
    later->enableOutline({255, 19, 29, 255}, 5);
    EXPECT_EQ(later->contentSize(), (Size{plain.width + 10, plain.height + 10}));
}

// Each band of the wrapped image is one line: it has ink, and a line that did not fit would run
// into the box's right edge.
void expectLinesInside(const engine::Image& image, float lineHeight, int lines) {
    const auto bandHeight = static_cast<int>(lineHeight);
    for (int line = 0; line < lines; ++line) {
        SCOPED_TRACE(line);
        const InkSpan ink = inkColumns(image, line * bandHeight, (line + 1) * bandHeight);
        // A band without ink reports -1 and fails here too, so this also catches blank lines.
        EXPECT_GE(ink.first, 1);
        EXPECT_LT(ink.last, image.width - 1);
    }
}

TEST_F(LabelLayoutTest, WrapsBetweenWordsInsideTheWidth) {
    const char* const kMessage = "Watch a short video ad to unlock level";
    const Size oneLine = label({.text = kMessage, .fontSize = 50})->contentSize();
    Label* wrapped = label({.text = kMessage, .fontSize = 50, .dimensions = {400, 0}});
    // If the message fitted on one line, the checks below would prove nothing about wrapping.
    ASSERT_GT(oneLine.width, 400);

    EXPECT_EQ(wrapped->contentSize().width, 400);
    const float lines = wrapped->contentSize().height / oneLine.height;
    EXPECT_GE(lines, 2);
    // A whole quotient means every line takes exactly one line height, which the equal bands
    // passed to expectLinesInside depend on.
    EXPECT_EQ(lines, std::round(lines));
    const engine::Image& image = imageOf(*wrapped);
    EXPECT_EQ(image.width, 400);
    expectLinesInside(image, oneLine.height, static_cast<int>(lines));
}

// With no space to break at, wrapping only between words would leave a single line running past
// the 150 box.
TEST_F(LabelLayoutTest, WordWiderThanTheBoxIsCutBetweenLetters) {
    const Size oneLine = label({.text = "Congratulations", .fontSize = 50})->contentSize();
    Label* wrapped = label({.text = "Congratulations", .fontSize = 50, .dimensions = {150, 0}});
    const float lines = wrapped->contentSize().height / oneLine.height;
    EXPECT_GE(lines, 3);
    expectLinesInside(imageOf(*wrapped), oneLine.height, static_cast<int>(lines));
}

// Wraps the SDL fonts and counts the bytes they are asked to measure.
class CountingRasterizer final : public engine::FontRasterizer {
public:
    std::unique_ptr<engine::Font> open(engine::FontBytes bytes, int size, int outline) override {
        auto font = inner_.open(std::move(bytes), size, outline);
        if (!font) return nullptr;
        // Every font opened here adds to the same counter, so the total covers all sizes and
        // outlines.
        return std::make_unique<CountingFont>(std::move(font), measured);
    }
    // Shared, so the test can still read the count after handing the rasterizer over, and a font
    // can outlive the rasterizer that opened it.
    std::shared_ptr<std::size_t> measured = std::make_shared<std::size_t>(0);

private:
    class CountingFont final : public engine::Font {
    public:
        CountingFont(std::unique_ptr<engine::Font> inner, std::shared_ptr<std::size_t> measured)
            : inner_(std::move(inner)), measured_(std::move(measured)) {}
        int height() const override { return inner_->height(); }
        int lineSkip() const override { return inner_->lineSkip(); }
        // Counts bytes rather than calls, because one call on a long tail costs as much as many on
        // short pieces.
        int measure(std::string_view text) const override {
            *measured_ += text.size();
            return inner_->measure(text);
        }
        engine::GlyphMask render(std::string_view text) const override {
            return inner_->render(text);
        }

    private:
        std::unique_ptr<engine::Font> inner_;
        std::shared_ptr<std::size_t> measured_;
    };
    engine::SdlFontRasterizer inner_;
};

// Host text may be one long run without spaces: cutting it into lines measures each character
// a bounded number of times, however long the run.
TEST_F(LabelLayoutTest, CuttingTextWithoutSpacesStaysLinear) {
    auto counting = std::make_unique<CountingRasterizer>();
    // Taken before the move below, which leaves the unique pointer null.
    const std::shared_ptr<std::size_t> measured = counting->measured;
    engine::FontRasterizer::install(std::move(counting));
    // Fonts already opened by the earlier rasterizer would be measured without being counted.
    Label::purgeFonts();
    for (const std::size_t length : {400u, 4000u}) {
        SCOPED_TRACE(length);
        *measured = 0;
        Label* cut =
            label({.text = std::string(length, 'W'), .fontSize = 30, .dimensions = {300, 0}});
        // Proves the run really was cut: 400 letters must stand over 600 high, 4000 over 6000.
        EXPECT_GT(cut->contentSize().height, 30.0f * static_cast<float>(length) / 20);
        // The longer run is the telling one. At ten letters a line, measuring the whole remaining
        // tail for each line would cost about 400 x 2000 = 800000 bytes, far above the limit of
        // 128000.
        EXPECT_LT(*measured, 32 * length);
    }
    // Keeps the counting fonts from serving later tests.
    Label::purgeFonts();
}

TEST_F(LabelLayoutTest, FixedHeightKeepsTheBoxAndClipsBelowIt) {
    const char* const kMessage = "Are you sure you want to exit?";
    Label* boxed = label({.text = kMessage, .fontSize = 50, .dimensions = {300, 40}});
    EXPECT_EQ(boxed->contentSize(), (Size{300, 40}));
    const engine::Image& image = imageOf(*boxed);
    EXPECT_EQ(image.height, 40);
    // The 40 high box is lower than the 50 font size, yet part of the first line must still show.
    EXPECT_GE(inkBox(image).rows.first, 0);

    Label* roomy = label({.text = "Yes", .fontSize = 50, .dimensions = {300, 400}});
    EXPECT_EQ(roomy->contentSize(), (Size{300, 400}));
    // Text sits at the top of a tall box.
    EXPECT_LT(inkBox(imageOf(*roomy)).rows.last, 100);
}

// The content size keeps the full width of the text, so layout stays true, while the texture stops
// at 4096 and the texture rectangle follows the texture.
TEST_F(LabelLayoutTest, OverlongLineIsClippedToTheLargestTexture) {
    Label* runaway = label({.text = std::string(4000, 'W'), .fontSize = 100});
    EXPECT_GT(runaway->contentSize().width, 100000);
    ASSERT_NE(runaway->texture(), nullptr);
    EXPECT_LE(runaway->texture()->pixelWidth(), 4096);
    EXPECT_EQ(runaway->textureRect().size.width,
              static_cast<float>(runaway->texture()->pixelWidth()));
}

}  // namespace
}  // namespace text_test

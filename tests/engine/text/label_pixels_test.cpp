// The rasterised image of a label: where lines go, and how outline and shadow are painted.
#include "TextFixture.h"

namespace text_test {
namespace {

using engine::Color4B;
using engine::Image;
using engine::Label;
using engine::TextAlignment;

using LabelPixelsTest = TextTest;

constexpr Color4B kYellow{255, 251, 59, 255};
constexpr Color4B kRed{255, 19, 29, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// Both lines start with "a", so the blank space before that letter is the same in each. Measuring
// it once on a lone "ab" and subtracting it leaves the pure alignment offset.
TEST_F(LabelPixelsTest, AlignmentOffsetsEachLineInsideTheBox) {
    Label* alone = label({.text = "ab", .fontSize = 50});
    const float lineHeight = alone->contentSize().height;
    const int shortInk = inkColumns(imageOf(*alone), 0, static_cast<int>(lineHeight)).first;
    const float longWidth = label({.text = "abcdefgh", .fontSize = 50})->contentSize().width;

    struct Case {
        TextAlignment alignment;
        float boxWidth;     // 0: as wide as the longest line
        float offsetShare;  // of the room the short line leaves
    };
    const Case cases[] = {
        {TextAlignment::Left, 0, 0},        {TextAlignment::Center, 0, 0.5f},
        {TextAlignment::Right, 0, 1},       {TextAlignment::Left, 600, 0},
        {TextAlignment::Center, 600, 0.5f}, {TextAlignment::Right, 600, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "alignment " << static_cast<int>(c.alignment) << " box " << c.boxWidth);
        Label* lines = label({.text = "ab\nabcdefgh",
                              .fontSize = 50,
                              .dimensions = {c.boxWidth, 0},
                              .alignment = c.alignment});
        // With no box width the longest line sets it, so that line has no room left and must start
        // at the same place under every alignment.
        const float box = c.boxWidth > 0 ? c.boxWidth : longWidth;
        ASSERT_EQ(lines->contentSize().width, box);
        const Image& image = imageOf(*lines);
        const InkSpan first = inkColumns(image, 0, static_cast<int>(lineHeight));
        // This band runs to the bottom of the image, so it takes in the whole second line even if
        // there is a gap between the lines.
        const InkSpan second = inkColumns(image, static_cast<int>(lineHeight), image.height);
        // Centring can land on half a pixel, as when 55 pixels of room give 27.5, hence the
        // tolerance of 1.
        EXPECT_NEAR(first.first - shortInk, (box - alone->contentSize().width) * c.offsetShare, 1);
        EXPECT_NEAR(second.first - shortInk, (box - longWidth) * c.offsetShare, 1);
    }
}

// The upright of an "I" is thick enough at this size to have a fully covered pixel at its centre,
// where the exact text colour can be expected. Pixels at the rim of a glyph are blended and would
// not match.
TEST_F(LabelPixelsTest, TextIsPaintedInItsColourWithSoftEdges) {
    const Image& image = imageOf(*label({.text = "I", .fontSize = 100, .textColor = kYellow}));
    const InkBox ink = inkBox(image);
    const int middle = (ink.rows.first + ink.rows.last) / 2;
    EXPECT_EQ(pixel(image, (ink.columns.first + ink.columns.last) / 2, middle), kYellow);
    EXPECT_EQ(pixel(image, 0, middle).a, 0);
}

TEST_F(LabelPixelsTest, OutlineRingsTheGlyphsAlignedUnderThem) {
    const Image& plain = imageOf(*label({.text = "I", .fontSize = 100, .textColor = kYellow}));
    const InkBox plainInk = inkBox(plain);
    const Image& outlined = imageOf(*label({.text = "I",
                                            .fontSize = 100,
                                            .textColor = kYellow,
                                            .outlineColor = kRed,
                                            .outlineWidth = 5}));
    const InkBox outlinedInk = inkBox(outlined);

    // The stroke reaches 5 pixels beyond the glyph on every side; the glyph sits 5 pixels in.
    EXPECT_NEAR(outlinedInk.columns.first, plainInk.columns.first, 1);
    // The glyph moves 5 pixels in and the stroke reaches 5 back out, so the left edge of the ink
    // stays put and the right edge moves by 10. A glyph on columns 10 to 20 moves to 15 to 25, and
    // its outline spans 10 to 30.
    EXPECT_NEAR(outlinedInk.columns.last, plainInk.columns.last + 10, 1);
    EXPECT_NEAR(outlinedInk.rows.first, plainInk.rows.first, 1);
    EXPECT_NEAR(outlinedInk.rows.last, plainInk.rows.last + 10, 1);
    // The middle of the plain glyph lies 5 rows lower in the outlined image, because of the border
    // above it.
    const int row = (plainInk.rows.first + plainInk.rows.last) / 2 + 5;
    // Two columns in is past the soft rim but still within the 5 pixels of stroke, so the colour
    // is pure. The same holds on the right.
    EXPECT_EQ(pixel(outlined, outlinedInk.columns.first + 2, row), kRed);
    EXPECT_EQ(pixel(outlined, (outlinedInk.columns.first + outlinedInk.columns.last) / 2, row),
              kYellow);
    EXPECT_EQ(pixel(outlined, outlinedInk.columns.last - 2, row), kRed);
}

TEST_F(LabelPixelsTest, OutlinedWrappedTextStaysInsideItsDimensions) {
    const float lineHeight =
        label({.text = "Are", .fontSize = 50, .outlineWidth = 5})->contentSize().height;
    // Wide enough for the first four words without their outline, not with it.
    const int width =
        static_cast<int>(label({.text = "Are you sure you", .fontSize = 50})->contentSize().width) +
        4;
    // The box is 4 wider than the first four words, but their outline adds 10. With bare words 340
    // wide, the box is 344 and the outlined line needs 350, so the fourth word must wrap. Wrapping
    // by the bare width would cut the outline at the sides.
    Label* message = label({.text = "Are you sure you want to exit?",
                            .fontSize = 50,
                            .dimensions = {static_cast<float>(width), 250},
                            .alignment = TextAlignment::Center,
                            .textColor = {255, 252, 59, 255},
                            .outlineColor = {160, 26, 20, 255},
                            .outlineWidth = 5});
    const Image& image = imageOf(*message);
    ASSERT_EQ(image.width, width);
    ASSERT_EQ(image.height, 250);
    const InkBox ink = inkBox(image);
    // The outline is not cut at the sides (it would touch the edge columns) and all lines show.
    EXPECT_GT(ink.columns.first, 0);
    EXPECT_LT(ink.columns.last, image.width - 1);
    // Lines start at the top of the box, so ink below two line heights means that at least a third
    // line was painted.
    EXPECT_GT(static_cast<float>(ink.rows.last), 2 * lineHeight);
}

TEST_F(LabelPixelsTest, ShadowFallsByItsOffsetUnderTextAndOutline) {
    // The outline colour is set in both passes. At width 0 it must leave no trace, which the last
    // check of the loop confirms by finding yellow.
    for (const int outline : {0, 5}) {
        SCOPED_TRACE(outline);
        Label* flat = label({.text = "I",
                             .fontSize = 100,
                             .textColor = kYellow,
                             .outlineColor = kRed,
                             .outlineWidth = outline});
        Label* shaded = label({.text = "I",
                               .fontSize = 100,
                               .textColor = kYellow,
                               .outlineColor = kRed,
                               .outlineWidth = outline,
                               .shadow = engine::TextShadow{kBlack, {2, -2}}});
        // The box stays the text's; the image grows right and down by the offset.
        ASSERT_EQ(shaded->contentSize(), flat->contentSize());
        const engine::Size box = flat->contentSize();
        // y points up in the label's space, so an offset of -2 puts the bottom of the rect 2 below
        // the box. A box of 30 x 115 gives a rect at (0, -2) of size 32 x 117.
        EXPECT_EQ(shaded->textureRect(), (engine::Rect{{0, -2}, {box.width + 2, box.height + 2}}));

        const InkBox flatInk = inkBox(imageOf(*flat));
        const Image& image = imageOf(*shaded);
        const InkBox ink = inkBox(image);
        // The shadow falls right and down, so the first inked column and row still belong to the
        // text. Rows count downwards in the image, which turns the offset of -2 into two more rows
        // at the bottom.
        EXPECT_EQ(ink.columns.first, flatInk.columns.first);
        EXPECT_EQ(ink.rows.first, flatInk.rows.first);
        EXPECT_EQ(ink.columns.last, flatInk.columns.last + 2);
        EXPECT_EQ(ink.rows.last, flatInk.rows.last + 2);
        const int middle = (ink.rows.first + ink.rows.last) / 2;
        const Color4B edge = pixel(image, ink.columns.last, middle);
        // The last column is shadow alone, but its rim is soft. Its own alpha is therefore used in
        // the expected value, and just the black is checked.
        EXPECT_EQ(edge, (Color4B{0, 0, 0, edge.a}));
        // One column in from the left, the shadow has not begun, so the topmost paint shows: the
        // outline if there is one, otherwise the text.
        EXPECT_EQ(pixel(image, ink.columns.first + 1, middle), outline > 0 ? kRed : kYellow);
    }
}

}  // namespace
}  // namespace text_test
